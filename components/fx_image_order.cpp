/*
 * Builds the list of rectangle copies that brings a picture into view for a numbered effect.
 * fxCopies clamps its inputs, writes the full copy, the blinds and the drip itself, and sends the
 * other effects through fxTileOrder. That function lets tilePattern append 1-based grid positions
 * to an Order and then adds the positions the pattern missed; tileRect turns them into pixels
 * last. Positions may repeat, because such a copy puts a tile onto its own place again. The
 * default random source draws from one generator shared by the whole process and guarded by a
 * mutex.
 */
#include "components/fx_image_order.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <mutex>
#include <random>

namespace qs {

namespace {

// The index is the effect number, so the entries must stay in step with the cases of tilePattern
// and fxCopies: entry 38, "Spray", belongs to case 38. A shorter list would still compile and
// leave empty names at the end.
constexpr std::array<std::string_view, kFxEffectCount> kNames = {
    "No effect",
    "Left To Right",
    "Right To Left",
    "Top To Bottom",
    "Bottom To Top",
    "Horizontal Wipe In",
    "Horizontal Wipe Out",
    "Vertical Wipe In",
    "Vertical Wipe Out",
    "Horizontal Interlace",
    "Vertical Interlace",
    "Horizontal Double Pass",
    "Vertical Double Pass",
    "Horizontal Double Pass 2",
    "Vertical Double Pass 2",
    "Vertical Blind",
    "Horizontal Blind",
    "Double Blind",
    "Diagonal TL-BR",
    "Diagonal BL-TR",
    "Diagonal TR-BL",
    "Diagonal BR-TL",
    "Double Diagonal TL-BR",
    "Double Diagonal TR-BL",
    "Diagonal Out TL-BR",
    "Diagonal Out TR-BL",
    "Diagonal Quad",
    "Vertical Stripes",
    "Horizontal Stripes",
    "Vertical Big Stripes",
    "Horizontal Big Stripes",
    "Kaleidoscope",
    "Double Wipe Out",
    "Double Wipe In",
    "Random Lines",
    "Random Block",
    "Checkerboard",
    "Screen Drip",
    "Spray",
    "Swirl In",
    "Horizontal Snake",
    "Vertical Snake",
};

// x / d rounded to nearest, exact halves to the even neighbour (x >= 0, d > 0).
int roundedDiv(int x, int d)
{
    const int q = x / d;
    // Doubling the remainder compares it with half of d without fractions. Divided by 2, 5 is an
    // exact half with the even q = 2 and stays 2, while 7 has the odd q = 3 and becomes 4.
    const int twice = 2 * (x % d);
    if (twice > d || (twice == d && q % 2 != 0))
        return q + 1;
    return q;
}

std::mt19937 &generator()
{
    // Starts from the engine's fixed default seed, so numbers drawn before FxImageInit follow the
    // same sequence in each run. Hold generatorLock around any use.
    static std::mt19937 engine;
    return engine;
}

std::mutex &generatorLock()
{
    static std::mutex lock;
    return lock;
}

// Collects tiles in order, dropping those outside the grid as the patterns expect.
class Order {
public:
    Order(int cols, int rows) : c_(cols), r_(rows) {}

    int C() const { return c_; }
    int R() const { return r_; }

    void tile(int c, int r)
    {
        // The patterns rely on this test when they step over the edge: with 5 columns, effect 6
        // ends by asking for column 0. It also keeps the index in fxTileOrder inside its array.
        if (c >= 1 && c <= c_ && r >= 1 && r <= r_)
            tiles_.push_back({c, r});
    }
    void column(int c)
    {
        for (int r = 1; r <= r_; ++r)
            tile(c, r);
    }
    void row(int r)
    {
        for (int c = 1; c <= c_; ++c)
            tile(c, r);
    }
    // Tiles with c + r = s, from the top-right end down to the left.
    void antiDiagonal(int s)
    {
        // Both limits keep the column s - r inside the grid. With 4 columns, 3 rows and s = 6, r
        // runs from 2 to 3 and gives (4, 2) and (3, 3).
        for (int r = std::max(1, s - c_); r <= std::min(r_, s - 1); ++r)
            tile(s - r, r);
    }
    // Tiles with c - r = k, from the top-left end down to the right.
    void diagonal(int k)
    {
        // Here the column is k + r, which must stay between 1 and c_. With 4 columns, 3 rows and k
        // = -1 this gives (1, 2) and (2, 3).
        for (int r = std::max(1, 1 - k); r <= std::min(r_, c_ - k); ++r)
            tile(k + r, r);
    }
    // From (c, r) down to the right until the grid ends.
    void diagonalFrom(int c, int r)
    {
        for (; c <= c_ && r <= r_; ++c, ++r)
            tile(c, r);
    }
    // Odd (first = 1) or even (first = 2) rows of column c, top to bottom.
    void columnEvery2(int c, int first)
    {
        for (int r = first; r <= r_; r += 2)
            tile(c, r);
    }
    void rowEvery2(int r, int first)
    {
        for (int c = first; c <= c_; c += 2)
            tile(c, r);
    }

    // Moves the list out, so this has to be the last call on the object.
    std::vector<FxTile> take() { return std::move(tiles_); }
    const std::vector<FxTile> &tiles() const { return tiles_; }

private:
    int c_;
    int r_;
    std::vector<FxTile> tiles_;
};

// Four sweeps start at the corners and advance one diagonal per step towards the middle tile (w,
// h). On a 4 x 4 grid the first step gives (1, 1), (4, 4), (4, 1) and (1, 4).
void diagonalQuad(Order &o)
{
    const int C = o.C(), R = o.R();
    const int w = fxHalf(C), h = fxHalf(R);
    // The diagonal c - r through (w, h), where the third and fourth sweeps stop; the first two
    // stop at the sum w + h.
    const int k = w - h;
    for (int i = 0;; ++i) {
        const int s1 = 2 + i, s2 = C + R - i;
        const int d3 = C - 1 - i, d4 = 1 - R + i;
        // The sweeps can differ in length, so each has its own flag and the loop ends when all
        // four are done. On a 4 x 4 grid the second sweep is the last, still running at i = 4.
        const bool more1 = s1 <= w + h, more2 = s2 >= w + h, more3 = d3 >= k, more4 = d4 <= k;
        if (!more1 && !more2 && !more3 && !more4)
            break;
        if (more1) {
            for (int r = std::max(1, s1 - w); r <= std::min(h, s1 - 1); ++r)
                o.tile(s1 - r, r);
        }
        if (more2) {
            for (int r = std::max(h, s2 - C); r <= std::min(R, s2 - w); ++r)
                o.tile(s2 - r, r);
        }
        if (more3) {
            // The diagonal starts in the top row while that is at column w or further right, and
            // in column w after that. It runs on to the edge of the grid, so it may repeat tiles
            // of the second sweep.
            if (d3 >= w - 1)
                o.diagonalFrom(d3 + 1, 1);
            else
                o.diagonalFrom(w, w - d3);
        }
        if (more4) {
            // Likewise from the left: the start is in column 1 while that is at row h or lower,
            // and in row h after that.
            if (d4 <= 1 - h)
                o.diagonalFrom(1, 1 - d4);
            else
                o.diagonalFrom(h + d4, h);
        }
    }
}

// Effects 34 and 35: entries are drawn from a shrinking list; the drawn slot takes the last
// entry, which keeps every order equally likely without shifting large lists.
template <typename Entry, typename Copy>
void drawAtRandom(std::vector<Entry> entries, const FxRandom &random, Copy copy)
{
    while (!entries.empty()) {
        // The upper limit keeps the index valid even if the source returns its bound or more.
        const std::size_t pick = std::min(random(entries.size()), entries.size() - 1);
        // Copied out first, because the next line overwrites the slot.
        const Entry entry = entries[pick];
        entries[pick] = entries.back();
        entries.pop_back();
        copy(entry);
    }
}

// Appends the tiles of one effect. A case may repeat tiles or leave some out, since fxTileOrder
// fills the gaps. Only effects 34 and 35 call `random`.
void tilePattern(Order &o, int effect, const FxRandom &random)
{
    const int C = o.C(), R = o.R();
    switch (effect) {
    case 1:
        for (int c = 1; c <= C; ++c)
            o.column(c);
        break;
    case 2:
        for (int c = C; c >= 1; --c)
            o.column(c);
        break;
    case 3:
        for (int r = 1; r <= R; ++r)
            o.row(r);
        break;
    case 4:
        for (int r = R; r >= 1; --r)
            o.row(r);
        break;
    case 5:
        // The pairs close in from both edges. With 5 columns they are 1 and 5, 2 and 4, then 3
        // twice; the step at q = fxHalf(C) is what reaches the middle column.
        for (int q = 0; q <= fxHalf(C); ++q) {
            o.column(q + 1);
            o.column(C - q);
        }
        break;
    case 6:
        // The pairs open from the middle. With 5 columns they are 2 and 3, 3 and 2, 4 and 1, then
        // 5 and 0, where column 0 is dropped by tile().
        for (int q = fxHalf(C); q <= C; ++q) {
            o.column(q);
            o.column(C - q);
        }
        break;
    case 7:
        for (int q = 0; q <= fxHalf(R); ++q) {
            o.row(q + 1);
            o.row(R - q);
        }
        break;
    case 8:
        for (int q = fxHalf(R); q <= R; ++q) {
            o.row(R - q);
            o.row(q);
        }
        break;
    case 9:
        // Odd rows fill from the left while the even rows fill from the right, one column per
        // step.
        for (int q = 1; q <= C; ++q)
            for (int r = 1; r <= R; r += 2) {
                o.tile(q, r);
                if (r < R)
                    o.tile(C - q + 1, r + 1);
            }
        break;
    case 10:
        for (int q = 1; q <= R; ++q)
            for (int c = 1; c <= C; c += 2) {
                o.tile(c, q);
                if (c < C)
                    o.tile(c + 1, R - q + 1);
            }
        break;
    case 11:
    case 13:
        for (int c = 1; c <= C; ++c)
            o.columnEvery2(c, 1);
        // The first pass showed the odd rows from left to right. The even rows follow in the same
        // direction for 11 and come back from the right for 13.
        if (effect == 11) {
            for (int c = 1; c <= C; ++c)
                o.columnEvery2(c, 2);
        } else {
            for (int c = C; c >= 1; --c)
                o.columnEvery2(c, 2);
        }
        break;
    case 12:
    case 14:
        for (int r = 1; r <= R; ++r)
            o.rowEvery2(r, 1);
        if (effect == 12) {
            for (int r = 1; r <= R; ++r)
                o.rowEvery2(r, 2);
        } else {
            for (int r = R; r >= 1; --r)
                o.rowEvery2(r, 2);
        }
        break;
    case 18:
        for (int s = 2; s <= C + R; ++s)
            o.antiDiagonal(s);
        break;
    case 19:
        for (int k = 1 - R; k <= C - 1; ++k)
            o.diagonal(k);
        break;
    case 20:
        for (int k = C - 1; k >= 1 - R; --k)
            o.diagonal(k);
        break;
    case 21:
        for (int s = C + R; s >= 2; --s)
            o.antiDiagonal(s);
        break;
    case 22:
        // Both sweeps cross the whole grid, so each tile is listed twice and the picture is
        // complete once they have met halfway.
        for (int i = 0; i <= C + R - 2; ++i) {
            o.antiDiagonal(2 + i);
            o.antiDiagonal(C + R - i);
        }
        break;
    case 23:
        for (int i = 0; i <= C + R - 2; ++i) {
            o.diagonal(C - 1 - i);
            o.diagonal(1 - R + i);
        }
        break;
    case 24: {
        // Starts at the sum m + 1 and works outwards on both sides. With 4 columns and 3 rows the
        // sums are 4, 3, 5, 2, 6, 7; the two tests let the longer side go on alone.
        const int m = std::min(C, R);
        o.antiDiagonal(m + 1);
        for (int i = 1; m + 1 - i >= 2 || m + 1 + i <= C + R; ++i) {
            if (m + 1 - i >= 2)
                o.antiDiagonal(m + 1 - i);
            if (m + 1 + i <= C + R)
                o.antiDiagonal(m + 1 + i);
        }
        break;
    }
    case 25: {
        // The same for the other diagonal direction. With 4 columns and 3 rows d is 1, and the
        // values of c - r are 0, -1, 1, -2, 2, 3.
        const int d = C - std::min(C, R);
        o.diagonal(d - 1);
        for (int i = 1; d - 1 - i >= 1 - R || d - 1 + i <= C - 1; ++i) {
            if (d - 1 - i >= 1 - R)
                o.diagonal(d - 1 - i);
            if (d - 1 + i <= C - 1)
                o.diagonal(d - 1 + i);
        }
        break;
    }
    case 26:
        diagonalQuad(o);
        break;
    case 27: {
        // Four bands fill alternately downwards and upwards. With 10 columns w is 2, so columns 9
        // and 10 are left to fxTileOrder; with 11 columns w is 3 and column 12 is dropped. With 2
        // columns w is 0 and no band is drawn here.
        const int w = fxQuarter(C);
        for (int q = 1; q <= R; ++q)
            for (int j = 1; j <= w; ++j) {
                o.tile(j, q);
                o.tile(j + w, R - q + 1);
                o.tile(j + 2 * w, q);
                o.tile(j + 3 * w, R - q + 1);
            }
        break;
    }
    case 28: {
        const int h = fxQuarter(R);
        for (int q = 1; q <= C; ++q)
            for (int j = 1; j <= h; ++j) {
                o.tile(q, j);
                o.tile(C - q + 1, j + h);
                o.tile(q, j + 2 * h);
                o.tile(C - q + 1, j + 3 * h);
            }
        break;
    }
    case 29: {
        // With 5 columns w is 2, so the two bands cover columns 1 to 4 and the fifth is filled in
        // later.
        const int w = fxHalf(C);
        for (int q = 1; q <= R; ++q)
            for (int j = 1; j <= w; ++j) {
                o.tile(j, q);
                o.tile(j + w, R - q + 1);
            }
        break;
    }
    case 30: {
        const int h = fxHalf(R);
        for (int q = 1; q <= C; ++q)
            for (int j = 1; j <= h; ++j) {
                o.tile(q, j);
                o.tile(C - q + 1, j + h);
            }
        break;
    }
    case 31: {
        const int w = fxHalf(C), h = fxHalf(R);
        // The left half runs down in two blocks while the right half runs up. The extra step h + 1
        // is needed for odd heights: with 5 rows h is 2, and q = 3 reaches row 5 on the left and
        // row 1 on the right.
        for (int q = 1; q <= h + 1; ++q)
            for (int j = 1; j <= w; ++j) {
                o.tile(j, q);
                o.tile(j, q + h);
                o.tile(j + w, R - q - h + 1);
                o.tile(j + w, R - q + 1);
            }
        break;
    }
    case 32: {
        // The middle band opens from the centre column first, then the outer bands grow away from
        // it. With 7 rows t is 2: rows 2 to 4 open, then 2 and 5, then 1 and 6; row 7 is filled in
        // later.
        const int t = fxThird(R), w = fxHalf(C);
        for (int q = 1; q <= w; ++q)
            for (int r = t; r <= 2 * t; ++r) {
                o.tile(w - q + 1, r);
                o.tile(w + q, r);
            }
        for (int q = 1; q <= t; ++q)
            for (int c = 1; c <= C; ++c) {
                o.tile(c, t - q + 1);
                o.tile(c, 2 * t + q);
            }
        break;
    }
    case 33: {
        // The reverse: the outer bands close in first, then the middle band closes from the sides.
        // With 5 columns w is 2, and the step w + 1 reaches column 3.
        const int t = fxThird(R), w = fxHalf(C);
        for (int q = 1; q <= t; ++q)
            for (int c = 1; c <= C; ++c) {
                o.tile(c, q);
                o.tile(c, R - q + 1);
            }
        for (int q = 1; q <= w + 1; ++q)
            for (int r = t; r <= 2 * t + 1; ++r) {
                o.tile(q, r);
                o.tile(C - q + 1, r);
            }
        break;
    }
    case 34: {
        // Positive entries are columns, negative ones rows.
        std::vector<int> lines;
        lines.reserve(static_cast<std::size_t>(C) + static_cast<std::size_t>(R));
        // Counting from 1 keeps the sign enough to tell the two kinds apart. Each tile is reached
        // through both its column and its row, so it is listed twice.
        for (int c = 1; c <= C; ++c)
            lines.push_back(c);
        for (int r = 1; r <= R; ++r)
            lines.push_back(-r);
        drawAtRandom(std::move(lines), random, [&](int line) {
            if (line > 0)
                o.column(line);
            else
                o.row(-line);
        });
        break;
    }
    case 35: {
        std::vector<FxTile> all;
        // Widened before multiplying, so that the product is not formed in int.
        all.reserve(static_cast<std::size_t>(C) * static_cast<std::size_t>(R));
        for (int c = 1; c <= C; ++c)
            for (int r = 1; r <= R; ++r)
                all.push_back({c, r});
        drawAtRandom(std::move(all), random, [&](FxTile t) { o.tile(t.col, t.row); });
        break;
    }
    case 36:
        // Tiles with an even c + r come first, beginning with (1, 1), then the odd ones.
        for (int pass = 0; pass < 2; ++pass)
            for (int r = 1; r <= R; ++r)
                for (int c = 1; c <= C; ++c)
                    if ((c + r) % 2 == pass)
                        o.tile(c, r);
        break;
    case 38: {
        // Places within a 3 x 3 block, from its centre round the edge. Each of the nine passes
        // shows one place in every block, so together they cover each tile once.
        static constexpr std::array<FxTile, 9> kSpray = {
            {{2, 2}, {2, 1}, {3, 1}, {3, 2}, {3, 3}, {2, 3}, {1, 3}, {1, 2}, {1, 1}}};
        for (const FxTile p : kSpray)
            for (int c = p.col; c <= C; c += 3)
                for (int r = p.row; r <= R; r += 3)
                    o.tile(c, r);
        break;
    }
    case 39:
        // Each ring runs clockwise from its top-left corner, then the bounds shrink by one.
        // Corners are listed twice, and a ring of one row is walked there and back.
        for (int l = 1, t = 1, e = C, b = R; l <= e && t <= b; ++l, ++t, --e, --b) {
            for (int c = l; c <= e; ++c)
                o.tile(c, t);
            for (int r = t; r <= b; ++r)
                o.tile(e, r);
            for (int c = e; c >= l; --c)
                o.tile(c, b);
            for (int r = b; r >= t; --r)
                o.tile(l, r);
        }
        break;
    case 40:
        for (int r = 1; r <= R; r += 2)
            o.row(r);
        for (int r = 2; r <= R; r += 2)
            for (int c = C; c >= 1; --c)
                o.tile(c, r);
        break;
    case 41:
        for (int c = 1; c <= C; c += 2)
            o.column(c);
        for (int c = 2; c <= C; c += 2)
            for (int r = R; r >= 1; --r)
                o.tile(c, r);
        break;
    default:
        break;
    }
}

FxRect tileRect(FxTile t, int width, int height, int box)
{
    // Grid positions count from 1 and pixels from 0. With a width of 100 and a box of 32, column 4
    // starts at 96 and is cut to 4 pixels.
    const int x = (t.col - 1) * box;
    const int y = (t.row - 1) * box;
    return {x, y, std::min(box, width - x), std::min(box, height - y)};
}

void addLine(std::vector<FxCopy> &copies, FxRect r)
{
    copies.push_back({r, r});
}

}  // namespace

int clampFxEffect(int effect)
{
    return std::clamp(effect, 0, kFxLastEffect);
}

int clampFxBoxWidth(int boxWidth)
{
    // The property is a byte: 2 to 255.
    return std::clamp(boxWidth, 2, 255);
}

std::string_view fxEffectName(int effect)
{
    return kNames[static_cast<std::size_t>(clampFxEffect(effect))];
}

int fxHalf(int x)
{
    return roundedDiv(x, 2);
}

int fxThird(int x)
{
    return roundedDiv(x, 3);
}

int fxQuarter(int x)
{
    return roundedDiv(x, 4);
}

FxGrid fxGrid(int width, int height, int box)
{
    box = std::max(box, 1);
    // Rounds up so that a partial tile counts: 100 pixels with a box of 32 give 131 / 32 = 4. An
    // empty or negative size still gives one tile.
    const auto across = [box](int pixels) { return std::max(1, (std::max(pixels, 0) + box - 1) / box); };
    return {across(width), across(height)};
}

void FxImageInit()
{
    static std::once_flag once;
    std::call_once(once, [] {
        // Another thread may be drawing while the first call seeds, hence the lock.
        const std::lock_guard lock(generatorLock());
        generator().seed(static_cast<std::mt19937::result_type>(
            std::chrono::system_clock::now().time_since_epoch().count()));
    });
}

FxRandom fxDefaultRandom()
{
    return [](std::size_t bound) -> std::size_t {
        const std::lock_guard lock(generatorLock());
        // The distribution includes its upper end, hence bound - 1; a bound of 0 would wrap round.
        // drawAtRandom asks only while entries remain.
        return std::uniform_int_distribution<std::size_t>(0, bound - 1)(generator());
    };
}

bool fxIsTileEffect(int effect)
{
    return effect >= 1 && effect <= kFxLastEffect && !(effect >= 15 && effect <= 17) && effect != 37;
}

std::vector<FxTile> fxTileOrder(int effect, int cols, int rows, const FxRandom &random)
{
    if (!fxIsTileEffect(effect) || cols < 1 || rows < 1)
        return {};
    Order order(cols, rows);
    tilePattern(order, effect, random);

    // Where rounding left bands out, the missing tiles come last so the picture completes.
    std::vector<char> seen(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows), 0);
    // Column by column: with 5 rows, tile (2, 3) has index 1 * 5 + 2 = 7.
    const auto index = [rows](int c, int r) {
        return static_cast<std::size_t>(c - 1) * static_cast<std::size_t>(rows) + static_cast<std::size_t>(r - 1);
    };
    // Marking is finished before the next loop appends to the same list, which could invalidate
    // the iterators used here.
    for (const FxTile t : order.tiles())
        seen[index(t.col, t.row)] = 1;
    for (int c = 1; c <= cols; ++c)
        for (int r = 1; r <= rows; ++r)
            if (!seen[index(c, r)])
                order.tile(c, r);
    return order.take();
}

std::vector<FxCopy> fxCopies(int effect, int width, int height, int box, const FxRandom &random)
{
    std::vector<FxCopy> copies;
    if (width < 1 || height < 1)
        return copies;
    effect = clampFxEffect(effect);
    box = clampFxBoxWidth(box);
    const FxGrid grid = fxGrid(width, height, box);

    switch (effect) {
    case 0:
        addLine(copies, {0, 0, width, height});
        break;
    case 15:
        // Pass p shows pixel row p of each band. With a height of 10 and a box of 4 the rows are
        // 0, 4, 8, then 1, 5, 9, then 2, 6, then 3, 7.
        for (int p = 0; p < box; ++p)
            for (int y = p; y < height; y += box)
                addLine(copies, {0, y, width, 1});
        break;
    case 16:
        for (int p = 0; p < box; ++p)
            for (int x = p; x < width; x += box)
                addLine(copies, {x, 0, 1, height});
        break;
    case 17:
        for (int p = 0; p < box; ++p)
            for (int at = p; at < width || at < height; at += box) {
                if (at < width)
                    addLine(copies, {at, 0, 1, height});
                if (at < height)
                    addLine(copies, {0, at, width, 1});
            }
        break;
    case 37:
        // Each band slides down from the top; it ends on its own place, so the last pass leaves
        // the picture whole. The short last band is stretched over the full bands above.
        for (int q = grid.rows; q >= 1; --q) {
            const FxRect from = tileRect({1, q}, width, height, box);
            for (int j = 1; j <= q; ++j) {
                const FxRect onto = tileRect({1, j}, width, height, box);
                copies.push_back({{0, from.y, width, from.h}, {0, onto.y, width, onto.h}});
            }
        }
        break;
    default:
        for (const FxTile t : fxTileOrder(effect, grid.cols, grid.rows, random))
            addLine(copies, tileRect(t, width, height, box));
        break;
    }
    return copies;
}

}  // namespace qs
