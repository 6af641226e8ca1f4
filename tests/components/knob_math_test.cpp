// Range rules, angle rule and geometry of the rotary knob, without a display.
#include "components/rotary_knob_math.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using qs::RangeValues;

// The rule edits the values in place. Min must end below Max, otherwise it becomes Max - 1: Min 20
// with Max 10 gives 9, and Position 5 is then clamped up to 9. With Max at -32768 there is no room
// below, so Max moves up to -32767 instead.
TEST(KnobMath, RangeRuleRestoresTheInvariants)
{
    // The values as a setter leaves them just before the rule runs.
    struct Case {
        const char *what;
        RangeValues stored;
        // Position before the setter ran. The rule returns true only if the final Position differs
        // from it, so storing 15 when it already was at Max 10 clamps back to 10 and reports no
        // change.
        int oldPosition;
        RangeValues expected;
        bool changed;
    } cases[] = {
        {"Max := Min", {0, 0, 5}, 5, {-1, 0, 0}, true},
        {"Min := 20 above Max 10", {20, 10, 5}, 5, {9, 10, 9}, true},
        {"Min := 20 with Position at Max", {20, 10, 10}, 10, {9, 10, 10}, false},
        {"Position := 15", {0, 10, 15}, 5, {0, 10, 10}, true},
        {"Position := 15 from Max", {0, 10, 15}, 10, {0, 10, 10}, false},
        {"Position := -3", {0, 10, -3}, 5, {0, 10, 0}, true},
        {"Max := 3 below Position", {0, 3, 5}, 5, {0, 3, 3}, true},
        {"Max := lowest 16-bit value", {0, -32768, 5}, 5, {-32768, -32767, -32767}, true},
        {"nothing out of range", {-5, 5, 2}, 1, {-5, 5, 2}, true},
    };
    for (const Case &c : cases) {
        RangeValues v = c.stored;
        EXPECT_EQ(qs::applyRangeRule(v, c.oldPosition), c.changed) << c.what;
        EXPECT_EQ(v.Min, c.expected.Min) << c.what;
        EXPECT_EQ(v.Max, c.expected.Max) << c.what;
        EXPECT_EQ(v.Position, c.expected.Position) << c.what;
    }
}

TEST(KnobMath, ValuesAreClampedTo16Bits)
{
    EXPECT_EQ(qs::clampRangeValue(40000), 32767);
    EXPECT_EQ(qs::clampRangeValue(-40000), -32768);
    EXPECT_EQ(qs::clampRangeValue(-12), -12);
}

TEST(KnobMath, Geometry)
{
    // The face sits in the largest centred square: 40 x 30 gives x0 = (40 - 30) / 2 = 5, x1 = 5 +
    // 27 = 32 and cx = 5 + 13 = 18. An odd surplus rounds down, and 2 x 2 collapses to zeros, not
    // negative sizes.
    struct Case {
        int w, h;
        qs::KnobGeometry g;
    } cases[] = {
        {30, 30, {0, 0, 27, 27, 13, 13, 13}},
        {40, 30, {5, 0, 32, 27, 13, 18, 13}},
        {30, 41, {0, 5, 27, 32, 13, 13, 18}},
        {2, 2, {0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        const qs::KnobGeometry g = qs::knobGeometry(c.w, c.h);
        EXPECT_EQ(g.x0, c.g.x0) << c.w << "x" << c.h;
        EXPECT_EQ(g.y0, c.g.y0) << c.w << "x" << c.h;
        EXPECT_EQ(g.x1, c.g.x1) << c.w << "x" << c.h;
        EXPECT_EQ(g.y1, c.g.y1) << c.w << "x" << c.h;
        EXPECT_EQ(g.R, c.g.R) << c.w << "x" << c.h;
        EXPECT_EQ(g.cx, c.g.cx) << c.w << "x" << c.h;
        EXPECT_EQ(g.cy, c.g.cy) << c.w << "x" << c.h;
    }
}

TEST(KnobMath, AngleClockwiseFromSixOClock)
{
    // dy grows downwards, so (0, 10) is 6 o'clock and (-10, 0) is 9 o'clock. Angles round to the
    // nearest degree: (-1, 12) is 4.76 and gives 5. The centre itself has no direction and counts
    // as 0.
    struct Case {
        int dx, dy;
        int angle;
    } cases[] = {
        {0, 10, 0},     {0, 0, 0},       {-10, 0, 90},   {0, -10, 180}, {10, 0, 270},
        {10, 10, 315},  {-10, 10, 45},   {-10, -10, 135}, {10, -10, 225},
        {-1, 12, 5},    {1, 12, 355},    {3, -1, 252},    {-7, 2, 74},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qs::knobAngle(c.dx, c.dy), c.angle) << c.dx << "," << c.dy;
}

TEST(KnobMath, ValueAtAngleHasADeadZoneAroundSixOClock)
{
    // The 35 degrees either side of 6 o'clock give Min or Max, leaving 290 for the range.
    // Fractions are dropped: 90 degrees in 0..100 is 55 * 100 / 290 = 18.97, so 18.
    struct Case {
        int min, max, angle;
        int value;
    } cases[] = {
        {0, 10, 0, 0},     {0, 10, 34, 0},   {0, 10, 35, 0},    {0, 10, 64, 1},  {0, 10, 180, 5},
        {0, 10, 324, 9},   {0, 10, 325, 10}, {0, 10, 359, 10},  {-5, 5, 180, 0}, {-5, 5, 10, -5},
        {0, 100, 90, 18},  {-32768, 32767, 325, 32767},          {-32768, 32767, 0, -32768},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qs::knobValueAtAngle(c.min, c.max, c.angle), c.value)
            << c.min << ".." << c.max << " at " << c.angle;
}

TEST(KnobMath, PressJustEitherSideOfSixOClock)
{
    const qs::KnobGeometry g = qs::knobGeometry(30, 30);
    EXPECT_EQ(qs::knobValueAtPoint(g, 0, 10, 12, 25), 0);   // left of the centre line: Min
    EXPECT_EQ(qs::knobValueAtPoint(g, 0, 10, 14, 25), 10);  // right of it: Max
    EXPECT_EQ(qs::knobValueAtPoint(g, 0, 10, 13, 0), 5);    // 12 o'clock: the middle
}

TEST(KnobMath, HitTestOnTheFaceWithoutOverflow)
{
    // With R = 13 the limit is 169: (22, 22) gives 81 + 81 = 162 and hits, (23, 23) gives 200 and
    // misses. A point exactly R away, such as (13, 0), still counts.
    const qs::KnobGeometry small = qs::knobGeometry(30, 30);
    const qs::KnobGeometry large = qs::knobGeometry(4003, 4003);  // R = 2000
    struct Case {
        const qs::KnobGeometry *g;
        int x, y;
        bool hit;
    } cases[] = {
        {&small, 13, 13, true},  {&small, 13, 0, true},     {&small, 13, 27, false}, {&small, 22, 22, true},
        {&small, 23, 23, false}, {&small, 29, 29, false},
        // Distances whose squares overflow 16 and 32-bit sums.
        {&large, 2000 + 1500, 2000 + 1300, true}, {&large, 2000 + 1500, 2000 + 1330, false},
        {&large, 0, 2000, true}, {&large, -30000, -30000, false},
        {&small, 2147483647, 2147483647, false}, {&small, -2147483647 - 1, -2147483647 - 1, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qs::knobHitTest(*c.g, c.x, c.y), c.hit) << c.x << "," << c.y;
}

TEST(KnobMath, IndicatorDot)
{
    // The dot reverses the press rule: 25 in 0..100 lies at 35 + 72.5 = 107.5 degrees, so x = 13 -
    // 9 * sin = 4.4 and y = 13 + 9 * cos = 10.3, rounded to (4, 10).
    const qs::KnobGeometry g = qs::knobGeometry(30, 30);
    struct Case {
        int min, max, position;
        int x, y;
    } cases[] = {
        {0, 10, 5, 13, 4},    // straight above the centre, 9 pixels out
        {0, 10, 0, 8, 20},    // 35 degrees past 6 o'clock: lower left
        {0, 10, 10, 18, 20},  // 35 degrees before it: lower right
        {0, 100, 25, 4, 10},
    };
    for (const Case &c : cases) {
        const qs::KnobDot dot = qs::knobIndicator(g, c.min, c.max, c.position);
        EXPECT_EQ(dot.x, c.x) << c.position;
        EXPECT_EQ(dot.y, c.y) << c.position;
        EXPECT_EQ(dot.r, 2);
    }
    EXPECT_EQ(qs::knobIndicator(qs::knobGeometry(8, 8), 0, 10, 5).r, 1);
}

TEST(KnobMath, ShimmerWandersBetweenPhasesZeroAndEight)
{
    // The caller keeps both values between calls: step changes sign at 0 and 8, so neither end is
    // repeated. Twelve calls cover both turns.
    int phase = 0, step = 2;
    std::vector<int> phases;
    for (int i = 0; i < 12; ++i) {
        qs::advanceShimmer(phase, step);
        phases.push_back(phase);
    }
    EXPECT_EQ(phases, (std::vector<int>{2, 4, 6, 8, 6, 4, 2, 0, 2, 4, 6, 8}));
}

TEST(KnobMath, GlintWedges)
{
    const qs::KnobGeometry g = qs::knobGeometry(30, 30);
    // The offsets are R times cosine and sine, rounded: 13 * cos 45 = 9.2 gives 9 both ways, while
    // 37 degrees gives 10.4 and 7.8, so 10 and 8.
    const qs::KnobGlint at45 = qs::knobGlint(g, 0);
    EXPECT_EQ(at45.ox, 9);
    EXPECT_EQ(at45.oy, 9);
    const qs::KnobGlint at37 = qs::knobGlint(g, 8);
    EXPECT_EQ(at37.ox, 10);
    EXPECT_EQ(at37.oy, 8);

    qs::KnobWedge w[4];
    qs::knobWedges(g, 0, w);
    // Wedges of one kind lie opposite each other, 180 degrees apart, with 45 degrees of plain face
    // between neighbours.
    struct Case {
        double start, span;
        bool highlight;
    } expected[] = {{45, 45, false}, {225, 45, false}, {135, 45, true}, {315, 45, true}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(w[i].startDeg, expected[i].start, 1e-9) << i;
        EXPECT_NEAR(w[i].spanDeg, expected[i].span, 1e-9) << i;
        EXPECT_EQ(w[i].highlight, expected[i].highlight) << i;
    }
}

}  // namespace
