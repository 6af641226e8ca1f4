/*
 * Lays out the bug report form and passes its three inputs to writeBugReport, which does the
 * gathering and writing. The returned text decides what follows: a non-empty one is shown as an
 * error and the form stays open, an empty one leads to the mailing instruction and closes the
 * form. Cancel closes it without writing.
 */
#include "dialogs/bug_report.h"

#include "components/message_dialog.h"
#include "components/tab_moves_on.h"
#include "dialogs/about_form_parts.h"
#include "dialogs/bug_report_text.h"
#include "dialogs/dialog_kit.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillst {

TForm46 *Form46 = nullptr;

TForm46::TForm46(QWidget *parent) : QDialog(parent)
{
    setUpDialog(this, "Form46", QStringLiteral("Bug report form"));

    Label1 = named(new QLabel(QStringLiteral("Your name"), this), "Label1");
    Edit1 = named(new QLineEdit(this), "Edit1");
    Label2 = named(new QLabel(QStringLiteral("Email adress"), this), "Label2");
    Edit2 = named(new QLineEdit(this), "Edit2");
    Label3 = named(new QLabel(
        QStringLiteral("Type in additional information you think is relevant to any bugs or errors here"), this), "Label3");
    Label3->setWordWrap(true);
    // With word wrap, the fixed width breaks this long sentence over several lines and leaves the
    // rest of the row to the memo.
    Label3->setFixedWidth(140);
    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Long lines scroll sideways instead of wrapping, so what looks like one line in the memo is
    // one line of its text.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Button1 = formButton(this, "Button1", QStringLiteral("&Generate report"), &TForm46::Button1Click);
    Button2 = formButton(this, "Button2", QStringLiteral("Cancel"), &TForm46::Button2Click);

    auto *grid = new QGridLayout;
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(Label3, 2, 0, Qt::AlignTop);
    grid->addWidget(Memo1, 2, 1);
    auto *top = new QVBoxLayout(this);
    top->addLayout(grid);
    top->addLayout(buttonRow({Button1, Button2}));
    // Set before centring, so that the position is worked out from the size the form will keep.
    setFixedSize(460, 300);  // a dialog border: not resized by the user
    centreOnScreen(this);
    qs::tabMovesOn(this);
}

void TForm46::Button1Click()
{
    // The fields go in unchecked; an empty name just leaves nothing after its label in the report.
    const QString error = writeBugReport(Edit1->text(), Edit2->text(), Memo1->toPlainText());
    if (!error.isEmpty()) {
        qs::MessageDlg(this, error, qs::mtError, qs::mbOK);
        // The form stays open with its input, so the user can try again without retyping.
        return;
    }
    qs::MessageDlg(this, QStringLiteral("Attach file called QLS-BUG.RPT to a email at ") + kSupportEmail, qs::mtCustom,
                   qs::mbOK);
    close();
}

void TForm46::Button2Click() { close(); }

}  // namespace quillst
