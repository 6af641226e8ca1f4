/*
 * Works out a balloon's size, place and shape in plain integers. The measured text size goes
 * through balloonSize to placeBalloon, and the position that comes back, which may differ from the
 * setting, is the one balloonGeometry needs for the tail to point at the cursor. The functions
 * keep no state; BalloonCancelRule holds one flag between mouse moves.
 */
#include "components/balloon_geometry.h"

#include <algorithm>
#include <cstdlib>

namespace qs {

int storedMaxWidth(int value, int screenWidth)
{
    // Negative settings pass through, so -3 survives until effectiveMaxWidth divides by it: 1024 /
    // 3 gives 341.
    return value >= screenWidth ? screenWidth : value;
}

int effectiveMaxWidth(int setting, int screenWidth)
{
    if (setting < 0)
        return screenWidth / std::abs(setting);
    if (setting == 0)
        return screenWidth;
    return setting;
}

int balloonWrapWidth(int effectiveMax, int shadowDepth, int cursorX, int screenWidth)
{
    const int margins = shadowDepth + 35;
    const int room = std::max(cursorX, screenWidth - cursorX);
    return std::min(effectiveMax, room) - margins;
}

BalloonSize balloonSize(int textWidth, int textHeight, int shadowDepth)
{
    // The 35 is 15 beside the body for the tail plus 10 on either side of the text, matching
    // balloonGeometry. At width 61 and depth 16 the body spans 15 to 45, still reaching past the
    // far base point at 41.
    return {std::max(textWidth + shadowDepth + 35, 61), textHeight + 40 + shadowDepth};
}

namespace {

BalloonRect placed(TBalloonPosition position, BalloonPoint p, BalloonSize size)
{
    const BalloonRect r{0, 0, size.width, size.height};
    switch (position) {
    case bpAboveLeft: return r.moved(p.x - size.width, p.y - size.height);
    case bpAboveRight: return r.moved(p.x, p.y - size.height);
    case bpBelowLeft: return r.moved(p.x - size.width, p.y);
    case bpBelowRight: break;
    }
    return r.moved(p.x + 1, p.y + 1);
}

}  // namespace

BalloonPlacement placeBalloon(TBalloonPosition setting, BalloonPoint cursor, BalloonSize size, int screenWidth,
                              int screenHeight)
{
    BalloonPlacement out{setting, placed(setting, cursor, size)};
    // The enum order matters: above and left count as 0, below as 2, right as 1. A 200 x 80
    // balloon above right of (1000, 50) on a 1024 x 768 screen crosses the top and right edges,
    // which gives 2, bpBelowLeft, at (800, 50).
    int vertical = setting / 2;
    int horizontal = setting % 2;
    // A reference to the first placement: all four tests must read it before out.rect is replaced.
    // The flipped rectangle is not tested again.
    const BalloonRect &r = out.rect;
    if (r.top + size.height > screenHeight)
        vertical = 0;
    if (r.top < 0)
        vertical = 1;
    if (r.left + size.width > screenWidth)
        horizontal = 0;
    if (r.left < 0)
        horizontal = 1;
    out.position = static_cast<TBalloonPosition>(vertical * 2 + horizontal);
    if (out.position != setting)
        out.rect = placed(out.position, cursor, size);
    return out;
}

BalloonShapeGeometry BalloonShapeGeometry::offset(int d) const
{
    if (d <= 0)
        return *this;
    BalloonShapeGeometry g = *this;
    g.body = body.moved(d, d);
    g.gap = gap.moved(d, d);
    g.tip = {tip.x + d, tip.y + d};
    g.base1 = {base1.x + d, base1.y + d};
    g.base2 = {base2.x + d, base2.y + d};
    return g;
}

BalloonShapeGeometry balloonGeometry(TBalloonPosition position, int width, int height, int shadowDepth)
{
    const int w = width;
    const int h = height;
    const int sd = shadowDepth;
    BalloonShapeGeometry g;
    const BalloonRect body{0, 0, w - sd - 15, h - sd - 19};
    switch (position) {
    case bpAboveLeft:
        g.body = body;
        g.tip = {w - sd, h - sd};
        // Bottom lies just outside the body, so its last row is h - sd - 20, the row of the base
        // points.
        g.base1 = {g.tip.x - 21, g.tip.y - 20};
        g.base2 = {g.tip.x - 41, g.tip.y - 20};
        g.gap = {g.base2.x + 2, g.body.bottom - 1, g.base1.x - 1, g.body.bottom + 1};
        break;
    case bpAboveRight:
        g.body = body.moved(15, 0);
        g.tip = {0, h - sd};
        g.base1 = {21, g.tip.y - 20};
        g.base2 = {41, g.tip.y - 20};
        g.gap = {g.base1.x + 1, g.body.bottom - 1, g.base2.x - 1, g.body.bottom + 1};
        break;
    case bpBelowLeft:
        g.body = body.moved(0, 19);
        g.tip = {w - sd, 0};
        g.base1 = {g.tip.x - 21, 19};
        g.base2 = {g.tip.x - 41, 19};
        g.gap = {g.base2.x + 2, g.body.top, g.base1.x - 1, g.body.top + 2};
        break;
    case bpBelowRight:
        g.body = body.moved(15, 19);
        g.tip = {0, 0};
        g.base1 = {21, 19};
        g.base2 = {41, 19};
        g.gap = {g.base1.x + 1, g.body.top, g.base2.x - 1, g.body.top + 2};
        break;
    }
    g.text = {g.body.left + 10, g.body.top + 10, g.body.right - 10, g.body.bottom - 10};
    return g;
}

bool BalloonCancelRule::mouseMove()
{
    // Later moves keep answering true until shown() clears the flag.
    if (!firstMoveSeen_) {
        firstMoveSeen_ = true;
        return false;
    }
    return true;
}

}  // namespace qs
