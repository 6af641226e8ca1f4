/*
 * Integer tone arithmetic on colour channels; Shade and GradientColor take RGB values, so system
 * colours must be resolved first.
 */
#include "components/colour_helpers.h"

#include <algorithm>
#include <cstdlib>

namespace qs {

int Blend(int c, int t, int p)
{
    return c + (t - c) * p / 100;
}

TColor Shade(TColor rgb, int p)
{
    const int amount = std::min(std::abs(p), 100);
    const int target = p > 0 ? 255 : 0;
    return RGB(Blend(GetRValue(rgb), target, amount), Blend(GetGValue(rgb), target, amount),
               Blend(GetBValue(rgb), target, amount));
}

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    // The product is formed in 64 bits so that it cannot overflow. With the divisor made positive,
    // the numerator's sign alone picks the rounding: 5 / 2 gives 3, -5 / 2 gives -3.
    long long num = static_cast<long long>(a) * b;
    long long den = c;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const long long half = den / 2;
    return static_cast<int>(num >= 0 ? (num + half) / den : (num - half) / den);
}

TColor GradientColor(TColor from, TColor to, int n, int i)
{
    auto channel = [n, i](int f, int t) {
        if (n < 2)
            return f;
        // Dividing by n - 1 makes step n - 1 land exactly on the end colour.
        return std::clamp(f + MulDiv(i, t - f, n - 1), 0, 255);
    };
    return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
               channel(GetBValue(from), GetBValue(to)));
}

}  // namespace qs
