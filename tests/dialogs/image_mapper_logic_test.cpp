// The image mapper without a window: areas opened and closed by clicks, the rubber rectangle
// a move gives, positions kept inside the picture, and the lines of the map file.
#include "dialogs/image_mapper_logic.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace quillst {
namespace {

// Positions are picture coordinates and may lie outside the picture. A Click has none of its own:
// it takes effect where the Move or Press before it left the drawing.
struct Move { int x; int y; };
struct Press { int x; int y; };
struct Click { QString link; };  // the link typed when this click closes an area
using Event = std::variant<Move, Press, Click>;

// Plays events on a picture of width x height and returns the area lines in drawing order.
QStringList play(ImageMapDrawing &d, const std::vector<Event> &events)
{
    QStringList lines;
    for (const Event &e : events) {
        // Every Click reaches click(), which toggles between opening and closing an area; its link
        // is read only when the call returns ClosedArea. That is why the cases write the opening
        // click as a bare Click{}. The corners are read straight after closing, before a later
        // event can open the next area.
        if (const auto *m = std::get_if<Move>(&e))
            d.mouseMove(m->x, m->y);
        else if (const auto *p = std::get_if<Press>(&e))
            d.mousePress(p->x, p->y);
        else if (d.click() == ImageMapDrawing::ClosedArea)
            lines << mapAreaLine(std::get<Click>(e).link, d.corners());
    }
    return lines;
}

TEST(ImageMapDrawing, AreasBecomeLinesInDrawingOrder)
{
    struct Case { const char *name; std::vector<Event> events; QStringList lines; };
    // The last case shows the clamping for a 200 x 100 picture: -5,-9 becomes 0,0 and 500,1000
    // becomes 199,99, since the largest position is one less than the size.
    const Case cases[] = {
        {"one area, upper left to lower right",
         {Move{10, 20}, Click{}, Move{30, 25}, Move{40, 60}, Click{"a.htm"}}, {"rect a.htm 10,20,40,60"}},
        {"reversed corners are written as drawn",
         {Move{90, 80}, Click{}, Move{50, 50}, Move{12, 7}, Click{"back.htm"}}, {"rect back.htm 90,80,12,7"}},
        {"two areas",
         {Move{1, 2}, Click{}, Move{3, 4}, Click{"one"}, Move{50, 60}, Click{}, Move{20, 10}, Click{"two"}},
         {"rect one 1,2,3,4", "rect two 50,60,20,10"}},
        {"closing click without a move records the click point, not the last area",
         {Move{5, 5}, Click{}, Move{70, 70}, Click{"big"}, Move{33, 44}, Click{}, Click{"dot"}},
         {"rect big 5,5,70,70", "rect dot 33,44,33,44"}},
        {"first area without a move",
         {Move{8, 9}, Click{}, Click{"x"}}, {"rect x 8,9,8,9"}},
        {"a press without a move is where the closing click is",
         {Move{10, 10}, Click{}, Move{20, 20}, Press{25, 26}, Click{"p"}}, {"rect p 10,10,25,26"}},
        {"a press in normal mode opens the area there",
         {Move{10, 10}, Press{4, 3}, Click{}, Move{6, 7}, Click{"q"}}, {"rect q 4,3,6,7"}},
        {"positions outside the picture stay on its edge",
         {Move{-5, -9}, Click{}, Move{500, 1000}, Click{"edge"}, Move{-1, 150}, Click{}, Move{250, -3}, Click{"e2"}},
         {"rect edge 0,0,199,99", "rect e2 0,99,199,0"}},
    };
    for (const Case &c : cases) {
        // A new drawing for each case, so that neither the mode nor the last position of one case
        // reaches the next.
        ImageMapDrawing d;
        d.setPicture(200, 100);
        EXPECT_EQ(play(d, c.events), c.lines) << c.name;
    }
}

TEST(ImageMapDrawing, MovesGiveTheRubberRectangleOnlyInLineMode)
{
    ImageMapDrawing d;
    d.setPicture(100, 100);
    // A move in normal mode returns no rectangle but is still remembered: the click below opens
    // its area at 10,10.
    EXPECT_FALSE(d.mouseMove(10, 10));
    EXPECT_EQ(d.mode(), ImageMapDrawing::NormalMode);
    EXPECT_EQ(d.click(), ImageMapDrawing::OpenedArea);
    EXPECT_EQ(d.mode(), ImageMapDrawing::LineMode);
    // Until the mouse moves, both corners are the point of the opening click.
    EXPECT_EQ(d.corners(), (MapCorners{10, 10, 10, 10}));
    EXPECT_EQ(d.mouseMove(30, 5), (MapCorners{10, 10, 30, 5}));
    EXPECT_EQ(d.mouseMove(2, 40), (MapCorners{10, 10, 2, 40}));
    // The closing click brings no position, so the second corner stays where the last move put it,
    // at 2,40.
    EXPECT_EQ(d.click(), ImageMapDrawing::ClosedArea);
    EXPECT_EQ(d.mode(), ImageMapDrawing::NormalMode);
    EXPECT_FALSE(d.mouseMove(50, 50));
    EXPECT_EQ(d.corners(), (MapCorners{10, 10, 2, 40}));  // moves in normal mode change no corner
}

TEST(ImageMapDrawing, NewPictureDropsAnOpenAreaAndKeepsPositionsInside)
{
    ImageMapDrawing d;
    d.setPicture(300, 300);
    d.mouseMove(250, 260);
    d.click();
    // The area opened at 250,260 is still open here. The smaller picture must drop it and also
    // pull the remembered position in, to 99,49; otherwise the next click would open an area
    // outside the picture.
    d.setPicture(100, 50);
    EXPECT_EQ(d.mode(), ImageMapDrawing::NormalMode);
    EXPECT_EQ(d.lastX(), 99);
    EXPECT_EQ(d.lastY(), 49);
    EXPECT_EQ(d.click(), ImageMapDrawing::OpenedArea);  // the next click opens, on the new picture
    EXPECT_EQ(d.corners(), (MapCorners{99, 49, 99, 49}));

    ImageMapDrawing none;  // no picture: every position is the corner
    none.setPicture(0, 0);
    none.mouseMove(40, 40);
    EXPECT_EQ(none.lastX(), 0);
    EXPECT_EQ(none.lastY(), 0);
}

TEST(MapFileLines, HeaderAndAreaLines)
{
    // Date and time arrive as finished text, so the header follows whatever format the caller
    // used. The empty third string is the blank line between header and areas.
    EXPECT_EQ(mapFileHeader("1.0 build 19.0", "12/31/26", "9:05:07 AM"),
              (QStringList{";Mapfile created by quillstead 1.0 build 19.0", ";Creation date 12/31/26 at 9:05:07 AM", ""}));
    // The link goes into the line unchanged: blanks are neither trimmed nor quoted, and an empty
    // link leaves two blanks in a row. The link with %1 and %2 would come out altered if the line
    // were built by chained QString::arg calls that put the link in first.
    struct Case { QString link; MapCorners c; QString line; };
    const Case cases[] = {
        {"index.htm", {1, 2, 3, 4}, "rect index.htm 1,2,3,4"},
        {" two  blanks ", {0, 0, 0, 0}, "rect  two  blanks  0,0,0,0"},
        {"", {9, 8, 7, 6}, "rect  9,8,7,6"},
        {"page%1.htm?a=%2", {10, 20, 30, 40}, "rect page%1.htm?a=%2 10,20,30,40"},
        {"http://example.org/", {32767, 32767, 0, 0}, "rect http://example.org/ 32767,32767,0,0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(mapAreaLine(c.link, c.c), c.line) << c.link.toStdString();
    // The caption at the start differs from the one for normal mode, which appears only once an
    // area has been closed.
    EXPECT_EQ(modeCaptionAtStart(), "Standard mode");
    EXPECT_EQ(modeCaption(ImageMapDrawing::LineMode), "Line mode");
    EXPECT_EQ(modeCaption(ImageMapDrawing::NormalMode), "Normal mode");
}

}  // namespace
}  // namespace quillst
