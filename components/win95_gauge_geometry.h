#pragma once
// The box gauge's arithmetic: how its size follows the box sizes, how many boxes are lit and
// where each box sits. Kept apart from the widget so it is tested without a display.

namespace qs {

inline constexpr int kMinBoxSize = 4;
inline constexpr int kMaxBoxSize = 256;

// Box width and height are refused outside 4 to 256.
bool isValidBoxSize(int value);

struct GaugeSize {
    int width = 0;
    int height = 0;
};

// The size a gauge of `boxes` boxes takes: a box step per box plus the frame and margins.
GaugeSize gaugeSizeFor(int boxes, int boxWidth, int boxHeight);

// What the gauge becomes when painted at a given size: the box count follows the width,
// the height is kept between 7 and 259, and the box row height follows the height.
struct GaugeFit {
    int boxes = 1;
    int width = 0;
    int height = 0;
    int boxHeight = 0;
};
GaugeFit fitGauge(int width, int height, int boxWidth);

// Truncated percentage of the range; 0 for an empty range.
int gaugePercent(long long minValue, long long maxValue, long long progress);

// Boxes lit at a percentage, never more than `boxes` and never fewer than none.
int litBoxes(int percent, int boxes);

struct BoxRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
// Box `index` in the coordinates of the area inside the 1-pixel frame.
BoxRect boxRect(int index, int boxWidth, int boxHeight);

}  // namespace qs
