/*
 * Works out the press tracking, geometry and lamp tones of the check boxes without painting
 * anything. TogglerPress keeps two flags: tracking_ marks a left button press awaiting its
 * release, pressed_ the look on screen. Shapes are returned as pixel lists for the caller to draw;
 * in squareRing right and bottom lie just outside the shape, while the chisel outlines paint on
 * them.
 */
#include "components/toggler_logic.h"

#include <algorithm>
#include <cstdlib>

namespace qs {

bool TogglerPress::leftDown(bool canFocus, bool inside)
{
    // Set before the focus test, so a release inside still toggles when focus is refused; the
    // pressed look is withheld.
    tracking_ = true;
    if (!canFocus)
        return false;
    pressed_ = inside;
    return true;
}

void TogglerPress::mouseMove(bool focused, bool inside)
{
    if (tracking_ && focused)
        pressed_ = inside;
}

bool TogglerPress::leftUp(bool inside)
{
    bool toggle = false;
    if (tracking_) {
        tracking_ = false;
        // Rests on tracking_ and the release point, not on pressed_: dragging out and back in
        // still toggles, a release outside does not.
        toggle = inside;
    }
    pressed_ = false;
    return toggle;
}

void TogglerPress::keyDown(int key)
{
    if (key == kSpace)
        pressed_ = true;
    else if (pressed_)
        pressed_ = false;
}

bool TogglerPress::keyUp(int key)
{
    // Space down, another key, Space up gives false, because keyDown cleared pressed_ in between.
    if (key == kSpace && pressed_) {
        pressed_ = false;
        return true;
    }
    return false;
}

TogglerRect indicatorRect(int height)
{
    // Height 17 gives {1, 2, 14, 15}, 13 pixels each way.
    return {1, height / 2 - 6, 14, height / 2 + 7};
}

int captionTop(int height, int textHeight)
{
    return height / 2 - textHeight / 2;
}

TogglerSize togglerSize(int captionWidth, int captionHeight)
{
    // The focus mark takes one pixel left and right of the caption and one below it.
    return {18 + captionWidth + 1, std::max(17, captionHeight + 2)};
}

std::vector<TogglerPixel> linePixels(TogglerPixel from, TogglerPixel to)
{
    std::vector<TogglerPixel> out;
    const int dx = to.x - from.x;
    const int dy = to.y - from.y;
    // `from` is included and `to` is not, so a line starting where another ends repeats no pixel
    // at the join; equal points give 0 steps and an empty list. From (0, 0) to (4, 2) come (0, 0),
    // (1, 1), (2, 1) and (3, 2).
    const int steps = std::max(std::abs(dx), std::abs(dy));
    for (int k = 0; k < steps; ++k) {
        // Rounded position along the line, as a line rasteriser steps it.
        const int x = from.x + (2 * dx * k + (dx >= 0 ? steps : -steps)) / (2 * steps);
        const int y = from.y + (2 * dy * k + (dy >= 0 ? steps : -steps)) / (2 * steps);
        out.push_back({x, y});
    }
    return out;
}

namespace {

void append(std::vector<TogglerPixel> &to, const std::vector<TogglerPixel> &more)
{
    to.insert(to.end(), more.begin(), more.end());
}

}  // namespace

std::vector<TogglerPixel> chiselTick(const TogglerRect &i)
{
    const int l = i.left, t = i.top, r = i.right, b = i.bottom;
    // For {1, 2, 14, 15} the short stroke fills x 3 from y 9 to 13 and x 4 from y 8 to 12; the
    // long one climbs from (4, 13) to (12, 5), beside a second line from (11, 5) down to (3, 13).
    std::vector<TogglerPixel> out = linePixels({l + 2, b - 6}, {l + 2, b - 1});
    append(out, linePixels({l + 3, b - 7}, {l + 3, b - 2}));
    append(out, linePixels({l + 3, b - 2}, {r - 1, t + 2}));
    append(out, linePixels({r - 3, t + 3}, {l + 1, b - 1}));
    return out;
}

EdgePixels chiselRaisedEdge(const TogglerRect &i)
{
    const int l = i.left, t = i.top, r = i.right, b = i.bottom;
    EdgePixels e;
    // The corners (l, b) and (r, t) stay unpainted: one list starts a pixel past them, the other
    // ends there, and linePixels leaves out its end.
    e.dark = linePixels({l + 1, b}, {r, b});
    append(e.dark, linePixels({r, b}, {r, t}));
    e.light = linePixels({r - 1, t}, {l, t});
    append(e.light, linePixels({l, t}, {l, b}));
    return e;
}

std::vector<TogglerPixel> chiselPressedFrame(const TogglerRect &i)
{
    const TogglerRect f = i.moved(1, 1);
    std::vector<TogglerPixel> out;
    for (int y = f.top; y <= f.bottom; ++y)
        for (int x = f.left; x <= f.right; ++x)
            if (x <= f.left + 1 || x >= f.right - 1 || y <= f.top + 1 || y >= f.bottom - 1)
                out.push_back({x, y});
    return out;
}

EdgePixels squareRing(const TogglerRect &r)
{
    EdgePixels e;
    // The two lists share no pixel, and the top right and bottom left corners go to the dark one:
    // {0, 0, 4, 4} gives 5 light and 7 dark pixels.
    for (int x = r.left; x < r.right - 1; ++x)
        e.light.push_back({x, r.top});
    for (int y = r.top + 1; y < r.bottom - 1; ++y)
        e.light.push_back({r.left, y});
    for (int y = r.top; y < r.bottom; ++y)
        e.dark.push_back({r.right - 1, y});
    for (int x = r.left; x < r.right - 1; ++x)
        e.dark.push_back({x, r.bottom - 1});
    return e;
}

SquareLamp squareLamp(const TogglerRect &indicator)
{
    SquareLamp s;
    s.outer = squareRing(indicator);
    const TogglerRect inner = indicator.shrunk(1);
    s.inner = squareRing(inner);
    // Drawn without an outline, the rectangle covers one pixel less to the right and below.
    const TogglerRect moved = inner.moved(1, 1);
    s.lamp = {moved.left, moved.top, moved.right - 1, moved.bottom - 1};
    return s;
}

LampTones lampTones(TCheckBoxState state, TColor unlitRgb, TColor litRgb)
{
    TColor lamp = unlitRgb;
    if (state == cbChecked)
        lamp = litRgb;
    else if (state == cbGrayed)
        lamp = GradientColor(unlitRgb, litRgb, 100, 50);
    return {lamp, Shade(lamp, 50), Shade(lamp, -50)};
}

}  // namespace qs
