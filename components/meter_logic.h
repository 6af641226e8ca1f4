#pragma once
// The progress arithmetic of the meters and the geometry they paint, apart from any widget:
// the Completed/Total/Percent rules with their redraw decision, the text rule, the bevel and
// fill rectangles of the bar, and the slice of the pie.

#include "components/colour_canvas_types.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qs {

// Holds Completed, Total and Percent with the setters' rules. Every setter answers whether the
// meter must be redrawn. Values are kept within 0 <= Completed <= Total, Total >= 1 and
// 0 <= Percent <= 100, and all products are formed in 64 bits.
class MeterProgress {
public:
    std::int32_t completed() const { return completed_; }
    std::int32_t total() const { return total_; }
    std::int16_t percent() const { return percent_; }

    bool setCompleted(std::int32_t value);
    bool setTotal(std::int32_t value);
    bool setPercent(int value);

private:
    bool applyCompleted(std::int32_t value);

    std::int32_t completed_ = 50;
    std::int32_t total_ = 100;
    std::int16_t percent_ = 50;
};

// The caption when it is not empty, else the percentage followed by "%" when shown, else "".
std::string meterText(const std::string &caption, bool showPercent, int percent);

using MeterRect = PixelRect;

enum class BevelKind { None, Inset, Raised };
enum class BevelTone { Highlight, Shadow };

// A run of bevel pixels: the rectangle it covers and its tone.
struct BevelRun {
    MeterRect rect;
    BevelTone tone;
    bool operator==(const BevelRun &) const = default;
};

enum class FillDirection { LeftToRight, RightToLeft, TopToBottom, BottomToTop };

struct BarLayout {
    bool border = false;             // the one-pixel frame around the whole client area
    std::vector<BevelRun> bevel;     // in drawing order, later runs over earlier ones
    MeterRect inner;                 // what is left inside border and bevel
    MeterRect filled;
    MeterRect remaining;
};

// Where the bar meter's parts lie in a client area of width x height.
BarLayout layoutBar(int width, int height, bool singleBorder, int bevelDepth, BevelKind bevel,
                    FillDirection direction, std::int32_t completed, std::int32_t total);

// Tiles of a picture over an area: rows and columns, at least one of each.
struct TileCount {
    int columns = 1;
    int rows = 1;
};
TileCount tileCount(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight);

using PiePoint = PixelPoint;

enum class PieShape { Circle, Ellipse };

// The pie meter's slice: bounding box, the point where the slice ends and the 12 o'clock
// point the arc runs to or from (both one pixel up and left, as the slice is drawn), and the
// angles of the slice on the screen in degrees counter-clockwise from 3 o'clock.
struct PieSlice {
    MeterRect box;
    bool whole = false;   // Percent 100: the full ellipse
    bool none = false;    // Percent 0 or below: nothing
    PiePoint end;
    PiePoint top;
    double startDegrees = 0;
    double spanDegrees = 0;
    // The same slice as an arc routine reads angles on an ellipse, parametrically (a point
    // (rx cos t, ry sin t) from the centre): on a circle these equal the screen angles.
    double arcStartDegrees = 0;
    double arcSpanDegrees = 0;
};

// The parameter t of the point where the ray at a screen angle (degrees counter-clockwise
// from 3 o'clock) meets the ellipse of radii rx and ry, in degrees [0, 360).
double ellipseParameter(double screenDegrees, double rx, double ry);
PieSlice layoutPie(int width, int height, PieShape shape, bool clockwise, int percent);

}  // namespace qs
