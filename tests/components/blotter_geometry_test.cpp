// The blotter's painting and drag arithmetic, without a display.
#include "components/drag_blotter_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using qs::BlotterDrag;
using qs::TWhoToMove;

// Plays the fills into a plain pixel grid.
struct Pixels {
    // px is stored row by row, so (x, y) sits at index y * w + x; nothing checks the range, and
    // callers must stay inside w x h.
    int w, h;
    std::vector<qs::TColor> px;

    // Every pixel starts as 0xDEAD, a value that is neither a blotter colour nor a field these
    // tests pass, so one that no fill reaches can be told apart. The fills are played in list
    // order and a later one overwrites an earlier one, which makes their order part of what is
    // tested.
    Pixels(int width, int height, qs::TColor field) : w(width), h(height), px(std::size_t(width * height), 0xDEAD)
    {
        for (const qs::BlotterFill &f : qs::blotterPaint(width, height, field)) {
            EXPECT_TRUE(QRect(0, 0, w, h).contains(f.rect)) << "fill outside the panel";
            // QRect's bottom() and right() are the last row and column inside the rectangle, hence
            // <=: a fill 3 wide at x = 2 covers 2, 3 and 4.
            for (int y = f.rect.top(); y <= f.rect.bottom(); ++y)
                for (int x = f.rect.left(); x <= f.rect.right(); ++x)
                    px[std::size_t(y * w + x)] = f.rgb;
        }
    }
    qs::TColor at(int x, int y) const { return px[std::size_t(y * w + x)]; }
};

TEST(BlotterGeometry, EveryPixelIsPainted)
{
    const Pixels p(50, 40, 0x123456);
    for (qs::TColor v : p.px)
        ASSERT_NE(v, 0xDEAD);
}

// Only the field grows: each corner's 20 x 20 block is the same at every size, seen from its
// own corner, and so are the frame's cross-sections.
TEST(BlotterGeometry, CornersAndFrameKeepTheirSizeWhenThePanelGrows)
{
    // At 44 x 40 the 20-pixel corner blocks just fit: they meet halfway down and leave columns 20
    // to 23 free between them, which is where x = 22 below is read.
    const Pixels small(44, 40, 0xFF0000);
    const Pixels large(300, 170, 0xFF0000);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            ASSERT_EQ(small.at(x, y), large.at(x, y)) << x << "," << y;
            ASSERT_EQ(small.at(small.w - 1 - x, y), large.at(large.w - 1 - x, y)) << x << "," << y;
            ASSERT_EQ(small.at(x, small.h - 1 - y), large.at(x, large.h - 1 - y)) << x << "," << y;
            ASSERT_EQ(small.at(small.w - 1 - x, small.h - 1 - y), large.at(large.w - 1 - x, large.h - 1 - y))
                << x << "," << y;
        }
    // Six pixels in from an edge cover the frame lines and the whole depth of a corner piece. Row
    // 20 of the small panel is 19 from its bottom edge, clear of the arms, which stop 16 in.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(small.at(i, 20), large.at(i, 100)) << i;
        EXPECT_EQ(small.at(small.w - 1 - i, 20), large.at(large.w - 1 - i, 100)) << i;
        EXPECT_EQ(small.at(22, i), large.at(150, i)) << i;
    }
}

TEST(BlotterGeometry, CornerPiecesAreFifteenPixelArmsBetweenTwoAndFiveIn)
{
    const Pixels p(60, 60, 0xFF0000);
    // Black is left out because the frame lines are black too; only olive and yellow prove that a
    // pixel belongs to a piece.
    const auto isPiece = [&](int x, int y) {
        const qs::TColor v = p.at(x, y);
        return v == qs::kBlotterOlive || v == qs::kBlotterYellow;
    };
    // The top arm: 15 pixels along the top edge, from x = 2 to 16; nothing at x = 17.
    for (int x = 2; x <= 16; ++x)
        EXPECT_TRUE(isPiece(x, 2)) << x;
    EXPECT_EQ(p.at(17, 2), 0xFF0000);
    EXPECT_EQ(p.at(17, 3), 0xFF0000);
    // Mitred: the inner side of the arm is shorter than the outer.
    EXPECT_EQ(p.at(13, 5), qs::kBlotterBlack);
    // The arm's last pixel is x = 16 at depth 2 and x = 13 at depth 5, so x = 14 already shows the
    // field here.
    EXPECT_EQ(p.at(14, 5), 0xFF0000);
    EXPECT_EQ(p.at(5, 13), qs::kBlotterBlack);
    EXPECT_EQ(p.at(5, 14), 0xFF0000);
}

TEST(BlotterGeometry, TinyPanelsPaintInsideThemselves)
{
    // The corner pieces do not fit in any of these sizes. With width 0 the panel holds no pixel at
    // all, so a fill covering even one fails, while an empty list passes.
    for (const QSize s : {QSize(1, 1), QSize(3, 2), QSize(8, 30), QSize(0, 5)}) {
        const auto fills = qs::blotterPaint(s.width(), s.height(), 0);
        for (const qs::BlotterFill &f : fills)
            EXPECT_TRUE(QRect(QPoint(0, 0), s).contains(f.rect)) << s.width() << "x" << s.height();
    }
}

TEST(BlotterGeometry, OnlyTheLeftButtonStartsADragAndOnlyWhenSomethingMoves)
{
    struct Case {
        TWhoToMove who;
        Qt::MouseButton button;
        bool starts;
    } cases[] = {
        {TWhoToMove::mwNone, Qt::LeftButton, false},  {TWhoToMove::mwSelf, Qt::LeftButton, true},
        {TWhoToMove::mwParent, Qt::LeftButton, true}, {TWhoToMove::mwSelf, Qt::RightButton, false},
        {TWhoToMove::mwSelf, Qt::MiddleButton, false},
    };
    for (const Case &c : cases) {
        // A fresh object for each case, so that a drag started by an earlier case cannot answer
        // for dragging().
        BlotterDrag d;
        EXPECT_EQ(d.press(c.who, c.button, {5, 5}, {10, 20, 50, 40}), c.starts);
        EXPECT_EQ(d.dragging(), c.starts);
    }
}

TEST(BlotterGeometry, DragMovesTheOutlineAndTheTargetOnlyOnRelease)
{
    BlotterDrag d;
    ASSERT_TRUE(d.press(TWhoToMove::mwSelf, Qt::LeftButton, {5, 5}, {10, 20, 50, 40}));
    EXPECT_EQ(d.outline(), QRect(10, 20, 50, 40));
    // The outline is the start rectangle shifted by pointer minus press point: (12, 9) - (5, 5) =
    // (7, 4), so (10, 20) becomes (17, 24). The size stays.
    EXPECT_EQ(d.move({12, 9}), QRect(17, 24, 50, 40));
    // The pointer may leave the control: y = -5 is 10 above the press, which takes the top from 20
    // to 10.
    EXPECT_EQ(d.move({35, -5}), QRect(40, 10, 50, 40));

    // Another button's release does not end it.
    EXPECT_FALSE(d.release(Qt::RightButton, {35, -5}).ended);
    EXPECT_TRUE(d.dragging());

    const BlotterDrag::Release r = d.release(Qt::LeftButton, {35, -5});
    EXPECT_TRUE(r.ended);
    EXPECT_TRUE(r.moves);
    EXPECT_EQ(r.newTopLeft, QPoint(40, 10));  // 30 right, 10 up
    EXPECT_FALSE(d.dragging());
}

TEST(BlotterGeometry, ReleaseWhereThePressWasMovesNothing)
{
    BlotterDrag d;
    ASSERT_TRUE(d.press(TWhoToMove::mwParent, Qt::LeftButton, {5, 5}, {0, 0, 20, 20}));
    // The detour to (9, 9) must leave no trace: what counts is the release point against the press
    // point. The drag still ends, so `ended` and `moves` differ here.
    d.move({9, 9});
    const BlotterDrag::Release r = d.release(Qt::LeftButton, {5, 5});
    EXPECT_TRUE(r.ended);
    EXPECT_FALSE(r.moves);
}

}  // namespace
