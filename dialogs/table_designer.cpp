#include "dialogs/table_designer.h"

#include "components/input_dialog.h"
#include "components/meter.h"
#include "components/tab_moves_on.h"
#include "dialogs/handoff_clipboard.h"
#include "dialogs/dialog_kit.h"
#include "platform/activation.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quillst {

TForm24 *Form24 = nullptr;

namespace {

const QColor kSilver(192, 192, 192);

qs::TNeatoMeter *countMeter(QWidget *parent, const char *name)
{
    auto *meter = named(new qs::TNeatoMeter(parent), name);
    meter->setTotal(50);
    meter->setCompleted(0);  // as the bar: the meter's own default would fill it at 0 rows
    meter->setCaption(QStringLiteral(" "));
    meter->setMinimumHeight(18);
    return meter;
}

}  // namespace

TForm24::TForm24(QWidget *parent) : QDialog(parent)
{
    setUpDialogFrame(this, "Form24", QStringLiteral("Create tables easy"));

    border_ = new QButtonGroup(this);
    RadioGroup1 = radioGroup("RadioGroup1", QStringLiteral("Table border"),
                             {QStringLiteral("Use border"), QStringLiteral("No border")}, border_, this);
    border_->button(0)->setChecked(true);
    ScrollBar3 = positionBar(this, "ScrollBar3", Qt::Vertical);
    connect(ScrollBar3, &QScrollBar::valueChanged, this, &TForm24::ScrollBar3Change);

    auto *captionBox = new QGroupBox(QStringLiteral("Table caption"), this);
    Edit1 = named(new QLineEdit(captionBox), "Edit1");
    (new QVBoxLayout(captionBox))->addWidget(Edit1);

    ScrollBar1 = positionBar(this, "ScrollBar1");
    setHint(ScrollBar1, QStringLiteral("Number of rows"));
    NeatoMeter1 = countMeter(this, "NeatoMeter1");
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm24::ScrollBar1Change);
    ScrollBar2 = positionBar(this, "ScrollBar2");
    setHint(ScrollBar2, QStringLiteral("Number of columns"));
    NeatoMeter2 = countMeter(this, "NeatoMeter2");
    connect(ScrollBar2, &QScrollBar::valueChanged, this, &TForm24::ScrollBar2Change);

    Panel1 = named(new QFrame(this), "Panel1");
    Panel1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Panel1->setLineWidth(0);
    StringGrid1 = named(new QTableWidget(1, 1, Panel1), "StringGrid1");
    StringGrid1->horizontalHeader()->hide();
    StringGrid1->verticalHeader()->hide();
    StringGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    StringGrid1->horizontalHeader()->setDefaultSectionSize(64);
    StringGrid1->verticalHeader()->setDefaultSectionSize(24);
    QPalette silver = StringGrid1->palette();
    silver.setColor(QPalette::Base, kSilver);
    StringGrid1->setPalette(silver);
    StringGrid1->setMinimumSize(330, 200);
    StringGrid1->viewport()->installEventFilter(this);
    (new QVBoxLayout(Panel1))->addWidget(StringGrid1);

    auto *insertBox = new QGroupBox(QStringLiteral("Insert options"), this);
    Label2 = named(new QLabel(QStringLiteral("Cell :"), insertBox), "Label2");
    Label1 = named(new QLabel(insertBox), "Label1");
    // Wide enough for the widest cell it can name from the start, so the designer keeps its
    // size as the cell captions appear.
    Label1->setFixedWidth(Label1->fontMetrics().horizontalAdvance(cellLabel({49, 49})) + 4);
    Button4 = formButton(this, "Button4", QStringLiteral("Insert string"), &TForm24::Button4Click);
    Button2 = formButton(this, "Button2", QStringLiteral("Insert image"), &TForm24::Button2Click);
    setHint(Button2, QStringLiteral("Insert image tag in current cell"));
    Button3 = formButton(this, "Button3", QStringLiteral("Change fontsize"), &TForm24::Button3Click);
    setHint(Button3, QStringLiteral("You can insert text in cell and then click this button to put a fontsize tag "
                                    "around it"));
    Button1 = formButton(this, "Button1", QStringLiteral("Insert link"), &TForm24::Button1Click);
    setHint(Button1, QStringLiteral("Insert anchor to other page on the internet"));
    auto *insertLayout = new QGridLayout(insertBox);
    insertLayout->addWidget(Label2, 0, 0);
    insertLayout->addWidget(Label1, 0, 1);
    insertLayout->addWidget(Button4, 1, 0);
    insertLayout->addWidget(Button2, 1, 1);
    insertLayout->addWidget(Button3, 2, 0);
    insertLayout->addWidget(Button1, 2, 1);

    BitBtn1 = formButton(this, "BitBtn1", QStringLiteral("OK"), &TForm24::BitBtn1Click);
    BitBtn1->setDefault(true);
    BitBtn2 = formButton(this, "BitBtn2", QStringLiteral("Cancel"), &TForm24::BitBtn2Click);
    BitBtn3 = formButton(this, "BitBtn3", QStringLiteral("Back to QLS"), &TForm24::BitBtn2Click);

    auto *borderRow = new QHBoxLayout;
    borderRow->addWidget(RadioGroup1);
    borderRow->addWidget(ScrollBar3);
    auto *sizes = new QGridLayout;
    sizes->addWidget(ScrollBar1, 0, 0);
    sizes->addWidget(NeatoMeter1, 0, 1);
    sizes->addWidget(ScrollBar2, 1, 0);
    sizes->addWidget(NeatoMeter2, 1, 1);
    auto *left = new QVBoxLayout;
    left->addLayout(borderRow);
    left->addWidget(captionBox);
    left->addLayout(sizes);
    left->addWidget(insertBox);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(Panel1);
    right->addLayout(buttonRow({BitBtn1, BitBtn2, BitBtn3}));
    auto *top = new QHBoxLayout(this);
    top->addLayout(left);
    top->addLayout(right);
    top->setSizeConstraint(QLayout::SetFixedSize);

    qs::FormActivation::watch(this, [this] { FormActivate(); });
    qs::tabChain({Button1, StringGrid1});  // the left column down to its insert buttons, then the grid
}

TableDesign TForm24::design() const
{
    TableDesign d;
    d.useBorder = border_->checkedId() != 1;
    d.borderWidth = ScrollBar3->value();
    d.caption = Edit1->text();
    d.cells.clear();
    for (int r = 0; r < StringGrid1->rowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < StringGrid1->columnCount(); ++c)
            row << cellText(r, c);
        d.cells << row;
    }
    return d;
}

QString TForm24::cellText(int row, int column) const
{
    const QTableWidgetItem *item = StringGrid1->item(row, column);
    return item ? item->text() : QString();
}

bool TForm24::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == StringGrid1->viewport() && event->type() == QEvent::MouseButtonRelease)
        StringGrid1MouseUp(static_cast<QMouseEvent *>(event)->position().toPoint());
    return QDialog::eventFilter(watched, event);
}

void TForm24::FormActivate() { BitBtn1->setEnabled(true); }

void TForm24::applyBar(GridBar bar, QScrollBar *scrollBar, qs::TNeatoMeter *meter)
{
    const GridBarEffect e = gridBarEffect(bar, scrollBar->value());
    if (e.position != scrollBar->value()) {
        scrollBar->setValue(e.position);  // handled again as that position
        return;
    }
    meter->setCompleted(e.completed);
    meter->setCaption(e.caption);
    if (bar == GridBar::Rows)
        StringGrid1->setRowCount(e.count);
    else
        StringGrid1->setColumnCount(e.count);
    // The remembered cell is a cell of the grid; a smaller grid keeps it on its edge.
    const GridCell kept = keptInGrid(cell_, StringGrid1->rowCount(), StringGrid1->columnCount());
    if (!(kept == cell_)) {
        cell_ = kept;
        Label1->setText(cellLabel(cell_));
    }
}

void TForm24::ScrollBar1Change() { applyBar(GridBar::Rows, ScrollBar1, NeatoMeter1); }
void TForm24::ScrollBar2Change() { applyBar(GridBar::Columns, ScrollBar2, NeatoMeter2); }
void TForm24::ScrollBar3Change() { Panel1->setLineWidth(ScrollBar3->value()); }

void TForm24::StringGrid1MouseUp(const QPoint &point)
{
    const QModelIndex index = StringGrid1->indexAt(point);
    if (!index.isValid())
        return;  // beside the cells: the cell stays as it was
    cell_ = {index.row(), index.column()};
    Label1->setText(cellLabel(cell_));
}

QString TForm24::ask(const QString &caption) { return qs::InputBox(this, caption, QString(), QString()); }

void TForm24::setCellText(const QString &text)
{
    auto *item = StringGrid1->item(cell_.row, cell_.column);
    if (!item) {
        item = new QTableWidgetItem;
        StringGrid1->setItem(cell_.row, cell_.column, item);
    }
    item->setText(text);
}

void TForm24::Button4Click() { setCellText(ask(QStringLiteral("Type in text"))); }

void TForm24::Button2Click() { setCellText(imageCellText(ask(QStringLiteral("State imagename")))); }

void TForm24::Button3Click()
{
    setCellText(fontSizeCellText(ask(QStringLiteral("State fontsize")), cellText(cell_.row, cell_.column)));
}

void TForm24::Button1Click()
{
    const QString link = ask(QStringLiteral("State linkname"));
    setCellText(linkCellText(link, ask(QStringLiteral("Description of link"))));
}

void TForm24::BitBtn1Click()
{
    handOverByClipboard(PendingTable, tableClipboardText(buildTableLines(design())));
    BitBtn1->setEnabled(false);  // until the designer is activated again
}

void TForm24::BitBtn2Click() { close(); }

}  // namespace quillst
