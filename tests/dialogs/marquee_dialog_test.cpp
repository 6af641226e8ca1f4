// TForm23 on the offscreen platform: the pie meters' captions, the scratch file, and the
// lines handed over, each text line whole.
#include "dialogs/marquee_dialog.h"

#include "components/meter.h"
#include "tag_dialog_fixture.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace quillst;
using namespace tagdialogs;

namespace {

// Moves the marquee dialog's bars and presses its OK button, then compares the meters, the scratch
// file and the lines handed over under PendingMarquee. The scratch file has to be written for the
// hand-off to happen: when that fails, the dialog reports it and stays open with nothing pending.
class MarqueeDialog : public TagDialogFixture {
protected:
    TForm23 form;
};

}  // namespace

TEST_F(MarqueeDialog, MetersShowTheirBars)
{
    showAndActivate(&form);
    EXPECT_EQ(form.PieMeter4->Caption(), " ");
    EXPECT_FALSE(form.CheckBox2->isEnabled());
    form.ScrollBar4->setValue(3);
    EXPECT_EQ(form.PieMeter4->Caption(), "Loops = 3");
    EXPECT_EQ(form.PieMeter4->Completed(), 3);
    // The bar was moved to 3 first because QScrollBar signals only a change of value; setting 0 on
    // a fresh bar would leave the blank caption.
    form.ScrollBar4->setValue(0);
    EXPECT_EQ(form.PieMeter4->Caption(), "Infinite");
    form.ScrollBar1->setValue(20);
    EXPECT_EQ(form.PieMeter1->Caption(), "Height = 20");
    form.ScrollBar6->setValue(7);
    EXPECT_EQ(form.PieMeter6->Caption(), "Hspace = 7");
}

TEST_F(MarqueeDialog, TextLinesArriveWholeInsideTheTable)
{
    showAndActivate(&form);
    // One line of 300 characters, which must come back unbroken.
    const QString longLine(300, u'w');
    form.Memo1->setPlainText("Hello\n" + longLine);
    form.CheckBox1->setChecked(true);
    form.ScrollBar3->setValue(4);
    form.BitBtn1->click();
    EXPECT_TRUE(pending(PendingMarquee));
    EXPECT_EQ(handed(PendingMarquee),
              (QStringList{"<TABLE BORDER=2><TR><TD>",
                           "<MARQUEE DIRECTION=RIGHT  BEHAVIOUR=SCROLL  LOOP=INFINITE SCROLLAMOUNT=4 HEIGHT=0 WIDTH=0 VSPACE=0 HSPACE=0 >",
                           "Hello", longLine, "</MARQUEE>", "</TABLE>"}));
    // The scratch file holds just the typed text, each line ended by CR LF, without the tags.
    EXPECT_EQ(readAll(qs::AppPaths::rootFile("HTMLT2.TMP")), "Hello\r\n" + longLine.toUtf8() + "\r\n");
    EXPECT_FALSE(form.isVisible());
}

TEST_F(MarqueeDialog, AScratchFileThatCannotBeWrittenStopsTheOk)
{
    showAndActivate(&form);
    // A directory takes the file's name, so it cannot be opened for writing.
    ASSERT_TRUE(QDir().mkpath(qs::AppPaths::driveRoot() + "/HTMLT2.TMP"));
    form.BitBtn1->click();
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_FALSE(pending(PendingMarquee));
    EXPECT_TRUE(form.isVisible());
}
