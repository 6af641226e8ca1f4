// The Windows status window: its blotter, its captions, and values read at every activation.
#include "components/drag_blotter.h"
#include "dialogs/win_status.h"
#include "platform/sys_info.h"
#include "tests/support/activate.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

namespace quillst {
namespace {

using qs::test::activate;

// Checks the status window against a fake system information source whose values a test can alter.
// The fixture installs the fake first, then shows and activates a second plain window, so that
// activating the form in a test is a real change of active window. The tests cover the frame and
// layout, the text and alignment of captions and values, and the fresh reading of values when the
// form becomes active again.
class WinStatusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qs::SysInfo::setInstance(&sys);
        other.show();
        activate(&other);
    }
    // Runs after the test's own form is gone and before sys is destroyed, so the installed pointer
    // never outlives the fake.
    void TearDown() override { qs::SysInfo::setInstance(nullptr); }

    qs::FakeSysInfo sys;
    QWidget other;
};

TEST_F(WinStatusTest, ABorderlessWindowFilledByABlueBlotterThatMovesNothing)
{
    Twinstatus form;
    form.show();
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    qs::TmeiDragBlotter *blotter = form.meiDragBlotter1;
    EXPECT_EQ(blotter->geometry(), form.rect());
    EXPECT_EQ(blotter->BorderWidth(), 8);
    EXPECT_EQ(blotter->Color(), qs::clBlue);
    EXPECT_EQ(blotter->MoveWho, qs::TWhoToMove::mwNone);
    // The picture and the OK button lie inside the frame.
    const QRect field = blotter->rect().adjusted(8, 8, -8, -8);
    EXPECT_TRUE(field.contains(form.Image1->geometry())) << "picture";
    EXPECT_TRUE(field.contains(form.BitBtn1->geometry())) << "button";
    // A loose bound: the picture's left edge may lie up to 19 pixels right of the caption's.
    EXPECT_LT(form.Image1->x(), form.Label1->x() + 20);
    EXPECT_LT(form.Image1->y(), form.Label1->y());
}

TEST_F(WinStatusTest, CaptionsSitLeftOfTheirValues)
{
    Twinstatus form;
    form.show();
    activate(&form);
    struct Case {
        QLabel *caption;
        const char *text;
        QLabel *value;
        const char *shown;
    };
    // Texts are compared exactly, including the space that ends the first caption.
    const Case cases[] = {
        {form.Label1, "Windows owner ", form.OwnerCompany, "Fake Company"},
        {form.Label2, "Dosversion", form.DosVersion, "6.22"},
        {form.Label3, "Windows version", form.WinVersion, "3.10"},
        {form.Label4, "Free gdi resources", form.FreeGdi, "83 %"},
        {form.Label5, "Free user resources", form.FreeUser, "82 %"},
        {form.Label6, "Free memory", form.FreeMemory, "16384 Kb"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.caption->text(), QString(c.text));
        EXPECT_EQ(c.value->text(), QString(c.shown)) << c.text;
        // right() is the last pixel inside, so a caption at x 10 and 50 wide ends at 59, and its
        // value may start at 60.
        EXPECT_LT(c.caption->geometry().right(), c.value->x()) << c.text;
        EXPECT_EQ(c.caption->y(), c.value->y()) << c.text;
    }
    EXPECT_EQ(form.OwnerName->text(), QString("Fake User"));
    EXPECT_EQ(form.OwnerName->x(), form.OwnerCompany->x());
    EXPECT_GT(form.OwnerName->y(), form.OwnerCompany->y());
}

TEST_F(WinStatusTest, ValuesAreReadAgainAtEveryActivationAndOkCloses)
{
    Twinstatus form;
    form.show();
    activate(&form);
    EXPECT_EQ(form.FreeMemory->text(), QString("16384 Kb"));
    sys.memFree = 4000;
    sys.gdiRes = 7;
    sys.org = "Other Company";
    activate(&form);  // still active: nothing is read
    EXPECT_EQ(form.FreeMemory->text(), QString("16384 Kb"));
    // Taking the activation away makes the next call a real activation, which must pick up the
    // three values changed above.
    activate(&other);
    activate(&form);
    EXPECT_EQ(form.FreeMemory->text(), QString("4000 Kb"));
    EXPECT_EQ(form.FreeGdi->text(), QString("7 %"));
    EXPECT_EQ(form.OwnerCompany->text(), QString("Other Company"));
    form.BitBtn1->click();
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace quillst
