/*
 * Lets the user choose between a plain ruler and a picture, and hands over one finished line on
 * OK. The constructor builds the controls, RadioGroup2Click() keeps graphic_ and openFileName_ up
 * to date, and values() gathers both with the bar positions for buildRuleLine().
 */
#include "dialogs/rule_dialog.h"

#include "dialogs/common_dialogs.h"
#include "dialogs/tag_dialog_parts.h"
#include "platform/widgets/gauge.h"
#include "platform/widgets/gif_box.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace quillst {

TForm10 *Form10 = nullptr;

TForm10::TForm10(QWidget *parent) : QDialog(parent)
{
    setUpDialogFrame(this, "Form10", QStringLiteral("Horizontal breakline(s)"));

    kind_ = new QButtonGroup(this);
    RadioGroup2 = radioGroup("RadioGroup2", QStringLiteral("Insert ruler as"),
                             {QStringLiteral("Standard ruler"), QStringLiteral("As graphic")}, kind_, this);
    // idClicked comes from a user's click and not from checking a button in code. A click on the
    // choice already made counts too, so another picture can be picked.
    connect(kind_, &QButtonGroup::idClicked, this, &TForm10::RadioGroup2Click);
    alignment_ = new QButtonGroup(this);
    RadioGroup1 = radioGroup("RadioGroup1", QStringLiteral("Alignment"),
                             {QStringLiteral("Right"), QStringLiteral("Left"), QStringLiteral("Center")}, alignment_,
                             this);

    auto *sizes = new QGridLayout;
    addGaugedBars(sizes, this,
                  {{&ScrollBar1, &Gauge1, "ScrollBar1", "Gauge1", "Size of horizontal breakline"},
                   {&ScrollBar2, &Gauge2, "ScrollBar2", "Gauge2", "Height of horizontal breakline"}});

    GifBox1 = named(new qs::TGifBox(this), "GifBox1");
    GifBox1->setStretch(false);
    GifBox1->setMinimumSize(400, 40);

    BitBtn1 = formButton(this, "BitBtn1", QStringLiteral("OK"), &TForm10::BitBtn1Click);
    BitBtn2 = formButton(this, "BitBtn2", QStringLiteral("Cancel"), &TForm10::BitBtn2Click);

    auto *choices = new QHBoxLayout;
    choices->addWidget(RadioGroup2);
    choices->addWidget(RadioGroup1);
    QHBoxLayout *buttons = okCancelRow(BitBtn1, BitBtn2);
    auto *top = new QVBoxLayout(this);
    top->addLayout(choices);
    top->addLayout(sizes);
    top->addWidget(GifBox1);
    top->addLayout(buttons);
    // Keeps the dialog at the size its layout asks for, so the user cannot resize it.
    top->setSizeConstraint(QLayout::SetFixedSize);
}

RuleValues TForm10::values() const
{
    RuleValues v;
    v.graphic = graphic_;
    // The line names the picture without its directory: "/pics/bar.gif" gives "bar.gif".
    v.pictureName = openFileName_.isEmpty() ? QString() : QFileInfo(openFileName_).fileName();
    // checkedId() is -1 while no button is checked, which is exactly NoAlignment, so an untouched
    // group needs no special case.
    v.alignment = RuleValues::Alignment(alignment_->checkedId());
    v.breaklineSize = ScrollBar1->value();
    v.breaklineHeight = ScrollBar2->value();
    return v;
}

void TForm10::RadioGroup2Click(int item)
{
    // Only the mode changes here. openFileName_ is kept as well, and values() still reports its
    // name, but buildRuleLine() ignores it while graphic is false.
    if (item == 0) {
        graphic_ = false;  // the picture stays in the preview box
        return;
    }
    openRememberedFile(this, QStringLiteral("Select a graphic ruler"), QStringLiteral("Gif files|*.GIF"),
                       QStringLiteral("GIF"), openFileName_);
    // Whichever button closed the dialog, its current file is previewed and graphic mode is on.
    GifBox1->setVbxProperty(qs::TGifBox::PropFileName, openFileName_);
    GifBox1->setVbxProperty(qs::TGifBox::PropPicture, GifBox1->vbxProperty(qs::TGifBox::PropPicture));
    graphic_ = true;
}

// The values are read at this click, so the line reflects the controls as they stand when OK is
// pressed.
void TForm10::BitBtn1Click() { handOverAndClose(this, PendingRuler, {buildRuleLine(values())}); }

void TForm10::BitBtn2Click() { close(); }

}  // namespace quillst
