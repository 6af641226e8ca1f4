/*
 * Collects the text and properties of a scrolling marquee and hands the finished lines over under
 * PendingMarquee. The constructor builds six scroll bars from one table and ties each to a pie
 * meter that shows its position. values() reads the controls into one MarqueeValues, which
 * BitBtn1Click first writes out as a scratch file and then turns into the tag lines. The hand-over
 * happens only if that write succeeds.
 */
#include "dialogs/marquee_dialog.h"

#include "components/message_dialog.h"
#include "components/meter.h"
#include "dialogs/tag_dialog_parts.h"
#include "dialogs/template_dialog_text.h"
#include "platform/app_paths.h"
#include "platform/atomic_file.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace quillst {

TForm23 *Form23 = nullptr;

TForm23::TForm23(QWidget *parent) : QDialog(parent)
{
    setUpDialogFrame(this, "Form23", QStringLiteral("MSN TAG [MARQUEE]"));

    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setTabChangesFocus(true);  // Tab goes on to the next control, as in every form
    direction_ = new QButtonGroup(this);
    RadioGroup1 = radioGroup("RadioGroup1", QStringLiteral("Scroll direction"),
                             {QStringLiteral("To the right"), QStringLiteral("To the left")}, direction_, this);
    // The enum value is used as the button's id here, and values() casts the checked id back to
    // the enum. The order of the captions above and the enum have to stay in step, and the same
    // holds for the behaviour group.
    direction_->button(MarqueeValues::ToTheRight)->setChecked(true);
    behaviour_ = new QButtonGroup(this);
    RadioGroup2 = radioGroup("RadioGroup2", QStringLiteral("Behaviour"),
                             {QStringLiteral("Scroll"), QStringLiteral("Slide"), QStringLiteral("Alternate")},
                             behaviour_, this);
    behaviour_->button(MarqueeValues::Scroll)->setChecked(true);

    // One table entry describes a scroll bar with its meter. The first two fields are addresses of
    // the form's member pointers, which the loop below fills once the widgets exist.
    struct Row {
        QScrollBar **bar; qs::TPieMeter **meter; const char *barName; const char *meterName;
        Qt::Orientation orientation; const char *hint; const char *label;
    };
    // The position in this table carries meaning. It is cast to MarqueeMeter to choose the
    // caption, and positions 0 and 1 go into the size group while the rest go into the grid.
    // Moving a row would give its meter another row's caption. The first two have no label text
    // because the size group shows none.
    const Row rows[] = {
        {&ScrollBar1, &PieMeter1, "ScrollBar1", "PieMeter1", Qt::Vertical, "Height of display window", nullptr},
        {&ScrollBar2, &PieMeter2, "ScrollBar2", "PieMeter2", Qt::Vertical, "Width of display window", nullptr},
        {&ScrollBar3, &PieMeter3, "ScrollBar3", "PieMeter3", Qt::Horizontal, "Scroll amount", "Scroll amount"},
        {&ScrollBar4, &PieMeter4, "ScrollBar4", "PieMeter4", Qt::Horizontal,
         "Loops, leaving it at zero means infinite loops", "Nr. of loops"},
        {&ScrollBar5, &PieMeter5, "ScrollBar5", "PieMeter5", Qt::Horizontal, "Vertical spacing", "Vert.spacing"},
        {&ScrollBar6, &PieMeter6, "ScrollBar6", "PieMeter6", Qt::Horizontal, "Horizontal spacing", "Hori.spacing"},
    };
    auto *sizeGroup = new QGroupBox(QStringLiteral("Height and Width"), this);
    auto *sizeLayout = new QHBoxLayout(sizeGroup);
    auto *miscGroup = new QGroupBox(QStringLiteral("Misc. properties"), this);
    auto *miscLayout = new QGridLayout(miscGroup);
    // Each pie is as wide as the widest caption any of them shows, so none is clipped.
    int captionWidth = 0;
    // The captions are measured at 0 and 100 for all six meters before any meter is created,
    // because the one width found is the minimum for each of them.
    for (int which = 0; which < 6; ++which)
        for (int value : {0, 100})
            captionWidth = qMax(captionWidth, fontMetrics().horizontalAdvance(marqueeMeterCaption(MarqueeMeter(which), value)));
    int index = 0;
    for (const Row &row : rows) {
        // The cast gives both branches of the conditional the same type, as a group box and a
        // layout's parent are both handled as plain widgets from here on.
        QWidget *group = index < 2 ? static_cast<QWidget *>(sizeGroup) : miscGroup;
        auto *bar = positionBar(group, row.barName, row.orientation);
        setHint(bar, QLatin1String(row.hint));
        auto *meter = named(new qs::TPieMeter(group), row.meterName);
        // The caption stays blank until the bar first moves, since the text is set only in the
        // valueChanged handler.
        meter->setCaption(QStringLiteral(" "));
        meter->setShape(qs::TPieMeter::psEllipse);
        meter->setForeColor(qs::clBlue);
        // The 8 extra pixels leave room beside the text, and 60 is the lower limit. A widest
        // caption of 70 gives a width of 78, while one of 40 gives 60.
        meter->setMinimumSize(qMax(60, captionWidth + 8), 60);
        meter->setCompleted(bar->value());  // the meter's own default is 50
        // A copy for the handler: index goes on changing with the loop, but each connection needs
        // the number of its own meter.
        const auto which = MarqueeMeter(index);
        // The meter and its number are captured by value, because both are locals of this loop
        // pass and the handler runs long after it. Passing the meter as the context object ends
        // the connection when the meter is destroyed.
        connect(bar, &QScrollBar::valueChanged, meter, [meter, which](int position) {
            meter->setCaption(marqueeMeterCaption(which, position));
            meter->setCompleted(position);
        });
        if (index < 2) {
            sizeLayout->addWidget(bar);
            sizeLayout->addWidget(meter);
        } else {
            // The grid starts counting at the third table entry: index 2 lands in row 0 and index
            // 5 in row 3.
            const int r = index - 2;
            miscLayout->addWidget(new QLabel(QLatin1String(row.label), group), r, 0);
            miscLayout->addWidget(bar, r, 1);
            miscLayout->addWidget(meter, r, 2);
        }
        *row.bar = bar;
        *row.meter = meter;
        ++index;
    }

    auto *borderGroup = new QGroupBox(QStringLiteral("Border"), this);
    CheckBox1 = named(new QCheckBox(QStringLiteral("Use borders"), borderGroup), "CheckBox1");
    setHint(CheckBox1, QStringLiteral("Check this feature to put the marquee in a small table, wich enables a box "
                                      "like loop"));
    (new QVBoxLayout(borderGroup))->addWidget(CheckBox1);
    auto *fontGroup = new QGroupBox(QStringLiteral("Fonts"), this);
    CheckBox2 = named(new QCheckBox(QStringLiteral("Use fonts"), fontGroup), "CheckBox2");
    CheckBox2->setEnabled(false);
    (new QVBoxLayout(fontGroup))->addWidget(CheckBox2);

    BitBtn1 = formButton(this, "BitBtn1", QStringLiteral("OK"), &TForm23::BitBtn1Click);
    BitBtn2 = formButton(this, "BitBtn2", QStringLiteral("Cancel"), &TForm23::BitBtn2Click);

    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(QStringLiteral("Type in text that is going to scroll"), this));
    left->addWidget(Memo1);
    left->addWidget(RadioGroup1);
    left->addWidget(RadioGroup2);
    auto *right = new QVBoxLayout;
    right->addWidget(sizeGroup);
    right->addWidget(miscGroup);
    auto *checks = new QHBoxLayout;
    checks->addWidget(borderGroup);
    checks->addWidget(fontGroup);
    right->addLayout(checks);
    QHBoxLayout *buttons = okCancelRow(BitBtn1, BitBtn2);
    right->addLayout(buttons);
    auto *top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(right);
    // The form follows the size its layout asks for and cannot be resized by the user.
    top->setSizeConstraint(QLayout::SetFixedSize);
}

MarqueeValues TForm23::values() const
{
    MarqueeValues v;
    v.text = memoLines(Memo1->toPlainText());
    // checkedId() is -1 when no button is checked; qMax turns that into 0, so the cast gets a
    // valid first choice. The next line does the same.
    v.direction = MarqueeValues::Direction(qMax(0, direction_->checkedId()));
    v.behaviour = MarqueeValues::Behaviour(qMax(0, behaviour_->checkedId()));
    // The assignments follow the order of the table in the constructor: the first bar is the
    // height and the second the width. Swapping table rows without changing these lines would
    // exchange the two values.
    v.height = ScrollBar1->value();
    v.width = ScrollBar2->value();
    v.scrollAmount = ScrollBar3->value();
    v.loops = ScrollBar4->value();
    v.vspace = ScrollBar5->value();
    v.hspace = ScrollBar6->value();
    v.borders = CheckBox1->isChecked();
    return v;
}

void TForm23::BitBtn1Click()
{
    const MarqueeValues v = values();
    // The text also goes to the scratch file "\HTMLT2.TMP", which stays behind.
    const QString error =
        qs::writeFileAtomically(qs::AppPaths::rootFile(QStringLiteral("HTMLT2.TMP")), textFileBytes(v.text));
    // A failed write ends the run before the hand-over. The dialog stays open with its settings,
    // so the user can try again or cancel.
    if (!error.isEmpty()) {
        qs::MessageDlg(this, error, qs::mtError, qs::mbOK);
        return;
    }
    // Uses the same snapshot as the scratch file, so both come from the same text.
    handOverAndClose(this, PendingMarquee, buildMarqueeLines(v));
}

void TForm23::BitBtn2Click() { close(); }

}  // namespace quillst
