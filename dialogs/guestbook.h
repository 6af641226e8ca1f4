#pragma once
// TGuestform, "Guestbook wizard": a guestbook page assembled line by line in an editable memo
// and saved as an HTML file of its own; nothing goes to the editor's documents.

#include "dialogs/guestbook_page.h"
#include "dialogs/wizard_form_parts.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quillst {

class TGuestform : public QDialog {
    Q_OBJECT
public:
    explicit TGuestform(QWidget *parent = nullptr);

    // The item chosen in the radio row's drop-down; none while it shows its initial text.
    std::optional<QString> radioValue() const;

    QPlainTextEdit *Memo1;  // the page being built
    QLineEdit *emailadress1;  // "Your email adress"
    QLineEdit *Returnhtml1;  // "Return to page"
    QPushButton *Button6;  // "OK": starts the form with the two fields above
    QWidget *Panel1;  // the toolbox
    QPushButton *Button1;  // "Radio"
    QComboBox *ComboBox1;  // "Value (yes/no)" of the radio button
    QLineEdit *Edit1;  // the radio button's "Inputname"
    QLineEdit *Edit2;  // the radio button's "text"
    QPushButton *Button2;  // "Editbox"
    QLineEdit *Sizetext1;  // the edit box's "Size"
    QLineEdit *Edit3;  // the edit box's "Inputname"
    QLineEdit *textedit1;  // the edit box's "Text"
    QPushButton *Button3;  // "Edit screen"
    QLineEdit *Edit4;  // the edit screen's "Rows"
    QLineEdit *Edit5;  // the edit screen's "Col"
    QLineEdit *Edit6;  // the edit screen's "Inputname"
    QLineEdit *Edit7;  // the send button's "Caption"
    QPushButton *Button4;  // "Send button"
    QPushButton *Button5;  // "Cancelbutton"
    QLineEdit *Edit8;  // the cancel button's "Caption"
    QPushButton *Button7;  // "Save form"
    QPushButton *BitBtn1;  // "Cancel"

    PageSaveDialog SaveDialog1;  // "Save guestbook form to file"

public slots:
    void Button6Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button7Click();
    void BitBtn1Click();
    void FormActivate();
};

extern TGuestform *Guestform;

}  // namespace quillst
