/*
 * Stateless pixel arithmetic for the gauge: gaugeSizeFor turns boxes into a size, and fitGauge
 * turns a size back into whole boxes.
 */
#include "components/win95_gauge_geometry.h"

#include <algorithm>
#include <cmath>

namespace qs {

bool isValidBoxSize(int value)
{
    return value >= kMinBoxSize && value <= kMaxBoxSize;
}

GaugeSize gaugeSizeFor(int boxes, int boxWidth, int boxHeight)
{
    return {boxes * boxWidth + 4, boxHeight + 3};
}

GaugeFit fitGauge(int width, int height, int boxWidth)
{
    GaugeFit fit;
    fit.boxes = std::max(1, (width - 4) / std::max(1, boxWidth));
    fit.height = std::clamp(height, 7, 259);
    fit.width = fit.boxes * boxWidth + 4;
    fit.boxHeight = fit.height - 3;
    return fit;
}

int gaugePercent(long long minValue, long long maxValue, long long progress)
{
    if (maxValue == minValue)
        return 0;
    // Progress 2 on a range of 0 to 3 gives 66.67, cut to 66; litBoxes then lights 66 * 15 / 100 =
    // 9 of 15 boxes.
    const double share = 100.0 * double(progress - minValue) / double(maxValue - minValue);
    return int(std::trunc(share));
}

int litBoxes(int percent, int boxes)
{
    // Integer division truncates like the original's pct * boxes * 0.01, without its rounding noise.
    const long long lit = (long long)percent * boxes / 100;
    return int(std::clamp<long long>(lit, 0, boxes));
}

BoxRect boxRect(int index, int boxWidth, int boxHeight)
{
    // The last pixel of each step stays empty as the gap: at width 12, box 0 covers x 1 to 11 and
    // box 1 starts at 13.
    return {1 + index * boxWidth, 1, boxWidth - 1, boxHeight - 1};
}

}  // namespace qs
