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

    QPlainTextEdit *Memo1;  // "Type in text that is going to scroll"
    QGroupBox *RadioGroup1;  // "Scroll direction"
    QGroupBox *RadioGroup2;  // "Behaviour"
    QScrollBar *ScrollBar1;  // "Height of display window"
    QScrollBar *ScrollBar2;  // "Width of display window"
    QScrollBar *ScrollBar3;  // "Scroll amount"
    QScrollBar *ScrollBar4;  // "Nr. of loops"
    QScrollBar *ScrollBar5;  // "Vert.spacing"
    QScrollBar *ScrollBar6;  // "Hori.spacing"
    qs::TPieMeter *PieMeter1;  // the height
    qs::TPieMeter *PieMeter2;  // the width
    qs::TPieMeter *PieMeter3;  // the scroll amount
    qs::TPieMeter *PieMeter4;  // the loops
    qs::TPieMeter *PieMeter5;  // the vertical spacing
    qs::TPieMeter *PieMeter6;  // the horizontal spacing
    QCheckBox *CheckBox1;  // "Use borders"
    QCheckBox *CheckBox2;  // "Use fonts"
    QPushButton *BitBtn1;  // "OK"
    QPushButton *BitBtn2;  // "Cancel"

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

private:
    QButtonGroup *direction_;
    QButtonGroup *behaviour_;
};

extern TForm23 *Form23;

}  // namespace quillst
