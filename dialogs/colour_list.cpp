#include "dialogs/colour_list.h"

#include "dialogs/colour_list_html.h"
#include "dialogs/handoff_clipboard.h"
#include "dialogs/dialog_kit.h"

#include <QListWidget>
#include <QVBoxLayout>

namespace quillst {

TForm27 *Form27 = nullptr;

TForm27::TForm27(QWidget *parent) : QDialog(parent)
{
    setUpDialogFrame(this, "Form27", QStringLiteral("Font color"));
    ListBox1 = named(new QListWidget(this), "ListBox1");
    ListBox1->addItems(colourListNames());
    QPalette silver = ListBox1->palette();
    silver.setColor(QPalette::Base, QColor(192, 192, 192));
    ListBox1->setPalette(silver);
    ListBox1->setFixedWidth(120);
    connect(ListBox1, &QListWidget::itemClicked, this, &TForm27::ListBox1Click);
    auto *top = new QVBoxLayout(this);
    top->addWidget(ListBox1);
    top->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm27::ListBox1Click()
{
    const QListWidgetItem *item = ListBox1->currentItem();
    if (!item)
        return;
    handOverByClipboard(PendingFontColor, colourFontLine(item->text()) + QStringLiteral("\r\n"));
    close();
}

}  // namespace quillst
