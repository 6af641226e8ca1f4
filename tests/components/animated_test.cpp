// TAnimated: the frame rules, the timer's life, painting with and without a transparent
// colour, and the frame strips drawn in code.
#include "components/animated.h"
#include "components/animated_art.h"
#include "components/animated_frames.h"

#include <QPainter>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(AnimatedFrames, FrameValuesAreTakenModuloTheCount)
{
    struct Case {
        int value, count, expected;
    };
    // The C++ remainder of a negative value is not positive, so -5 of 8 has to be lifted by 8 to
    // give 7. A count of zero cannot be divided by and is expected to give frame 0.
    const Case cases[] = {{-5, 8, 7}, {-1, 8, 7}, {11, 8, 3}, {8, 8, 0}, {7, 8, 7}, {0, 1, 0}, {5, 1, 0}, {3, 0, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(qs::normaliseFrame(c.value, c.count), c.expected) << c.value << " of " << c.count;
}

TEST(AnimatedFrames, NonLoopingRunsStopOnTheirLastFrame)
{
    struct Case {
        const char *name;
        int start, count;
        bool reverse;
        std::vector<int> shown;  // frames shown by the ticks up to and including the stop
    };
    // The starting frame is not part of a list, since a frame is recorded after its step. In the
    // last case 7 of 4 normalises to 3, already the last frame, yet the first step wraps to 0 and
    // the run goes on until it reaches 3 again.
    const Case cases[] = {
        {"forwards from 3 of 8", 3, 8, false, {4, 5, 6, 7}},
        {"backwards from 2 of 8", 2, 8, true, {1, 0}},
        {"one frame", 0, 1, false, {0}},
        {"restarted at the end wraps once more", 7, 4, false, {0, 1, 2, 3}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> shown;
        int frame = qs::normaliseFrame(c.start, c.count);
        // The bound of 20 ends the loop even if no step ever reports a stop; the overlong list
        // then fails the comparison.
        for (int i = 0; i < 20; ++i) {
            const qs::FrameStep step = qs::stepFrame(frame, c.count, c.reverse, false);
            frame = step.frame;
            shown.push_back(frame);
            if (step.stop)
                break;
        }
        EXPECT_EQ(shown, c.shown);
    }
    // Looping never stops.
    EXPECT_FALSE(qs::stepFrame(6, 8, false, true).stop);
    EXPECT_EQ(qs::stepFrame(7, 8, false, true).frame, 0);
    EXPECT_EQ(qs::stepFrame(0, 8, true, true).frame, 7);
}

TEST(TAnimated, FrameChangesAreReportedOnce)
{
    qs::TAnimated a;
    a.FrameCount = 8;
    int changes = 0;
    a.OnChangeFrame = [&](QObject *sender) {
        EXPECT_EQ(sender, &a);
        ++changes;
    };
    // Frame 0 is already current, so nothing is reported. The comparison is made on the normalised
    // value: 11 of 8 becomes 3 and counts as a change, and setting 3 afterwards does not.
    a.setFrame(0);
    EXPECT_EQ(changes, 0);
    a.setFrame(11);
    EXPECT_EQ(a.Frame(), 3);
    a.setFrame(3);
    EXPECT_EQ(changes, 1);
    a.setFrame(-5);
    EXPECT_EQ(a.Frame(), 7);
    EXPECT_EQ(changes, 2);
}

// A timer exists while play is on and the interval is above zero, and timer() gives null
// otherwise. The steps below reach that state from both sides.
TEST(TAnimated, TimerRunsOnlyWhilePlayingWithAnInterval)
{
    qs::TAnimated a;
    a.FrameCount = 8;
    EXPECT_EQ(a.timer(), nullptr);
    a.setPlay(true);
    EXPECT_EQ(a.timer(), nullptr);  // no interval yet
    a.setInterval(100);
    ASSERT_NE(a.timer(), nullptr);
    EXPECT_TRUE(a.timer()->isActive());
    EXPECT_EQ(a.timer()->interval(), 100);
    // The timer is fetched again after the change, because the earlier pointer need not still be
    // the current one.
    a.setInterval(20);
    ASSERT_NE(a.timer(), nullptr);
    EXPECT_EQ(a.timer()->interval(), 20);
    // An interval of zero removes the timer but leaves play on, so the next positive interval
    // starts it again without another setPlay.
    a.setInterval(0);
    EXPECT_EQ(a.timer(), nullptr);
    EXPECT_TRUE(a.Play());
    a.setInterval(10);
    EXPECT_NE(a.timer(), nullptr);
    a.setPlay(false);
    EXPECT_EQ(a.timer(), nullptr);
}

TEST(TAnimated, NonLoopingPlayEndsWithPlayOffAndNoTimer)
{
    qs::TAnimated a;
    a.FrameCount = 8;
    a.Loop = false;
    a.setFrame(3);
    a.setInterval(50);
    a.setPlay(true);
    std::vector<int> shown;
    // Tick is called directly, so the test needs no event loop and no waiting for the 50 ms
    // interval. The size limit ends the loop if play never switches off.
    while (a.Play() && shown.size() < 20) {
        a.Tick();
        shown.push_back(a.Frame());
    }
    EXPECT_EQ(shown, (std::vector<int>{4, 5, 6, 7}));
    EXPECT_FALSE(a.Play());
    EXPECT_EQ(a.timer(), nullptr);
}

// A strip of four 10-pixel frames, each one colour.
QImage colouredStrip()
{
    QImage strip(40, 12, QImage::Format_RGB32);
    const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    QPainter p(&strip);
    for (int k = 0; k < 4; ++k)
        p.fillRect(k * 10, 0, 10, 12, colours[k]);
    return strip;
}

QRgb pixelShown(qs::TAnimated &a)
{
    // The mask drops the alpha byte, so results compare as plain red, green, blue values. The
    // point 5, 5 lies inside a frame of 10 by 12.
    return a.grab().toImage().pixel(5, 5) & 0xffffff;
}

TEST(TAnimated, PaintsTheCurrentFrameAndItsTransparentColour)
{
    QWidget parent;
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
    parent.setPalette(pal);
    qs::TAnimated a(&parent);
    // The starting height of 30 differs from the strip's 12, so the height check below shows that
    // the picture sets it.
    a.resize(10, 30);
    a.FrameCount = 4;
    a.setBitMap(colouredStrip());
    EXPECT_EQ(a.height(), 12);
    EXPECT_EQ(a.width(), 10);
    EXPECT_EQ(pixelShown(a), 0xff0000u);
    a.setFrame(2);
    EXPECT_EQ(pixelShown(a), 0x0000ffu);
    a.setTransparentColor(qs::clBlue);  // blue as a colour value: red in the low byte
    EXPECT_EQ(pixelShown(a), 0x123456u);
    // The green frame holds no blue, so the transparent colour that is still set must leave it as
    // it is.
    a.setFrame(1);
    EXPECT_EQ(pixelShown(a), 0x00ff00u);
    a.setFrame(2);
    a.setTransparentColor(qs::clWindow);  // a system colour draws the frame unchanged
    EXPECT_EQ(pixelShown(a), 0x0000ffu);
}

TEST(TAnimated, EmptyPictureGivesAWhiteControlOfHeightThirty)
{
    qs::TAnimated a;
    a.resize(20, 50);
    a.setBitMap(QImage());
    EXPECT_EQ(a.height(), 30);
    EXPECT_EQ(pixelShown(a), 0xffffffu);
}

TEST(AnimatedArt, StripsHoldDistinctFramesOnWhite)
{
    for (const QImage &strip : {qs::pageArrowStrip(), qs::diskStrip()}) {
        ASSERT_EQ(strip.size(), QSize(8 * 32, 32));
        EXPECT_EQ(strip.pixel(0, 0) & 0xffffff, 0xffffffu);
        // Each frame is compared with the one before it, so two equal frames further apart would
        // not be noticed.
        for (int k = 1; k < 8; ++k)
            EXPECT_NE(strip.copy((k - 1) * 32, 0, 32, 32), strip.copy(k * 32, 0, 32, 32)) << k;
    }
}

}  // namespace
