// The About window: version, animation, the credits box, focus and closing.
#include "components/animated.h"
#include "components/message_dialog.h"
#include "dialogs/about_form.h"
#include "dialogs/advice_form.h"
#include "dialogs/bug_report.h"
#include "dialogs/win_status.h"
#include "dialogs/program_version.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace quillst {
namespace {

// Drives the real dialogs through their public widgets: a test builds a form on the stack, shows
// it or clicks a button, then reads labels, geometry, focus and visibility. No event loop is
// started, so the animation moves only when a test steps it. Message boxes pass through a
// process-wide runner, which the credits test replaces to record the request and answer at once,
// and must clear again before its local list goes away.
TEST(About, ShowsNameVersionAndExtensionsAndGivesCreditsTheFocus)
{
    TForm31 form;
    EXPECT_EQ(form.windowTitle(), QString("About quillstead"));
    EXPECT_EQ(form.Label1->text(), QString("QUILLSTEAD "));
    EXPECT_EQ(form.Label2->text(), ProgramVersion);
    EXPECT_EQ(form.Label4->text(), QString("Supports Microsofts IE extensions"));
    EXPECT_EQ(form.Label5->text(), QString("Supports Netscape 2.0 extensions"));
    EXPECT_EQ(form.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_LT(form.Label2->x() - form.Label1->geometry().right(), 30);  // beside the name
    form.show();
    // focusWidget() gives the child that would hold the focus if the form were active, so this
    // does not depend on window activation.
    EXPECT_EQ(form.focusWidget(), form.BitBtn2);
    // The two browser labels lie between their pictures.
    EXPECT_LT(form.Image1->geometry().right(), form.Label4->x());
    EXPECT_GT(form.Image2->x(), form.Label4->geometry().right());
    for (QLabel *picture : {form.Image3, form.Image4, form.Image5, form.Image6, form.Image7}) {
        EXPECT_TRUE(picture->hasScaledContents());
        EXPECT_EQ(picture->y(), form.Image3->y());
    }
    form.BitBtn2->setFocus();
    form.BitBtn1->click();
    EXPECT_FALSE(form.isVisible());
    form.show();  // opened again, Credits has the focus again
    EXPECT_EQ(form.focusWidget(), form.BitBtn2);
}

TEST(About, AnimationPlaysFiveFramesBackwardsFromTheThird)
{
    TForm31 form;
    qs::TAnimated *a = form.Animated1;
    EXPECT_EQ(a->FrameCount, 5);
    EXPECT_EQ(a->Frame(), 3);
    EXPECT_TRUE(a->Reverse);
    EXPECT_TRUE(a->Play());
    ASSERT_NE(a->timer(), nullptr);
    EXPECT_EQ(a->timer()->interval(), 100);
    // The bitmap is one horizontal strip, each frame as wide as the control.
    EXPECT_EQ(a->BitMap().width(), 5 * a->width());
    // Stepped by hand instead of waiting for the timer; with Reverse set, frame 3 goes to 2.
    a->Tick();
    EXPECT_EQ(a->Frame(), 2);
}

TEST(About, CreditsShowsAnInformationBoxWithOneLinePerMark)
{
    std::vector<qs::MessageBoxRequest> boxes;
    qs::setMessageBoxRunner([&boxes](const qs::MessageBoxRequest &r) {
        boxes.push_back(r);
        return int(qs::mrOk);
    });
    TForm31 form;
    form.show();
    form.BitBtn2->click();
    // Cleared before the first ASSERT, which could leave the test early while the runner still
    // refers to boxes.
    qs::setMessageBoxRunner({});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].type, qs::mtInformation);
    EXPECT_EQ(boxes[0].buttons, qs::TMsgDlgButtons(qs::mbOK));
    EXPECT_FALSE(boxes[0].text.contains("\\n"));
    // Each literal backslash-n mark in the credits text becomes a CR LF break, so two marks would
    // give three lines.
    EXPECT_EQ(boxes[0].text.split("\r\n").size(), kCreditsText.count("\\n") + 1);
    EXPECT_TRUE(form.isVisible());
}

// Each window opens in the middle of the screen once its size is settled.
TEST(About, WindowsOpenCentredOnTheScreen)
{
    TForm31 about;
    TForm4 advice;
    TForm46 bugReport;
    Twinstatus status;
    for (QWidget *window : std::initializer_list<QWidget *>{&about, &advice, &bugReport, &status}) {
        window->show();
        const QPoint offset = window->frameGeometry().center() - window->screen()->geometry().center();
        // The length is |dx| + |dy|, and integer centres may round by one pixel. One pixel off in
        // both directions gives 2 and fails.
        EXPECT_LE(offset.manhattanLength(), 1) << window->objectName().toStdString();
    }
}

}  // namespace
}  // namespace quillst
