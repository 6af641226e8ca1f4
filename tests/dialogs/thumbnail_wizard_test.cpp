// The thumbnail wizard on the offscreen platform: the page saved into a temporary directory,
// Cancel in the save dialog, a failed save, the clipboard route, the border and body picture,
// the knobs turned from the keyboard.
#include "dialogs/thumbnail_wizard.h"

#include "components/meter.h"
#include "components/rotary_knob.h"
#include "components/toggler.h"
#include "dialogs/wizard_page_file.h"
#include "platform/widgets/file_system_controls.h"
#include "tests/dialogs/wizard_form_fixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace quillst;
using namespace tagdialogs;

namespace {

// Works TForm43 on picture files below root. A test selects pictures, turns knobs and sets check
// boxes, then clicks BitBtn1; the page goes to a file named in the save dialog or, with copytopage
// checked, to the clipboard and the handoff. prepare fills the picture directory, select marks
// entries of the file list, and okSavingTo queues the save dialog's answer before the click and
// returns the written bytes. OK hides the form when it succeeds, so a test that clicks it again
// has to show the form first.
class ThumbnailWizard : public WizardFixture<TForm43> {
protected:
    void prepare() override
    {
        // The pictures share the same bytes, because the page is built from their names alone;
        // notes.txt is there to be left out by the list's mask.
        for (const char *name : {"a.gif", "b.GIF", "c.JPG", "notes.txt"})
            writeFile(root + "/pics/" + name, kTinyGif);
        // Comes after the writing, so that the list is read with the files in place.
        ASSERT_TRUE(form->DirectoryListBox1->setDirectory(root + "/pics"));
    }

    void select(std::initializer_list<const char *> names)
    {
        // Marks are added one by one and earlier ones stay, which makes a multiple selection. The
        // names have to match the list's case. A failed ASSERT leaves this function but not the
        // test that called it.
        for (const char *name : names) {
            const auto items = form->FileListBox1->findItems(name, Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1) << name;
            items[0]->setSelected(true);
        }
    }
    // OK answered with a save to `name` in the home directory; the file's bytes.
    QByteArray okSavingTo(const QString &name)
    {
        answerFile(root + "/" + name);
        form->BitBtn1->click();
        return readAll(root + "/" + name);
    }
};

}  // namespace

TEST_F(ThumbnailWizard, StartsWithItsDesignValues)
{
    EXPECT_EQ(form->windowTitle(), "Thumbnail wizard");
    EXPECT_EQ(form->FileListBox1->Mask(), "*.GIF;*.JPG");
    EXPECT_EQ(form->FilterComboBox1->Filter(), "Gif files|*.GIF|Jpeg files|*.JPG");
    // The mask is in upper case and still takes a.gif, so case does not matter; notes.txt is the
    // file left out.
    EXPECT_EQ(form->FileListBox1->count(), 3);
    struct Knob { qs::TRotaryKnob *knob; int max; int position; QWidget *linked; const char *shown; };
    const Knob knobs[] = {
        {form->RotaryKnob1, 100, 0, form->PieMeter1, "0"},
        {form->RotaryKnob2, 100, 0, form->PieMeter2, "0"},
        {form->RotaryKnob3, 33, 5, form->Label3, "5"},
    };
    for (const Knob &k : knobs) {
        EXPECT_EQ(k.knob->Min(), 0);
        EXPECT_EQ(k.knob->Max(), k.max);
        EXPECT_EQ(k.knob->Position(), k.position);
        // Each knob holds its linked control by pointer, and a turn writes the new position there.
        EXPECT_EQ(k.knob->Control(), k.linked);
    }
    EXPECT_EQ(form->PieMeter1->Caption(), "0");
    // Completed is separate from the caption: it is 100 while the number shown is 0.
    EXPECT_EQ(form->PieMeter1->Completed(), 100);
    EXPECT_EQ(form->PieMeter2->Direction(), qs::TPieMeter::pdCounterClockwise);
    EXPECT_EQ(form->Label3->text(), "5");
    EXPECT_EQ(form->Memo1->document()->blockCount(), 8);
    EXPECT_TRUE(form->Memo1->isReadOnly());
    EXPECT_EQ(form->copytopage->Caption(), "Copy to active page");
    EXPECT_EQ(form->RotaryKnob1->toolTip(), "Image height");

    // Each knob writes its position into its linked control.
    form->RotaryKnob1->setPosition(64);
    form->RotaryKnob3->setPosition(3);
    EXPECT_EQ(form->PieMeter1->Caption(), "64");
    EXPECT_EQ(form->Label3->text(), "3");
}

TEST_F(ThumbnailWizard, SavesThePageOfTheSelectedPictures)
{
    form->Edit1->setText("Holiday");
    form->RotaryKnob1->setPosition(50);
    form->RotaryKnob2->setPosition(75);
    // Two per row, so the three pictures below get one "<P>", after b.GIF.
    form->RotaryKnob3->setPosition(2);
    // Wraps each picture in a link to its own file.
    form->Download->setChecked(true);
    select({"a.gif", "b.GIF", "c.JPG"});
    EXPECT_EQ(okSavingTo("thumbs.htm"),
              QByteArray("<!-- Thumbnail page created by quillstead-->\r\n"
                         "<HTML>\r\n <HEAD>\r\n<BODY></BODY>\r\n  <TITLE>Holiday</TITLE>\r\n </HEAD>\r\n"
                         "<A HREF=\"a.gif\"><IMG SRC=\"a.gif\" HEIGHT=50 WIDTH=75 ></A>\r\n"
                         "<A HREF=\"b.GIF\"><IMG SRC=\"b.GIF\" HEIGHT=50 WIDTH=75 ></A>\r\n"
                         "<P>\r\n"
                         "<A HREF=\"c.JPG\"><IMG SRC=\"c.JPG\" HEIGHT=50 WIDTH=75 ></A>\r\n"
                         "</HTML>\r\n"));
    EXPECT_FALSE(form->isVisible());
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, CommonDialogRequest::SaveFile);
    EXPECT_EQ(requests[0].title, "Save thumbnail page");
    EXPECT_EQ(requests[0].filter, "HTML files|*.HTM");
    EXPECT_EQ(requests[0].defaultExtension, "HTM");
    // A page saved to a file leaves nothing for the editor to pick up.
    EXPECT_FALSE(pending(quillst::PendingThumbnails));
}

TEST_F(ThumbnailWizard, CancelInTheSaveDialogWritesNothing)
{
    // A real save comes first, to give the dialog a name to remember. Its file is then removed, so
    // a first.htm found later could come from the cancelled run alone.
    select({"a.gif"});
    ASSERT_FALSE(okSavingTo("first.htm").isEmpty());
    showAndActivate(form.get());
    QFile::remove(root + "/first.htm");
    answerCancel();
    form->BitBtn1->click();
    EXPECT_FALSE(QFile::exists(root + "/first.htm"));
    // Looks for pages under other names as well.
    EXPECT_EQ(QDir(root).entryList({"*.htm"}), QStringList());
    // Cancel in the save dialog closes the wizard too, unlike a failed save, which keeps it open.
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(requests.back().initialFile, root + "/first.htm");  // the dialog keeps its last name
}

TEST_F(ThumbnailWizard, AFailedSaveKeepsTheWizardOpenAndARetryWritesOnce)
{
    // A directory with the chosen name makes the write fail.
    ASSERT_TRUE(QDir(root).mkdir("taken.htm"));
    select({"a.gif"});
    answerFile(root + "/taken.htm");
    form->BitBtn1->click();
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_TRUE(form->isVisible());

    // Another try writes the page once, with one "</HTML>" at its end.
    const QByteArray page = okSavingTo("retry.htm");
    // The form is already hidden here, but its values still stand, so the expected page can be
    // built from them after the save.
    EXPECT_EQ(page, pageText(thumbnailPageLines(form->values())).toUtf8());
    EXPECT_EQ(page.count("</HTML>"), 1);
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ThumbnailWizard, CopyToActivePageHandsThePicturesOverByClipboard)
{
    form->copytopage->setChecked(true);
    form->centerimg->setChecked(true);
    form->Edit1->setText("not used");
    // Selected in reverse on purpose: the page follows the order of the list, a.gif before c.JPG,
    // and not the order of selection.
    select({"c.JPG", "a.gif"});
    form->BitBtn1->click();
    const QString expected = "<!-- Thumbnail page created by quillstead-->\r\n<CENTER>\r\n"
                             "<IMG SRC=\"a.gif\" HEIGHT=0 WIDTH=0 >\r\n"
                             "<IMG SRC=\"c.JPG\" HEIGHT=0 WIDTH=0 >\r\n</CENTER>\r\n";
    EXPECT_TRUE(pending(quillst::PendingThumbnails));
    // The handoff and the clipboard must carry the same text, with CR LF after each line.
    EXPECT_EQ(quillst::Handoff::result(quillst::PendingThumbnails).text, expected);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
    // This route asks for no file name.
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(form->isVisible());
}

TEST_F(ThumbnailWizard, BordersFollowTheCheckBoxAtEveryOk)
{
    select({"a.gif"});
    form->borders->setChecked(true);
    EXPECT_TRUE(okSavingTo("one.htm").contains("<IMG SRC=\"a.gif\" HEIGHT=0 WIDTH=0  BORDER=2 >\r\n"));
    // The selection made at the top is still there, so the second page has the same picture.
    form->show();  // no activation in between: only the check box changes
    form->borders->setChecked(false);
    EXPECT_TRUE(okSavingTo("two.htm").contains("<IMG SRC=\"a.gif\" HEIGHT=0 WIDTH=0 >\r\n"));
}

TEST_F(ThumbnailWizard, BodyPictureCountsOnlyWhenPickedSinceActivation)
{
    // No such file was written by prepare; the name alone is used, and the edit shows it without
    // its directory.
    answerFile(root + "/pics/back.gif");
    QTest::mouseDClick(form->Edit2, Qt::LeftButton);
    EXPECT_EQ(form->Edit2->text(), "back.gif");
    ASSERT_FALSE(requests.empty());
    EXPECT_EQ(requests.back().title, "Browse for body image");
    EXPECT_EQ(requests.back().filter, "GIFfiles|*.GIF|JPeGfiles|*.JPG");
    // The breaks on both sides make sure the whole line is compared.
    EXPECT_TRUE(okSavingTo("with.htm").contains("\r\n<BODY BACKGROUND=\"back.gif\"></BODY>\r\n"));

    // Picked, then the author went to another window and came back.
    showAndActivate(form.get());
    answerFile(root + "/pics/other.gif");
    QTest::mouseDClick(form->Edit2, Qt::LeftButton);
    showAndActivate(form.get());
    // Activation leaves the text in the edit but drops the mark that it was picked, so the page
    // saved next has a plain body.
    EXPECT_EQ(form->Edit2->text(), "other.gif");
    EXPECT_TRUE(okSavingTo("without.htm").contains("\r\n<BODY></BODY>\r\n"));

    // Cancel in the browse dialog still gives the edit the dialog's file and counts as picked.
    showAndActivate(form.get());
    answerCancel();
    QTest::mouseDClick(form->Edit2, Qt::LeftButton);
    EXPECT_EQ(form->Edit2->text(), "other.gif");
    EXPECT_TRUE(okSavingTo("again.htm").contains("\r\n<BODY BACKGROUND=\"other.gif\"></BODY>\r\n"));
}

// The sizes set from the keyboard alone: Tab reaches the knobs one after the other, the keys
// turn them, their linked meters follow, and the page has those sizes.
TEST_F(ThumbnailWizard, KnobsTurnFromTheKeyboard)
{
    select({"a.gif", "b.GIF"});
    form->FileListBox1->setFocus(Qt::TabFocusReason);
    // The limit of 30 ends the loop if Tab never gets to the knob; the ASSERT after it then fails
    // instead of the test hanging.
    for (int i = 0; i < 30 && QApplication::focusWidget() != form->RotaryKnob1; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->RotaryKnob1);
    // End goes to the maximum of 100, PageDown takes off 10 and Left takes off 1, which gives the
    // 89 expected below.
    QTest::keyClick(form->RotaryKnob1, Qt::Key_End);
    QTest::keyClick(form->RotaryKnob1, Qt::Key_PageDown);
    QTest::keyClick(form->RotaryKnob1, Qt::Key_Left);
    QTest::keyClick(form->RotaryKnob1, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->RotaryKnob2);
    // Two steps of 10 from the starting 0 give 20.
    QTest::keyClick(form->RotaryKnob2, Qt::Key_PageUp);
    QTest::keyClick(form->RotaryKnob2, Qt::Key_PageUp);
    QTest::keyClick(form->RotaryKnob2, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->RotaryKnob3);
    // Home goes to 0 from the starting 5 and Up adds 1. One picture per row then puts a "<P>"
    // between the two pictures.
    QTest::keyClick(form->RotaryKnob3, Qt::Key_Home);
    QTest::keyClick(form->RotaryKnob3, Qt::Key_Up);
    EXPECT_EQ(form->PieMeter1->Caption(), "89");
    EXPECT_EQ(form->PieMeter2->Caption(), "20");
    EXPECT_EQ(form->Label3->text(), "1");
    // The save shows that the keys changed the values the page is built from, not just the numbers
    // on display.
    EXPECT_EQ(okSavingTo("keys.htm"),
              QByteArray("<!-- Thumbnail page created by quillstead-->\r\n"
                         "<HTML>\r\n <HEAD>\r\n<BODY></BODY>\r\n  <TITLE></TITLE>\r\n </HEAD>\r\n"
                         "<IMG SRC=\"a.gif\" HEIGHT=89 WIDTH=20 >\r\n"
                         "<P>\r\n"
                         "<IMG SRC=\"b.GIF\" HEIGHT=89 WIDTH=20 >\r\n"
                         "</HTML>\r\n"));
}
