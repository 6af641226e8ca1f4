#pragma once
// The owner-drawn check boxes apart from any widget: the pressed/click state machine of mouse
// and keyboard, the check-state rules and the pixel geometry of both indicators.

#include "components/colour_canvas_types.h"
#include "components/colour_helpers.h"

#include <vector>

namespace qs {

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

// Checked exactly when the state is cbChecked; toggling a grayed box checks it.
inline bool isChecked(TCheckBoxState s) { return s == cbChecked; }
inline TCheckBoxState stateFor(bool checked) { return checked ? cbChecked : cbUnchecked; }
inline TCheckBoxState toggled(TCheckBoxState s) { return stateFor(!isChecked(s)); }

// Pressed look and click tracking. Press and release must both happen on the box for a
// click; Space presses, another key cancels, and the Space release clicks only while pressed.
class TogglerPress {
public:
    static constexpr int kSpace = 32;

    bool pressed() const { return pressed_; }

    // Left press (a double click counts as another press). Answers whether to take the focus.
    bool leftDown(bool canFocus, bool inside);
    void mouseMove(bool focused, bool inside);
    // Answers whether the release toggles the box.
    bool leftUp(bool inside);
    void keyDown(int key);
    // Answers whether the release toggles the box.
    bool keyUp(int key);

private:
    bool pressed_ = false;
    bool tracking_ = false;
};

using TogglerRect = PixelRect;
using TogglerPixel = PixelPoint;

// The 13 x 13 indicator at the left, centred vertically (right and bottom exclusive).
TogglerRect indicatorRect(int height);
// Top of the caption of the given height, centred vertically in the control.
int captionTop(int height, int textHeight);

// The size a box needs for a caption of the given one-line extent: the 18 pixels of the box
// at the left, the caption with its focus mark around it, and never below the 17 pixels the
// box itself is high.
struct TogglerSize {
    int width;
    int height;
    bool operator==(const TogglerSize &) const = default;
};
TogglerSize togglerSize(int captionWidth, int captionHeight);

// Pixels of a line that leaves out its end point (steps one pixel along the longer axis).
std::vector<TogglerPixel> linePixels(TogglerPixel from, TogglerPixel to);

// The chiselled box's tick in the indicator I.
std::vector<TogglerPixel> chiselTick(const TogglerRect &i);

struct EdgePixels {
    std::vector<TogglerPixel> light;
    std::vector<TogglerPixel> dark;
};
// The raised edge of the chiselled box: shadow bottom and right, highlight top and left.
EdgePixels chiselRaisedEdge(const TogglerRect &i);
// The pressed look: a 2-pixel outline of I moved by (1, 1).
std::vector<TogglerPixel> chiselPressedFrame(const TogglerRect &i);

// A square lamp's bezel on r: dark right and bottom edges over light top and left.
EdgePixels squareRing(const TogglerRect &r);

// The lamp of a square LED box: the two rings and the lit area (right, bottom exclusive).
struct SquareLamp {
    EdgePixels outer;
    EdgePixels inner;
    TogglerRect lamp;
};
SquareLamp squareLamp(const TogglerRect &indicator);

// Lamp colour and bezel tones from the RGB values of the unlit and lit colours.
struct LampTones {
    TColor lamp;
    TColor light;
    TColor dark;
};
LampTones lampTones(TCheckBoxState state, TColor unlitRgb, TColor litRgb);

}  // namespace qs
