// TForm10 on the offscreen platform: graphic mode through the open dialog and the preview box,
// the two bars with their gauges, and the hand-off.
#include "dialogs/rule_dialog.h"

#include "platform/widgets/gauge.h"
#include "platform/widgets/gif_box.h"
#include "tag_dialog_fixture.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QPushButton>
#include <QScrollBar>

using namespace quillst;
using namespace tagdialogs;

namespace {

class RuleDialog : public TagDialogFixture {
protected:
    void choose(QGroupBox *group, int item) { group->findChildren<QAbstractButton *>().at(item)->click(); }
    QString okLine()
    {
        form.show();
        form.BitBtn1->click();
        return handed(PendingRuler).value(0);
    }
    TForm10 form;
};

}  // namespace

TEST_F(RuleDialog, BarsAndAlignmentMakeTheHrLine)
{
    showAndActivate(&form);
    EXPECT_EQ(okLine(), "<HR>");
    form.ScrollBar1->setValue(50);  // "Size of horizontal breakline"
    form.ScrollBar2->setValue(3);   // "Height of horizontal breakline"
    EXPECT_EQ(form.Gauge1->Progress(), 50);
    EXPECT_EQ(form.Gauge2->Progress(), 3);
    choose(form.RadioGroup1, 2);
    EXPECT_EQ(okLine(), R"(<HR Size="3" Width="50" Align="Center">)");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(readAll(Handoff::filePath()), R"(<HR Size="3" Width="50" Align="Center">)" "\r\n");
}

TEST_F(RuleDialog, GraphicModeFollowsTheOpenDialog)
{
    writeFile(root + "/pics/bar.gif", kTinyGif);
    showAndActivate(&form);
    answerCancel();  // cancelled the first time: graphic mode with no name
    choose(form.RadioGroup2, 1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].title, "Select a graphic ruler");
    EXPECT_EQ(requests[0].filter, "Gif files|*.GIF");
    EXPECT_EQ(requests[0].defaultExtension, "GIF");
    EXPECT_TRUE(form.graphicMode());
    EXPECT_EQ(okLine(), R"(<IMG SRC="">)");

    answerFile(root + "/pics/bar.gif");
    choose(form.RadioGroup2, 1);
    EXPECT_EQ(form.GifBox1->ShownFile(), root + "/pics/bar.gif");
    form.ScrollBar1->setValue(9);  // ignored in graphic mode
    EXPECT_EQ(okLine(), R"(<IMG SRC="bar.gif">)");

    choose(form.RadioGroup2, 0);  // back to HR lines; the picture stays in the box
    EXPECT_FALSE(form.graphicMode());
    EXPECT_EQ(form.GifBox1->ShownFile(), root + "/pics/bar.gif");
    EXPECT_EQ(okLine(), R"(<HR Width="9">)");
    EXPECT_EQ(requests.size(), 2u);  // "Standard ruler" opens no dialog
}
