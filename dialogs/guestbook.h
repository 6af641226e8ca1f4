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

    QPlainTextEdit *Memo1;
    QLineEdit *emailadress1;
    QLineEdit *Returnhtml1;
    QPushButton *Button6;
    QWidget *Panel1;  // the toolbox
    QPushButton *Button1;
    QComboBox *ComboBox1;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QPushButton *Button2;
    QLineEdit *Sizetext1;
    QLineEdit *Edit3;
    QLineEdit *textedit1;
    QPushButton *Button3;
    QLineEdit *Edit4;
    QLineEdit *Edit5;
    QLineEdit *Edit6;
    QLineEdit *Edit7;
    QPushButton *Button4;
    QPushButton *Button5;
    QLineEdit *Edit8;
    QPushButton *Button7;
    QPushButton *BitBtn1;

    PageSaveDialog SaveDialog1;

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
