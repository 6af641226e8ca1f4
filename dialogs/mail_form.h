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

    QLineEdit *Edit1;  // "Name"
    QLineEdit *Edit2;  // "Email adress"
    QLineEdit *Edit3;  // "Form caption"
    QLineEdit *Edit4;  // "Your internet adress"
    QLineEdit *Edit5;  // "Subject of message"
    QLineEdit *Edit6;  // "Write message below"
    QLineEdit *Edit7;  // "Send button caption"
    QLineEdit *Edit8;  // "Cancel button caption"
    QLineEdit *Edit9;  // "Background image"
    QLineEdit *Edit10;  // "CGI-Script"
    QCheckBox *CheckBox1;  // "Use cgi-script"
    QWidget *Panel1;  // the panel round the progress gauge
    qs::TGauge *Gauge1;  // the progress of "Create message form"
    qs::TChiselCheckBox *cuttoactivedoc;
    QPushButton *BitBtn1;  // "Create message form"
    QPushButton *BitBtn2;  // "Cancel"

    PageSaveDialog SaveDialog1;  // "Save message page"

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TForm2 *Form2;

}  // namespace quillst
