// The guestbook wizard on the offscreen platform: the page restarts at every activation, the
// toolbox opens with an e-mail address, the element buttons append their lines, and the page
// is saved into a temporary directory once, whatever failed or was cancelled before.
#include "dialogs/guestbook.h"

#include "dialogs/wizard_page_file.h"
#include "tests/dialogs/wizard_form_fixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace quillst;
using namespace tagdialogs;

namespace {

// Fills in the wizard's edit boxes and clicks its buttons, while the memo holds the page as it
// grows. Activation writes the head lines, OK adds the start lines and opens the toolbox panel,
// the element buttons append, and saving adds the closing lines to what goes into the file.
// Expected pages are joined from the page builders themselves, so these tests are about order and
// state, not the exact markup. File dialogs are answered in advance, and the fixture records the
// requests and message boxes.
class GuestbookWizard : public WizardFixture<TGuestform> {
protected:
    QStringList page() const { return memoLines(form->Memo1); }
};

}  // namespace

TEST_F(GuestbookWizard, OkNeedsAnAddressAndEachActivationStartsThePageAgain)
{
    EXPECT_EQ(form->windowTitle(), "Guestbook wizard");
    EXPECT_EQ(page(), guestbookHeadLines());
    EXPECT_FALSE(form->Panel1->isEnabled());
    EXPECT_TRUE(form->Button4->isEnabled());  // "Send button" is not in the toolbox

    // With only the return link filled in, OK must change nothing and stay enabled, so the user
    // can add the address and try again.
    form->Returnhtml1->setText("index.htm");
    form->Button6->click();
    EXPECT_EQ(page(), guestbookHeadLines());
    EXPECT_FALSE(form->Panel1->isEnabled());
    EXPECT_TRUE(form->Button6->isEnabled());

    form->emailadress1->setText("ann@example.org");
    form->Button6->click();
    EXPECT_EQ(page(), guestbookHeadLines() + guestbookStartLines("ann@example.org", "index.htm"));
    EXPECT_TRUE(form->Panel1->isEnabled());
    EXPECT_FALSE(form->Button6->isEnabled());

    // This line tells a rebuilt page from an extended one: after the next activation it must be
    // gone.
    form->Memo1->appendPlainText("typed by hand");
    showAndActivate(form.get());
    EXPECT_EQ(page(), guestbookHeadLines());
    EXPECT_TRUE(form->Button6->isEnabled());
    // Activation resets the page and the OK button only; the toolbox stays open and the address
    // stays filled in.
    EXPECT_TRUE(form->Panel1->isEnabled());
    EXPECT_EQ(form->emailadress1->text(), "ann@example.org");
}

TEST_F(GuestbookWizard, ElementButtonsAppendTheirLines)
{
    form->Edit7->setText("Sign");
    // Works while the toolbox is still closed, so the send lines land between the head and the
    // start lines.
    form->Button4->click();  // before "OK"
    form->emailadress1->setText("a@b");
    form->Button6->click();
    form->Edit1->setText("like");
    form->Edit2->setText("Like it?");
    // No item is chosen yet, so this click adds nothing; the expected page has a single radio
    // line, from the second click with index 1, "No".
    form->Button1->click();  // the drop-down still shows "Value (yes/no)"
    EXPECT_EQ(form->ComboBox1->currentText(), "Value (yes/no)");
    form->ComboBox1->setCurrentIndex(1);
    form->Button1->click();
    form->Sizetext1->setText("30");
    form->Edit3->setText("name");
    form->textedit1->setText("Name");
    form->Button2->click();
    form->Button3->click();  // empty rows, cols and name
    form->Edit8->setText("Clear");
    form->Button5->click();
    EXPECT_EQ(page(), guestbookHeadLines() + guestbookSendLines("Sign") + guestbookStartLines("a@b", "") +
                          guestbookRadioLines("Like it?", "like", QStringLiteral("No")) +
                          guestbookEditboxLines("Name", "30", "name") + guestbookEditScreenLines("", "", "") +
                          guestbookCancelLines("Clear"));
}

TEST_F(GuestbookWizard, SaveWritesThePageOnceAfterCancelAndFailure)
{
    form->emailadress1->setText("a@b");
    form->Button6->click();
    // Taken before the first attempt, with the closing lines once. If a cancelled or failed save
    // left them in the memo, the file written at the end would hold them more than once.
    const QStringList expected = page() + guestbookClosingLines();

    answerCancel();
    form->Button7->click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(QDir(root).entryList(QDir::Files), QStringList());

    // A directory under the chosen name makes the write fail without any change of permissions.
    ASSERT_TRUE(QDir(root).mkdir("taken.htm"));
    answerFile(root + "/taken.htm");
    form->Button7->click();
    // One box in all: the failed write is reported, the cancelled dialog before it was silent.
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_TRUE(form->isVisible());

    answerFile(root + "/guest.htm");
    form->Button7->click();
    EXPECT_EQ(readAll(root + "/guest.htm"), pageText(expected).toUtf8());
    EXPECT_FALSE(form->isVisible());
    // Cancel, failure and success each asked for a file name anew; nothing is remembered from the
    // failed try.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].title, "Save guestbook form to file");
    EXPECT_EQ(requests[0].filter, "HTML files|*.HTM");
    EXPECT_EQ(requests[0].defaultExtension, "HTM");
}
