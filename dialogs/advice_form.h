#pragma once
// TForm4, "Placing your page on the internet": a few lines of advice on publishing a page.
// The memo can be typed into; nothing typed is saved.

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;

namespace quillst {

// The memo's lines as the window opens.
const QStringList &adviceLines();

class TForm4 : public QDialog {
    Q_OBJECT
public:
    explicit TForm4(QWidget *parent = nullptr);

    QPlainTextEdit *Memo1;  // the advice text
    QPushButton *Button1;  // "OK", the window's width

public slots:
    void Button1Click();
};

extern TForm4 *Form4;

}  // namespace quillst
