#pragma once
// Tindexwizard, "Index page wizard": a small personal home page built in two steps and saved
// as an HTML file of its own; nothing goes to the editor's documents.

#include "dialogs/index_wizard_page.h"
#include "dialogs/wizard_form_parts.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qs {
class TNeatoMeter;
}

namespace quillst {

class Tindexwizard : public QDialog {
    Q_OBJECT
public:
    explicit Tindexwizard(QWidget *parent = nullptr);

    IndexPageValues values() const;

    QLabel *Image1;  // the wizard's picture
    QPlainTextEdit *Memo1;  // hidden: the page being built
    QWidget *Panel2;        // step 1
    QLineEdit *Edit1;  // "Pagename"
    QLineEdit *Edit2;  // "Your name"
    QLineEdit *Edit3;  // "Email adress"
    QLineEdit *Edit4;  // "Background image"
    QPushButton *Browse;
    QPushButton *NextPage;
    QWidget *Panel3;        // step 2
    QGroupBox *RadioGroup1;  // "Include email"
    qs::TNeatoMeter *NeatoMeter1;  // the progress of "&Save page"
    QPushButton *SavePage;
    QPushButton *BitBtn2;  // "Cancel"

    PageSaveDialog SaveDialog1;  // "Save index page"

public slots:
    void BrowseClick();
    void NextPageClick();
    void SavePageClick();
    void BitBtn2Click();
    void reject() override;

private:
    QButtonGroup *includeEmail_;
    QString openDialogFile_;  // the browse dialog's last file
};

extern Tindexwizard *indexwizard;

}  // namespace quillst
