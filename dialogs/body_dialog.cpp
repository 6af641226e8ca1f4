/*
 * Collects a background picture name, a watermark choice and five colours, and hands them over as
 * one BODY line. Each colour row is an index shared by panels_, dialogColours_ and colourTexts_: a
 * row's button or its panel leads to chooseColour, which updates all three. OK gathers the fields
 * through values() and passes the built line to handOverAndClose. The colour texts last only for
 * one showing of the dialog, while dialogColours_ keeps its values for the life of the form.
 */
#include "dialogs/body_dialog.h"

#include "dialogs/colour_text.h"
#include "dialogs/common_dialogs.h"
#include "dialogs/tag_dialog_parts.h"
#include "platform/activation.h"

#include <QButtonGroup>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillst {

TForm9 *Form9 = nullptr;

namespace {

QColor toQColor(qs::TColor c) { return QColor(qs::GetRValue(c), qs::GetGValue(c), qs::GetBValue(c)); }
qs::TColor fromQColor(const QColor &c) { return qs::RGB(c.red(), c.green(), c.blue()); }

// The Window role shows only because the constructor turns on autoFillBackground for these panels.
void paintPanel(QFrame *panel, const QColor &colour)
{
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, colour);
    panel->setPalette(p);
}

}  // namespace

TForm9::TForm9(QWidget *parent) : QDialog(parent)
{
    setUpDialogFrame(this, "Form9", QStringLiteral("Design body "));

    Edit1 = named(new QLineEdit(this), "Edit1");
    setHint(Edit1, QStringLiteral("Click twice for load box"));
    // The edit has no double-click signal and QFrame has no click signal, so both kinds of widget
    // are watched through eventFilter.
    Edit1->installEventFilter(this);

    static const char *const kLabels[kRows] = {"Background color", "Foreground color", "Linkcolor", "Visited link",
                                               "Current link"};
    // Addresses of the public members, so that the loop can store each widget it makes: i = 2
    // gives Panel3, Button3 and the label "Linkcolor" in grid row 3, row 0 being the background
    // image.
    QFrame **panels[kRows] = {&Panel1, &Panel2, &Panel3, &Panel4, &Panel5};
    QPushButton **buttons[kRows] = {&Button1, &Button2, &Button3, &Button4, &Button5};
    auto *rows = new QGridLayout;
    rows->addWidget(new QLabel(QStringLiteral("Background image"), this), 0, 0);
    rows->addWidget(Edit1, 0, 1, 1, 2);
    for (int i = 0; i < kRows; ++i) {
        const QByteArray n = QByteArray::number(i + 1);
        auto *panel = named(new QFrame(this), ("Panel" + n).constData());
        panel->setFrameShape(QFrame::Panel);
        panel->setFrameShadow(QFrame::Raised);
        panel->setAutoFillBackground(true);
        panel->setMinimumSize(40, 20);
        paintPanel(panel, Qt::white);
        panel->installEventFilter(this);
        auto *button = named(new QPushButton(QStringLiteral("Click here to choose color"), this), ("Button" + n).constData());
        connect(button, &QPushButton::clicked, this, [this, i] { chooseColour(i); });
        rows->addWidget(new QLabel(QLatin1String(kLabels[i]), this), i + 1, 0);
        rows->addWidget(panel, i + 1, 1);
        rows->addWidget(button, i + 1, 2);
        *panels[i] = panel;
        *buttons[i] = button;
        panels_[i] = panel;
    }

    watermark_ = new QButtonGroup(this);
    // values() tests this entry for id 0; with nothing selected the group's checkedId() is -1, so
    // the watermark stays off.
    RadioGroup1 = radioGroup("RadioGroup1", QStringLiteral("Microsoft extension"),
                             {QStringLiteral("Use watermark feature")}, watermark_, this);

    BitBtn1 = formButton(this, "BitBtn1", QStringLiteral("OK"), &TForm9::BitBtn1Click);
    BitBtn2 = formButton(this, "BitBtn2", QStringLiteral("Cancel"), &TForm9::BitBtn2Click);

    QHBoxLayout *buttonsRow = okCancelRow(BitBtn1, BitBtn2);
    auto *top = new QVBoxLayout(this);
    top->addLayout(rows);
    top->addWidget(RadioGroup1);
    top->addLayout(buttonsRow);
    // Holds the dialog at the size its layout asks for, so the user cannot resize it.
    top->setSizeConstraint(QLayout::SetFixedSize);

    qs::FormActivation::watch(this, [this] { FormActivate(); });
}

BodyTagValues TForm9::values() const
{
    BodyTagValues v;
    v.background = Edit1->text();
    v.watermark = watermark_->checkedId() == 0;
    // The indexes follow the order of kLabels, visited link before current link; changing one
    // order means changing the other.
    v.backgroundColour = colourTexts_[0];
    v.textColour = colourTexts_[1];
    v.linkColour = colourTexts_[2];
    v.visitedLinkColour = colourTexts_[3];
    v.activeLinkColour = colourTexts_[4];
    return v;
}

void TForm9::Edit1DblClick()
{
    // openFileName_ keeps the full path between calls, but only the last part reaches the edit:
    // /pics/back.gif becomes back.gif.
    openRememberedFile(this, QStringLiteral("Load background picture"), QStringLiteral("GIF|*.GIF|JPG|*.JPG"),
                       QStringLiteral("GIF"), openFileName_);
    // A Cancel leaves the name picked last time, which the edit takes all the same.
    Edit1->setText(openFileName_.isEmpty() ? QString() : QFileInfo(openFileName_).fileName());
}

void TForm9::chooseColour(int row)
{
    CommonDialogRequest request;
    request.kind = CommonDialogRequest::Colour;
    request.parent = this;
    // Starts from the row's last colour, black at first.
    request.initialColour = toQColor(dialogColours_[row]);
    if (const auto answer = runCommonDialog(request))
        dialogColours_[row] = fromQColor(answer->colour);
    // Whichever button closed the dialog, the row takes the dialog's colour.
    paintPanel(panels_[row], toQColor(dialogColours_[row]));
    // Written after a cancel too, so a row still empty takes the digits of the colour the dialog
    // started with.
    colourTexts_[row] = ColorToHtmlHex(dialogColours_[row]);
}

void TForm9::BitBtn1Click()
{
    // The line is built before the call, so the clearing done in hideEvent when the dialog closes
    // cannot empty it. If the call returns false, the colour texts are not cleared here.
    if (handOverAndClose(this, PendingBody, {buildBodyLine(values())}))
        clearColourTexts();
}

void TForm9::BitBtn2Click() { close(); }

void TForm9::FormActivate() { clearColourTexts(); }

bool TForm9::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true keeps the double-click from the edit, which would otherwise select a word.
    if (watched == Edit1 && event->type() == QEvent::MouseButtonDblClick) {
        Edit1DblClick();
        return true;
    }
    // The type is tested before the cast to QMouseEvent, which is valid for mouse events only.
    // Releases of other buttons fall through to the base class.
    if (event->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < kRows; ++i)
            if (watched == panels_[i] && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
                chooseColour(i);
                return true;
            }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm9::hideEvent(QHideEvent *event)
{
    clearColourTexts();  // closing, however it is done
    QDialog::hideEvent(event);
}

void TForm9::clearColourTexts()
{
    // Only the texts are emptied; dialogColours_ stays, as the next colour dialog starts from it.
    for (QString &text : colourTexts_)
        text.clear();
}

}  // namespace quillst
