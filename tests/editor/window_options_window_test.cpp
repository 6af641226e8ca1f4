// The "&Options" switches on the main window (offscreen): the parts hide and come back with
// the captions cycling, the notebook's place follows the screen, the balloon hints go off for
// the whole program, and SpeedButton26 flips autosave without touching its timer.
#include "components/balloon.h"
#include "components/status_bar.h"
#include "tests/editor/window_options_fixture.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>

namespace {

using quillst_test::OptionsWindow;

// Read at run time, so the expected places hold for whatever size the platform reports.
QSize screenSize()
{
    return QGuiApplication::primaryScreen()->geometry().size();
}

TEST_F(OptionsWindow, ItemsStartCheckedInTheOptionsMenu)
{
    // Holds the menu's direct entries only, so an item moved into a submenu would fail the check
    // below.
    const QList<QAction *> items = window->OptionsMenu->actions();
    for (const char *name : {"Hidebuttonbar1", "Turnoffballoonhints1", "Turnoffstatusbar1", "Usedidyouknowfeature1"}) {
        auto *item = window->findChild<QAction *>(QString::fromLatin1(name));
        ASSERT_TRUE(item) << name;
        EXPECT_TRUE(items.contains(item)) << name;
        // The three switches for visible parts start checked, and the tips item alone starts
        // unchecked, in step with TipsOn being false.
        EXPECT_EQ(item->isChecked(), item != options().Usedidyouknowfeature1) << name;
    }
    EXPECT_EQ(options().Hidebuttonbar1->text(), QStringLiteral("Hide button bar"));
    EXPECT_EQ(options().Turnoffballoonhints1->text(), QStringLiteral("Turn off balloon hints"));
    EXPECT_EQ(options().Turnoffstatusbar1->text(), QStringLiteral("Turn off statusbar"));
    EXPECT_EQ(options().Usedidyouknowfeature1->text(), QStringLiteral("Use did you know feature"));
    EXPECT_FALSE(options().TipsOn);
}

TEST_F(OptionsWindow, BarsAndStatusBarHideAndComeBackWithTheirCaptions)
{
    const QSize s = screenSize();
    QAction *bars = options().Hidebuttonbar1;
    QAction *status = options().Turnoffstatusbar1;

    // trigger() acts like a click on the item: it flips the check mark and runs the connected
    // code.
    bars->trigger();
    // isHidden() tells whether the widget itself was hidden, whatever the state of its parents.
    EXPECT_TRUE(window->Panel1->isHidden());
    EXPECT_TRUE(window->Panel3->isHidden());
    EXPECT_FALSE(bars->isChecked());
    EXPECT_EQ(bars->text(), QStringLiteral("Show buttonbar"));
    EXPECT_EQ(window->memopanel->geometry(), QRect(5, 1, s.width() - 24, s.height() - 75));
    // The panel gets its new width even while it is hidden.
    EXPECT_EQ(window->Panel1->width(), s.width() - 25);

    status->trigger();
    EXPECT_TRUE(window->pbUtilStatusBar1->isHidden());
    EXPECT_FALSE(status->isChecked());
    EXPECT_EQ(status->text(), QStringLiteral("Turn on statusbar"));
    // Hiding the status bar adds 18 to the height set before: H - 75 + 18 = H - 57, or 543 on a
    // screen 600 high.
    EXPECT_EQ(window->memopanel->height(), s.height() - 57);

    bars->trigger();
    EXPECT_FALSE(window->Panel1->isHidden());
    EXPECT_FALSE(window->Panel3->isHidden());
    EXPECT_TRUE(bars->isChecked());
    EXPECT_EQ(bars->text(), QStringLiteral("Hide buttonbar"));
    // The status bar is still hidden here, yet the notebook returns to its start-up place, as the
    // bar switch looks at the screen only.
    EXPECT_EQ(window->memopanel->geometry(), QRect(56, 48, s.width() - 73, s.height() - 120));

    status->trigger();
    EXPECT_FALSE(window->pbUtilStatusBar1->isHidden());
    EXPECT_TRUE(status->isChecked());
    EXPECT_EQ(status->text(), QStringLiteral("Turn off statusbar"));
    // Nothing moves in this step: showing the status bar sets H - 120, which the bar switch had
    // already set.
    EXPECT_EQ(window->memopanel->geometry(), QRect(56, 48, s.width() - 73, s.height() - 120));

    // One more click after the full cycle shows that the caption keeps alternating.
    bars->trigger();
    EXPECT_EQ(bars->text(), QStringLiteral("Show buttonbar"));
}

TEST_F(OptionsWindow, BalloonHintsAreOneSwitchForTheWholeProgram)
{
    qs::TBalloonHint *balloon = window->BalloonHint1;
    ASSERT_TRUE(balloon);
    // A second component in the window would go unnoticed otherwise, since findChildren looks
    // through all descendants.
    EXPECT_EQ(window->findChildren<qs::TBalloonHint *>().size(), 1);
    EXPECT_TRUE(balloon->Active());
    EXPECT_EQ(balloon->MaxWidth(), -4);
    EXPECT_EQ(balloon->Position(), qs::bpBelowRight);
    EXPECT_EQ(balloon->ShadowDepth(), 8);
    EXPECT_EQ(balloon->Shape(), qs::bsRoundRect);

    // A dialog's own balloon component reads the same settings.
    qs::TBalloonHint elsewhere;
    // The other component has no parent and no link to the window, so it can follow the switch
    // only through settings that all of them share.
    options().Turnoffballoonhints1->trigger();
    EXPECT_FALSE(balloon->Active());
    EXPECT_FALSE(elsewhere.Active());
    EXPECT_FALSE(options().Turnoffballoonhints1->isChecked());
    EXPECT_EQ(options().Turnoffballoonhints1->text(), QStringLiteral("Turn on balloon hints"));

    // Checks the way back and also leaves the shared settings switched on, as they were at the
    // start.
    options().Turnoffballoonhints1->trigger();
    EXPECT_TRUE(elsewhere.Active());
    EXPECT_TRUE(options().Turnoffballoonhints1->isChecked());
    EXPECT_EQ(options().Turnoffballoonhints1->text(), QStringLiteral("Turn off balloon hints"));
}

TEST_F(OptionsWindow, AutosaveButtonFlipsTheSwitchAndItsHintOnly)
{
    ASSERT_FALSE(window->AutoSaveOn);  // no settings file
    // The first hint names both directions; from the first click on, it names only the one that
    // the next click takes.
    EXPECT_EQ(window->SpeedButton26->toolTip(), QStringLiteral("Enable / Disable autosave feature"));
    // The timer's state is noted before the clicks and compared afterwards, so the test holds
    // whether or not the timer runs at start-up.
    const bool timerActive = window->Timer1->isActive();
    const int interval = window->Timer1->interval();

    window->SpeedButton26->click();
    EXPECT_TRUE(window->AutoSaveOn);
    EXPECT_EQ(window->SpeedButton26->toolTip(), QStringLiteral("Disable autosave feature"));
    window->SpeedButton26->click();
    EXPECT_FALSE(window->AutoSaveOn);
    EXPECT_EQ(window->SpeedButton26->toolTip(), QStringLiteral("Enable autosave feature"));

    // Compared after two clicks, on and off again: the button changes the flag and the hint, and
    // leaves both the running state and the interval alone.
    EXPECT_EQ(window->Timer1->isActive(), timerActive);
    EXPECT_EQ(window->Timer1->interval(), interval);
}

}  // namespace
