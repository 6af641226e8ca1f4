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

    QPlainTextEdit *Memo1;
    QScrollBar *ScrollBar1;
    qs::TNeatoMeter *NeatoMeter1;
    QScrollBar *ScrollBar2;
    qs::TNeatoMeter *NeatoMeter2;
    QLineEdit *Edit1;
    QComboBox *ComboBox1;
    QLineEdit *Edit2;
    QLineEdit *Edit4;
    QComboBox *ComboBox2;
    QLineEdit *Edit3;
    QLineEdit *Edit5;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TForm30 *Form30;

}  // namespace quillst
