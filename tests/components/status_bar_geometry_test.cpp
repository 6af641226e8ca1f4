// The box gauge's arithmetic, without a display.
#include "components/win95_gauge_geometry.h"

#include <gtest/gtest.h>

namespace {

// The percentage is truncated first and the box count is then taken from it: 1 of 0..3 gives 33,
// and 33 percent of 10 boxes is 3.3, so 3. A value below the minimum gives a negative percentage,
// (0 - 50) * 100 / 50 = -100, and lights no box.
TEST(GaugeGeometry, LitBoxesFollowThePercentageTruncated)
{
    // The bounds are long long because the widest range spans 4294967295, more than a 32-bit int
    // holds, even before it is multiplied by 100.
    struct Case { long long min, max, progress; int boxes; int percent; int lit; };
    const Case cases[] = {
        {0, 100, 50, 15, 50, 7},      // 7.5 truncated
        {0, 100, 100, 15, 100, 15},
        {0, 100, 0, 15, 0, 0},
        {5, 5, 5, 15, 0, 0},          // empty range lights nothing
        {1, 100, 100, 8, 100, 8},
        {0, 3, 1, 10, 33, 3},
        {0, 100, 150, 15, 150, 15},   // range changed after the value: never more than all boxes
        {50, 100, 0, 15, -100, 0},
        {-2147483647LL - 1, 2147483647LL, 2147483647LL, 20, 100, 20},  // no overflow on the widest range
    };
    for (const Case &c : cases) {
        const int pct = qs::gaugePercent(c.min, c.max, c.progress);
        EXPECT_EQ(pct, c.percent) << c.min << ".." << c.max << " at " << c.progress;
        EXPECT_EQ(qs::litBoxes(pct, c.boxes), c.lit) << c.min << ".." << c.max << " at " << c.progress;
    }
}

// Width loses 4 pixels for frame and margins and is cut to whole boxes: (90 - 4) / 12 = 7 boxes,
// so 7 * 12 + 4 = 88. Height loses 3, and the box height is held within 4 to 256: 5 gives 2,
// raised to 4 and a fitted height of 7, while 300 gives 297, lowered to 256 and 259.
TEST(GaugeGeometry, PaintedSizeFollowsTheGivenSize)
{
    struct Case { int width, height, boxWidth; int boxes, fittedWidth, fittedHeight, boxHeight; };
    const Case cases[] = {
        {100, 30, 12, 8, 100, 30, 27},
        {90, 30, 12, 7, 88, 30, 27},
        {100, 5, 12, 8, 100, 7, 4},
        {100, 300, 12, 8, 100, 259, 256},
        {100, 260, 12, 8, 100, 259, 256},
        {10, 19, 12, 1, 16, 19, 16},     // too narrow for one box: still one
        {1000, 19, 256, 3, 772, 19, 16},
    };
    for (const Case &c : cases) {
        const qs::GaugeFit fit = qs::fitGauge(c.width, c.height, c.boxWidth);
        EXPECT_EQ(fit.boxes, c.boxes) << c.width << "x" << c.height;
        EXPECT_EQ(fit.width, c.fittedWidth) << c.width << "x" << c.height;
        EXPECT_EQ(fit.height, c.fittedHeight) << c.width << "x" << c.height;
        EXPECT_EQ(fit.boxHeight, c.boxHeight) << c.width << "x" << c.height;
    }
}

// Rectangles are relative to the inside of the frame. Box 14 starts at 1 + 14 * 12 = 169 and is 11
// wide, so it ends at 180 of the 182 inside columns.
TEST(GaugeGeometry, BoxesFillTheInsideWithOneGapBetween)
{
    const qs::GaugeSize size = qs::gaugeSizeFor(15, 12, 18);
    EXPECT_EQ(size.width, 15 * 12 + 4);
    EXPECT_EQ(size.height, 21);
    const qs::BoxRect first = qs::boxRect(0, 12, 18);
    const qs::BoxRect second = qs::boxRect(1, 12, 18);
    const qs::BoxRect last = qs::boxRect(14, 12, 18);
    EXPECT_EQ(first.x, 1);
    EXPECT_EQ(first.y, 1);
    EXPECT_EQ(first.width, 11);
    EXPECT_EQ(first.height, 17);
    EXPECT_EQ(second.x - (first.x + first.width), 1);
    // The inside is two pixels narrower than the gauge; the last box leaves gap and margin.
    EXPECT_EQ((size.width - 2) - (last.x + last.width), 2);
    EXPECT_EQ((size.height - 2) - (first.y + first.height), 1);
}

// Both limits are themselves valid, so the cases sit directly on either side of them.
TEST(GaugeGeometry, BoxSizesOutsideFourTo256AreRefused)
{
    struct Case { int value; bool valid; };
    for (const Case c : {Case{3, false}, Case{4, true}, Case{256, true}, Case{257, false}, Case{0, false}, Case{-5, false}})
        EXPECT_EQ(qs::isValidBoxSize(c.value), c.valid) << c.value;
}

}  // namespace
