/*
 * Lets the user pick, edit and save macros. Two list boxes filled in step hold the names and the
 * replacements, and a click on a name copies both texts into the edit fields. Saving sends the
 * fields through saveMacro and then reads the file again, so the lists show what the file holds
 * and not what was typed.
 */
#include "dialogs/macro_list_dialog.h"

#include "components/message_dialog.h"
#include "components/tab_moves_on.h"
#include "dialogs/dialog_kit.h"
#include "platform/activation.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillst {

TForm32 *Form32 = nullptr;

TForm32::TForm32(QWidget *parent) : QDialog(parent)
{
    setUpDialog(this, "Form32", QStringLiteral("Macro's"));

    ListBox1 = named(new QListWidget(this), "ListBox1");
    ListBox2 = named(new QListWidget(this), "ListBox2");
    // Hidden because it serves as storage only: its row i holds the replacement of the name in row
    // i of ListBox1.
    ListBox2->hide();
    Panel1 = named(new QWidget(this), "Panel1");
    Edit1 = named(new QLineEdit(Panel1), "Edit1");
    Edit2 = named(new QLineEdit(Panel1), "Edit2");
    Edit2->setToolTip(QStringLiteral("Click once for details"));
    // Save and Cancel have Panel1 as their parent, and their clicks are connected to the form's
    // slots below.
    BitBtn1 = named(new QPushButton(QStringLiteral("&Save"), Panel1), "BitBtn1");
    BitBtn2 = named(new QPushButton(QStringLiteral("&Cancel"), Panel1), "BitBtn2");
    BitBtn3 = formButton(this, "BitBtn3", QStringLiteral("&Add new macro"), &TForm32::BitBtn3Click);
    BitBtn4 = formButton(this, "BitBtn4", QStringLiteral("&Back to quillstead"), &TForm32::BitBtn4Click);
    connect(ListBox1, &QListWidget::itemClicked, this, &TForm32::ListBox1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm32::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm32::BitBtn2Click);

    auto *panel = new QGridLayout(Panel1);
    panel->addWidget(new QLabel(QStringLiteral("Macro name"), Panel1), 0, 0);
    panel->addWidget(Edit1, 0, 1);
    panel->addWidget(new QLabel(QStringLiteral("Change to :"), Panel1), 1, 0);
    panel->addWidget(Edit2, 1, 1);
    auto *panelButtons = new QHBoxLayout;
    panelButtons->addWidget(BitBtn1);
    panelButtons->addWidget(BitBtn2);
    panel->addLayout(panelButtons, 2, 0, 1, 2);
    auto *topButtons = new QHBoxLayout;
    topButtons->addWidget(BitBtn3);
    topButtons->addWidget(BitBtn4);
    auto *right = new QVBoxLayout;
    right->addLayout(topButtons);
    right->addWidget(Panel1);
    right->addStretch();
    auto *top = new QHBoxLayout(this);
    top->addWidget(ListBox1);
    top->addLayout(right);

    // The list, then the right column top to bottom.
    qs::tabChain({ListBox1, BitBtn3, BitBtn4, Edit1, Edit2, BitBtn1, BitBtn2});

    qs::FormActivation::watch(this, [this] { FormActivate(); });
}

void TForm32::FormActivate() { loadMacroLists(); }

void TForm32::loadMacroLists()
{
    QString error;
    const QString path = macroListFile(&error);
    // The file is read only if its path could be obtained; otherwise the first error text survives
    // and is the one reported.
    const QList<Macro> macros = error.isEmpty() ? readMacroList(path, &error) : QList<Macro>();
    if (!error.isEmpty()) {
        qs::MessageDlg(this, error, qs::mtError, qs::mbOK);
        return;
    }
    // Clearing waits until the read has succeeded. Both lists are emptied and refilled together,
    // because ListBox1Click relies on equal row numbers.
    ListBox1->clear();
    ListBox2->clear();
    for (const Macro &m : macros) {
        ListBox1->addItem(m.name);
        ListBox2->addItem(m.replacement);
    }
}

void TForm32::ListBox1Click()
{
    // currentRow() is -1 when no row is current, and the check below also keeps the index inside
    // the hidden list.
    const int i = ListBox1->currentRow();
    if (i < 0 || i >= ListBox2->count())
        return;
    Edit1->setText(ListBox1->item(i)->text());
    Edit2->setText(ListBox2->item(i)->text());
}

void TForm32::BitBtn1Click()
{
    // The record is looked up by the name in Edit1, not by the selected row. Changing the name of
    // a picked macro therefore adds another record and leaves the picked one as it was.
    const QString error = saveMacro(macroListFile(), {Edit1->text(), Edit2->text()});
    if (!error.isEmpty()) {
        qs::MessageDlg(this, error, qs::mtError, qs::mbOK);
        return;
    }
    // The fields are emptied only after a successful save, so a failed one leaves the typed text
    // for another try.
    Edit1->clear();
    Edit2->clear();
    loadMacroLists();
}

void TForm32::BitBtn2Click() { close(); }

void TForm32::BitBtn3Click()
{
    // Only the fields are filled here. Nothing reaches the list or the file until Save is clicked.
    Edit1->setText(QStringLiteral("{EDIT ME}"));
    Edit2->setText(QStringLiteral("Edit me!"));
}

void TForm32::BitBtn4Click() { close(); }

}  // namespace quillst
