#include "dialogs/template_dialog.h"

#include "components/tab_moves_on.h"
#include "dialogs/dialog_kit.h"
#include "dialogs/template_dialog_text.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillst {

TForm18 *Form18 = nullptr;

TForm18::TForm18(QWidget *parent) : QDialog(parent)
{
    setUpDialog(this, "Form18", QStringLiteral("Create template"));

    // A file name: kept as typed, since names on this system are not all upper case.
    Edit1 = named(new QLineEdit(QStringLiteral("STARTUP.TPL"), this), "Edit1");
    Edit1->setToolTip(QStringLiteral("If you name this template startup, it will be loaded after starting qvhtml!"));
    Edit2 = named(new QLineEdit(this), "Edit2");
    GroupBox1 = named(new QGroupBox(QStringLiteral("Current template"), this), "GroupBox1");
    Memo1 = named(new QPlainTextEdit(GroupBox1), "Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    (new QVBoxLayout(GroupBox1))->addWidget(Memo1);

    Button1 = formButton(this, "Button1", QStringLiteral("Create template"), &TForm18::Button1Click);
    Button2 = formButton(this, "Button2", QStringLiteral("Save template"), &TForm18::Button2Click);
    Button3 = formButton(this, "Button3", QStringLiteral("Cancel"), &TForm18::Button3Click);

    auto *top = new QVBoxLayout(this);
    top->addLayout(fieldRows({{QStringLiteral("Template name "), Edit1}, {QStringLiteral("Title of document"), Edit2}}));
    top->addWidget(GroupBox1);
    top->addLayout(buttonRow({Button1, Button2, Button3}));
    qs::tabMovesOn(this);
}

void TForm18::Button1Click() { Memo1->setPlainText(templateSkeleton(Edit2->text()).join(QLatin1Char('\n'))); }

void TForm18::Button2Click()
{
    closeUnlessError(this, saveTextFile(Edit1->text(), memoLines(Memo1->toPlainText())));
}

void TForm18::Button3Click() { close(); }

}  // namespace quillst
