#pragma once
// TForm2, "Mail form designer": a page with a form through which a visitor sends a message,
// by a mailto action or a CGI script; saved as a file of its own or, with "Copy to active
// document", its form part put on the clipboard under PendingPaste.

#include "dialogs/mail_form_page.h"
#include "dialogs/wizard_form_parts.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace qs {
class TChiselCheckBox;
class TGauge;
}  // namespace qs

namespace quillst {

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget *parent = nullptr);

    MailFormValues values() const;

    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QLineEdit *Edit3;
    QLineEdit *Edit4;
    QLineEdit *Edit5;
    QLineEdit *Edit6;
    QLineEdit *Edit7;
    QLineEdit *Edit8;
    QLineEdit *Edit9;
    QLineEdit *Edit10;
    QCheckBox *CheckBox1;
    QWidget *Panel1;
    qs::TGauge *Gauge1;
    qs::TChiselCheckBox *cuttoactivedoc;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

    PageSaveDialog SaveDialog1;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TForm2 *Form2;

}  // namespace quillst
