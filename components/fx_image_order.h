#pragma once
// Tile orders of the transition-effect image: which parts of a picture are copied, in which
// order, so that the picture comes into view as a wipe, blind, diagonal, stripe, random or
// spiral pattern. Pure arithmetic; the widget in fx_image.h only plays the copies back.

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace qs {

constexpr int kFxEffectCount = 42;
constexpr int kFxLastEffect = kFxEffectCount - 1;

// The property writers' rules: effects above the last are the last; tiles are at least 2 pixels.
int clampFxEffect(int effect);
int clampFxBoxWidth(int boxWidth);

// The effect's name as the effect lists show it ("No effect", "Left To Right", ...).
std::string_view fxEffectName(int effect);

// x / 2, x / 3 and x / 4 rounded to the nearest whole number, an exact half to the even one.
int fxHalf(int x);
int fxThird(int x);
int fxQuarter(int x);

// Column and row of a tile, both counted from 1.
struct FxTile {
    int col = 0;
    int row = 0;
    bool operator==(const FxTile &) const = default;
};

// Tiles across and down for a picture of width x height pixels with tiles of `box` pixels.
struct FxGrid {
    int cols = 1;
    int rows = 1;
};
FxGrid fxGrid(int width, int height, int box);

// A picked index below `bound` (bound > 0); the random effects draw from it.
using FxRandom = std::function<std::size_t(std::size_t bound)>;

// Seeds the generator behind fxDefaultRandom from the clock; the first call only.
void FxImageInit();
FxRandom fxDefaultRandom();

// Whether the effect works on whole tiles (all but 0, the blinds 15 to 17 and the drip 37).
bool fxIsTileEffect(int effect);

// The tiles of a tile effect in copy order on a cols x rows grid. Tiles that the effect's
// pattern leaves out (bands that rounding makes too narrow) follow at the end, column by
// column, so the whole grid is always covered. Empty for effects that are not tile effects.
std::vector<FxTile> fxTileOrder(int effect, int cols, int rows, const FxRandom &random);

// A rectangle of pixels: left, top, width, height.
struct FxRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const FxRect &) const = default;
};

// One copy of the effect: the `from` part of the picture onto the `to` part of the control.
// They differ only in the drip, whose last band may be stretched to a full band's height.
struct FxCopy {
    FxRect from;
    FxRect to;
};

// Every copy that shows a width x height picture with the effect and tile size, in order.
// Played to the end they leave the control holding exactly the picture.
std::vector<FxCopy> fxCopies(int effect, int width, int height, int box, const FxRandom &random);

}  // namespace qs
