#pragma once
// TForm23, "MSN TAG [MARQUEE]": lines of text made into a scrolling MARQUEE element,
// optionally in a one-cell table, handed over through the hand-off file and PendingMarquee.

#include "dialogs/marquee_html.h"

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;

namespace qs {
class TPieMeter;
}

namespace quillst {

class TForm23 : public QDialog {
    Q_OBJECT
public:
    explicit TForm23(QWidget *parent = nullptr);

    MarqueeValues values() const;

    QPlainTextEdit *Memo1;
    QGroupBox *RadioGroup1;
    QGroupBox *RadioGroup2;
    QScrollBar *ScrollBar1;
    QScrollBar *ScrollBar2;
    QScrollBar *ScrollBar3;
    QScrollBar *ScrollBar4;
    QScrollBar *ScrollBar5;
    QScrollBar *ScrollBar6;
    qs::TPieMeter *PieMeter1;
    qs::TPieMeter *PieMeter2;
    qs::TPieMeter *PieMeter3;
    qs::TPieMeter *PieMeter4;
    qs::TPieMeter *PieMeter5;
    qs::TPieMeter *PieMeter6;
    QCheckBox *CheckBox1;
    QCheckBox *CheckBox2;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

private:
    QButtonGroup *direction_;
    QButtonGroup *behaviour_;
};

extern TForm23 *Form23;

}  // namespace quillst
