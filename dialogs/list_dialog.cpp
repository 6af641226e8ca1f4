/*
 * Collects the settings for an HTML list and hands the finished lines over when the list is
 * created. The form starts with just the element types and its buttons; choosing a type reveals
 * the header field, a bullet list also reveals the bullet types, and the image choice reveals the
 * image name. The click handlers change visibility alone, while values() reads all the controls,
 * shown or hidden.
 */
#include "dialogs/list_dialog.h"

#include "dialogs/tag_dialog_parts.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillst {

TForm15 *Form15 = nullptr;

TForm15::TForm15(QWidget *parent) : QDialog(parent)
{
    setUpDialogFrame(this, "Form15", QStringLiteral("Create list elements"));

    elementType_ = new QButtonGroup(this);
    RadioGroup1 = radioGroup("RadioGroup1", QStringLiteral("Element types"),
                             {QStringLiteral("Plain list"), QStringLiteral("Bullet list"),
                              QStringLiteral("Definition list")},
                             elementType_, this);
    // idClicked comes from clicks, not from setChecked() calls in code, so checking a button from
    // code would not reveal the matching fields.
    connect(elementType_, &QButtonGroup::idClicked, this, &TForm15::RadioGroup1Click);
    Label1 = named(new QLabel(QStringLiteral("List header"), this), "Label1");
    Edit1 = named(new QLineEdit(this), "Edit1");
    bulletType_ = new QButtonGroup(this);
    RadioGroup2 = radioGroup("RadioGroup2", QStringLiteral("Bullet-type"),
                             {QStringLiteral("Circle"), QStringLiteral("Square"), QStringLiteral("Disc"),
                              QStringLiteral("Use image")},
                             bulletType_, this);
    connect(bulletType_, &QButtonGroup::idClicked, this, &TForm15::RadioGroup2Click);
    Label2 = named(new QLabel(QStringLiteral("State imagename to use"), this), "Label2");
    Edit2 = named(new QLineEdit(this), "Edit2");
    // The casts give the list one element type; label, edit and group box pointers have no common
    // type to deduce.
    for (QWidget *hidden : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(Edit1),
                            static_cast<QWidget *>(RadioGroup2), static_cast<QWidget *>(Label2),
                            static_cast<QWidget *>(Edit2)})
        hidden->setVisible(false);

    BitBtn1 = formButton(this, "BitBtn1", QStringLiteral("Create list"), &TForm15::BitBtn1Click);
    BitBtn2 = formButton(this, "BitBtn2", QStringLiteral("Cancel"), &TForm15::BitBtn2Click);

    QHBoxLayout *buttons = okCancelRow(BitBtn1, BitBtn2);
    auto *top = new QVBoxLayout(this);
    top->addWidget(RadioGroup1);
    top->addWidget(Label1);
    top->addWidget(Edit1);
    top->addWidget(RadioGroup2);
    top->addWidget(Label2);
    top->addWidget(Edit2);
    top->addLayout(buttons);
    // With the fixed size constraint the window follows its layout, growing and shrinking as rows
    // are shown and hidden.
    top->setSizeConstraint(QLayout::SetFixedSize);
}

ListValues TForm15::values() const
{
    ListValues v;
    // The ids are cast directly, so the order of the captions in the constructor has to match the
    // order of the enumerators.
    v.elementType = ListValues::ElementType(elementType_->checkedId());
    v.bulletType = ListValues::BulletType(bulletType_->checkedId());
    v.header = Edit1->text();
    v.imageName = Edit2->text();
    return v;
}

void TForm15::RadioGroup1Click(int item)
{
    Label1->setVisible(true);
    Edit1->setVisible(true);
    if (item == ListValues::BulletList) {
        RadioGroup2->setVisible(true);  // the image label and edit keep their visibility
        return;
    }
    // The bullet fields are hidden but not cleared; an image name typed earlier still reaches
    // values().
    RadioGroup2->setVisible(false);
    Label2->setVisible(false);
    Edit2->setVisible(false);
}

void TForm15::RadioGroup2Click(int item)
{
    // The other bullet types leave an image row that is already showing in place; choosing another
    // element type hides it.
    if (item != ListValues::UseImage)
        return;
    Label2->setVisible(true);
    Edit2->setVisible(true);
}

void TForm15::BitBtn1Click() { handOverAndClose(this, PendingList, buildListLines(values())); }

void TForm15::BitBtn2Click() { close(); }

}  // namespace quillst
