/*
 * Computes the range rules and the knob's geometry as free functions without stored state.
 * knobGeometry comes first, and its result feeds the hit test, the value of a point, the wedges
 * and the dot. Two angle conventions meet here: the scale runs clockwise from 6 o'clock, the
 * wedges counter-clockwise from 3 o'clock. The conversions to and from a value rely on Min being
 * below Max, which applyRangeRule establishes.
 */
#include "components/rotary_knob_math.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace qs {

namespace {

constexpr int kInt16Min = -32768;
constexpr int kInt16Max = 32767;
constexpr double kPi = 3.14159265358979323846;

// Nearest whole number, exact halves to the even one, as the processor rounds.
int nearest(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

// Angle of a point seen from the centre, counter-clockwise from 3 o'clock with y upwards.
double screenAngle(int dx, int dy)
{
    double deg = std::atan2(-static_cast<double>(dy), static_cast<double>(dx)) * 180.0 / kPi;
    return deg < 0 ? deg + 360.0 : deg;
}

// Yields a span in [0, 360), so equal angles give an empty wedge.
double ccwSpan(double from, double to)
{
    double span = to - from;
    while (span < 0)
        span += 360.0;
    while (span >= 360.0)
        span -= 360.0;
    return span;
}

}  // namespace

int clampRangeValue(int value)
{
    return std::clamp(value, kInt16Min, kInt16Max);
}

bool applyRangeRule(RangeValues &v, int oldPosition)
{
    // Min and Max are settled before Position is clamped, since the clamp needs the final limits.
    if (v.Min >= v.Max) {
        if (v.Max == kInt16Min)
            v.Max = kInt16Min + 1;
        v.Min = v.Max - 1;
    }
    if (v.Position > v.Max)
        v.Position = v.Max;
    if (v.Position < v.Min)
        v.Position = v.Min;
    return v.Position != oldPosition;
}

KnobGeometry knobGeometry(int width, int height)
{
    const int a = width - 3, b = height - 3;
    // The face is the largest square left after the shadow margin, and never negative: 30 x 30
    // gives D 27, R 13 and a centre at 13, 13.
    const int D = std::max(0, std::min(a, b));
    KnobGeometry g;
    g.x0 = (a - D) / 2;
    g.y0 = (b - D) / 2;
    g.R = D / 2;
    g.cx = g.x0 + g.R;
    g.cy = g.y0 + g.R;
    g.x1 = g.x0 + D;
    g.y1 = g.y0 + D;
    return g;
}

bool knobHitTest(const KnobGeometry &g, int x, int y)
{
    // In floating point: the squares of a large control or a far point overflow 16, 32 and
    // even 64-bit sums, and doubles hold the whole-pixel distances that matter exactly.
    const double dx = static_cast<double>(x) - g.cx;
    const double dy = static_cast<double>(y) - g.cy;
    // With R 13, an offset of 10, 9 is 13.45 away, rounds to 13 and hits; 10, 10 rounds to 14 and
    // misses.
    return static_cast<double>(g.R) >= std::nearbyint(std::sqrt(dx * dx + dy * dy));
}

int knobAngle(int dx, int dy)
{
    // The slope gives only the tilt from the horizontal, 0 to 90; the signs of dx and dy then pick
    // the quadrant. An offset of 10, 10 gives 315 and -10, 10 gives 45. The centre itself gives 0,
    // hence Min.
    const int a = dx != 0 ? std::abs(nearest(std::atan(static_cast<double>(dy) / dx) * 57.3)) : 90;
    if (dx > 0)
        return dy > 0 ? 270 + a : 270 - a;
    if (dx < 0)
        return dy < 0 ? 90 + a : 90 - a;
    return dy < 0 ? 180 : 0;
}

int knobValueAtAngle(int min, int max, int angle)
{
    // On 0 to 10, angle 180 gives 10 * 145 / 290 = 5. Angles below 35 or above 325 fall outside
    // the scale and are clamped to an end.
    const std::int64_t v = min + static_cast<std::int64_t>(max - min) * (angle - 35) / 290;
    return static_cast<int>(std::clamp<std::int64_t>(v, min, max));
}

int knobValueAtPoint(const KnobGeometry &g, int min, int max, int x, int y)
{
    return knobValueAtAngle(min, max, knobAngle(x - g.cx, y - g.cy));
}

KnobGlint knobGlint(const KnobGeometry &g, int phase)
{
    // Phase 0 points along the diagonal and higher phases flatten it: with R 13 the offsets go
    // from 9, 9 to 10, 8 at phase 8.
    const double theta = (45 - phase) * kPi / 180.0;
    return {std::abs(nearest(std::cos(theta) * g.R)), std::abs(nearest(std::sin(theta) * g.R))};
}

void knobWedges(const KnobGeometry &g, int phase, KnobWedge (&out)[4])
{
    const KnobGlint k = knobGlint(g, phase);
    struct Radials {
        int fromDx, fromDy;
        double toDeg;
        bool highlight;
    } const radials[4] = {
        {k.ox, -k.oy, 90, false},   // upper right, to 12 o'clock
        {-k.ox, k.oy, 270, false},  // lower left, to 6 o'clock
        {-k.ox, -k.oy, 180, true},  // upper left, to 9 o'clock
        {k.ox, k.oy, 360, true},    // lower right, to 3 o'clock
    };
    for (int i = 0; i < 4; ++i) {
        const double from = screenAngle(radials[i].fromDx, radials[i].fromDy);
        out[i] = {from, ccwSpan(from, radials[i].toDeg), radials[i].highlight};
    }
}

KnobDot knobIndicator(const KnobGeometry &g, int min, int max, int position)
{
    float phi = static_cast<float>(position - min) * 290.0f / static_cast<float>(max - min) + 35.0f;
    // Adds a quarter turn, modulo 360, to count from 3 o'clock, still clockwise because y grows
    // downwards. Position 5 of 0 to 10 gives 180, then 270, which puts the dot at 12 o'clock.
    phi = phi > 270.0f ? phi - 270.0f : phi + 90.0f;
    const double rad = static_cast<double>(phi) * kPi / 180.0;
    KnobDot dot;
    dot.x = g.cx + nearest(std::cos(rad) * g.R * 0.7);
    dot.y = g.cy + nearest(std::sin(rad) * g.R * 0.7);
    dot.r = std::max(1, g.R / 6);
    return dot;
}

void advanceShimmer(int &phase, int &step)
{
    phase += step;
    if (phase > 9) {
        // Turns back to 6 rather than 8, so the end phase is not shown twice in a row; the lower
        // end does the same with 2.
        phase = 6;
        step = -2;
    } else if (phase < 0) {
        phase = 2;
        step = 2;
    }
}

}  // namespace qs
