#include "dialogs/frames_dialog.h"

#include "components/meter.h"
#include "components/tab_moves_on.h"
#include "dialogs/handoff.h"
#include "dialogs/dialog_kit.h"
#include "dialogs/template_dialog_text.h"
#include "dialogs/url_list_file.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QVBoxLayout>

namespace quillst {

TForm30 *Form30 = nullptr;

namespace {

// A box of the eleven link types showing "Link type"; choosing a type makes it the whole
// text of `target`, while text typed into the box itself does nothing.
QComboBox *linkTypeBox(const char *name, QLineEdit *target, QWidget *parent)
{
    auto *box = named(new QComboBox(parent), name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(resourceTypes());
    box->setCurrentIndex(-1);
    box->setEditText(QStringLiteral("Link type"));
    QObject::connect(box, &QComboBox::activated, target, [box, target](int index) {
        target->setText(box->itemText(index));
    });
    return box;
}

qs::TNeatoMeter *barMeter(QScrollBar *bar, const char *name, QWidget *parent)
{
    auto *meter = named(new qs::TNeatoMeter(parent), name);
    meter->setMinimumHeight(18);
    meter->setCompleted(bar->value());  // the meter's own default is 50
    QObject::connect(bar, &QScrollBar::valueChanged, meter, &qs::TNeatoMeter::setCompleted);
    return meter;
}

}  // namespace

TForm30::TForm30(QWidget *parent) : QDialog(parent)
{
    setUpDialogFrame(this, "Form30", QStringLiteral("Netscape's frame features"));

    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setTabChangesFocus(true);  // Tab goes on to the next control, as in every form
    ScrollBar1 = positionBar(this, "ScrollBar1");
    NeatoMeter1 = barMeter(ScrollBar1, "NeatoMeter1", this);
    ScrollBar2 = positionBar(this, "ScrollBar2");
    NeatoMeter2 = barMeter(ScrollBar2, "NeatoMeter2", this);
    Edit1 = named(new QLineEdit(QStringLiteral("_blank"), this), "Edit1");
    Edit2 = named(new QLineEdit(this), "Edit2");
    Edit4 = named(new QLineEdit(QStringLiteral("Target name"), this), "Edit4");
    ComboBox1 = linkTypeBox("ComboBox1", Edit2, this);
    Edit3 = named(new QLineEdit(this), "Edit3");
    Edit5 = named(new QLineEdit(QStringLiteral("Name"), this), "Edit5");
    ComboBox2 = linkTypeBox("ComboBox2", Edit3, this);
    BitBtn1 = formButton(this, "BitBtn1", QStringLiteral("OK"), &TForm30::BitBtn1Click);
    BitBtn2 = formButton(this, "BitBtn2", QStringLiteral("Cancel"), &TForm30::BitBtn2Click);

    auto *grid = new QGridLayout;
    int row = 0;
    auto label = [this](const char *text) { return new QLabel(QLatin1String(text), this); };
    grid->addWidget(label("Frameset columns"), row, 0);
    grid->addWidget(ScrollBar1, row, 1);
    grid->addWidget(NeatoMeter1, row++, 2);
    grid->addWidget(label("Frameset rows"), row, 0);
    grid->addWidget(ScrollBar2, row, 1);
    grid->addWidget(NeatoMeter2, row++, 2);
    grid->addWidget(label("Target link"), row, 0);
    grid->addWidget(ComboBox1, row, 1);
    grid->addWidget(Edit2, row, 2);
    grid->addWidget(Edit4, row++, 3);
    grid->addWidget(label("Name link"), row, 0);
    grid->addWidget(ComboBox2, row, 1);
    grid->addWidget(Edit3, row, 2);
    grid->addWidget(Edit5, row++, 3);
    grid->addWidget(label("Framename"), row, 0);
    grid->addWidget(Edit1, row++, 1);
    auto *top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addWidget(label("Noframes text"));
    top->addWidget(Memo1);
    top->addLayout(okCancelRow(BitBtn1, BitBtn2));
    top->setSizeConstraint(QLayout::SetFixedSize);
    // Rows top to bottom, each left to right, then the text, then the buttons.
    qs::tabChain({ScrollBar1, ScrollBar2, ComboBox1, Edit2, Edit4, ComboBox2, Edit3, Edit5, Edit1, Memo1, BitBtn1,
                  BitBtn2});
}

FramesValues TForm30::values() const
{
    FramesValues v;
    v.columns = ScrollBar1->value();
    v.rows = ScrollBar2->value();
    v.firstUrl = Edit2->text();
    v.firstTarget = Edit4->text();
    v.secondUrl = Edit3->text();
    v.secondName = Edit5->text();
    v.thirdName = Edit1->text();
    v.noFrames = memoLines(Memo1->toPlainText());
    return v;
}

void TForm30::BitBtn1Click()
{
    Handoff::handOverMemoLines(PendingFrames, buildFramesLines(values()));
    close();
}

void TForm30::BitBtn2Click() { close(); }

}  // namespace quillst
