// Balloon size, placement, flips, shape and the cancel rule, checked without a display.
#include "components/balloon_geometry.h"

#include <gtest/gtest.h>

namespace {

using qs::BalloonPoint;
using qs::BalloonRect;

// A positive setting is capped at the screen width when stored, while a negative one is kept and
// resolved later as a fraction of the screen: -4 of 640 gives 160, and -3 of 1024 gives 341,
// rounded down. Both 0 and -1 stand for the whole width.
TEST(BalloonWidth, MaxWidthSettingAndEffectiveWidth)
{
    struct Case {
        int value, screen, stored, effective;
    } cases[] = {
        {-4, 640, -4, 160}, {2000, 640, 640, 640}, {640, 640, 640, 640}, {300, 640, 300, 300},
        {-3, 1024, -3, 341}, {0, 800, 0, 800}, {-1, 800, -1, 800},
    };
    for (const Case &c : cases) {
        const int stored = qs::storedMaxWidth(c.value, c.screen);
        EXPECT_EQ(stored, c.stored) << c.value;
        EXPECT_EQ(qs::effectiveMaxWidth(stored, c.screen), c.effective) << c.value;
    }
}

// Around the text come 35 pixels of width and 40 of height, plus the shadow depth on both: 100 by
// 26 with depth 8 gives 143 by 74. The short word would come to 10 + 35 + 8 = 53 and is raised to
// the least width of 61.
TEST(BalloonSize, MarginsTailAndShadowAroundTheText)
{
    struct Case {
        int textWidth, textHeight, depth, width, height;
    } cases[] = {
        {10, 13, 8, 61, 61},    // a short word: at least 61 wide, text height + 48
        {100, 26, 8, 143, 74},  {100, 13, 0, 135, 53}, {100, 13, 16, 151, 69},
    };
    for (const Case &c : cases) {
        const qs::BalloonSize s = qs::balloonSize(c.textWidth, c.textHeight, c.depth);
        EXPECT_EQ(s.width, c.width) << c.textWidth;
        EXPECT_EQ(s.height, c.height) << c.textWidth;
    }
    // The wrap width takes the farther side of the cursor, within the maximum.
    EXPECT_EQ(qs::balloonWrapWidth(160, 8, 100, 640), 117);
    // With the cursor at 100 of 640 the right side offers 540 pixels, and at 600 the left side
    // offers 600. The 43 taken off are the 35 of margins and tail and the 8 of shadow.
    EXPECT_EQ(qs::balloonWrapWidth(1000, 8, 100, 640), 540 - 43);
    EXPECT_EQ(qs::balloonWrapWidth(1000, 8, 600, 640), 600 - 43);
}

// The two axes flip independently. At x 600 a width of 100 passes 640, so right becomes left; at y
// 450 a height of 60 passes 480, so below becomes above; the corner case does both. Only below
// right stands one pixel off the cursor, and a balloon flipped into that position gets the same
// offset, as the top edge case shows with 201, 21.
TEST(BalloonPlacement, BesideTheCursorAndFlippedAtScreenEdges)
{
    const qs::BalloonSize size{100, 60};
    struct Case {
        const char *name;
        qs::TBalloonPosition setting;
        BalloonPoint cursor;
        qs::TBalloonPosition shown;
        BalloonRect rect;
    } cases[] = {
        {"below right", qs::bpBelowRight, {200, 200}, qs::bpBelowRight, {201, 201, 301, 261}},
        {"below left", qs::bpBelowLeft, {200, 200}, qs::bpBelowLeft, {100, 200, 200, 260}},
        {"above right", qs::bpAboveRight, {200, 200}, qs::bpAboveRight, {200, 140, 300, 200}},
        {"above left", qs::bpAboveLeft, {200, 200}, qs::bpAboveLeft, {100, 140, 200, 200}},
        {"right edge", qs::bpBelowRight, {600, 200}, qs::bpBelowLeft, {500, 200, 600, 260}},
        {"bottom edge", qs::bpBelowRight, {200, 450}, qs::bpAboveRight, {200, 390, 300, 450}},
        {"bottom right corner", qs::bpBelowRight, {600, 450}, qs::bpAboveLeft, {500, 390, 600, 450}},
        {"top edge", qs::bpAboveRight, {200, 20}, qs::bpBelowRight, {201, 21, 301, 81}},
        {"top left corner", qs::bpAboveLeft, {50, 20}, qs::bpBelowRight, {51, 21, 151, 81}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const qs::BalloonPlacement p = qs::placeBalloon(c.setting, c.cursor, size, 640, 480);
        EXPECT_EQ(p.position, c.shown);
        EXPECT_EQ(p.rect, c.rect);
    }
}

// A window of 200 by 100 with a shadow of 8 leaves 192 by 92 for the balloon itself. The tail
// takes 15 pixels at the side and 19 above or below, so the body is 177 by 73 in each case, and
// the tip sits in the corner nearest the cursor.
TEST(BalloonShape, BodyTailAndGapForEachSide)
{
    struct Case {
        qs::TBalloonPosition position;
        BalloonRect body;
        BalloonPoint tip, base1, base2;
        BalloonRect gap;
    } cases[] = {
        {qs::bpAboveLeft, {0, 0, 177, 73}, {192, 92}, {171, 72}, {151, 72}, {153, 72, 170, 74}},
        {qs::bpAboveRight, {15, 0, 192, 73}, {0, 92}, {21, 72}, {41, 72}, {22, 72, 40, 74}},
        {qs::bpBelowLeft, {0, 19, 177, 92}, {192, 0}, {171, 19}, {151, 19}, {153, 19, 170, 21}},
        {qs::bpBelowRight, {15, 19, 192, 92}, {0, 0}, {21, 19}, {41, 19}, {22, 19, 40, 21}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.position);
        const qs::BalloonShapeGeometry g = qs::balloonGeometry(c.position, 200, 100, 8);
        EXPECT_EQ(g.body, c.body);
        EXPECT_EQ(g.tip, c.tip);
        EXPECT_EQ(g.base1, c.base1);
        EXPECT_EQ(g.base2, c.base2);
        EXPECT_EQ(g.gap, c.gap);
        EXPECT_EQ(g.text, (BalloonRect{c.body.left + 10, c.body.top + 10, c.body.right - 10, c.body.bottom - 10}));
        // The shadow is the same shape moved by its depth. For above left the tip at 192, 92 moves
        // to 200, 100, the window's far corner, which is why the depth was taken off the size
        // beforehand.
        const qs::BalloonShapeGeometry shadow = g.offset(8);
        EXPECT_EQ(shadow.body, c.body.moved(8, 8));
        EXPECT_EQ(shadow.tip, (BalloonPoint{c.tip.x + 8, c.tip.y + 8}));
        EXPECT_EQ(shadow.gap, c.gap.moved(8, 8));
    }
    // Without a shadow the body reaches the window's edges but for the tail's 15 and 19 pixels.
    EXPECT_EQ(qs::balloonGeometry(qs::bpBelowRight, 200, 100, 0).body, (BalloonRect{15, 19, 200, 100}));
    EXPECT_EQ(qs::balloonGeometry(qs::bpAboveLeft, 200, 100, 0).body, (BalloonRect{0, 0, 185, 81}));
}

TEST(BalloonCancel, SecondMoveOrAnyClickCancels)
{
    qs::BalloonCancelRule rule;
    rule.shown();
    // The first move after showing is let pass and the second one cancels. Calling shown again
    // restores that allowance.
    EXPECT_FALSE(rule.mouseMove());
    EXPECT_TRUE(rule.mouseMove());
    rule.shown();
    EXPECT_TRUE(rule.click());
    // The click has already cancelled the balloon, and the move that follows does not report a
    // second cancel.
    EXPECT_FALSE(rule.mouseMove());
    // Dots fall where x and y add up to an even number, as in a chessboard: 3 + 5 is 8 and gives a
    // dot, 1 + 0 does not.
    EXPECT_TRUE(qs::shadowDot(0, 0));
    EXPECT_FALSE(qs::shadowDot(1, 0));
    EXPECT_TRUE(qs::shadowDot(3, 5));
}

}  // namespace
