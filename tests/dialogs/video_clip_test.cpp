// TForm22 on the offscreen platform: the two file choosers, the bars with their meters, and
// the line handed over.
#include "dialogs/video_clip.h"

#include "components/meter.h"
#include "platform/widgets/file_system_controls.h"
#include "tag_dialog_fixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>

using namespace quillst;
using namespace tagdialogs;

using VideoClipDialog = TagDialogFixture;

// Takes one dialog through two showings, first accepted untouched and then with files, options and
// bars set, and compares the line handed over each time. The form is reused, so the second part
// also shows that it works again after closing.
TEST_F(VideoClipDialog, ChosenFilesOptionsAndBars)
{
    writeFile(root + "/pics/clip.avi", "");
    writeFile(root + "/pics/still.gif", kTinyGif);
    TForm22 form;
    showAndActivate(&form);
    EXPECT_EQ(form.windowTitle(), "[MSN] Play video clip");
    form.BitBtn1->click();
    // Taken before the second showing, this line proves that missing files give empty attributes
    // and do not stop the dialog.
    EXPECT_EQ(handed(PendingVideo), QStringList{R"(<IMG DYNSRC="" SRC=""  START=FILEOPEN  LOOP=0  ALIGN=CENTER >)"});

    showAndActivate(&form);
    ASSERT_TRUE(form.DirectoryListBox1->setDirectory(root + "/pics"));
    ASSERT_TRUE(form.DirectoryListBox2->setDirectory(root + "/pics"));
    ASSERT_EQ(form.FileListBox1->count(), 1);  // the masks keep each list to its kind
    ASSERT_EQ(form.FileListBox2->count(), 1);
    // Only the bare file names reach the line, "clip.avi" and "still.gif", without the directory
    // chosen above.
    form.FileListBox1->setCurrentRow(0);
    form.FileListBox2->setCurrentRow(0);
    form.RadioGroup1->findChildren<QAbstractButton *>().at(0)->click();  // infinite
    form.RadioGroup3->findChildren<QAbstractButton *>().at(1)->click();  // mouse over
    form.RadioGroup2->findChildren<QAbstractButton *>().at(0)->click();  // left
    // Moving a bar updates its meter at once, before the button is pressed; the same 50 later
    // becomes HEIGHT=50.
    form.ScrollBar2->setValue(50);
    form.ScrollBar4->setValue(2);
    EXPECT_EQ(form.NeatoMeter2->Completed(), 50);
    EXPECT_EQ(form.NeatoMeter2->Caption(), "50");
    EXPECT_EQ(form.NeatoMeter4->Caption(), "2");
    form.BitBtn1->click();
    EXPECT_EQ(handed(PendingVideo),
              QStringList{R"(<IMG DYNSRC="clip.avi" SRC="still.gif"  START=MOUSEOVER  LOOP=INFINITE  HEIGHT=50 LOOPDELAY=2  ALIGN=LEFT >)"});
    EXPECT_FALSE(form.isVisible());
}
