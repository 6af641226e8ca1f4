// The LED display's geometry, tables and caption layout, checked without a display.
#include "components/led_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using qs::LedCell;
using qs::LedDrawMode;

// Polygon mode at size 1 is expected to use the line table, so the first two rows share a step of
// 8. From size 2 up the polygon rows follow a scale of s - 1: size 3 gives scale 2, a step of 17 x
// 2 = 34 and a height of 30 x 2 = 60. Size 40 is held to 16, hence scale 15, 17 x 15 = 255 and 30
// x 15 = 450.
TEST(LedGeometry, SizeFollowsModeSegmentSizeColumnsAndRows)
{
    struct Case {
        LedDrawMode mode;
        int s, columns, rows;
        int width, height, step, rowStep, scale;
        bool lineTable;
    } cases[] = {
        {LedDrawMode::Polygon, 1, 12, 1, 108, 20, 8, 20, 1, true},   // the byte counter
        {LedDrawMode::Line, 1, 12, 2, 108, 40, 8, 20, 1, true},
        {LedDrawMode::Line, 2, 4, 1, 58, 40, 16, 40, 2, true},
        {LedDrawMode::Polygon, 2, 4, 1, 68, 30, 17, 30, 1, false},
        {LedDrawMode::Polygon, 3, 1, 1, 34, 60, 34, 60, 2, false},
        {LedDrawMode::Polygon, 40, 1, 1, 255, 450, 255, 450, 15, false},   // 16 at most
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "s " << c.s << " columns " << c.columns);
        const qs::LedGeometry g = qs::ledGeometry(c.mode, c.s, c.columns, c.rows);
        EXPECT_EQ(g.width, c.width);
        EXPECT_EQ(g.height, c.height);
        EXPECT_EQ(g.cellStep, c.step);
        EXPECT_EQ(g.rowStep, c.rowStep);
        EXPECT_EQ(g.scale, c.scale);
        EXPECT_EQ(g.lineTable, c.lineTable);
    }
}

TEST(LedSegments, ScaledPointsRoundHalvesToEven)
{
    const auto one = qs::scaledSegments(1);
    EXPECT_EQ(one[2].count, 4);
    EXPECT_EQ(one[2].polygon[0], (qs::LedPoint{4, 4}));    // 3.5
    EXPECT_EQ(one[2].polygon[1], (qs::LedPoint{6, 9}));    // 5.5
    EXPECT_EQ(one[4].polygon[0], (qs::LedPoint{10, 4}));   // 10.5
    EXPECT_EQ(one[4].polygon[2], (qs::LedPoint{8, 13}));   // 8.5
    EXPECT_EQ(one[14].line[1], (qs::LedPoint{8, 14}));     // 7.5
    EXPECT_EQ(one[15].count, 5);
    // The rounding has to come after the scaling. The x of 3.5 becomes 3 x 3.5 = 10.5 and then 10;
    // scaling the 4 already rounded for scale 1 would give 12.
    const auto three = qs::scaledSegments(3);
    EXPECT_EQ(three[2].polygon[0], (qs::LedPoint{10, 12}));   // 10.5
    EXPECT_EQ(three[2].polygon[1], (qs::LedPoint{16, 27}));   // 16.5
    EXPECT_EQ(three[0].line[1], (qs::LedPoint{18, 6}));
}

TEST(LedMasks, CharactersLightTheirSegments)
{
    struct Case {
        char32_t ch;
        std::uint16_t mask;
    } cases[] = {
        {U'8', 0xC78C}, {U'A', 0xC788}, {U'a', 0xC788}, {U'z', 0x8844}, {U':', 0xFFFF}, {U'\\', 0x2010},
        {U' ', 0x0000}, {U'#', 0x0000}, {U'\u00E9', 0x0000}, {U'.', 0x0002}, {U',', 0x0001},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qs::ledMask(c.ch), c.mask) << std::hex << std::uint32_t(c.ch);

    // Segment n, counted from 1, sits in bit 16 - n, and d.index counts from 0. So 0xC78C has bits
    // 15, 14, 10, 9, 8, 7, 3 and 2 set and lights segments 1, 2, 6, 7, 8, 9, 13 and 14.
    auto lit = [](std::uint16_t mask) {
        std::vector<int> out;
        for (const qs::LedSegmentDraw &d : qs::cellSegments(mask))
            if (d.lit)
                out.push_back(d.index + 1);
        return out;
    };
    EXPECT_EQ(lit(0xC78C), (std::vector<int>{1, 2, 6, 7, 8, 9, 13, 14}));
    EXPECT_EQ(qs::cellSegments(0).size(), 14u);           // point and comma are not drawn unlit
    EXPECT_EQ(lit(0x0002), (std::vector<int>{15}));
    EXPECT_EQ(qs::cellSegments(0x0002).size(), 15u);
    // All bits set does not mean all segments lit: this mask stands for the colon and yields just
    // its two dots, at indexes 16 and 17.
    EXPECT_EQ(qs::cellSegments(0xFFFF), (std::vector<qs::LedSegmentDraw>{{16, true}, {17, true}}));
}

// Cells as text: the character whose mask a cell shows ("b" for a blank), then "." or ","
// for a joined point or comma, ":" for the colon, and "|" between rows.
std::string show(const std::vector<LedCell> &cells)
{
    std::string s;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const LedCell &c = cells[i];
        // A change of y marks a new row, so the text needs neither the column count nor the
        // geometry.
        if (i > 0 && c.y != cells[i - 1].y)
            s += "|";
        // The colon has to be tested first, because its mask also has the point and comma bits set
        // and would otherwise show as an unknown letter with both appended.
        if (c.mask == qs::kColonMask) {
            s += ":";
            continue;
        }
        const std::uint16_t base = c.mask & ~std::uint16_t(0x0003);
        // A mask that matches no digit or letter stays "?", which fails the comparison visibly.
        // The search runs to the end, so if two characters share a mask the later one is shown.
        char letter = base == 0 ? 'b' : '?';
        for (char ch : std::string("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"))
            if (base != 0 && qs::ledMask(char32_t(ch)) == base)
                letter = ch;
        s += letter;
        if (c.mask & 0x0002)
            s += ".";
        if (c.mask & 0x0001)
            s += ",";
    }
    return s;
}

TEST(LedLayout, CaptionsFillCellsRowByRow)
{
    struct Case {
        const char *name;
        std::u32string caption;
        int columns, rows;
        std::string expected;
    } cases[] = {
        {"byte counter", U"12345", 12, 1, "12345bbbbbbb"},
        {"leading point gets a blank", U".5", 4, 1, "b.5bb"},
        {"point joins the digit before", U"1.23", 4, 1, "1.23b"},
        {"comma joins too", U"1,2", 3, 1, "1,2b"},
        {"colon lights its dots", U"12:34", 5, 1, "12:34"},
        {"lower case as upper case", U"ab", 2, 1, "AB"},
        {"unknown characters are blank", U"#1", 2, 1, "b1"},
        {"stops at the last cell", U"123456", 4, 1, "1234"},
        {"wraps into the next row", U"12345", 4, 2, "1234|5bbb"},
        {"empty rows drawn blank", U"1", 2, 3, "1b|bb|bb"},
        {"CR ends a row", U"1\r2", 3, 2, "1bb|2bb"},
        {"LF is ignored", U"1\n2", 3, 1, "12b"},
        {"a point after LF joins the digit", U"5\n.", 2, 1, "5.b"},
        // A point that follows the last cell of a row joins that cell instead of a new row.
        {"point at the end of a row", U"1234.5", 4, 2, "1234.|5bbb"},
        {"point at the end of the last row", U"1234.", 4, 1, "1234."},
        // A point at the start of a row has no cell before it on the row: it takes its own.
        {"point after CR", U"12\r.5", 3, 2, "12b|b.5b"},
        // A point after a point takes a cell of its own, which counts as a column.
        {"two points", U"1..2", 4, 1, "1.b.2b"},
        {"no rows", U"12", 4, 0, ""},
        {"no columns", U"12", 0, 2, ""},
    };
    // One geometry made for a single cell serves all cases, since layoutLed gets the columns and
    // rows as arguments of their own. The bounds check below needs the full width and height, so
    // it computes the geometry of the real grid.
    const qs::LedGeometry g = qs::ledGeometry(LedDrawMode::Line, 1, 1, 1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<LedCell> cells = qs::layoutLed(c.caption, c.columns, c.rows, 1, g);
        EXPECT_EQ(show(cells), c.expected);
        const qs::LedGeometry real = qs::ledGeometry(LedDrawMode::Line, 1, c.columns, c.rows);
        for (const LedCell &cell : cells) {
            EXPECT_GE(cell.x, 1);
            EXPECT_LT(cell.x, real.width);
            EXPECT_GE(cell.y, 0);
            EXPECT_LT(cell.y, real.height);
        }
    }
}

// At size 3 the first cell starts at x = 3, the next one step of 34 further at 37, and the second
// row one rowStep down at y = 60. The caption has three characters for four cells, so the last
// cell is present with an empty mask.
TEST(LedLayout, CellsStepByTheGeometry)
{
    const qs::LedGeometry g = qs::ledGeometry(LedDrawMode::Polygon, 3, 2, 2);
    const std::vector<LedCell> cells = qs::layoutLed(U"123", 2, 2, 3, g);
    const std::vector<LedCell> expected = {
        {3, 0, 0x1020}, {37, 0, 0x8784}, {3, 60, 0x870C}, {37, 60, 0},
    };
    EXPECT_EQ(cells, expected);
}

}  // namespace
