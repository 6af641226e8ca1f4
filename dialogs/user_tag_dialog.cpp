/*
 * Collects the three texts of a new tag and appends them to the user-tag file. Button1Click sends
 * values() to appendUserTag and passes the error text it returns on to closeUnlessError;
 * Button2Click closes without writing.
 */
#include "dialogs/user_tag_dialog.h"

#include "dialogs/dialog_kit.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace quillst {

TForm13 *Form13 = nullptr;

namespace {

class UpperCaseValidator : public QValidator {
public:
    using QValidator::QValidator;
    // QLineEdit takes over the text that validate changes through its reference, so letters turn
    // to upper case while they are typed. The state is Acceptable for every input: the validator
    // converts but refuses nothing.
    State validate(QString &input, int &) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

}  // namespace

void setUpperCase(QLineEdit *edit)
{
    // setValidator does not take ownership, so the edit is made the validator's parent and deletes
    // it.
    edit->setValidator(new UpperCaseValidator(edit));
    // Converts the text that was in the edit before the validator was set.
    edit->setText(edit->text().toUpper());
}

TForm13::TForm13(QWidget *parent) : QDialog(parent)
{
    setUpDialog(this, "Form13", QStringLiteral("New htmltag"));

    Edit1 = named(new QLineEdit(QStringLiteral("<NEW TAG>"), this), "Edit1");
    setUpperCase(Edit1);
    Edit2 = named(new QLineEdit(QStringLiteral("Short description"), this), "Edit2");
    Edit3 = named(new QLineEdit(QStringLiteral("This is a new tag"), this), "Edit3");
    Button1 = formButton(this, "Button1", QStringLiteral("Add tag to list"), &TForm13::Button1Click);
    Button2 = formButton(this, "Button2", QStringLiteral("Cancel"), &TForm13::Button2Click);

    auto *top = new QVBoxLayout(this);
    top->addLayout(fieldRows({{QStringLiteral("New tag "), Edit1},
                              {QStringLiteral("Description"), Edit2},
                              {QStringLiteral("Hint "), Edit3}}));
    top->addLayout(buttonRow({Button1, Button2}));
    // Ties the dialog to the size hint of its layout, so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

UserTag TForm13::values() const { return {Edit1->text(), Edit2->text(), Edit3->text()}; }

void TForm13::Button1Click()
{
    closeUnlessError(this, appendUserTag(userTagFile(), values()));
}

void TForm13::Button2Click() { close(); }

}  // namespace quillst
