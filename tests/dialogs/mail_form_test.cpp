// The mail form designer on the offscreen platform: the page saved into a temporary
// directory and announced, the form part by clipboard under PendingPaste, Cancel and a failed
// save.
#include "dialogs/mail_form.h"

#include "components/toggler.h"
#include "dialogs/mail_form_page.h"
#include "dialogs/wizard_page_file.h"
#include "platform/widgets/gauge.h"
#include "tests/dialogs/wizard_form_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>

using namespace quillst;
using namespace tagdialogs;

namespace {

// Drives the mail form designer by its button and looks at what comes out: a file, the clipboard
// with its hand-off, or nothing. The fixture fills some of the fields beforehand; each test then
// sets the save dialog's answer and clicks BitBtn1. Success, copying and cancelling close the
// form, and only a failed save keeps it open for another try.
class MailFormDesigner : public WizardFixture<TForm2> {
protected:
    void prepare() override
    {
        form->Edit1->setText("Ann");
        form->Edit2->setText("ann@example.org");
        form->Edit3->setText("Mail me");
        form->Edit4->setText("From");
        form->Edit7->setText("Send");
    }
};

}  // namespace

TEST_F(MailFormDesigner, StartsEmptyWithMailtoAndAZeroGauge)
{
    // A form of its own, because the fixture's form has been filled by prepare.
    TForm2 fresh;
    EXPECT_EQ(fresh.windowTitle(), "Mail form designer");
    EXPECT_EQ(fresh.BitBtn1->text(), "Create message form");
    EXPECT_FALSE(fresh.CheckBox1->isChecked());
    EXPECT_EQ(fresh.CheckBox1->layoutDirection(), Qt::RightToLeft);
    EXPECT_EQ(fresh.Edit10->text(), "");
    EXPECT_EQ(fresh.Gauge1->Progress(), 0);
    EXPECT_FALSE(fresh.cuttoactivedoc->Checked());
    EXPECT_EQ(fresh.cuttoactivedoc->Caption(), "Copy to active document");
}

TEST_F(MailFormDesigner, SavesThePageAndSaysSo)
{
    const QString path = root + "/mail.htm";
    // The answer has to be in place before the click, which asks for the file name while it runs.
    answerFile(path);
    form->BitBtn1->click();
    // The expected bytes are built from the form's own values by the page functions, so this test
    // covers the way to the disk and leaves the wording of the page to their tests.
    EXPECT_EQ(readAll(path), pageText(mailFormLines(form->values())).toUtf8());
    EXPECT_TRUE(readAll(path).startsWith((mailFormCommentLine() + "\r\n<HTML>\r\n").toUtf8()));
    EXPECT_TRUE(readAll(path).contains("<FORM METHOD=POST ACTION=\"mailto:ann@example.org\">\r\n"));
    EXPECT_TRUE(readAll(path).endsWith("</CENTER></FORM>\r\n</HTML>\r\n"));
    EXPECT_EQ(boxes, QStringList{"Mail form called " + path + " created"});
    // ASSERT, because requests[0] is read next.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, "Save message page");
    EXPECT_EQ(requests[0].filter, "HTML FILE|*.HTM");
    EXPECT_EQ(requests[0].defaultExtension, "HTM");
    // The gauge has run and is back at 0, ready for the next page.
    EXPECT_EQ(form->Gauge1->Progress(), 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(pending(quillst::PendingPaste));
}

TEST_F(MailFormDesigner, CopyModeHandsTheFormPartOverByClipboard)
{
    form->cuttoactivedoc->setChecked(true);
    // The CGI box is ticked but the script field stays empty, so the action is empty too and the
    // address from prepare is not used.
    form->CheckBox1->setChecked(true);
    form->BitBtn1->click();
    const QString text = quillst::Handoff::result(quillst::PendingPaste).text;
    EXPECT_TRUE(pending(quillst::PendingPaste));
    // The text goes two ways, into the hand-off and onto the clipboard, and both must agree.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), text);
    const QStringList lines = text.split("\r\n");
    // The line end after the twelfth line makes split return one more, empty, entry, hence 13.
    ASSERT_EQ(lines.size(), 13);  // twelve lines, each ended by CR LF
    EXPECT_EQ(lines[0], "<HR SIZE=3>");
    EXPECT_EQ(lines[3], "<FORM METHOD=POST ACTION=\"\">");  // the CGI action, left empty
    EXPECT_EQ(lines[11], "</CENTER></FORM>");
    EXPECT_EQ(lines[12], "");
    // Copy mode neither asks for a file nor announces one.
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MailFormDesigner, CancelInTheSaveDialogWritesNothingAndSaysNothing)
{
    answerCancel();
    form->BitBtn1->click();
    EXPECT_EQ(QDir(root).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(form->Gauge1->Progress(), 0);
    // Cancelling closes the designer just as saving does.
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MailFormDesigner, AFailedSaveKeepsTheDesignerOpenAt99AndARetryWritesOnce)
{
    writeFile(root + "/file", "x");
    answerFile(root + "/file/mail.htm");  // a path through a regular file
    form->BitBtn1->click();
    // One box is expected, and it must be the error, not the success message that starts with
    // "Mail form called".
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_FALSE(boxes[0].startsWith("Mail form called"));
    // The gauge stays where the work stopped instead of going back to 0.
    EXPECT_EQ(form->Gauge1->Progress(), 99);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(readAll(root + "/file"), "x");

    // Another try writes the page once, with one "</HTML>" at its end.
    answerFile(root + "/mail.htm");
    // The same form object is used again, so lines left over from the failed try would show up as
    // a second "</HTML>".
    form->BitBtn1->click();
    EXPECT_EQ(readAll(root + "/mail.htm"), pageText(mailFormLines(form->values())).toUtf8());
    EXPECT_EQ(readAll(root + "/mail.htm").count("</HTML>"), 1);
    EXPECT_EQ(form->Gauge1->Progress(), 0);
    EXPECT_FALSE(form->isVisible());
}
