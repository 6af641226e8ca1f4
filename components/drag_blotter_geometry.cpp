#include "components/drag_blotter_geometry.h"

#include <algorithm>
#include <utility>

namespace qs {

namespace {

constexpr int kArm = 15;      // length of a corner piece's arms
constexpr int kInner = 2;     // the piece lies from 2 ...
constexpr int kOuter = 5;     // ... to 5 pixels in from the edges
constexpr int kCapLength = 14; // the outermost line is redrawn over this much of each corner

// The top-left corner piece in its own coordinates: an L of two 4-pixel arms whose ends are
// cut at 45 degrees, the outer edge 15 pixels long.
bool inPiece(int x, int y)
{
    const int last = kInner + kArm - 1;
    const bool horizontalArm = y >= kInner && y <= kOuter && x >= kInner && x <= last - (y - kInner);
    const bool verticalArm = x >= kInner && x <= kOuter && y >= kInner && y <= last - (x - kInner);
    return horizontalArm || verticalArm;
}

// The colour of a piece pixel for a corner mirrored left-right (flipX) and/or top-bottom
// (flipY): edges facing up or left are yellow, edges facing down or right black.
TColor pieceColour(int x, int y, bool flipX, bool flipY)
{
    const auto lit = [](bool facesUpOrLeft) { return facesUpOrLeft ? kBlotterYellow : kBlotterBlack; };
    const int last = kInner + kArm - 1;
    if (y == kInner)
        return lit(!flipY);  // outer edge along the top (or bottom) of the panel
    if (x == kInner)
        return lit(!flipX);  // outer edge along the left (or right)
    if (y == kOuter && x >= kOuter)
        return lit(flipY);   // inner edge of the horizontal arm
    if (x == kOuter && y >= kOuter)
        return lit(flipX);   // inner edge of the vertical arm
    const bool mitre = (y <= kOuter && x == last - (y - kInner)) || (x <= kOuter && y == last - (x - kInner));
    if (mitre)
        return lit(flipY);   // the cut ends face down (or up) and outwards
    return kBlotterOlive;
}

void addCorner(std::vector<BlotterFill> &fills, int width, int height, bool flipX, bool flipY)
{
    const int last = kInner + kArm - 1;
    for (int y = kInner; y <= last; ++y) {
        const int Y = flipY ? height - 1 - y : y;
        // The row's pixels in panel order, then drawn as runs of one colour.
        std::vector<std::pair<int, TColor>> row;
        for (int x = kInner; x <= last; ++x)
            if (inPiece(x, y))
                row.push_back({flipX ? width - 1 - x : x, pieceColour(x, y, flipX, flipY)});
        std::sort(row.begin(), row.end());
        for (std::size_t i = 0; i < row.size();) {
            std::size_t j = i + 1;
            while (j < row.size() && row[j].second == row[i].second && row[j].first == row[j - 1].first + 1)
                ++j;
            fills.push_back({QRect(row[i].first, Y, row[j - 1].first - row[i].first + 1, 1), row[i].second});
            i = j;
        }
    }
}

}  // namespace

int blotterMinimumSide()
{
    return 2 * kArm;
}

std::vector<BlotterFill> blotterPaint(int width, int height, TColor fieldRgb)
{
    std::vector<BlotterFill> fills;
    if (width < 1 || height < 1)
        return fills;
    const auto vertical = [&](int x, TColor rgb) { fills.push_back({QRect(x, 0, 1, height), rgb}); };
    const auto horizontal = [&](int y, TColor rgb) { fills.push_back({QRect(0, y, width, 1), rgb}); };

    // The field; its one-pixel black border lies under the outermost frame lines.
    fills.push_back({QRect(0, 0, width, height), fieldRgb});

    vertical(0, kBlotterBlack);
    vertical(1, kBlotterSilver);
    vertical(4, kBlotterBlack);
    vertical(width - 4, kBlotterSilver);
    vertical(width - 1, kBlotterBlack);
    horizontal(0, kBlotterBlack);
    horizontal(1, kBlotterSilver);
    horizontal(4, kBlotterBlack);
    horizontal(height - 4, kBlotterSilver);
    horizontal(height - 1, kBlotterBlack);

    for (const bool flipY : {false, true})
        for (const bool flipX : {false, true})
            addCorner(fills, width, height, flipX, flipY);

    const int capW = std::min(kCapLength, width), capH = std::min(kCapLength, height);
    for (const int y : {0, height - 1}) {
        fills.push_back({QRect(0, y, capW, 1), kBlotterBlack});
        fills.push_back({QRect(width - capW, y, capW, 1), kBlotterBlack});
    }
    for (const int x : {0, width - 1}) {
        fills.push_back({QRect(x, 0, 1, capH), kBlotterBlack});
        fills.push_back({QRect(x, height - capH, 1, capH), kBlotterBlack});
    }

    // Lines of a panel narrower than the frame fall outside it; drop them.
    const QRect panel(0, 0, width, height);
    std::vector<BlotterFill> inside;
    inside.reserve(fills.size());
    for (BlotterFill &f : fills) {
        f.rect = f.rect.intersected(panel);
        if (!f.rect.isEmpty())
            inside.push_back(f);
    }
    return inside;
}

bool BlotterDrag::press(TWhoToMove who, Qt::MouseButton button, QPoint at, QRect targetBounds)
{
    if (who == TWhoToMove::mwNone || button != Qt::LeftButton)
        return false;
    start_ = at;
    bounds_ = targetBounds;
    outline_ = targetBounds;
    dragging_ = true;
    return true;
}

QRect BlotterDrag::move(QPoint at)
{
    if (dragging_)
        outline_ = bounds_.translated(at - start_);
    return outline_;
}

BlotterDrag::Release BlotterDrag::release(Qt::MouseButton button, QPoint at)
{
    Release r;
    if (!dragging_ || button != Qt::LeftButton)
        return r;
    dragging_ = false;
    r.ended = true;
    if (at != start_) {
        r.moves = true;
        r.newTopLeft = bounds_.topLeft() + (at - start_);
    }
    return r;
}

}  // namespace qs
