/*
 * Turns a caption into positioned LED cells and supplies what is needed to draw them. ledGeometry
 * fixes the steps that layoutLed walks by, and its scale and lineTable tell which table points fit
 * those steps. Each cell carries a mask from ledMask, which cellSegments expands into indexes into
 * the array scaledSegments returns. Nothing is kept between calls, so ledGeometry and layoutLed
 * must be given the same segment size.
 */
#include "components/led_layout.h"

#include <algorithm>
#include <cmath>

namespace qs {

namespace {

struct RawPoint {
    double x;
    double y;
};

struct RawSegment {
    // Points of the polygon in use; the rest of the six stay zero and are not part of the shape.
    int count;
    RawPoint polygon[6];
    RawPoint line[2];
};

// Unscaled cell: 17 x 30 for polygons, 9 x 20 for lines.
constexpr RawSegment kRaw[kLedSegments] = {
    {6, {{2, 2}, {3, 1}, {11, 1}, {12, 2}, {11, 3}, {3, 3}}, {{2, 2}, {6, 2}}},          // top bar
    {6, {{2, 3}, {3, 4}, {3, 12}, {2, 13}, {1, 12}, {1, 4}}, {{2, 3}, {2, 7}}},          // upper left upright
    {4, {{3.5, 4}, {5.5, 9}, {5.5, 13}, {3.5, 8}}, {{2, 3}, {3.5, 7}}},                  // upper left diagonal
    {6, {{7, 3}, {8, 4}, {8, 12}, {7, 13}, {6, 12}, {6, 4}}, {{4, 3}, {4, 7}}},          // upper middle upright
    {4, {{10.5, 4}, {10.5, 8}, {8.5, 13}, {8.5, 9}}, {{6, 3}, {4.5, 7}}},                // upper right diagonal
    {6, {{12, 3}, {13, 4}, {13, 12}, {12, 13}, {11, 12}, {11, 4}}, {{6, 3}, {6, 7}}},    // upper right upright
    {6, {{2, 14}, {3, 13}, {6, 13}, {7, 14}, {6, 15}, {3, 15}}, {{2, 8}, {4, 8}}},       // middle left bar
    {6, {{7, 14}, {8, 13}, {11, 13}, {12, 14}, {11, 15}, {8, 15}}, {{4, 8}, {6, 8}}},    // middle right bar
    {6, {{2, 15}, {3, 16}, {3, 24}, {2, 25}, {1, 24}, {1, 16}}, {{2, 9}, {2, 13}}},      // lower left upright
    {4, {{5.5, 15}, {5.5, 19}, {3.5, 24}, {3.5, 20}}, {{3.5, 9}, {2, 13}}},              // lower left diagonal
    {6, {{7, 15}, {8, 16}, {8, 24}, {7, 25}, {6, 24}, {6, 16}}, {{4, 9}, {4, 13}}},      // lower middle upright
    {4, {{8.5, 15}, {10.5, 20}, {10.5, 24}, {8.5, 19}}, {{4.5, 9}, {6, 13}}},            // lower right diagonal
    {6, {{12, 15}, {13, 16}, {13, 24}, {12, 25}, {11, 24}, {11, 16}}, {{6, 9}, {6, 13}}}, // lower right upright
    {6, {{2, 26}, {3, 25}, {11, 25}, {12, 26}, {11, 27}, {3, 27}}, {{2, 14}, {6, 14}}},  // bottom bar
    {4, {{14, 25}, {16, 25}, {16, 27}, {14, 27}}, {{7, 14}, {7.5, 14}}},                 // decimal point
    {5, {{14, 25}, {16, 25}, {16, 27}, {13, 30}, {14, 27}}, {{7, 14}, {6, 16}}},         // comma
    {4, {{6, 10}, {8, 10}, {8, 12}, {6, 12}}, {{4, 5}, {4, 6}}},                         // upper colon dot
    {4, {{6, 16}, {8, 16}, {8, 18}, {6, 18}}, {{4, 9}, {4, 10}}},                        // lower colon dot
};

struct MaskEntry {
    char ch;
    std::uint16_t mask;
};

// '1' is 0x1020: bits 12 and 5, so segments 4 and 11, the two middle uprights at kRaw[3] and
// kRaw[10]. Letters appear in upper case only, as ledMask folds before it searches.
constexpr MaskEntry kMasks[] = {
    {' ', 0x0000}, {'*', 0x3B70}, {'+', 0x1320}, {',', 0x0001}, {'-', 0x0300}, {'.', 0x0002}, {'/', 0x0840},
    {'0', 0xCCCC}, {'1', 0x1020}, {'2', 0x8784}, {'3', 0x870C}, {'4', 0x4708}, {'5', 0xC30C}, {'6', 0xC38C},
    {'7', 0x8408}, {'8', 0xC78C}, {'9', 0xC70C}, {':', 0xFFFF}, {'<', 0x0810}, {'>', 0x2040}, {'A', 0xC788},
    {'B', 0x952C}, {'C', 0xC084}, {'D', 0x942C}, {'E', 0xC384}, {'F', 0xC380}, {'G', 0xC18C}, {'H', 0x4788},
    {'I', 0x9024}, {'J', 0x048C}, {'K', 0x4A90}, {'L', 0x4084}, {'M', 0x6C88}, {'N', 0x6498}, {'O', 0xC48C},
    {'P', 0xC780}, {'Q', 0xC49E}, {'R', 0xC790}, {'S', 0xC214}, {'T', 0x9020}, {'U', 0x448C}, {'V', 0x48C0},
    {'W', 0x44D8}, {'X', 0x2850}, {'Y', 0x2820}, {'Z', 0x8844}, {'\\', 0x2010},
};

int roundHalfEven(double v)
{
    // Relies on the default rounding mode: 3.5 becomes 4, yet 10.5 becomes 10.
    return static_cast<int>(std::nearbyint(v));
}

LedPoint scaled(RawPoint p, int scale)
{
    return {roundHalfEven(p.x * scale), roundHalfEven(p.y * scale)};
}

bool isPoint(char32_t ch)
{
    return ch == U'.' || ch == U',';
}

}  // namespace

LedGeometry ledGeometry(LedDrawMode mode, int segmentSize, int columns, int rows)
{
    const int s = std::clamp(segmentSize, 1, 16);
    // Size 1 takes the line table in either mode, since the polygon scale s - 1 would be 0 and
    // collapse each shape to a point.
    if (s == 1)
        return {9 * columns, 20 * rows, 8, 20, 1, true};
    // At s = 2, three columns step by 16 within a width of 54 - 14 = 40.
    if (mode == LedDrawMode::Line)
        return {9 * columns * s - 7 * s, 20 * rows * s, 8 * s, 20 * s, s, true};
    return {17 * columns * (s - 1), 30 * rows * (s - 1), 17 * (s - 1), 30 * (s - 1), s - 1, false};
}

std::array<LedSegmentShape, kLedSegments> scaledSegments(int scale)
{
    std::array<LedSegmentShape, kLedSegments> out{};
    for (int i = 0; i < kLedSegments; ++i) {
        out[i].count = kRaw[i].count;
        for (int k = 0; k < kRaw[i].count; ++k)
            out[i].polygon[k] = scaled(kRaw[i].polygon[k], scale);
        out[i].line = {scaled(kRaw[i].line[0], scale), scaled(kRaw[i].line[1], scale)};
    }
    return out;
}

std::uint16_t ledMask(char32_t ch)
{
    if (ch >= U'a' && ch <= U'z')
        ch = ch - U'a' + U'A';
    for (const MaskEntry &e : kMasks)
        if (char32_t(static_cast<unsigned char>(e.ch)) == ch)
            return e.mask;
    return 0;
}

std::vector<LedSegmentDraw> cellSegments(std::uint16_t mask)
{
    // Tested first, because read bit by bit this mask would light segments 1 to 16 and never reach
    // the dots at indexes 16 and 17.
    if (mask == kColonMask)
        return {{16, true}, {17, true}};
    std::vector<LedSegmentDraw> out;
    for (int seg = 1; seg <= 16; ++seg) {
        // Mask 0x0002 lights segment 15, pushed as index 14, the decimal point.
        const bool lit = (mask & (1u << (16 - seg))) != 0;
        if (!lit && seg >= 15)
            continue;
        out.push_back({seg - 1, lit});
    }
    return out;
}

std::vector<LedCell> layoutLed(const std::u32string &caption, int columns, int rows, int segmentSize,
                               const LedGeometry &geometry)
{
    std::vector<LedCell> cells;
    const int margin = std::clamp(segmentSize, 1, 16);
    const int step = geometry.cellStep;
    std::u32string text = caption;
    // A leading point has no character to join, so ".5" becomes a blank cell with the point, then
    // the 5.
    if (!text.empty() && isPoint(text.front()))
        text.insert(text.begin(), U' ');

    int x = margin;
    int y = 0;
    int row = 1;
    int column = 0;
    // Without this, zero columns would still push a cell, as the wrap below comes before the push
    // and does not replace it.
    bool stopped = rows < 1 || columns < 1;
    // The cell a following point or comma may join: the last character's own cell on this row.
    bool joinable = false;

    // Past the last row this sets `stopped` and leaves x and y alone, so callers check it before
    // placing more. Clearing joinable matters after CR, when the last cell may be padding.
    auto newRow = [&] {
        ++row;
        joinable = false;
        if (row > rows) {
            stopped = true;
            return;
        }
        x = margin;
        y += geometry.rowStep;
        column = 0;
    };
    auto blanksToEndOfRow = [&] {
        for (; column < columns; ++column, x += step)
            cells.push_back({x, y, 0});
    };

    for (char32_t ch : text) {
        if (stopped)
            break;
        // CR LF therefore breaks the row once, and LF alone not at all.
        if (ch == U'\n')
            continue;
        if (ch == U'\r') {
            blanksToEndOfRow();
            newRow();
            continue;
        }
        const std::uint16_t mask = ledMask(ch);
        // "1." gives one cell, 0x1020 | 0x0002 = 0x1022; in "1.." the second point finds joinable
        // false and takes its own cell.
        if (isPoint(ch) && joinable) {
            // Joins the character before it, which stays on its row, so no row break here.
            cells.back().mask |= mask;
            joinable = false;
            continue;
        }
        // Wraps only when another cell is needed, so with two columns the point of "12." still
        // joins the 2, and a CR after a full row adds no empty row.
        if (column >= columns) {
            newRow();
            if (stopped)
                break;
        }
        cells.push_back({x, y, mask});
        x += step;
        ++column;
        joinable = !isPoint(ch);
    }
    // When stopped, the last row is already full; otherwise the rest is padded here. Either way
    // the result holds rows * columns cells, or none if either is below 1.
    if (!stopped) {
        blanksToEndOfRow();
        while (row < rows) {
            newRow();
            blanksToEndOfRow();
        }
    }
    return cells;
}

}  // namespace qs
