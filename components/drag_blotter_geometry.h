#pragma once
// What the blotter panel paints, as a list of pixel fills, and the state of a drag by the mouse.
// QtCore only, so both are tested without a display; drag_blotter.h paints and moves from them.

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <vector>

namespace qs {

// What a drag with the left mouse button moves.
enum class TWhoToMove : std::uint8_t { mwNone, mwSelf, mwParent };

// Colour values of the frame (RGB, red in the low byte).
constexpr std::uint32_t kBlotterBlack = 0x000000;
constexpr std::uint32_t kBlotterSilver = 0xC0C0C0;
constexpr std::uint32_t kBlotterYellow = 0x00FFFF;
constexpr std::uint32_t kBlotterOlive = 0x008080;

// One filled rectangle of the painting, in the order drawn.
struct BlotterFill {
    QRect rect;
    std::uint32_t rgb = 0;
};

// Everything a blotter of width x height paints: the field in `fieldRgb`, the frame lines, the
// four leather corners, whose arms stay 15 pixels long whatever the size.
std::vector<BlotterFill> blotterPaint(int width, int height, std::uint32_t fieldRgb);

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
