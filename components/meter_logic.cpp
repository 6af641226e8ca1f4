/*
 * Turns progress and a widget's size into what a meter shows, without drawing anything.
 * MeterProgress holds the completed amount, the total and the percentage, and the results of its
 * setters tell the caller whether to redraw. layoutBar and layoutPie keep no state: they take
 * sizes and progress as arguments and return rectangles or angles for a painter. The returned
 * angles run counter-clockwise while screen y grows downwards, so angleOf flips y.
 */
#include "components/meter_logic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qs {

// Needs total_ to be in place already and at least 1, since it both clamps and divides by it. The
// percentage is truncated, so 2 of 3 gives 66 and 100 appears only once completed_ reaches total_.
bool MeterProgress::applyCompleted(std::int32_t value)
{
    completed_ = std::clamp(value, 0, total_);
    const std::int16_t old = percent_;
    percent_ = static_cast<std::int16_t>(std::int64_t(completed_) * 100 / total_);
    return percent_ != old;
}

bool MeterProgress::setCompleted(std::int32_t value)
{
    if (value == completed_)
        return false;
    return applyCompleted(value);
}

bool MeterProgress::setTotal(std::int32_t value)
{
    if (value == total_)
        return false;
    total_ = std::max(value, 1);
    // A lower total can cut completed_ too: from 50 of 100, a total of 40 leaves 40 of 40 and 100
    // percent, and raising the total again does not bring the 50 back.
    return applyCompleted(completed_);
}

bool MeterProgress::setPercent(int value)
{
    if (value == percent_)
        return false;
    percent_ = static_cast<std::int16_t>(std::clamp(value, 0, 100));
    // Truncated, while percent_ keeps the value asked for: 50 percent of a total of 3 stores 1
    // completed, and percent() answers 50 until another amount or total is applied.
    completed_ = static_cast<std::int32_t>(std::int64_t(total_) * percent_ / 100);
    return true;
}

std::string meterText(const std::string &caption, bool showPercent, int percent)
{
    if (!caption.empty())
        return caption;
    if (showPercent)
        return std::to_string(percent) + "%";
    return {};
}

BarLayout layoutBar(int width, int height, bool singleBorder, int bevelDepth, BevelKind bevel,
                    FillDirection direction, std::int32_t completed, std::int32_t total)
{
    BarLayout out;
    MeterRect r{0, 0, width, height};
    if (singleBorder) {
        out.border = true;
        r = r.shrunk(1);
    }
    if (bevelDepth > 0 && bevel != BevelKind::None) {
        const BevelTone a = bevel == BevelKind::Inset ? BevelTone::Highlight : BevelTone::Shadow;
        const BevelTone b = bevel == BevelKind::Inset ? BevelTone::Shadow : BevelTone::Highlight;
        for (int i = 0; i < bevelDepth; ++i) {
            // Bottom edge, then right edge up (tone a); top edge back left, then left edge
            // down (tone b). Each line leaves out its end point.
            out.bevel.push_back({{r.left, r.bottom - 1, r.right - 1, r.bottom}, a});
            out.bevel.push_back({{r.right - 1, r.top + 1, r.right, r.bottom}, a});
            out.bevel.push_back({{r.left + 1, r.top, r.right, r.top + 1}, b});
            out.bevel.push_back({{r.left, r.top, r.left + 1, r.bottom - 1}, b});
            r = r.shrunk(1);
        }
    }
    out.inner = r;
    const std::int32_t safeTotal = std::max(total, 1);
    const std::int64_t done = std::clamp(completed, 0, safeTotal);
    // For 180 x 25 with a bevel of 1 and no border, the inner width is 178, so 50 of 100 gives 89:
    // left to right fills x 1 to 90 and leaves 90 to 179. The shared edge means no gap and no
    // overlap.
    const int w = static_cast<int>(done * std::max(r.width(), 0) / safeTotal);
    const int h = static_cast<int>(done * std::max(r.height(), 0) / safeTotal);
    switch (direction) {
    case FillDirection::LeftToRight:
        out.filled = {r.left, r.top, r.left + w, r.bottom};
        out.remaining = {r.left + w, r.top, r.right, r.bottom};
        break;
    case FillDirection::RightToLeft:
        out.filled = {r.right - w, r.top, r.right, r.bottom};
        out.remaining = {r.left, r.top, r.right - w, r.bottom};
        break;
    case FillDirection::TopToBottom:
        out.filled = {r.left, r.top, r.right, r.top + h};
        out.remaining = {r.left, r.top + h, r.right, r.bottom};
        break;
    case FillDirection::BottomToTop:
        out.filled = {r.left, r.bottom - h, r.right, r.bottom};
        out.remaining = {r.left, r.top, r.right, r.bottom - h};
        break;
    }
    return out;
}

TileCount tileCount(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight)
{
    auto count = [](int area, int piece) {
        if (piece <= 0)
            return 1;
        const int q = area / piece;
        // Rounds up so that a partial tile covers the rest: an area of 100 with pieces of 30 needs
        // 4, one of 90 needs 3, and an area of 0 still gets 1.
        return q + ((area % piece != 0 || q == 0) ? 1 : 0);
    };
    return {count(areaWidth, pictureWidth), count(areaHeight, pictureHeight)};
}

namespace {

// Screen angle of the ray from the centre through a point, counter-clockwise from 3 o'clock.
double angleOf(double cx, double cy, PiePoint p)
{
    double deg = std::atan2(-(p.y - cy), p.x - cx) * 180.0 / std::numbers::pi;
    return deg < 0 ? deg + 360.0 : deg;
}

}  // namespace

double ellipseParameter(double screenDegrees, double rx, double ry)
{
    // On the ray, ry sin t : rx cos t = sin a : cos a, so t = atan2(rx sin a, ry cos a).
    const double a = screenDegrees * std::numbers::pi / 180.0;
    const double t = std::atan2(rx * std::sin(a), ry * std::cos(a)) * 180.0 / std::numbers::pi;
    return t < 0 ? t + 360.0 : t;
}

namespace {

// The counter-clockwise sweep from one angle to another, in (0, 360].
double sweep(double from, double to)
{
    // fmod keeps the sign, so a backward difference is lifted by a turn: 350 to 90 gives -260,
    // then 100. Equal angles give 360, not 0.
    double d = std::fmod(to - from, 360.0);
    if (d <= 0)
        d += 360.0;
    return d;
}

}  // namespace

PieSlice layoutPie(int width, int height, PieShape shape, bool clockwise, int percent)
{
    PieSlice out;
    int w = width;
    int h = height;
    int x0 = 0;
    int y0 = 0;
    if (shape == PieShape::Circle) {
        const int d = std::min(w, h);
        x0 = (w - d) / 2;
        y0 = (h - d) / 2;
        w = h = d;
    }
    const int rx = w / 2;
    const int ry = h / 2;
    const int cx = x0 + rx;
    const int cy = y0 + ry;
    out.box = {x0, y0, x0 + 2 * rx, y0 + 2 * ry};
    if (percent <= 0) {
        out.none = true;
        return out;
    }
    if (percent >= 100) {
        out.whole = true;
        return out;
    }
    // Hundredths of a turn clockwise from 3 o'clock, which is why a quarter is taken off: 50
    // percent gives 25, a theta of 90 degrees, and with y downwards that is 6 o'clock.
    const int a = percent > 25 ? percent - 25 : percent + 75;
    const double theta = a * std::numbers::pi / 50.0;
    // nearbyint rounds halves to even under the default rounding mode.
    const int y = cy + static_cast<int>(std::nearbyint(std::sin(theta) * ry));
    const int dx = static_cast<int>(std::nearbyint(std::cos(theta) * rx));
    const int x = clockwise ? cx + dx : cx - dx;
    out.end = {x - 1, y - 1};
    out.top = {cx - 1, y0 - 1};
    // The radials run from the centre of the bounding box.
    const double endAngle = angleOf(cx, cy, out.end);
    const double topAngle = angleOf(cx, cy, out.top);
    // The sweep is counter-clockwise in both cases, so a clockwise slice starts at its end point
    // and runs back to 12 o'clock. At 60 x 60 and 25 percent it starts near 2 degrees and spans
    // about 90.
    if (clockwise) {
        out.startDegrees = endAngle;
        out.spanDegrees = sweep(endAngle, topAngle);
    } else {
        out.startDegrees = topAngle;
        out.spanDegrees = sweep(topAngle, endAngle);
    }
    out.arcStartDegrees = ellipseParameter(out.startDegrees, rx, ry);
    // Both ends are converted and the span taken anew, because equal screen angles cover unequal
    // parameter ranges on an ellipse. The sum may pass 360, which the sine and cosine accept.
    out.arcSpanDegrees = sweep(out.arcStartDegrees, ellipseParameter(out.startDegrees + out.spanDegrees, rx, ry));
    return out;
}

}  // namespace qs
