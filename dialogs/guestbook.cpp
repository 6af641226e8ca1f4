#include "dialogs/guestbook.h"

#include "components/tab_moves_on.h"
#include "dialogs/dialog_kit.h"
#include "platform/activation.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quillst {

TGuestform *Guestform = nullptr;

namespace {

QLineEdit *edit(QWidget *parent, const char *name) { return named(new QLineEdit(parent), name); }

// One toolbox row: the button, then each field after its label (if it has one).
void addRow(QGridLayout *grid, int row, QPushButton *button, std::initializer_list<std::pair<QString, QWidget *>> fields)
{
    if (button)
        grid->addWidget(button, row, 0);
    int column = 1;
    for (const auto &[label, field] : fields) {
        if (!label.isEmpty())
            grid->addWidget(new QLabel(label), row, column);
        grid->addWidget(field, row, column + 1);
        column += 2;
    }
}

}  // namespace

TGuestform::TGuestform(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Guestform"));
    setWindowTitle(QStringLiteral("Guestbook wizard"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);  // no title-bar buttons
    setWindowState(Qt::WindowMaximized);

    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    setHint(Memo1, QStringLiteral(
        "This is a sample box, you can edit the guestbook here if you want changes to be made at the spot!"));

    emailadress1 = edit(this, "emailadress1");
    Returnhtml1 = edit(this, "Returnhtml1");
    Button6 = formButton(this, "Button6", QStringLiteral("OK"), &TGuestform::Button6Click);
    setHint(Button6, QStringLiteral(
        "When emailadress && return to page are filled in click here to enable toolbox panel below here"));

    Panel1 = named(new QWidget(this), "Panel1");
    Button1 = formButton(this, "Button1", QStringLiteral("Radio"), &TGuestform::Button1Click);
    ComboBox1 = named(new QComboBox(Panel1), "ComboBox1");
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems({QStringLiteral("Yes"), QStringLiteral("No")});
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setEditText(QStringLiteral("Value (yes/no)"));
    Edit1 = edit(Panel1, "Edit1");
    Edit2 = edit(Panel1, "Edit2");
    Button2 = formButton(this, "Button2", QStringLiteral("Editbox"), &TGuestform::Button2Click);
    Sizetext1 = edit(Panel1, "Sizetext1");
    Edit3 = edit(Panel1, "Edit3");
    textedit1 = edit(Panel1, "textedit1");
    Button3 = formButton(this, "Button3", QStringLiteral("Edit screen"), &TGuestform::Button3Click);
    Edit4 = edit(Panel1, "Edit4");
    Edit5 = edit(Panel1, "Edit5");
    Edit6 = edit(Panel1, "Edit6");
    Edit7 = edit(Panel1, "Edit7");
    Button5 = formButton(this, "Button5", QStringLiteral("Cancelbutton"), &TGuestform::Button5Click);
    Edit8 = edit(Panel1, "Edit8");
    auto *toolbox = new QGridLayout(Panel1);
    addRow(toolbox, 0, Button1, {{QString(), ComboBox1}, {QStringLiteral("Inputname"), Edit1},
                                 {QStringLiteral("text"), Edit2}});
    addRow(toolbox, 1, Button2, {{QStringLiteral("Size"), Sizetext1}, {QStringLiteral("Inputname"), Edit3},
                                 {QStringLiteral("Text"), textedit1}});
    addRow(toolbox, 2, Button3, {{QStringLiteral("Rows"), Edit4}, {QStringLiteral("Col"), Edit5},
                                 {QStringLiteral("Inputname"), Edit6}});
    addRow(toolbox, 3, nullptr, {{QStringLiteral("Caption"), Edit7}});
    addRow(toolbox, 4, Button5, {{QStringLiteral("Caption"), Edit8}});
    Panel1->setEnabled(false);

    // "Send button" stands beside row 4 but belongs to the window, so it works before "OK".
    Button4 = formButton(this, "Button4", QStringLiteral("Send button"), &TGuestform::Button4Click);
    Button7 = formButton(this, "Button7", QStringLiteral("Save form"), &TGuestform::Button7Click);
    BitBtn1 = formButton(this, "BitBtn1", QStringLiteral("Cancel"), &TGuestform::BitBtn1Click);

    SaveDialog1 = {QStringLiteral("Save guestbook form to file"), QStringLiteral("HTML files|*.HTM"),
                   QStringLiteral("HTM"), {}};

    auto *topPanel = new QHBoxLayout;
    topPanel->addWidget(new QLabel(QStringLiteral("Your email adress"), this));
    topPanel->addWidget(emailadress1);
    topPanel->addWidget(new QLabel(QStringLiteral("Return to page"), this));
    topPanel->addWidget(Returnhtml1);
    topPanel->addWidget(Button6);
    auto *tools = new QHBoxLayout;
    tools->addWidget(Panel1, 1);
    auto *beside = new QVBoxLayout;
    beside->addStretch(3);
    beside->addWidget(Button4);
    beside->addStretch(1);
    tools->addLayout(beside);
    auto *top = new QVBoxLayout(this);
    top->addLayout(topPanel);
    top->addWidget(Memo1, 1);
    top->addLayout(tools);
    top->addLayout(buttonRow({Button7, BitBtn1}));

    qs::FormActivation::watch(this, [this] { FormActivate(); });
    qs::tabMovesOn(this);
}

std::optional<QString> TGuestform::radioValue() const
{
    const int chosen = ComboBox1->currentIndex();
    if (chosen < 0 || ComboBox1->currentText() != ComboBox1->itemText(chosen))
        return std::nullopt;
    return ComboBox1->itemText(chosen);
}

void TGuestform::FormActivate()
{
    Button6->setEnabled(true);
    Memo1->setPlainText(guestbookHeadLines().join(QLatin1Char('\n')));
}

void TGuestform::Button6Click()
{
    const QStringList lines = guestbookStartLines(emailadress1->text(), Returnhtml1->text());
    if (lines.isEmpty())
        return;
    Panel1->setEnabled(true);
    appendMemoLines(Memo1, lines);
    Button6->setEnabled(false);
}

void TGuestform::Button1Click() { appendMemoLines(Memo1, guestbookRadioLines(Edit2->text(), Edit1->text(), radioValue())); }

void TGuestform::Button2Click()
{
    appendMemoLines(Memo1, guestbookEditboxLines(textedit1->text(), Sizetext1->text(), Edit3->text()));
}

void TGuestform::Button3Click()
{
    appendMemoLines(Memo1, guestbookEditScreenLines(Edit6->text(), Edit4->text(), Edit5->text()));
}

void TGuestform::Button4Click() { appendMemoLines(Memo1, guestbookSendLines(Edit7->text())); }

void TGuestform::Button5Click() { appendMemoLines(Memo1, guestbookCancelLines(Edit8->text())); }

void TGuestform::Button7Click()
{
    // The closing lines join the page text only once the page is saved, so a failed or
    // cancelled save followed by another try writes them once.
    const QStringList closing = guestbookClosingLines();
    if (savePageThroughDialog(this, SaveDialog1, memoLines(Memo1) + closing) != PageSaveResult::Saved)
        return;  // the window stays open
    appendMemoLines(Memo1, closing);
    close();
}

void TGuestform::BitBtn1Click() { close(); }

}  // namespace quillst
