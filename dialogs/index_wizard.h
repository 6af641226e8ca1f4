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

    QLabel *Image1;
    QPlainTextEdit *Memo1;  // hidden: the page being built
    QWidget *Panel2;        // step 1
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QLineEdit *Edit3;
    QLineEdit *Edit4;
    QPushButton *Browse;
    QPushButton *NextPage;
    QWidget *Panel3;        // step 2
    QGroupBox *RadioGroup1;
    qs::TNeatoMeter *NeatoMeter1;
    QPushButton *SavePage;
    QPushButton *BitBtn2;

    PageSaveDialog SaveDialog1;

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
