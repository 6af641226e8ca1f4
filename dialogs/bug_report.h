#pragma once
// TForm46, "Bug report form": the user's name, e-mail address and comments, written with the
// machine's status into the report "QLS-BUG.RPT" for mailing to the makers.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace quillst {

class TForm46 : public QDialog {
    Q_OBJECT
public:
    explicit TForm46(QWidget *parent = nullptr);

    QLabel *Label1;        // "Your name"
    QLineEdit *Edit1;  // the name
    QLabel *Label2;        // "Email adress"
    QLineEdit *Edit2;  // the e-mail address
    QLabel *Label3;        // what to type into the memo
    QPlainTextEdit *Memo1;  // the additional information
    QPushButton *Button1;  // "&Generate report"
    QPushButton *Button2;  // "Cancel"

public slots:
    void Button1Click();
    void Button2Click();
};

extern TForm46 *Form46;

}  // namespace quillst
