/*
 * Collects the settings for a mail form and produces it as a saved page or as a clipboard
 * fragment. The constructor builds the fields, values() takes a snapshot of them, and BitBtn1Click
 * passes that snapshot to mailFormLines and sends the result to one of the two destinations. The
 * gauge marks the stages of that run and returns to 0 before the form closes. A failed save is the
 * one outcome that keeps the designer open.
 */
#include "dialogs/mail_form.h"

#include "components/message_dialog.h"
#include "components/toggler.h"
#include "dialogs/handoff_clipboard.h"
#include "dialogs/dialog_kit.h"
#include "dialogs/wizard_page_file.h"
#include "platform/widgets/gauge.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quillst {

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent) : QDialog(parent)
{
    setUpDialogFrame(this, "Form2", QStringLiteral("Mail form designer"));

    // The array holds the addresses of the member pointers, so the loop can create each edit and
    // store it in its member. Entry i gets the object name with number i + 1: i = 9 fills Edit10.
    // The order has to follow the names, or a member would hold an edit named after another.
    QLineEdit **edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10};
    // The byte array behind the name is a temporary that lives until the end of the statement, so
    // the pointer is good only during the call.
    for (int i = 0; i < 10; ++i)
        *edits[i] = named(new QLineEdit(this), QByteArray("Edit" + QByteArray::number(i + 1)).constData());
    setHint(Edit10,
            QStringLiteral("Fill in the exact syntax of the cgi-scrip (place etc.), dont forget your email adress!"));

    CheckBox1 = named(new QCheckBox(QStringLiteral("Use cgi-script"), this), "CheckBox1");
    CheckBox1->setLayoutDirection(Qt::RightToLeft);  // text on the left of the box
    setHint(CheckBox1, QStringLiteral("Check this if you want to use a cgi script."));

    Panel1 = named(new QWidget(this), "Panel1");
    Gauge1 = named(new qs::TGauge(Panel1), "Gauge1");
    Gauge1->setForeColor(Qt::blue);
    Gauge1->setBackColor(QColor(192, 192, 192));
    auto *panelLayout = new QVBoxLayout(Panel1);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->addWidget(Gauge1);

    cuttoactivedoc = named(new qs::TChiselCheckBox(this), "cuttoactivedoc");
    cuttoactivedoc->setCaption(QStringLiteral("Copy to active document"));
    cuttoactivedoc->setToolTip(QStringLiteral("Check here to copy page to active document instead of saving to file"));
    cuttoactivedoc->setMinimumSize(180, 20);

    // Kept as a member because BitBtn1Click reads the file name from it after the page has been
    // saved.
    SaveDialog1 = {QStringLiteral("Save message page"), QStringLiteral("HTML FILE|*.HTM"), QStringLiteral("HTM"), {}};

    BitBtn1 = formButton(this, "BitBtn1", QStringLiteral("Create message form"), &TForm2::BitBtn1Click);
    BitBtn1->setDefault(true);
    BitBtn2 = formButton(this, "BitBtn2", QStringLiteral("Cancel"), &TForm2::BitBtn2Click);

    auto *yours = named(new QGroupBox(QStringLiteral("Your settings"), this), "GroupBox1");
    auto *yourRows = fieldRows({{QStringLiteral("Name"), Edit1},
                                {QStringLiteral("Email adress"), Edit2},
                                {QStringLiteral("Background image"), Edit9},
                                {QStringLiteral("CGI-Script"), Edit10}});
    // A row added with a single widget spans both columns of the form layout, so the check box
    // needs no label of its own.
    yourRows->addRow(CheckBox1);
    yours->setLayout(yourRows);
    auto *remote = named(new QGroupBox(QStringLiteral("Remote settings"), this), "GroupBox2");
    remote->setLayout(fieldRows({{QStringLiteral("Form caption"), Edit3},
                                 {QStringLiteral("Your internet adress"), Edit4},
                                 {QStringLiteral("Subject of message"), Edit5},
                                 {QStringLiteral("Write message below"), Edit6},
                                 {QStringLiteral("Send button caption"), Edit7},
                                 {QStringLiteral("Cancel button caption"), Edit8}}));

    auto *top = new QVBoxLayout(this);
    top->addWidget(yours);
    top->addWidget(remote);
    top->addWidget(Panel1);
    top->addWidget(cuttoactivedoc);
    top->addLayout(buttonRow({BitBtn1, BitBtn2}));
    // The dialog takes the size its layout asks for, and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    Gauge1->setProgress(0);
    CheckBox1->setChecked(false);
    Edit10->clear();
}

// Reads the widgets anew at each call. The caption and the background image are used only for a
// whole page, so they have no effect on the result when copyToDocument is set.
MailFormValues TForm2::values() const
{
    MailFormValues v;
    v.email = Edit2->text();
    v.backgroundImage = Edit9->text();
    v.cgiScript = Edit10->text();
    v.useCgi = CheckBox1->isChecked();
    v.caption = Edit3->text();
    v.senderPrompt = Edit4->text();
    v.subjectPrompt = Edit5->text();
    v.messagePrompt = Edit6->text();
    v.sendCaption = Edit7->text();
    v.cancelCaption = Edit8->text();
    v.copyToDocument = cuttoactivedoc->Checked();
    return v;
}

void TForm2::BitBtn1Click()
{
    // One snapshot serves the whole run: mailFormLines decides by copyToDocument whether to add
    // the page frame, and the branch below picks the destination by the same flag. Reading the
    // check box twice could let the two disagree.
    const MailFormValues v = values();
    const QStringList lines = mailFormLines(v);
    // The gauge is set in steps and does not measure work: 99 once the lines are built, 100 after
    // a successful save, 0 at the end.
    Gauge1->setProgress(99);
    if (v.copyToDocument) {
        handOverByClipboard(PendingPaste, pageText(lines));
    } else {
        switch (savePageThroughDialog(this, SaveDialog1, lines)) {
        case PageSaveResult::Failed:
            return;  // the designer stays open, the gauge at 99
        case PageSaveResult::Saved:
            Gauge1->setProgress(100);
            qs::MessageDlg(this, QStringLiteral("Mail form called ") + SaveDialog1.fileName + QStringLiteral(" created"),
                           qs::mtCustom, qs::mbOK);
            break;
        // From here a cancelled save goes the same way as a finished one, without the message: the
        // gauge returns to 0 and the designer closes.
        case PageSaveResult::Cancelled:
            break;
        }
    }
    Gauge1->setProgress(0);
    close();
}

void TForm2::BitBtn2Click() { close(); }

}  // namespace quillst
