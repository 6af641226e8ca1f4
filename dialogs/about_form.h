#pragma once
// TForm31, "About quillstead": the animated quill, the program's name and version, the
// copyright, the browser extensions it supports, and the credits.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace qs {
class TAnimated;
class TMessageDialog;
}

namespace quillst {

// The credits, one line per "\n" mark of the message component.
extern const QString kCreditsText;
extern const QString kCopyrightText;

class TForm31 : public QDialog {
    Q_OBJECT
public:
    explicit TForm31(QWidget *parent = nullptr);

    qs::TAnimated *Animated1;  // the turning quill
    QLabel *Label1;        // "QUILLSTEAD "
    QLabel *Label2;        // the program version
    QLabel *Label3;        // the copyright notice
    QFrame *Bevel1;  // the line under the heading
    QLabel *Image1;        // left of the extension labels
    QLabel *Image2;        // right of them
    QLabel *Label4;        // "Supports Microsofts IE extensions"
    QLabel *Label5;        // "Supports Netscape 2.0 extensions"
    QLabel *Image3, *Image4, *Image5, *Image6, *Image7;  // the row of small pictures
    QPushButton *BitBtn1;  // "&Ok"
    QPushButton *BitBtn2;  // "Credits"
    qs::TMessageDialog *MessageDialog1;  // the credits box

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void FormCreate();
};

extern TForm31 *Form31;

}  // namespace quillst
