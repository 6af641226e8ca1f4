// The table designer's logic without a display: the table lines for border and caption
// choices and grid sizes, the cell texts of the cell buttons, the bars, the remembered cell.
#include "dialogs/table_designer_html.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

using namespace quillst;

// Every cell becomes a line of its own and each row is opened by a "<TR>" line that is never
// closed. The default design has a single empty cell, so it still gives one row and one "<TH> "
// line, trailing blank included.
TEST(TableLines, BorderCaptionAndGrid)
{
    TableDesign noBorder;
    noBorder.useBorder = false;
    noBorder.borderWidth = 9;  // no border writes no width either
    TableDesign wider;
    wider.borderWidth = 7;
    TableDesign captioned;
    captioned.caption = "Prices <B>now</B>";
    // The empty middle cell has to keep its own "<TH> " line, or "c" would move one column to the
    // left. The caption and the last cell hold markup, which must reach the lines unescaped.
    captioned.cells = {{"a", "", "c"}, {"d", "e", R"(<IMG SRC="f.gif">)"}};
    struct Case {
        const char *what;
        TableDesign design;
        QStringList lines;
    } cases[] = {
        {"defaults", {}, {"<TABLE BORDER=2>", "  <TR>", "   <TH> ", "</TABLE>"}},
        {"no border", noBorder, {"<TABLE >", "  <TR>", "   <TH> ", "</TABLE>"}},
        {"wider border", wider, {"<TABLE BORDER=7>", "  <TR>", "   <TH> ", "</TABLE>"}},
        {"captioned 2x3 grid", captioned,
         {"<TABLE BORDER=2>", " <CAPTION>Prices <B>now</B></CAPTION>", "  <TR>", "   <TH>a ", "   <TH> ",
          "   <TH>c ", "  <TR>", "   <TH>d ", "   <TH>e ", R"(   <TH><IMG SRC="f.gif"> )", "</TABLE>"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(buildTableLines(c.design), c.lines) << c.what;
    // The last line gets its CR LF too, so the text ends in a line break.
    EXPECT_EQ(tableClipboardText({"<TABLE >", "</TABLE>"}), "<TABLE >\r\n</TABLE>\r\n");
}

TEST(TableCells, ButtonsBuildTheirTexts)
{
    EXPECT_EQ(imageCellText("pic.gif"), R"(<IMG SRC="pic.gif">)");
    EXPECT_EQ(imageCellText(""), R"(<IMG SRC="">)");
    EXPECT_EQ(fontSizeCellText("+2", "Total"), R"(<FONT SIZE="+2">Total</FONT>)");
    EXPECT_EQ(linkCellText("http://x.org/", "X"), R"(<A HREF="http://x.org/">X</A>)");
}

// A position up to 50 is kept and anything above falls back to 0, so 60 rows or 51 columns give
// position 0. The count never drops below 1, as a grid needs a cell. Columns fill their meter
// twice as fast as rows: position 25 completes 50 for columns but 25 for rows.
TEST(TableBars, PositionsGiveMeterCaptionAndCount)
{
    struct Case {
        GridBar bar;
        int position;
        GridBarEffect effect;
    } cases[] = {
        {GridBar::Rows, 0, {0, 0, "0 Rows ", 1}},
        {GridBar::Rows, 25, {25, 25, "25 Rows ", 25}},
        {GridBar::Rows, 50, {50, 50, "50 Rows ", 50}},
        {GridBar::Rows, 60, {0, 0, "0 Rows ", 1}},
        {GridBar::Columns, 25, {25, 50, "25 Cols. ", 25}},
        {GridBar::Columns, 3, {3, 6, "3 Cols. ", 3}},
        {GridBar::Columns, 51, {0, 0, "0 Cols. ", 1}},
    };
    for (const Case &c : cases) {
        const GridBarEffect e = gridBarEffect(c.bar, c.position);
        EXPECT_EQ(e.position, c.effect.position) << c.position;
        EXPECT_EQ(e.completed, c.effect.completed) << c.position;
        EXPECT_EQ(e.caption, c.effect.caption) << c.position;
        EXPECT_EQ(e.count, c.effect.count) << c.position;
    }
}

TEST(TableCell, StaysACellOfTheGrid)
{
    EXPECT_EQ(keptInGrid({3, 2}, 10, 10), (GridCell{3, 2}));
    // The cell is given as row, column and the grid as rows, columns. Row 3 does not exist in a
    // grid of 2 rows, so it becomes 1, the last one, while column 2 fits and stays.
    EXPECT_EQ(keptInGrid({3, 2}, 2, 10), (GridCell{1, 2}));
    EXPECT_EQ(keptInGrid({3, 4}, 1, 1), (GridCell{0, 0}));
    // The label names the column first, the reverse of the order in GridCell, and counts both from
    // 0.
    EXPECT_EQ(cellLabel({4, 1}), "Col. # 1 Row # 4");
}
