/*
 * Shows a fixed text in a memo above a single button that closes the window. The constructor does
 * all the work, taking the text from adviceLines and leaving the centring to the first show.
 */
#include "dialogs/advice_form.h"

#include "components/tab_moves_on.h"
#include "dialogs/about_form_parts.h"
#include "dialogs/dialog_kit.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillst {

TForm4 *Form4 = nullptr;

const QStringList &adviceLines()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The empty entries are blank lines in the memo, the two at the end included.
    static const QStringList lines = {
        QStringLiteral("Placing the page."),
        QString(),
        QStringLiteral("Upload the page to your web directory (via FTP), contact your "),
        QStringLiteral("provider for details"),
        QStringLiteral("about the directory etc."),
        QStringLiteral("rename it from *.HTM to *.HTML, if its your first page call it "),
        QStringLiteral("index.html, that way"),
        QStringLiteral("a user does not have to type the whole link."),
        QStringLiteral("The index.html will be loaded automaticly when a user "),
        QStringLiteral("accesses your page."),
        QString(),
        QStringLiteral("Do you want to view it local via Netscape, press ctrl-o in "),
        QStringLiteral("netscape type in the "),
        QStringLiteral("filename, et voila your page in the creation phase is there."),
        QString(),
        QString(),
    };
    return lines;
}

TForm4::TForm4(QWidget *parent) : QDialog(parent)
{
    setUpDialog(this, "Form4", QStringLiteral("Placing your page on the internet"));

    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    QPalette pal = Memo1->palette();
    // A text edit paints its writing area with the Base colour, so setting Window, as setSilver
    // does, would not turn it silver.
    pal.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    Memo1->setPalette(pal);
    // The lines are already broken by hand; a line wider than the memo scrolls sideways.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Every line ends with a break, as a memo holds its lines.
    Memo1->setPlainText(adviceLines().join(QLatin1Char('\n')) + QLatin1Char('\n'));
    Button1 = formButton(this, "Button1", QStringLiteral("OK"), &TForm4::Button1Click);

    auto *top = new QVBoxLayout(this);
    // With no margins or spacing, the memo and the button fill the window from edge to edge.
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    top->addWidget(Memo1);
    top->addWidget(Button1);
    setFixedSize(440, 300);  // a dialog border: not resized by the user
    centreOnScreen(this);
    qs::tabMovesOn(this);
}

void TForm4::Button1Click() { close(); }

}  // namespace quillst
