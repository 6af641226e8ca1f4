// The tips of the day on the main window (offscreen): the question turns them on and off, a
// Timer6 tick shows the next tip only while they are on, and a tick never stacks a box on a
// tip or on another modal box.
#include "tests/editor/window_options_fixture.h"
#include "editor/window_options.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

namespace {

using quillst_test::ModalCloser;
using quillst_test::ModalSeen;
using quillst_test::OptionsWindow;

// The object name ModalCloser records for the tip dialog; it tells a tip apart from other modal
// boxes in the expected lists.
const QString kTip = QStringLiteral("LMDTipDlg1");

// Zero-based, and the index must lie inside the list, because at() does not accept one past the
// end.
QString tip(int index)
{
    return quillst::tipsOfTheDay().at(index);
}

TEST_F(OptionsWindow, TipDialogLooksAsSetUp)
{
    quillst::TTipDialog *dialog = options().LMDTipDlg1;
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("QUILLSTEAD"));
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("TipHeader"))->text(), QStringLiteral("Did you know?"));
    EXPECT_EQ(dialog->tips(), quillst::tipsOfTheDay());
    EXPECT_TRUE(dialog->isModal());
}

TEST_F(OptionsWindow, TicksShowTipsOnlyWhileTipsAreOn)
{
    EXPECT_EQ(window->Timer6->interval(), 65535);
    // The timer already runs while tips are off, so it is the tick itself that has to look at
    // TipsOn.
    EXPECT_TRUE(window->Timer6->isActive());
    {
        // Made before the tick, so that a box coming up by mistake is recorded and closed instead
        // of blocking the test.
        ModalCloser closer;
        window->Timer6Timer();
        QApplication::processEvents();
        EXPECT_TRUE(closer.seen.empty());
    }
    {
        ModalCloser closer;
        answer = qs::mrYes;
        boxes.clear();  // the missing-settings warning of the first activation
        options().Usedidyouknowfeature1->trigger();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QStringLiteral("Do you want to have the did you popups? "));
        EXPECT_EQ(boxes[0].type, qs::mtInformation);
        EXPECT_EQ(boxes[0].buttons, qs::mbYes | qs::mbNo);
        EXPECT_TRUE(options().TipsOn);
        window->Timer6Timer();
        window->Timer6Timer();
        // Three entries from two ticks: answering Yes shows tip 0 at once, and the ticks then show
        // tips 1 and 2.
        EXPECT_EQ(closer.seen, (std::vector<ModalSeen>{{kTip, tip(0)}, {kTip, tip(1)}, {kTip, tip(2)}}));
    }
    {
        // No while tips are on: the next tick shows nothing.
        ModalCloser closer;
        answer = qs::mrNo;
        options().Usedidyouknowfeature1->trigger();
        EXPECT_FALSE(options().TipsOn);
        window->Timer6Timer();
        QApplication::processEvents();
        EXPECT_TRUE(closer.seen.empty());
    }
}

TEST_F(OptionsWindow, TheTimerItselfRunsTheTick)
{
    answer = qs::mrYes;
    {
        // This closer takes tip 0, which the Yes answer brings up, so the one made below starts
        // empty and its first entry is tip 1.
        ModalCloser closer;
        options().Usedidyouknowfeature1->trigger();
    }
    ModalCloser closer;
    // Shortened from 65535 ms so that real timeouts arrive within the 200 ms the loop runs.
    window->Timer6->setInterval(1);
    window->Timer6->start();
    QTimer stop;
    stop.setSingleShot(true);
    QEventLoop loop;
    QObject::connect(&stop, &QTimer::timeout, &loop, &QEventLoop::quit);
    stop.start(200);
    loop.exec();
    window->Timer6->stop();
    ASSERT_FALSE(closer.seen.empty());
    // How many ticks fit into 200 ms varies, so only the first tip seen is compared.
    EXPECT_EQ(closer.seen.front(), (ModalSeen{kTip, tip(1)}));
}

TEST_F(OptionsWindow, ATickWhileATipIsUpStacksNothing)
{
    answer = qs::mrYes;
    {
        ModalCloser closer;
        options().Usedidyouknowfeature1->trigger();
    }
    // The callback runs while the first tip is still open, which puts the second tick inside the
    // dialog's own event loop.
    ModalCloser closer([this] { window->Timer6Timer(); });
    window->Timer6Timer();
    EXPECT_EQ(closer.seen, (std::vector<ModalSeen>{{kTip, tip(1)}}));
    // The blocked tick must not advance the list either: the dialog stays on tip 1 instead of
    // moving to 2 unseen.
    EXPECT_EQ(options().LMDTipDlg1->currentTip(), 1);
}

TEST_F(OptionsWindow, ATickWhileAnotherModalBoxIsUpWaitsForTheNextTick)
{
    answer = qs::mrYes;
    {
        ModalCloser closer;
        options().Usedidyouknowfeature1->trigger();
    }
    QDialog other(window.get());
    other.setObjectName(QStringLiteral("OtherBox"));
    ModalCloser closer([this] { window->Timer6Timer(); });
    other.exec();
    // The tip part is empty because ModalCloser fills it for a TTipDialog only.
    EXPECT_EQ(closer.seen, (std::vector<ModalSeen>{{QStringLiteral("OtherBox"), {}}}));
    window->Timer6Timer();
    // The tick during OtherBox used up no tip, so this one shows tip 1, the successor of the tip 0
    // closed above.
    EXPECT_EQ(closer.seen.back(), (ModalSeen{kTip, tip(1)}));
}

TEST_F(OptionsWindow, NextTipWrapsAroundTheList)
{
    quillst::TTipDialog *dialog = options().LMDTipDlg1;
    const int count = int(quillst::tipsOfTheDay().size());
    // As many steps as there are tips lead back to the start: with 16 tips the index goes 0, 1, up
    // to 15, then 0.
    for (int i = 0; i < count; ++i)
        dialog->nextTip();
    EXPECT_EQ(dialog->currentTip(), 0);
    dialog->nextTip();
    EXPECT_EQ(dialog->currentTipText(), tip(1));
    EXPECT_EQ(dialog->findChild<QLabel *>(QStringLiteral("TipText"))->text(), tip(1));
}

}  // namespace
