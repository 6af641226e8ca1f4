#include "dialogs/stamp_dialog.h"

#include "dialogs/dialog_kit.h"
#include "dialogs/common_dialogs.h"
#include "dialogs/template_dialog_text.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillst {

TForm33 *Form33 = nullptr;

TForm33::TForm33(QWidget *parent) : QDialog(parent)
{
    setUpDialog(this, "Form33", QStringLiteral("Stampfile creation"));

    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit2 = named(new QLineEdit(this), "Edit2");
    CheckBox1 = named(new QCheckBox(QStringLiteral("Include date and time"), this), "CheckBox1");
    CheckBox2 = named(new QCheckBox(QStringLiteral("Include copyright message"), this), "CheckBox2");
    Button1 = formButton(this, "Button1", QStringLiteral("Create stampfile"), &TForm33::Button1Click);
    Button2 = formButton(this, "Button2", QStringLiteral("Cancel"), &TForm33::Button2Click);

    auto *top = new QVBoxLayout(this);
    top->addLayout(fieldRows({{QStringLiteral("Your name"), Edit1}, {QStringLiteral("Email adress"), Edit2}}));
    top->addWidget(CheckBox1);
    top->addWidget(CheckBox2);
    top->addLayout(buttonRow({Button1, Button2}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

StampValues TForm33::values() const
{
    return {Edit1->text(), Edit2->text(), CheckBox1->isChecked(), CheckBox2->isChecked()};
}

void TForm33::Button1Click()
{
    const std::optional<CommonDialogAnswer> answer = runCommonDialog(
        fileDialogRequest(CommonDialogRequest::SaveFile, this, QStringLiteral("Save a stampfile"),
                          QStringLiteral("quillstead stampfile|*.STP"), QStringLiteral("STP"), lastFile_));
    if (!answer)
        return;  // no file written; the dialog stays for another try
    lastFile_ = answer->fileName;
    closeUnlessError(this, saveTextFile(answer->fileName, stampFileLines(values())));
}

void TForm33::Button2Click() { close(); }

}  // namespace quillst
