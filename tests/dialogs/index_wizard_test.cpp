// The index page wizard on the offscreen platform: two steps to a page saved into a temporary
// directory, Cancel and failures in the save dialog followed by another try, Browse, Cancel, Enter.
#include "dialogs/index_wizard.h"

#include "components/meter.h"
#include "tests/dialogs/wizard_form_fixture.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

using namespace quillst;
using namespace tagdialogs;

namespace {

// Drives the wizard through its own buttons and fields and checks the saved bytes, the visible
// step and the recorded file dialog requests. The fixture fills three fields before a test; the
// background field stays empty unless a test sets it. A run goes from Panel2 through NextPage to
// Panel3, where SavePage writes the page, and BitBtn2 closes the window and puts the wizard back
// to its first step.
class IndexWizard : public WizardFixture<Tindexwizard> {
protected:
    void prepare() override
    {
        form->Edit1->setText("Home");
        form->Edit2->setText("Ann");
        form->Edit3->setText("ann@example.org");
    }

    QString pageOf(const QString &name) { return QString::fromUtf8(readAll(root + "/" + name)); }
};

// The page for the values set in prepare. It has no BODY lines because Edit4 is empty there, and
// the line breaks are CR LF because the file's bytes are compared, not an editor's text.
const QString kPage = "<!-- autocreated index page by quillstead vs 1.0 -->\r\n<HTML>\r\n<HEAD>\r\n"
                      " <TITLE>Home</TITLE>\r\n</HEAD>\r\n<HR SIZE=3>\r\n<H3>Welcom to Ann's page</H3><BR>\r\n"
                      "<HR SIZE=3>\r\n<CENTER>\r\n"
                      "<H2>Email me at <A HREF=\"mailto:ann@example.org\">ann@example.org</A></H2><BR>\r\n"
                      "</CENTER>\r\n<HR SIZE=3>\r\n</HTML>\r\n";

}  // namespace

TEST_F(IndexWizard, TwoStepsToASavedPage)
{
    EXPECT_EQ(form->windowTitle(), "Index page wizard");
    EXPECT_TRUE(form->Panel2->isVisible());
    EXPECT_FALSE(form->Panel3->isVisible());
    form->NextPage->click();
    EXPECT_FALSE(form->Panel2->isVisible());
    EXPECT_TRUE(form->Panel3->isVisible());
    EXPECT_FALSE(form->NeatoMeter1->isVisible());
    EXPECT_EQ(form->NeatoMeter1->Caption(), "  ");

    // The answer has to be ready before the click, because the click runs the dialog and the save
    // to the end and the file is read right after it.
    answerFile(root + "/INDEX.HTM");
    form->SavePage->click();
    EXPECT_EQ(pageOf("INDEX.HTM"), kPage);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, "Save index page");
    EXPECT_EQ(requests[0].filter, "HTML file|*.HTM");
    EXPECT_EQ(requests[0].defaultExtension, "HTM");
    EXPECT_EQ(requests[0].initialFile, "INDEX.HTM");
    // A finished save locks the step, so the same run cannot save again, and renames the button.
    // After a cancelled or failed save the step stays enabled instead, as the retry test shows.
    EXPECT_FALSE(form->Panel3->isEnabled());
    EXPECT_FALSE(form->NeatoMeter1->isVisible());
    EXPECT_EQ(form->NeatoMeter1->Completed(), 100);
    EXPECT_EQ(form->BitBtn2->text(), "&back to quillstead");

    // Cancel: step 1 again, step 2 ready for the next run, fields kept, window closed.
    form->BitBtn2->click();
    EXPECT_FALSE(form->isVisible());
    showAndActivate(form.get());
    EXPECT_TRUE(form->Panel2->isVisible());
    EXPECT_FALSE(form->Panel3->isVisible());
    EXPECT_TRUE(form->Panel3->isEnabled());
    EXPECT_TRUE(form->SavePage->isEnabled());
    EXPECT_EQ(form->Edit1->text(), "Home");
    EXPECT_EQ(form->BitBtn2->text(), "&back to quillstead");

    // A second run saves a page of its own.
    form->Edit2->setText("Bob");
    // The button is picked by its place among the form's radio buttons, so a change in their order
    // of creation would choose another one.
    form->findChildren<QRadioButton *>()[1]->setChecked(true);  // "Exclude email adress"
    form->Edit4->setText("sky.gif");
    form->NextPage->click();
    answerFile(root + "/second.htm");
    form->SavePage->click();
    EXPECT_EQ(pageOf("second.htm"),
              "<!-- autocreated index page by quillstead vs 1.0 -->\r\n<HTML>\r\n<HEAD>\r\n"
              "<BODY BACKGROUND=\"sky.gif\">\r\n <TITLE>Home</TITLE>\r\n</HEAD>\r\n<HR SIZE=3>\r\n"
              "<H3>Welcom to Bob's page</H3><BR>\r\n</BODY>\r\n</HTML>\r\n");
    // The second request carries the full path of the first run, since second.htm is only the
    // answer to this request.
    EXPECT_EQ(requests.back().initialFile, root + "/INDEX.HTM");  // the dialog keeps its last name
}

TEST_F(IndexWizard, ARetryAfterACancelOrAFailureWritesThePageOnce)
{
    // A directory that already has the file's name makes the write fail without any need to change
    // permissions.
    ASSERT_TRUE(QDir(root).mkdir("taken.htm"));
    form->NextPage->click();
    answerCancel();
    form->SavePage->click();
    EXPECT_TRUE(form->Panel3->isEnabled());
    EXPECT_TRUE(boxes.isEmpty());
    // Only files are listed, so the directory taken.htm does not count and an empty list means
    // that nothing was written.
    EXPECT_EQ(QDir(root).entryList(QDir::Files), QStringList());

    answerFile(root + "/taken.htm");
    form->SavePage->click();
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_TRUE(form->Panel3->isEnabled());
    EXPECT_EQ(form->BitBtn2->text(), "Cancel");

    answerFile(root + "/index.htm");
    form->SavePage->click();
    // The exact comparison would show a page written twice if lines of the two earlier tries had
    // been kept.
    EXPECT_EQ(pageOf("index.htm"), kPage);
}

TEST_F(IndexWizard, BrowseGivesTheFileNameWithoutItsDirectory)
{
    answerCancel();
    form->Browse->click();
    EXPECT_EQ(form->Edit4->text(), "");
    answerFile(root + "/pics/stars.JPG");
    form->Browse->click();
    EXPECT_EQ(form->Edit4->text(), "stars.JPG");
    // A cancelled dialog also rewrites the field: the typed name gives way to the last chosen one.
    // In the first cancel above there was no chosen file yet, so the field stayed empty.
    form->Edit4->setText("typed.gif");
    answerCancel();
    form->Browse->click();
    EXPECT_EQ(form->Edit4->text(), "stars.JPG");  // the file chosen last
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].kind, CommonDialogRequest::OpenFile);
    EXPECT_EQ(requests[0].title, "Background image");
    EXPECT_EQ(requests[0].filter, "GIF files|*.GIF|JPG files|*.JPG");
    EXPECT_EQ(requests[2].initialFile, root + "/pics/stars.JPG");
}

TEST_F(IndexWizard, EscapeEndsTheRunLikeCancel)
{
    form->NextPage->click();
    form->reject();
    EXPECT_FALSE(form->isVisible());
    showAndActivate(form.get());
    EXPECT_TRUE(form->Panel2->isVisible());
    EXPECT_FALSE(form->Panel3->isVisible());
}

// Enter in any field of the first step goes on to the second, as "Next page" does; it never
// opens the background image chooser.
TEST_F(IndexWizard, EnterInAFieldGoesToTheNextPage)
{
    for (QLineEdit *field : {form->Edit1, form->Edit2, form->Edit3, form->Edit4}) {
        SCOPED_TRACE(field->objectName().toStdString());
        // Goes back to the first step, as the previous field left the wizard on the second one.
        form->BitBtn2->click();
        showAndActivate(form.get());
        ASSERT_TRUE(form->Panel2->isVisible());
        field->setFocus();
        QTest::keyClicks(field, "x");
        QTest::keyClick(field, Qt::Key_Return);
        // In a Qt dialog Return can press a default button. If that were Browse, a request would
        // be recorded here.
        EXPECT_TRUE(requests.empty());
        EXPECT_FALSE(form->Panel2->isVisible());
        EXPECT_TRUE(form->Panel3->isVisible());
        // The page is in the memo as soon as the second step opens, before any save.
        EXPECT_TRUE(form->Memo1->toPlainText().startsWith("<!-- autocreated index page"));
    }
}
