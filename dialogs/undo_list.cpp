/*
 * Lists lines of text and passes a chosen one on through the clipboard under PendingUndo. A click
 * on a line and the OK button share handOverSelected(); OK also closes the dialog.
 */
#include "dialogs/undo_list.h"

#include "dialogs/handoff_clipboard.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

namespace quillst {

TForm28 *Form28 = nullptr;

namespace {

// Changes the Base role alone, the background of lists and line edits. The palette is edited as a
// copy and takes effect with setPalette().
void silver(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    w->setPalette(p);
}

}  // namespace

TForm28::TForm28(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form28"));
    setWindowTitle(QStringLiteral("Undo feature"));
    setFont(QFont(QStringLiteral("System")));
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    silver(ListBox1);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    silver(Edit1);
    Button1 = new QPushButton(QStringLiteral("&Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(ListBox1, 0, 0, 1, 2);
    grid->addWidget(Edit1, 1, 0, 1, 2);
    grid->addWidget(Button1, 2, 0);
    grid->addWidget(Button2, 2, 1);
    setFixedSize(360, 240);  // a fixed dialog border
    // Comes after setFixedSize(), since rect() must already have its final size for the centring.
    // An available area of 1920 by 1040 at the origin puts the corner at 780, 400.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    // Tied to the click and not to the current row, so moving with the arrow keys hands nothing
    // over until OK.
    connect(ListBox1, &QListWidget::itemClicked, this, &TForm28::ListBox1Click);
    connect(Button1, &QPushButton::clicked, this, &TForm28::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm28::Button2Click);
}

void TForm28::setLines(const QStringList &lines)
{
    ListBox1->clear();
    ListBox1->addItems(lines);
}

bool TForm28::handOverSelected()
{
    const QListWidgetItem *item = ListBox1->currentItem();
    // The current item is null in an empty list, and an item can be current without being
    // selected, so both are checked.
    if (!item || !item->isSelected())
        return false;
    Edit1->setText(item->text());
    Edit1->selectAll();
    handOverByClipboard(PendingUndo, Edit1->text());
    return true;
}

void TForm28::ListBox1Click()
{
    handOverSelected();  // the list stays open for another line
}

void TForm28::Button1Click()
{
    // The result is ignored: OK closes the dialog even when no line is selected.
    handOverSelected();
    close();
}

void TForm28::Button2Click()
{
    close();  // a line clicked before stays handed over
}

}  // namespace quillst
