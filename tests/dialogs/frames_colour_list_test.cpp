// TForm30 and TForm27 on the offscreen platform: the frames dialog's defaults, type boxes,
// meters, memo lines and tab order; the colour list's FONT line on the clipboard at each click.
#include "dialogs/colour_list.h"
#include "dialogs/frames_dialog.h"

#include "components/meter.h"
#include "tag_dialog_fixture.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace quillst;
using namespace tagdialogs;

namespace {

// Drives the two dialogs through their own widgets and reads what each hands over under its
// pending flag. A frames test shows the form, sets boxes, bars or memo, clicks OK or Cancel and
// then looks at PendingFrames. In the colour list a click on an entry hands its line over and
// closes the window in one step. Each test gets a new form from its fixture, but a form can be
// shown and used several times within one test.
class FramesDialog : public TagDialogFixture {
protected:
    TForm30 form;
};

class ColourList : public TagDialogFixture {
protected:
    // Clicks the centre of the entry's rectangle in the list's viewport, as a user would; the
    // callers show the form first. A failed ASSERT here leaves only this helper, so the calling
    // test goes on and fails at its own checks.
    void clickName(const QString &name)
    {
        const auto found = form.ListBox1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1);
        const QRect r = form.ListBox1->visualItemRect(found[0]);
        QTest::mouseClick(form.ListBox1->viewport(), Qt::LeftButton, {}, r.center());
    }
    TForm27 form;
};

}  // namespace

TEST_F(FramesDialog, DefaultsGiveTheSkeletonWithAnEmptyNoframesBlock)
{
    showAndActivate(&form);
    EXPECT_EQ(form.ComboBox1->currentText(), "Link type");
    EXPECT_EQ(form.ComboBox1->count(), 11);
    form.BitBtn1->click();
    EXPECT_TRUE(pending(PendingFrames));
    EXPECT_EQ(handed(PendingFrames),
              (QStringList{R"(<FRAMESET COLS="0%,0%">)", R"( <FRAMESET ROWS="0%">)",
                           R"(  <FRAME SRC="" TARGET="Target name">)", R"(   <FRAME SRC="" NAME="Name">)",
                           R"(  <FRAME NAME="_blank">)", " </FRAMESET>", "<NOFRAMES>", "</NOFRAMES>"}));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(FramesDialog, TypesBarsAndThreeNoframesLines)
{
    showAndActivate(&form);
    // Emits the signal by hand in place of a user's choice. Setting the current index would not
    // do, because Qt emits activated only when the user picks an entry.
    form.ComboBox1->activated(form.ComboBox1->findText("ftp://"));
    form.ComboBox2->activated(form.ComboBox2->findText("mailto:"));
    EXPECT_EQ(form.Edit2->text(), "ftp://");
    EXPECT_EQ(form.Edit3->text(), "mailto:");
    form.ComboBox1->setEditText("typed");  // typing into the box itself changes nothing
    EXPECT_EQ(form.Edit2->text(), "ftp://");
    form.ScrollBar1->setValue(30);
    form.ScrollBar2->setValue(45);
    EXPECT_EQ(form.NeatoMeter1->Completed(), 30);
    EXPECT_EQ(form.NeatoMeter2->Completed(), 45);
    // The text ends with a line break, which gives the memo a fourth, empty line; the expected
    // list stops at "three", so that last empty line is not handed over.
    form.Memo1->setPlainText("one\ntwo\nthree\n");
    form.BitBtn1->click();
    EXPECT_EQ(handed(PendingFrames),
              (QStringList{R"(<FRAMESET COLS="30%,30%">)", R"( <FRAMESET ROWS="45%">)",
                           R"(  <FRAME SRC="ftp://" TARGET="Target name">)", R"(   <FRAME SRC="mailto:" NAME="Name">)",
                           R"(  <FRAME NAME="_blank">)", " </FRAMESET>", "<NOFRAMES>", "one", "two", "three",
                           "</NOFRAMES>"}));
}

TEST_F(FramesDialog, CancelHandsNothingOver)
{
    showAndActivate(&form);
    form.BitBtn2->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(pending(PendingFrames));
}

// Tab goes as the eye reads: the rows top to bottom, each left to right, then the noframes
// text, then OK and Cancel, and round to the first row again; the text gets no tab.
TEST_F(FramesDialog, TabFollowsTheRowsThenTheTextThenTheButtons)
{
    showAndActivate(&form);
    // An editable type box takes the focus in its line.
    const auto control = [](QWidget *w) -> QWidget * {
        auto *box = qobject_cast<QComboBox *>(w->parentWidget());
        return box ? box : w;
    };
    // Twelve stops, then the first one again, so the last Tab must close the ring.
    const std::vector<QWidget *> expected = {form.ScrollBar1, form.ScrollBar2, form.ComboBox1, form.Edit2,
                                             form.Edit4,      form.ComboBox2,  form.Edit3,     form.Edit5,
                                             form.Edit1,      form.Memo1,      form.BitBtn1,   form.BitBtn2,
                                             form.ScrollBar1};
    form.ScrollBar1->setFocus(Qt::TabFocusReason);
    std::vector<QWidget *> seen;
    for (size_t i = 0; i < expected.size(); ++i) {
        // The focus is recorded before each Tab, so the first entry is the bar that got the focus
        // by hand. The key press after the thirteenth entry is not checked.
        QWidget *now = QApplication::focusWidget();
        ASSERT_NE(now, nullptr);
        seen.push_back(control(now));
        QTest::keyClick(now, Qt::Key_Tab);
    }
    EXPECT_EQ(seen, expected);
    // A memo that took Tab as input would now hold a tab character.
    EXPECT_EQ(form.Memo1->toPlainText(), "");
}

TEST_F(ColourList, EachClickHandsItsOwnFontLineOver)
{
    ASSERT_EQ(form.ListBox1->count(), 18);
    showAndActivate(&form);
    clickName("Red");
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(pending(PendingFontColor));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "<FONT COLOR=\"#Red\"> </FONT>\r\n");
    EXPECT_EQ(quillst::Handoff::result(PendingFontColor).text, "<FONT COLOR=\"#Red\"> </FONT>\r\n");

    quillst::Handoff::clear(PendingFontColor);  // the editor took it
    showAndActivate(&form);
    // Red is clicked again on the same form, so a handler that reacted only to a change of the
    // current entry would hand nothing over here.
    clickName("Red");
    EXPECT_EQ(quillst::Handoff::result(PendingFontColor).text, "<FONT COLOR=\"#Red\"> </FONT>\r\n");
    // The flag is still set from the click on Red, so the LtGray line must replace the kept text
    // and not be added to it.
    showAndActivate(&form);
    clickName("LtGray");
    EXPECT_EQ(quillst::Handoff::result(PendingFontColor).text, "<FONT COLOR=\"#LtGray\"> </FONT>\r\n");
}
