#pragma once
// TForm18, "Create template": proposes a page skeleton in an editable memo and saves the memo
// under the template name typed (STARTUP.TPL is the one the editor can load at start).

#include <QDialog>

class QLineEdit;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;

namespace quillst {

class TForm18 : public QDialog {
    Q_OBJECT
public:
    explicit TForm18(QWidget *parent = nullptr);

    QLineEdit *Edit1;        // "Template name "
    QLineEdit *Edit2;        // "Title of document"
    QGroupBox *GroupBox1;    // "Current template"
    QPlainTextEdit *Memo1;  // the template's lines
    QPushButton *Button1;    // "Create template"
    QPushButton *Button2;    // "Save template"
    QPushButton *Button3;    // "Cancel"

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
};

extern TForm18 *Form18;

}  // namespace quillst
