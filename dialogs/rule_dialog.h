#pragma once
// TForm10, "Horizontal breakline(s)": an HR tag, or an IMG line for a graphic ruler, handed
// over through the hand-off file and PendingRuler.

#include "dialogs/rule_dialog_html.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QScrollBar;

namespace qs {
class TGauge;
class TGifBox;
}  // namespace qs

namespace quillst {

class TForm10 : public QDialog {
    Q_OBJECT
public:
    explicit TForm10(QWidget *parent = nullptr);

    RuleValues values() const;
    bool graphicMode() const { return graphic_; }

    QGroupBox *RadioGroup2;  // "Insert ruler as"
    QGroupBox *RadioGroup1;  // "Alignment"
    QScrollBar *ScrollBar1;  // "Size of horizontal breakline"
    QScrollBar *ScrollBar2;  // "Height of horizontal breakline"
    qs::TGauge *Gauge1;  // the size
    qs::TGauge *Gauge2;  // the height
    qs::TGifBox *GifBox1;  // the ruler graphic
    QPushButton *BitBtn1;  // "OK"
    QPushButton *BitBtn2;  // "Cancel"

public slots:
    void RadioGroup2Click(int item);
    void BitBtn1Click();
    void BitBtn2Click();

private:
    QButtonGroup *kind_;
    QButtonGroup *alignment_;
    bool graphic_ = false;
    QString openFileName_;  // OpenDialog1's file name
};

extern TForm10 *Form10;

}  // namespace quillst
