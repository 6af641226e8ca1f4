#pragma once
// The balloon hints apart from any window: the maximum-width rule, the window size for a
// measured text, where the balloon goes beside the cursor and how it flips at the screen's
// edges, the shape of body and tail, and the rule that cancels a shown balloon. No Qt.

#include "components/colour_canvas_types.h"

namespace qs {

enum TBalloonPosition { bpAboveLeft, bpAboveRight, bpBelowLeft, bpBelowRight };
enum TBalloonShape { bsRoundRect, bsRectangle };

inline constexpr int kMaxShadowDepth = 16;

using BalloonRect = PixelRect;
using BalloonPoint = PixelPoint;

// The MaxWidth setting as stored: at most the screen width.
int storedMaxWidth(int value, int screenWidth);
// The width a balloon may take: screen width div n for a setting of -n, else the setting;
// 0 leaves the screen width.
int effectiveMaxWidth(int setting, int screenWidth);

// The width the text is wrapped to, from the cursor's distance to the farther screen side.
int balloonWrapWidth(int effectiveMax, int shadowDepth, int cursorX, int screenWidth);

struct BalloonSize {
    int width = 0;
    int height = 0;
};
// The window around a text of the measured size: at least 61 wide, with room for margins,
// tail and shadow.
BalloonSize balloonSize(int textWidth, int textHeight, int shadowDepth);

struct BalloonPlacement {
    TBalloonPosition position = bpAboveRight;
    BalloonRect rect;
};
// Where a balloon of the given size goes beside the cursor (screen coordinates from the
// screen's top left), flipped to the other side where it would leave the screen.
BalloonPlacement placeBalloon(TBalloonPosition setting, BalloonPoint cursor, BalloonSize size, int screenWidth,
                              int screenHeight);

struct BalloonShapeGeometry {
    BalloonRect body;
    BalloonPoint tip;     // T0: where the tail points
    BalloonPoint base1;   // T1 and T2: where it meets the body
    BalloonPoint base2;
    BalloonRect gap;      // the body's outline between the base points, filled over
    BalloonRect text;
    BalloonShapeGeometry offset(int d) const;
};
// Body, tail and text of a window of width x height shown in the given position.
BalloonShapeGeometry balloonGeometry(TBalloonPosition position, int width, int height, int shadowDepth);

// Whether the pixel at (x, y) of the window is dotted where a shadow falls.
inline bool shadowDot(int x, int y) { return (x + y) % 2 == 0; }

// The first mouse move after a balloon appears is the one its showing causes and is let
// through; the next move, or any click, cancels the balloon.
class BalloonCancelRule {
public:
    void shown() { firstMoveSeen_ = false; }
    // Answers whether the balloon is to be cancelled.
    bool mouseMove();
    bool click() const { return true; }

private:
    bool firstMoveSeen_ = false;
};

}  // namespace qs
