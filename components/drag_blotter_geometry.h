#pragma once
// What the blotter panel paints, as a list of pixel fills, and the state of a drag by the mouse.
// QtCore only, so both are tested without a display; drag_blotter.h paints and moves from them.

#include "components/colour_helpers.h"

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <vector>

namespace qs {

// What a drag with the left mouse button moves.
enum class TWhoToMove : std::uint8_t { mwNone, mwSelf, mwParent };

// Colour values of the frame.
constexpr TColor kBlotterBlack = clBlack;
constexpr TColor kBlotterSilver = RGB(0xC0, 0xC0, 0xC0);
constexpr TColor kBlotterYellow = clYellow;
constexpr TColor kBlotterOlive = RGB(0x80, 0x80, 0x00);

// One filled rectangle of the painting, in the order drawn.
struct BlotterFill {
    QRect rect;
    TColor rgb = 0;
};

// Everything a blotter of width x height paints: the field in `fieldRgb`, the frame lines, the
// four leather corners, whose arms stay 15 pixels long whatever the size.
std::vector<BlotterFill> blotterPaint(int width, int height, TColor fieldRgb);
// The smallest width and height at which two corners fit along an edge without overlapping.
int blotterMinimumSide();

// A drag in progress: where it started and the outline now shown. Positions are in the
// blotter's client coordinates, bounds in the target's parent's coordinates.
class BlotterDrag {
public:
    // A left-button press starts a drag unless nothing is to move; returns whether it did.
    bool press(TWhoToMove who, Qt::MouseButton button, QPoint at, QRect targetBounds);
    // The outline for the mouse now at `at`.
    QRect move(QPoint at);

    struct Release {
        bool ended = false;    // the drag ended: erase the outline
        bool moves = false;    // the target moves to newTopLeft
        QPoint newTopLeft;
    };
    Release release(Qt::MouseButton button, QPoint at);

    bool dragging() const { return dragging_; }
    QRect outline() const { return outline_; }

private:
    QPoint start_;
    QRect bounds_;
    QRect outline_;
    bool dragging_ = false;
};

}  // namespace qs
