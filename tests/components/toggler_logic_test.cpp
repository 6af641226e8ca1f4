// The check boxes' press state machine and indicator geometry, checked without a display.
#include "components/toggler_logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using qs::TogglerPixel;
using qs::TogglerPress;
using qs::TogglerRect;

// Down and Up are the left mouse button. The In and Out endings tell whether the pointer is over
// the box, and the focus endings whether the box has or can take the focus.
enum class In { Down, DownNoFocus, MoveIn, MoveOut, MoveOutUnfocused, UpIn, UpOut, Space, OtherKey, SpaceUp, OtherUp };

// The look and the toggle are checked separately because they can disagree: a release on the box
// ends the pressed look and toggles in the same step.
struct Step {
    In input;
    bool pressed;   // after the input
    bool toggles;   // the input toggles the box
};

// The steps run in order on one state machine, so each builds on what the steps before it left
// behind.
struct Case {
    const char *name;
    std::vector<Step> steps;
};

// A mouse release toggles if a press came before it and the pointer is on the box. A space release
// toggles if the box looks pressed at that moment, whichever input caused the look, so another key
// that clears the look also cancels the click.
TEST(TogglerPress, PressedLookAndClicksFollowMouseAndKeys)
{
    // The press is remembered apart from the look. When the box cannot take the focus it does not
    // look pressed after the button goes down, yet moving on it brings the look back and the
    // release still toggles.
    const std::vector<Case> cases = {
        {"click on the box", {{In::Down, true, false}, {In::UpIn, false, true}}},
        {"press, move out, release",
         {{In::Down, true, false}, {In::MoveOut, false, false}, {In::UpOut, false, false}}},
        {"press, out and back in, release",
         {{In::Down, true, false}, {In::MoveOut, false, false}, {In::MoveIn, true, false}, {In::UpIn, false, true}}},
        {"double click: two presses and two releases",
         {{In::Down, true, false}, {In::UpIn, false, true}, {In::Down, true, false}, {In::UpIn, false, true}}},
        {"release without a press does nothing", {{In::UpIn, false, false}}},
        {"moves without the focus keep the look",
         {{In::Down, true, false}, {In::MoveOutUnfocused, true, false}, {In::UpIn, false, true}}},
        {"a box that cannot take the focus still clicks, unpressed",
         {{In::DownNoFocus, false, false}, {In::MoveIn, true, false}, {In::UpIn, false, true}}},
        {"space press and release", {{In::Space, true, false}, {In::SpaceUp, false, true}}},
        {"held space repeats", {{In::Space, true, false}, {In::Space, true, false}, {In::SpaceUp, false, true}}},
        {"another key cancels space",
         {{In::Space, true, false}, {In::OtherKey, false, false}, {In::SpaceUp, false, false}}},
        {"other keys alone do nothing", {{In::OtherKey, false, false}, {In::OtherUp, false, false}}},
        {"space release after a mouse press clicks",
         {{In::Down, true, false}, {In::SpaceUp, false, true}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh state machine for each case keeps a press left open by one case out of the next.
        TogglerPress press;
        int n = 0;
        for (const Step &s : c.steps) {
            // The step's index joins the case name in a failure message, since the same input can
            // occur several times in one case.
            SCOPED_TRACE(n++);
            // Moves and key presses report no toggle of their own, so the flag stays false for
            // them and is compared like the others.
            bool toggles = false;
            switch (s.input) {
            // The result of a button press follows the first argument, true when the box can take
            // the focus and false when it cannot.
            case In::Down: EXPECT_TRUE(press.leftDown(true, true)); break;
            case In::DownNoFocus: EXPECT_FALSE(press.leftDown(false, true)); break;
            case In::MoveIn: press.mouseMove(true, true); break;
            case In::MoveOut: press.mouseMove(true, false); break;
            case In::MoveOutUnfocused: press.mouseMove(false, false); break;
            case In::UpIn: toggles = press.leftUp(true); break;
            case In::UpOut: toggles = press.leftUp(false); break;
            case In::Space: press.keyDown(TogglerPress::kSpace); break;
            case In::OtherKey: press.keyDown('A'); break;
            case In::SpaceUp: toggles = press.keyUp(TogglerPress::kSpace); break;
            case In::OtherUp: toggles = press.keyUp('A'); break;
            }
            EXPECT_EQ(press.pressed(), s.pressed);
            EXPECT_EQ(toggles, s.toggles);
        }
    }
}

// Toggling does not lead to the grayed state from any of the three states, so a box becomes grayed
// when its state is set directly. A grayed box does not count as checked, although toggling it
// checks it.
TEST(CheckState, ToggleChecksAGrayedBox)
{
    EXPECT_EQ(qs::toggled(qs::cbUnchecked), qs::cbChecked);
    EXPECT_EQ(qs::toggled(qs::cbChecked), qs::cbUnchecked);
    EXPECT_EQ(qs::toggled(qs::cbGrayed), qs::cbChecked);
    EXPECT_FALSE(qs::isChecked(qs::cbGrayed));
}

// The indicator is 13 pixels square and starts at column 1. In a height of 30 its exact top would
// be 8.5, and 9 is expected. A caption taller than the box gets a negative top, (13 - 15) / 2 =
// -1, and so overhangs equally above and below.
TEST(TogglerGeometry, IndicatorAndCaptionAreCentredVertically)
{
    struct Case {
        int height;
        TogglerRect indicator;
        int textHeight, captionTop;
    } cases[] = {
        {17, {1, 2, 14, 15}, 13, 2}, {30, {1, 9, 14, 22}, 26, 2}, {13, {1, 0, 14, 13}, 15, -1},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(qs::indicatorRect(c.height), c.indicator) << c.height;
        EXPECT_EQ(qs::captionTop(c.height, c.textHeight), c.captionTop) << c.height;
    }
}

// Order and repeats in the list do not matter, which suits shapes whose strokes may cross.
bool has(const std::vector<TogglerPixel> &pixels, TogglerPixel p)
{
    return std::find(pixels.begin(), pixels.end(), p) != pixels.end();
}

// From (3, 9) to (3, 14) gives five pixels, ending at (3, 13). Diagonal lines move one pixel in
// both directions at each step, lines may run leftwards or upwards, and a line of no length draws
// nothing.
TEST(TogglerGeometry, LinesLeaveOutTheirEndPoint)
{
    EXPECT_EQ(qs::linePixels({3, 9}, {3, 14}),
              (std::vector<TogglerPixel>{{3, 9}, {3, 10}, {3, 11}, {3, 12}, {3, 13}}));
    EXPECT_EQ(qs::linePixels({4, 13}, {7, 10}), (std::vector<TogglerPixel>{{4, 13}, {5, 12}, {6, 11}}));
    EXPECT_EQ(qs::linePixels({5, 2}, {2, 2}), (std::vector<TogglerPixel>{{5, 2}, {4, 2}, {3, 2}}));
    EXPECT_TRUE(qs::linePixels({1, 1}, {1, 1}).empty());
}

// The long stroke climbs from (4, 13) to (12, 5) and stops short of (13, 4). Its second line runs
// one column to the left, from (3, 13) to (11, 5), which makes the tick two pixels thick.
TEST(TogglerGeometry, ChiselTickAndEdges)
{
    const TogglerRect box = qs::indicatorRect(17);   // (1, 2, 14, 15)
    const std::vector<TogglerPixel> tick = qs::chiselTick(box);
    // The short stroke, the long stroke and its second line, ends left out.
    for (TogglerPixel p : {TogglerPixel{3, 9}, {3, 13}, {4, 8}, {4, 12}, {4, 13}, {12, 5}, {11, 5}, {3, 13}})
        EXPECT_TRUE(has(tick, p)) << p.x << "," << p.y;
    for (TogglerPixel p : {TogglerPixel{3, 14}, {13, 4}, {2, 14}})
        EXPECT_FALSE(has(tick, p)) << p.x << "," << p.y;

    // The dark edge runs on column 14 and row 15, the rectangle's right and bottom values. It
    // leaves the top right corner (14, 2) out, and the light edge leaves out the bottom left
    // corner (1, 15).
    const qs::EdgePixels edge = qs::chiselRaisedEdge(box);
    EXPECT_TRUE(has(edge.dark, {2, 15}));
    EXPECT_TRUE(has(edge.dark, {14, 15}));
    EXPECT_TRUE(has(edge.dark, {14, 3}));
    EXPECT_FALSE(has(edge.dark, {14, 2}));
    EXPECT_TRUE(has(edge.light, {13, 2}));
    EXPECT_TRUE(has(edge.light, {1, 2}));
    EXPECT_TRUE(has(edge.light, {1, 14}));
    EXPECT_FALSE(has(edge.light, {1, 15}));

    // The frame is shifted one pixel down and right of the box, from (2, 3) to (15, 16). It is two
    // pixels thick, so (4, 5) already lies inside it.
    const std::vector<TogglerPixel> frame = qs::chiselPressedFrame(box);
    EXPECT_TRUE(has(frame, {2, 3}));
    EXPECT_TRUE(has(frame, {3, 4}));
    EXPECT_TRUE(has(frame, {15, 16}));
    EXPECT_FALSE(has(frame, {4, 5}));
}

// Here the dark edge owns both shared corners, (13, 2) and (1, 14). The lamp is inset by two
// pixels at the left and top and by one at the right and bottom.
TEST(TogglerGeometry, SquareLampStaysInsideItsIndicator)
{
    const qs::SquareLamp lamp = qs::squareLamp(qs::indicatorRect(17));
    EXPECT_EQ(lamp.lamp, (TogglerRect{3, 4, 13, 14}));
    EXPECT_TRUE(has(lamp.outer.light, {1, 2}));
    EXPECT_TRUE(has(lamp.outer.dark, {13, 2}));
    EXPECT_TRUE(has(lamp.outer.dark, {1, 14}));
    EXPECT_TRUE(has(lamp.inner.light, {2, 3}));
    // The right and bottom of (1, 2, 14, 15) are exclusive for the lamp, so columns 1 to 13 and
    // rows 2 to 14 are allowed, unlike the raised edge of the chiselled box, which draws on column
    // 14 and row 15.
    for (const auto *set : {&lamp.outer.light, &lamp.outer.dark, &lamp.inner.light, &lamp.inner.dark})
        for (TogglerPixel p : *set) {
            EXPECT_GE(p.x, 1);
            EXPECT_LE(p.x, 13);
            EXPECT_GE(p.y, 2);
            EXPECT_LE(p.y, 14);
        }
}

// The light tone lies half way from the lamp to white, rounded down: (128 + 255) / 2 gives 191.
// The dark tone is half the lamp, rounded up: 255 gives 128. The grayed lamp is half way between
// unlit and lit, 191.5, rounded up to 192. The comparison is exact, so a change of rounding shows
// up here.
TEST(LampTones, LitUnlitAndHalfWay)
{
    const qs::TColor unlit = qs::RGB(128, 0, 0);
    const qs::TColor lit = qs::RGB(255, 0, 0);
    struct Case {
        qs::TCheckBoxState state;
        qs::TColor lamp, light, dark;
    } cases[] = {
        {qs::cbUnchecked, unlit, qs::RGB(191, 127, 127), qs::RGB(64, 0, 0)},
        {qs::cbChecked, lit, qs::RGB(255, 127, 127), qs::RGB(128, 0, 0)},
        {qs::cbGrayed, qs::RGB(192, 0, 0), qs::RGB(223, 127, 127), qs::RGB(96, 0, 0)},
    };
    for (const Case &c : cases) {
        const qs::LampTones t = qs::lampTones(c.state, unlit, lit);
        EXPECT_EQ(t.lamp, c.lamp) << c.state;
        EXPECT_EQ(t.light, c.light) << c.state;
        EXPECT_EQ(t.dark, c.dark) << c.state;
    }
}

}  // namespace
