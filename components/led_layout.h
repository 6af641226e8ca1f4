#pragma once
// The segmented LED display apart from any widget: the size of the control, the segment
// tables scaled to the segment size, the characters' segment masks and where each cell of a
// caption lies. No Qt.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qs {

enum class LedDrawMode { Polygon, Line };

struct LedGeometry {
    int width = 0;
    int height = 0;
    int cellStep = 0;   // across, from one cell to the next
    int rowStep = 0;    // down, from one row to the next
    int scale = 1;      // of the table's points
    bool lineTable = false;
};

// Size and steps for a segment size of 1 to 16 (values outside are taken as the nearest).
LedGeometry ledGeometry(LedDrawMode mode, int segmentSize, int columns, int rows);

struct LedPoint {
    int x = 0;
    int y = 0;
    bool operator==(const LedPoint &) const = default;
};

// One segment scaled and rounded: its polygon (the first `count` points) and its line.
struct LedSegmentShape {
    int count = 0;
    std::array<LedPoint, 6> polygon{};
    std::array<LedPoint, 2> line{};
};

inline constexpr int kLedSegments = 18;
// The 18 segments with points scaled by `scale` and rounded to the nearest, halves to even.
std::array<LedSegmentShape, kLedSegments> scaledSegments(int scale);

inline constexpr std::uint16_t kColonMask = 0xFFFF;
// Segments lit by a character (bit 15 is segment 1 ... bit 0 segment 16); lower case as upper
// case; anything not in the table is a blank (0).
std::uint16_t ledMask(char32_t ch);

// A segment to draw in a cell: its index (0 for segment 1) and whether it is lit.
struct LedSegmentDraw {
    int index = 0;
    bool lit = false;
    bool operator==(const LedSegmentDraw &) const = default;
};
// The colon lights its two dots only; other cells draw segments 1 to 14 lit or unlit and the
// point and comma only when lit.
std::vector<LedSegmentDraw> cellSegments(std::uint16_t mask);

struct LedCell {
    int x = 0;
    int y = 0;
    std::uint16_t mask = 0;
    bool operator==(const LedCell &) const = default;
};

// The cells a caption fills, in drawing order, blanks included: a point or comma joins the
// cell before it on the same row, CR ends a row, LF is ignored, and drawing stops after the
// last cell of the last row. Unused cells are drawn blank.
std::vector<LedCell> layoutLed(const std::u32string &caption, int columns, int rows, int segmentSize,
                               const LedGeometry &geometry);

}  // namespace qs
