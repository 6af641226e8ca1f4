#pragma once
// TForm19, "Client pull options": one META refresh line handed over through the hand-off
// file and PendingClientPull.

#include <QDialog>

class QLineEdit;
class QPushButton;
class QScrollBar;

namespace qs {
class TNeatoMeter;
}

namespace quillst {

class TForm19 : public QDialog {
    Q_OBJECT
public:
    explicit TForm19(QWidget *parent = nullptr);

    QScrollBar *ScrollBar1;  // "Refresh control": the seconds before the reload
    qs::TNeatoMeter *NeatoMeter1;  // the seconds
    QLineEdit *Edit1;  // "URL"
    QPushButton *BitBtn1;  // "OK"
    QPushButton *BitBtn2;  // "Cancel"

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
};

extern TForm19 *Form19;

}  // namespace quillst
