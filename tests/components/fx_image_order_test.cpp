// Tile orders of the transition effects, checked without a display.
#include "components/fx_image_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using qs::FxTile;

// A generator that always picks the last entry: with it the random effects run backwards.
std::size_t pickLast(std::size_t bound)
{
    return bound - 1;
}

std::vector<FxTile> order(int effect, int cols, int rows)
{
    return qs::fxTileOrder(effect, cols, rows, pickLast);
}

// Tiles of whole columns (top to bottom) or rows (left to right), for writing expectations.
std::vector<FxTile> columns(std::initializer_list<int> cs, int rows)
{
    std::vector<FxTile> out;
    for (int c : cs)
        for (int r = 1; r <= rows; ++r)
            out.push_back({c, r});
    return out;
}

std::string show(const std::vector<FxTile> &tiles)
{
    std::string s;
    for (const FxTile &t : tiles)
        s += "(" + std::to_string(t.col) + "," + std::to_string(t.row) + ")";
    return s;
}

TEST(FxImageOrder, WritersClampEffectAndBoxWidth)
{
    struct Case {
        int in;
        int effect;
        int box;
    } cases[] = {{1, 1, 2}, {0, 0, 2}, {2, 2, 2}, {5, 5, 5}, {41, 41, 41}, {50, 41, 50}, {300, 41, 255}, {-3, 0, 2}};
    for (const Case &c : cases) {
        EXPECT_EQ(qs::clampFxEffect(c.in), c.effect) << c.in;
        EXPECT_EQ(qs::clampFxBoxWidth(c.in), c.box) << c.in;
    }
}

TEST(FxImageOrder, RoundingSendsExactHalvesToTheEvenNeighbour)
{
    struct Case {
        int x;
        int half;
        int third;
        int quarter;
    } cases[] = {
        {0, 0, 0, 0}, {1, 0, 0, 0}, {2, 1, 1, 0}, {3, 2, 1, 1}, {4, 2, 1, 1},
        {5, 2, 2, 1}, {6, 3, 2, 2}, {7, 4, 2, 2}, {10, 5, 3, 2}, {14, 7, 5, 4},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(qs::fxHalf(c.x), c.half) << c.x;
        EXPECT_EQ(qs::fxThird(c.x), c.third) << c.x;
        EXPECT_EQ(qs::fxQuarter(c.x), c.quarter) << c.x;
    }
}

TEST(FxImageOrder, GridRoundsUpAndHasNoByteLimit)
{
    struct Case {
        int w, h, box;
        int cols, rows;
    } cases[] = {{10, 10, 5, 2, 2}, {11, 10, 5, 3, 2}, {1, 1, 5, 1, 1}, {0, 0, 5, 1, 1}, {4000, 600, 2, 2000, 300}};
    for (const Case &c : cases) {
        const qs::FxGrid g = qs::fxGrid(c.w, c.h, c.box);
        EXPECT_EQ(g.cols, c.cols) << c.w;
        EXPECT_EQ(g.rows, c.rows) << c.h;
    }
}

TEST(FxImageOrder, NamesOfTheEffects)
{
    EXPECT_EQ(qs::fxEffectName(0), "No effect");
    EXPECT_EQ(qs::fxEffectName(8), "Vertical Wipe Out");
    EXPECT_EQ(qs::fxEffectName(26), "Diagonal Quad");
    EXPECT_EQ(qs::fxEffectName(41), "Vertical Snake");
}

TEST(FxImageOrder, OrdersOnSmallGrids)
{
    struct Case {
        int effect;
        int cols, rows;
        std::vector<FxTile> expected;
    } cases[] = {
        {1, 2, 2, {{1, 1}, {1, 2}, {2, 1}, {2, 2}}},
        {2, 2, 2, {{2, 1}, {2, 2}, {1, 1}, {1, 2}}},
        {3, 2, 2, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
        {4, 2, 2, {{1, 2}, {2, 2}, {1, 1}, {2, 1}}},
        {5, 4, 1, columns({1, 4, 2, 3, 3, 2}, 1)},
        {6, 4, 1, columns({2, 2, 3, 1, 4}, 1)},
        {8, 1, 4, {{1, 2}, {1, 2}, {1, 1}, {1, 3}, {1, 4}}},
        {9, 2, 2, {{1, 1}, {2, 2}, {2, 1}, {1, 2}}},
        {11, 2, 3, {{1, 1}, {1, 3}, {2, 1}, {2, 3}, {1, 2}, {2, 2}}},
        {13, 2, 3, {{1, 1}, {1, 3}, {2, 1}, {2, 3}, {2, 2}, {1, 2}}},
        {14, 3, 2, {{1, 1}, {3, 1}, {1, 2}, {3, 2}, {2, 2}, {2, 1}}},
        {18, 2, 2, {{1, 1}, {2, 1}, {1, 2}, {2, 2}}},
        {19, 1, 3, {{1, 3}, {1, 2}, {1, 1}}},
        {19, 2, 2, {{1, 2}, {1, 1}, {2, 2}, {2, 1}}},
        {21, 2, 2, {{2, 2}, {2, 1}, {1, 2}, {1, 1}}},
        {22, 2, 2, {{1, 1}, {2, 2}, {2, 1}, {1, 2}, {2, 1}, {1, 2}, {2, 2}, {1, 1}}},
        {24, 3, 2, {{2, 1}, {1, 2}, {1, 1}, {3, 1}, {2, 2}, {3, 2}}},
        {34, 1, 1, {{1, 1}, {1, 1}}},
        {34, 2, 2, {{1, 2}, {2, 2}, {1, 1}, {2, 1}, {2, 1}, {2, 2}, {1, 1}, {1, 2}}},
        {35, 2, 2, {{2, 2}, {2, 1}, {1, 2}, {1, 1}}},
        {36, 2, 2, {{1, 1}, {2, 2}, {2, 1}, {1, 2}}},
        {38, 3, 3, {{2, 2}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 2}, {1, 1}}},
        {40, 2, 3, {{1, 1}, {2, 1}, {1, 3}, {2, 3}, {2, 2}, {1, 2}}},
        {41, 3, 2, {{1, 1}, {1, 2}, {3, 1}, {3, 2}, {2, 2}, {2, 1}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(show(order(c.effect, c.cols, c.rows)), show(c.expected))
            << "effect " << c.effect << " on " << c.cols << "x" << c.rows;
}

// The swirl copies each ring's corners twice; what the eye sees is the order of first copies.
TEST(FxImageOrder, SwirlGoesRoundTheBorderClockwiseThenIn)
{
    std::vector<FxTile> firsts;
    for (const FxTile &t : order(39, 3, 3))
        if (std::find(firsts.begin(), firsts.end(), t) == firsts.end())
            firsts.push_back(t);
    const std::vector<FxTile> expected = {{1, 1}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 2}, {2, 2}};
    EXPECT_EQ(show(firsts), show(expected));
}

// Where the bands are narrower than the grid, the pattern's own tiles come first and the
// missing ones follow in column order.
TEST(FxImageOrder, BandsThatRoundingLeavesOutComeLast)
{
    // Four stripes on two columns are each 0 wide: nothing of the pattern, all of the rest.
    EXPECT_EQ(show(order(27, 2, 2)), show(columns({1, 2}, 2)));
    // Two big stripes on five columns stop at column 4.
    const std::vector<FxTile> bigStripes = order(29, 5, 1);
    EXPECT_EQ(show(bigStripes), show(columns({1, 3, 2, 4, 5}, 1)));
}

TEST(FxImageOrder, NonTileEffectsHaveNoTileOrder)
{
    for (int effect : {0, 15, 16, 17, 37}) {
        EXPECT_FALSE(qs::fxIsTileEffect(effect));
        EXPECT_TRUE(order(effect, 3, 3).empty());
    }
}

TEST(FxImageOrder, PixelLineEffects)
{
    // Vertical blind on 4 x 3 with tiles of 2: lines 0 and 2, then 1.
    const auto blind = qs::fxCopies(15, 4, 3, 2, pickLast);
    std::vector<int> ys;
    for (const auto &c : blind) {
        EXPECT_EQ(c.from, c.to);
        EXPECT_EQ(c.from.w, 4);
        EXPECT_EQ(c.from.h, 1);
        ys.push_back(c.from.y);
    }
    EXPECT_EQ(ys, (std::vector<int>{0, 2, 1}));

    // Double blind on 3 x 1: vertical then horizontal line while either lies inside.
    const auto twice = qs::fxCopies(17, 3, 1, 2, pickLast);
    const std::vector<qs::FxRect> expected = {{0, 0, 1, 1}, {0, 0, 3, 1}, {2, 0, 1, 1}, {1, 0, 1, 1}};
    ASSERT_EQ(twice.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(twice[i].to, expected[i]) << i;
}

TEST(FxImageOrder, ScreenDripSlidesEachBandDownAndStretchesTheShortOne)
{
    // 4 x 12 with tiles of 5: bands 0..5, 5..10 and the short 10..12.
    const auto drip = qs::fxCopies(37, 4, 12, 5, pickLast);
    struct Step {
        qs::FxRect from, to;
    } expected[] = {
        {{0, 10, 4, 2}, {0, 0, 4, 5}},  {{0, 10, 4, 2}, {0, 5, 4, 5}}, {{0, 10, 4, 2}, {0, 10, 4, 2}},
        {{0, 5, 4, 5}, {0, 0, 4, 5}},   {{0, 5, 4, 5}, {0, 5, 4, 5}},  {{0, 0, 4, 5}, {0, 0, 4, 5}},
    };
    ASSERT_EQ(drip.size(), std::size(expected));
    for (std::size_t i = 0; i < drip.size(); ++i) {
        EXPECT_EQ(drip[i].from, expected[i].from) << i;
        EXPECT_EQ(drip[i].to, expected[i].to) << i;
    }
}

TEST(FxImageOrder, TileRectsOfANarrowLastColumn)
{
    // 11 pixels across with tiles of 5: the third column is 1 pixel wide.
    const auto copies = qs::fxCopies(1, 11, 5, 5, pickLast);
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[2].to, (qs::FxRect{10, 0, 1, 5}));
}

// Plays copies onto a picture of distinct pixel values (nearest-pixel stretching, as the
// widget's unsmoothed drawing does) and says whether the result is the picture.
bool endsWithThePicture(const std::vector<qs::FxCopy> &copies, int w, int h)
{
    std::vector<int> target(static_cast<std::size_t>(w * h), -1);
    for (const qs::FxCopy &c : copies) {
        if (c.from.w < 1 || c.from.h < 1 || c.to.x < 0 || c.to.y < 0 || c.to.x + c.to.w > w || c.to.y + c.to.h > h)
            return false;
        for (int y = 0; y < c.to.h; ++y)
            for (int x = 0; x < c.to.w; ++x) {
                const int sx = c.from.x + x * c.from.w / c.to.w;
                const int sy = c.from.y + y * c.from.h / c.to.h;
                target[static_cast<std::size_t>((c.to.y + y) * w + c.to.x + x)] = sy * w + sx;
            }
    }
    for (int i = 0; i < w * h; ++i)
        if (target[static_cast<std::size_t>(i)] != i)
            return false;
    return true;
}

TEST(FxImageOrder, EveryEffectEndsWithTheWholePictureOnEveryGrid)
{
    const qs::FxRandom random = qs::fxDefaultRandom();
    qs::FxImageInit();
    for (int effect = 0; effect < qs::kFxEffectCount; ++effect)
        for (int cols = 1; cols <= 17; ++cols)
            for (int rows = 1; rows <= 13; ++rows) {
                // Tiles of 3 with a short last column and row wherever the grid allows it.
                const int w = cols * 3 - (cols > 1 ? 1 : 0);
                const int h = rows * 3 - (rows > 1 ? 2 : 0);
                const auto copies = qs::fxCopies(effect, w, h, 3, random);
                ASSERT_TRUE(endsWithThePicture(copies, w, h))
                    << "effect " << effect << " on " << cols << "x" << rows << " tiles";
                if (qs::fxIsTileEffect(effect)) {
                    const auto tiles = qs::fxTileOrder(effect, cols, rows, random);
                    const std::set<std::pair<int, int>> distinct = [&] {
                        std::set<std::pair<int, int>> s;
                        for (const FxTile &t : tiles)
                            s.insert({t.col, t.row});
                        return s;
                    }();
                    ASSERT_EQ(distinct.size(), static_cast<std::size_t>(cols * rows)) << "effect " << effect;
                }
            }
}

TEST(FxImageOrder, RandomBlockOnAGridBeyondByteLimitsCoversEveryTile)
{
    // 600 x 300 tiles: more than 255 columns, and a list too long to shift on every pick.
    const auto tiles = qs::fxTileOrder(35, 600, 300, qs::fxDefaultRandom());
    ASSERT_EQ(tiles.size(), 600u * 300u);
    std::vector<char> seen(600 * 300, 0);
    for (const FxTile &t : tiles) {
        ASSERT_TRUE(t.col >= 1 && t.col <= 600 && t.row >= 1 && t.row <= 300);
        seen[static_cast<std::size_t>((t.col - 1) * 300 + t.row - 1)] = 1;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1), 600 * 300);
}

}  // namespace
