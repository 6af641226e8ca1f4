// The window options' steps without a display: the notebook's place after any run of the
// button-bar and status-bar switches, the captions' cycles, the autosave hint, the tips.
#include "editor/window_options.h"

#include <gtest/gtest.h>

namespace {

using namespace quillst;

const QSize kScreen(640, 480);
// Follows from the screen: 640 - 73 = 567 wide and 480 - 120 = 360 high.
const QRect kStart(56, 48, 567, 360);  // the notebook's start-up place on that screen

// The two layout switches as the window holds them.
struct Window {
    bool bars = true;
    bool status = true;
    QRect memopanel = kStart;
    // The screen width less 25: 640 - 25 = 615.
    int panel1Width = 615;
    QString barCaption = kHideButtonBarCaption;
    QString statusCaption = kStatusBarCaption;

    // Applies one step the way the window does: the functions only compute, and the caller stores
    // the result. 'b' is the button bar, any other letter the status bar.
    void click(char which)
    {
        if (which == 'b') {
            const SwitchStep s = switchButtonBar(bars, kScreen);
            bars = s.checked;
            barCaption = s.caption;
            // A button bar step always carries a place and a panel width, so both are read without
            // a check.
            memopanel = *s.memopanel;
            panel1Width = *s.panel1Width;
        } else {
            // This switch needs the present place, since hiding adds 18 to its height (360 becomes
            // 378) and leaves position and width alone. Showing sets the height to H - 120 instead
            // of taking 18 off: in "sbs" it runs 378, 405, 360.
            const SwitchStep s = switchStatusBar(status, kScreen, memopanel);
            EXPECT_FALSE(s.panel1Width);
            status = s.checked;
            statusCaption = s.caption;
            memopanel = *s.memopanel;
        }
    }
};

TEST(WindowOptions, NotebookPlaceAfterAnyRunOfTheLayoutSwitches)
{
    struct Case {
        const char *clicks;  // b: "Hide button bar", s: "Turn off statusbar"
        QRect memopanel;
        bool bars, status;
        const char *barCaption, *statusCaption;
    };
    // The first caption, "Hide button bar", never comes back: after a full cycle it reads "Hide
    // buttonbar". The status bar's caption does return to its first wording.
    const Case cases[] = {
        {"b", {5, 1, 616, 405}, false, true, "Show buttonbar", "Turn off statusbar"},
        {"bb", kStart, true, true, "Hide buttonbar", "Turn off statusbar"},
        {"s", {56, 48, 567, 378}, true, false, "Hide button bar", "Turn on statusbar"},
        {"ss", kStart, true, true, "Hide button bar", "Turn off statusbar"},
        // H - 75, then 18 more.
        {"bs", {5, 1, 616, 423}, false, false, "Show buttonbar", "Turn on statusbar"},
        // The bar switch sets H - 75 whatever the status bar did before.
        {"sb", {5, 1, 616, 405}, false, false, "Show buttonbar", "Turn on statusbar"},
        // Showing one part again gives H - 120 although the other is still hidden.
        {"bsb", kStart, true, false, "Hide buttonbar", "Turn on statusbar"},
        {"sbs", {5, 1, 616, 360}, false, true, "Show buttonbar", "Turn off statusbar"},
        {"bsbs", kStart, true, true, "Hide buttonbar", "Turn off statusbar"},
        {"bbbb", kStart, true, true, "Hide buttonbar", "Turn off statusbar"},
    };
    for (const Case &c : cases) {
        // Names the click sequence in the message of a failed check, as all cases share the same
        // lines.
        SCOPED_TRACE(c.clicks);
        // A fresh start-up state for each case, so no run builds on another.
        Window w;
        for (const char *p = c.clicks; *p; ++p)
            w.click(*p);
        EXPECT_EQ(w.memopanel, c.memopanel);
        EXPECT_EQ(w.bars, c.bars);
        EXPECT_EQ(w.status, c.status);
        EXPECT_EQ(w.barCaption, QString::fromLatin1(c.barCaption));
        EXPECT_EQ(w.statusCaption, QString::fromLatin1(c.statusCaption));
        // Hiding and showing the bar give the same width, so it stays 615 after any run.
        EXPECT_EQ(w.panel1Width, 615);
    }
}

TEST(WindowOptions, BarSwitchFollowsTheScreenNotTheCurrentLayout)
{
    // The first argument is the state before the click, so true hides the bar. No current place is
    // passed in, which leaves the screen as the only source: 1280 - 24 = 1256 and 1024 - 75 = 949.
    const SwitchStep hide = switchButtonBar(true, QSize(1280, 1024));
    EXPECT_EQ(*hide.memopanel, QRect(5, 1, 1256, 949));
    EXPECT_EQ(*hide.panel1Width, 1255);
    const SwitchStep show = switchButtonBar(false, QSize(1280, 1024));
    // The same formula as the start-up place: 1280 - 73 = 1207 and 1024 - 120 = 904.
    EXPECT_EQ(*show.memopanel, QRect(56, 48, 1207, 904));
}

TEST(WindowOptions, BalloonAndAutosaveSwitchesCycle)
{
    struct Case {
        bool before;
        bool after;
        const char *caption;
    };
    for (const Case &c : {Case{true, false, "Turn on balloon hints"}, Case{false, true, "Turn off balloon hints"}}) {
        const SwitchStep s = switchBalloonHints(c.before);
        EXPECT_EQ(s.checked, c.after);
        EXPECT_EQ(s.caption, QString::fromLatin1(c.caption));
        // No place in the step means that the notebook stays where it is.
        EXPECT_FALSE(s.memopanel);
    }
    const AutoSaveStep off = switchAutoSave(true);
    EXPECT_FALSE(off.on);
    // The hint names what the next click does, not the present state: after switching off it
    // offers to enable.
    EXPECT_EQ(off.hint, QStringLiteral("Enable autosave feature"));
    const AutoSaveStep on = switchAutoSave(false);
    EXPECT_TRUE(on.on);
    EXPECT_EQ(on.hint, QStringLiteral("Disable autosave feature"));
}

TEST(WindowOptions, SixteenTipsInOrderAsWritten)
{
    const QStringList &tips = tipsOfTheDay();
    // Stops the test on a wrong count, because the fixed indexes below need a list of full length.
    ASSERT_EQ(tips.size(), 16);
    // Wording and punctuation are compared to the letter, oddities included, so a corrected
    // spelling in the list fails here. The indexes count from zero: tips[5] is the sixth tip.
    EXPECT_EQ(tips.first(), QStringLiteral("You can easy create pages for you website, by using one of the creation wizards?"));
    EXPECT_EQ(tips[5], QStringLiteral("You can use templates for that unique \"your page look\"?"));
    EXPECT_EQ(tips[11], QStringLiteral("You can directly upload your pages to internet without external FTP software?."));
    EXPECT_EQ(tips[12], QStringLiteral("You can compress your html files, and save harddrive space"));
    EXPECT_EQ(tips.last(), QStringLiteral("You can import textfiles as real html?"));
    // The space at the end is part of the question.
    EXPECT_EQ(kTipsQuestion, QStringLiteral("Do you want to have the did you popups? "));
}

}  // namespace
