#pragma once
// TForm30, "Netscape's frame features": builds a frameset skeleton and hands its lines to the
// editor under PendingFrames.

#include "dialogs/frames_dialog_html.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace qs {
class TNeatoMeter;
}

namespace quillst {

class TForm30 : public QDialog {
    Q_OBJECT
public:
    explicit TForm30(QWidget *parent = nullptr);

    // The dialog's values as its controls hold them.
    FramesValues values() const;

    QPlainTextEdit *Memo1;  // "Noframes text"
    QScrollBar *ScrollBar1;  // "Frameset columns"
    qs::TNeatoMeter *NeatoMeter1;  // the columns
    QScrollBar *ScrollBar2;  // "Frameset rows"
    qs::TNeatoMeter *NeatoMeter2;  // the rows
    QLineEdit *Edit1;  // "Framename"
    QComboBox *ComboBox1;  // the type of the "Target link"
    QLineEdit *Edit2;  // the "Target link"
    QLineEdit *Edit4;  // "Target name"
    QComboBox *ComboBox2;  // the type of the "Name link"
    QLineEdit *Edit3;  // the "Name link"
    QLineEdit *Edit5;  // "Name" of the name link
    QPushButton *BitBtn1;  // "OK"
    QPushButton *BitBtn2;  // "Cancel"

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TForm30 *Form30;

}  // namespace quillst
