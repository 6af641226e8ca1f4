// The meters' progress rules, text rule and geometry, checked without a display.
#include "components/meter_logic.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

namespace {

using qs::MeterProgress;
using qs::MeterRect;

enum class Op { Completed, Total, Percent };

// One setter call and the state expected right after it. The steps of a case run on the same
// meter, so each one starts from the values the previous step left.
struct Step {
    Op op;
    std::int32_t value;
    // The setter's expected return value: true when the percentage differs from the one before the
    // call, even if completed or total changed as well.
    bool redraw;
    std::int32_t completed;
    std::int32_t total;
    int percent;
};

struct ProgressCase {
    const char *name;
    std::vector<Step> steps;
};

// The rows pin these rules: total is at least 1, completed lies between 0 and total, and the
// percentage is completed * 100 / total rounded down. With a total of 32767, 327 gives 0.998 and
// stays at 0, while 328 gives 1.001 and becomes 1, the first step there that asks for a redraw.
TEST(MeterProgress, SettersKeepTheInvariantsAndRedrawOnlyOnAChangedPercent)
{
    const std::vector<ProgressCase> cases = {
        {"defaults are 50 of 100", {{Op::Completed, 50, false, 50, 100, 50}}},
        {"completed above total is clamped", {{Op::Completed, 150, true, 100, 100, 100}}},
        {"total 0 stores 1 and clamps completed", {{Op::Total, 0, true, 1, 1, 100}}},
        {"percent above 100 sets completed to total", {{Op::Percent, 250, true, 100, 100, 100}}},
        {"percent sets completed from total",
         {{Op::Total, 200, true, 50, 200, 25}, {Op::Percent, 30, true, 60, 200, 30}}},
        {"a step inside one percent is not redrawn",
         {{Op::Total, 32767, true, 50, 32767, 0},
          {Op::Completed, 1, false, 1, 32767, 0},
          {Op::Completed, 327, false, 327, 32767, 0},
          {Op::Completed, 328, true, 328, 32767, 1}}},
        {"an unchanged total does nothing", {{Op::Total, 100, false, 50, 100, 50}}},
        {"a larger total lowers the percentage", {{Op::Total, 1000, true, 50, 1000, 5}}},
        {"a smaller total clamps completed", {{Op::Total, 40, true, 40, 40, 100}}},
        // Values a 32-bit product would overflow.
        {"large totals keep an exact percentage",
         {{Op::Total, INT_MAX, true, 50, INT_MAX, 0},
          {Op::Completed, INT_MAX / 2, true, INT_MAX / 2, INT_MAX, 49},
          {Op::Completed, INT_MAX, true, INT_MAX, INT_MAX, 100}}},
        {"percent of a large total",
         {{Op::Total, 2000000000, true, 50, 2000000000, 0},
          {Op::Percent, 75, true, 1500000000, 2000000000, 75}}},
        // Negative input stays within the meter's range.
        {"negative completed counts as none", {{Op::Completed, -30, true, 0, 100, 0}}},
        {"negative total counts as one", {{Op::Total, -5, true, 1, 1, 100}}},
        {"negative percent counts as none", {{Op::Percent, -10, true, 0, 100, 0}}},
    };
    for (const ProgressCase &c : cases) {
        SCOPED_TRACE(c.name);
        // A new meter for each case, so each row starts from 50 of 100.
        MeterProgress m;
        for (const Step &s : c.steps) {
            // Holds the setter's answer, so the three setters share the checks below.
            bool redraw = false;
            switch (s.op) {
            case Op::Completed: redraw = m.setCompleted(s.value); break;
            case Op::Total: redraw = m.setTotal(s.value); break;
            case Op::Percent: redraw = m.setPercent(s.value); break;
            }
            EXPECT_EQ(redraw, s.redraw) << "value " << s.value;
            EXPECT_EQ(m.completed(), s.completed);
            EXPECT_EQ(m.total(), s.total);
            EXPECT_EQ(m.percent(), s.percent);
        }
    }
}

// An empty caption lets the percentage through if it is switched on. A single blank already counts
// as a caption, which gives a way to show no text without switching the percentage off.
TEST(MeterText, CaptionWinsThenPercent)
{
    struct Case {
        std::string caption;
        bool showPercent;
        int percent;
        std::string expected;
    } cases[] = {
        {"", true, 50, "50%"}, {"", true, 0, "0%"},   {"", false, 50, ""},
        {" ", true, 50, " "},  {"Copying", true, 50, "Copying"}, {"", true, 100, "100%"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qs::meterText(c.caption, c.showPercent, c.percent), c.expected) << "'" << c.caption << "'";
}

// The inner area loses the bevel depth, plus one pixel for a border, on each side. In the second
// row that is 1 + 3 = 4, so 180 becomes 4 to 176; a quarter of the 172 pixels is 43, and the fill
// ends at 47.
TEST(BarLayout, FillFollowsDirectionInsideBorderAndBevel)
{
    using qs::FillDirection;
    struct Case {
        const char *name;
        int width, height;
        bool border;
        int depth;
        FillDirection dir;
        std::int32_t completed, total;
        // Rectangles are left, top, right, bottom, with right and bottom just outside the area.
        // The filled and remaining parts therefore share an edge value, and a full bar leaves a
        // remaining part of zero width (49 to 49).
        MeterRect inner, filled, remaining;
    } cases[] = {
        {"new bar: half of 178", 180, 25, false, 1, FillDirection::LeftToRight, 50, 100,
         {1, 1, 179, 24}, {1, 1, 90, 24}, {90, 1, 179, 24}},
        {"border and deeper bevel", 180, 25, true, 3, FillDirection::LeftToRight, 1, 4,
         {4, 4, 176, 21}, {4, 4, 47, 21}, {47, 4, 176, 21}},
        {"right to left", 100, 20, false, 0, FillDirection::RightToLeft, 25, 100,
         {0, 0, 100, 20}, {75, 0, 100, 20}, {0, 0, 75, 20}},
        {"top to bottom", 20, 102, false, 1, FillDirection::TopToBottom, 1, 2,
         {1, 1, 19, 101}, {1, 1, 19, 51}, {1, 51, 19, 101}},
        {"bottom to top", 20, 102, false, 1, FillDirection::BottomToTop, 3, 4,
         {1, 1, 19, 101}, {1, 26, 19, 101}, {1, 1, 19, 26}},
        {"full bar leaves nothing", 50, 10, false, 1, FillDirection::LeftToRight, 100, 100,
         {1, 1, 49, 9}, {1, 1, 49, 9}, {49, 1, 49, 9}},
        // A length times Completed beyond 32 bits.
        {"large counts do not overflow", 1000, 20, false, 0, FillDirection::LeftToRight, 2000000000,
         2100000000, {0, 0, 1000, 20}, {0, 0, 952, 20}, {952, 0, 1000, 20}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const qs::BarLayout bar = qs::layoutBar(c.width, c.height, c.border, c.depth, qs::BevelKind::Inset,
                                                c.dir, c.completed, c.total);
        EXPECT_EQ(bar.inner, c.inner);
        EXPECT_EQ(bar.filled, c.filled);
        EXPECT_EQ(bar.remaining, c.remaining);
        // Each pixel of bevel depth adds four runs, one per side; a depth of 0 gives none.
        EXPECT_EQ(bar.bevel.size(), std::size_t(4 * c.depth));
    }
}

// The four runs together cover the rim of the 10 x 6 bar once: 9 + 5 + 9 + 5 = 28 pixels. Each
// corner belongs to just one run, so no pixel is given two tones.
TEST(BarLayout, InsetBevelIsLightBottomRightAndDarkTopLeft)
{
    using qs::BevelTone;
    const qs::BarLayout inset = qs::layoutBar(10, 6, false, 1, qs::BevelKind::Inset,
                                              qs::FillDirection::LeftToRight, 0, 1);
    const std::vector<qs::BevelRun> expected = {
        {{0, 5, 9, 6}, BevelTone::Highlight},   // bottom row, without the corner
        {{9, 1, 10, 6}, BevelTone::Highlight},  // right column up to below the top
        {{1, 0, 10, 1}, BevelTone::Shadow},     // top row back to the left
        {{0, 0, 1, 5}, BevelTone::Shadow},      // left column down
    };
    // Compares the order of the runs too, which the two index checks on the raised bevel below
    // depend on.
    EXPECT_EQ(inset.bevel, expected);
    const qs::BarLayout raised = qs::layoutBar(10, 6, false, 1, qs::BevelKind::Raised,
                                               qs::FillDirection::LeftToRight, 0, 1);
    // Raised swaps the tones: the bottom run (0) is now dark and the top run (2) light.
    EXPECT_EQ(raised.bevel[0].tone, BevelTone::Shadow);
    EXPECT_EQ(raised.bevel[2].tone, BevelTone::Highlight);
    // Without a bevel kind there are no runs, even with a depth of 4.
    EXPECT_TRUE(qs::layoutBar(10, 6, false, 4, qs::BevelKind::None, qs::FillDirection::LeftToRight, 0, 1)
                    .bevel.empty());
}

// Partly covered tiles count as whole ones, so a width of 101 needs 11 tiles of 10. An empty area
// still gets one tile in each direction.
TEST(TileCount, CoversTheAreaWithAtLeastOneTile)
{
    struct Case {
        int aw, ah, pw, ph, cols, rows;
    } cases[] = {
        {100, 20, 10, 10, 10, 2}, {101, 20, 10, 10, 11, 2}, {5, 5, 10, 10, 1, 1}, {0, 0, 10, 10, 1, 1},
    };
    for (const Case &c : cases) {
        const qs::TileCount t = qs::tileCount(c.aw, c.ah, c.pw, c.ph);
        EXPECT_EQ(t.columns, c.cols) << c.aw << "/" << c.pw;
        EXPECT_EQ(t.rows, c.rows) << c.ah << "/" << c.ph;
    }
}

TEST(PieLayout, CircleBoxAndEndPoints)
{
    // The odd height 57 is cut to 56, and the circle takes 56 as its width too. Its left edge, 21,
    // is half of 100 - 57 rounded down.
    const qs::PieSlice odd = qs::layoutPie(100, 57, qs::PieShape::Circle, true, 50);
    EXPECT_EQ(odd.box, (MeterRect{21, 0, 77, 56}));
    // The ellipse keeps the full width and loses just the odd row.
    const qs::PieSlice ellipse = qs::layoutPie(100, 57, qs::PieShape::Ellipse, true, 50);
    EXPECT_EQ(ellipse.box, (MeterRect{0, 0, 100, 56}));

    struct Case {
        int percent;
        bool clockwise;
        // At 25 % clockwise the rim point of a 60 x 60 pie is (60, 30), which gives (59, 29). At
        // 75 % it is (0, 30), so x becomes -1.
        qs::PiePoint end;   // one pixel up and left of the point on the rim
        double endAngle;    // where the slice ends on the screen, degrees from 3 o'clock
    } cases[] = {
        {25, true, {59, 29}, 0},    {50, true, {29, 59}, 270},  {75, true, {-1, 29}, 180},
        {25, false, {-1, 29}, 180}, {50, false, {29, 59}, 270}, {75, false, {59, 29}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.percent << (c.clockwise ? " clockwise" : " counter"));
        const qs::PieSlice s = qs::layoutPie(60, 60, qs::PieShape::Circle, c.clockwise, c.percent);
        EXPECT_EQ(s.box, (MeterRect{0, 0, 60, 60}));
        EXPECT_EQ(s.end, c.end);
        EXPECT_EQ(s.top, (qs::PiePoint{29, -1}));
        // The slice covers the share of the turn from 12 o'clock, give or take the pixel
        // offset of the radials.
        EXPECT_NEAR(s.spanDegrees, c.percent * 3.6, 6.0);
        // Angles grow counter-clockwise from 3 o'clock. A clockwise slice thus has its end at
        // startDegrees and runs back up to 12 o'clock, while a counter-clockwise one starts at 12
        // and ends after the span. The fmod turns 90 + 270 = 360 into 0.
        const double end = c.clockwise ? s.startDegrees : std::fmod(s.startDegrees + s.spanDegrees, 360.0);
        // Folds the difference into -180 to 180, so that 359 against 0 counts as -1 and not as
        // 359.
        const double diff = std::fmod(end - c.endAngle + 540.0, 360.0) - 180.0;
        EXPECT_NEAR(diff, 0.0, 6.0);
    }
    // At 100 and 0 percent both radials point to 12 o'clock and cannot tell a full pie from an
    // empty one, so flags carry the answer.
    EXPECT_TRUE(qs::layoutPie(60, 60, qs::PieShape::Circle, true, 100).whole);
    EXPECT_TRUE(qs::layoutPie(60, 60, qs::PieShape::Circle, true, 0).none);
}

// The arc's parametric ends lie on the two radials of the slice, on circles and stretched pies.
TEST(PieLayout, ArcEndsLieOnTheRadials)
{
    struct Case { int width, height; qs::PieShape shape; };
    // Wide and tall ellipses stretch the angles in opposite ways; on the circles the parameter and
    // the screen angle are the same.
    const Case shapes[] = {{100, 60, qs::PieShape::Ellipse}, {60, 100, qs::PieShape::Ellipse},
                           {60, 60, qs::PieShape::Circle}, {100, 57, qs::PieShape::Circle}};
    for (const Case &c : shapes) {
        for (const bool clockwise : {true, false}) {
            // 0 and 100 are left out, as the test above expects them to be reported by flags.
            for (const int percent : {1, 10, 33, 60, 90, 99}) {
                SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << percent << "% "
                                                << (clockwise ? "clockwise" : "counter"));
                const qs::PieSlice s = qs::layoutPie(c.width, c.height, c.shape, clockwise, percent);
                const double rx = s.box.width() / 2.0, ry = s.box.height() / 2.0;
                // The arc's point at parameter t, as a direction on the screen (y up).
                auto screenAngle = [&](double t) {
                    const double r = t * M_PI / 180.0;
                    // Scaling by the radii turns the ellipse parameter into the angle seen on the
                    // screen. With radii 50 and 30, t = 45 is seen at atan2(30, 50), about 31
                    // degrees.
                    double a = std::atan2(ry * std::sin(r), rx * std::cos(r)) * 180.0 / M_PI;
                    return a < 0 ? a + 360.0 : a;
                };
                // The distance between two angles the short way round: 359 and 1 are 2 apart.
                auto near = [](double a, double b) { return std::fabs(std::fmod(a - b + 540.0, 360.0) - 180.0); };
                EXPECT_LT(near(screenAngle(s.arcStartDegrees), s.startDegrees), 1e-6);
                const double arcEnd = s.arcStartDegrees + s.arcSpanDegrees;
                EXPECT_LT(near(screenAngle(arcEnd), s.startDegrees + s.spanDegrees), 1e-6);
                // The angle checks above ignore whole turns and would accept -90 in place of 270.
                // These bounds make the arc run counter-clockwise and at most once round.
                EXPECT_GT(s.arcSpanDegrees, 0);
                EXPECT_LE(s.arcSpanDegrees, 360);
            }
        }
    }
}

}  // namespace
