// Tone arithmetic of the colour helpers and the system colours taken from the palette.
#include "components/colour_helpers.h"
#include "components/colour_system.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

using qs::RGB;
using qs::TColor;

TEST(ColourHelpers, BlendMovesAShareOfTheDistanceTruncating)
{
    struct Case {
        int c, t, p, expected;
    } cases[] = {
        {0, 255, 50, 127}, {255, 0, 50, 128}, {100, 255, 0, 100}, {100, 255, 100, 255},
        {10, 0, 33, 7},    {0, 0, 50, 0},     {200, 255, 99, 254},
    };
    // The result is c + (t - c) * p / 100, with the division cutting toward zero. So 0 to 255 at
    // 50 % gives 127, while 255 to 0 moves by -127 and gives 128; 10 to 0 at 33 % moves by -3 and
    // gives 7.
    for (const Case &c : cases)
        EXPECT_EQ(qs::Blend(c.c, c.t, c.p), c.expected) << c.c << "->" << c.t << " " << c.p << "%";
}

TEST(ColourHelpers, ShadeLightensAndDarkensEachChannel)
{
    struct Case {
        TColor in;
        int p;
        TColor expected;
    } cases[] = {
        {RGB(255, 0, 0), 50, RGB(255, 127, 127)},
        {RGB(255, 0, 0), -50, RGB(128, 0, 0)},
        {RGB(0, 0, 128), -50, RGB(0, 0, 64)},
        {RGB(10, 20, 30), 0, RGB(10, 20, 30)},
        {RGB(10, 20, 30), 100, RGB(255, 255, 255)},
        {RGB(10, 20, 30), -100, RGB(0, 0, 0)},
        {RGB(10, 20, 30), 400, RGB(255, 255, 255)},   // beyond 100 % stays white
        {TColor(0x7F102030), 0, RGB(0x30, 0x20, 0x10)}, // the fourth byte is dropped
    };
    // A positive p blends each channel toward 255 and a negative one toward 0. At -50 a red of 255
    // becomes 128, by the same cutting as in Blend.
    for (const Case &c : cases)
        EXPECT_EQ(qs::Shade(c.in, c.p), c.expected) << std::hex << c.in << " " << std::dec << c.p;
}

TEST(ColourHelpers, GradientAndMultiplyDivideRoundHalvesAway)
{
    struct MulDivCase {
        int a, b, c, expected;
    } muls[] = {
        {50, 255, 99, 129}, {50, -255, 99, -129}, {1, 1, 2, 1}, {-1, 1, 2, -1}, {3, 4, -5, -2}, {5, 5, 0, -1},
    };
    // 50 * 255 / 99 is 128.8 and gives 129; an exact half goes away from zero on either side, so
    // 1/2 gives 1 and -1/2 gives -1. A zero divisor returns -1 instead of dividing.
    for (const MulDivCase &m : muls)
        EXPECT_EQ(qs::MulDiv(m.a, m.b, m.c), m.expected) << m.a << "*" << m.b << "/" << m.c;

    struct Case {
        TColor from, to;
        int n, i;
        TColor expected;
    } cases[] = {
        {RGB(128, 0, 0), RGB(255, 0, 0), 100, 50, RGB(192, 0, 0)},
        {RGB(0, 0, 0), RGB(255, 255, 255), 100, 50, RGB(129, 129, 129)},
        {RGB(255, 255, 255), RGB(0, 0, 0), 100, 50, RGB(126, 126, 126)},
        {RGB(10, 20, 30), RGB(200, 100, 0), 100, 0, RGB(10, 20, 30)},
        {RGB(10, 20, 30), RGB(200, 100, 0), 100, 99, RGB(200, 100, 0)},
        {RGB(10, 20, 30), RGB(200, 100, 0), 1, 50, RGB(10, 20, 30)},   // one step: no division
        {RGB(0, 0, 0), RGB(255, 0, 0), 100, 500, RGB(255, 0, 0)},      // past the end stays in range
    };
    // Step i of n adds MulDiv(i, to - from, n - 1) to each channel, so the last step, n - 1, lands
    // exactly on `to`. For red 128 to 255 at step 50 of 100, 50 * 127 / 99 rounds to 64, giving
    // 192.
    for (const Case &c : cases)
        EXPECT_EQ(qs::GradientColor(c.from, c.to, c.n, c.i), c.expected) << c.n << " " << c.i;
}

TEST(ColourSystem, SystemColoursComeFromThePalette)
{
    // Every channel value is different, so a mix-up of two palette roles or of two channels shows.
    QPalette pal;
    pal.setColor(QPalette::Button, QColor(1, 2, 3));
    pal.setColor(QPalette::Dark, QColor(4, 5, 6));
    pal.setColor(QPalette::Light, QColor(7, 8, 9));
    pal.setColor(QPalette::Text, QColor(10, 11, 12));
    pal.setColor(QPalette::Base, QColor(13, 14, 15));
    struct Case {
        TColor in, expected;
    } cases[] = {
        {qs::clBtnFace, RGB(1, 2, 3)},   {qs::clBtnShadow, RGB(4, 5, 6)}, {qs::clBtnHighlight, RGB(7, 8, 9)},
        {qs::clWindowText, RGB(10, 11, 12)}, {qs::clWindow, RGB(13, 14, 15)},
        {qs::clWindowFrame, qs::clBlack}, {-1000, qs::clBlack}, {qs::clBlue, qs::clBlue},
    };
    // Plain colours pass through unchanged, and a negative value that names no system colour gives
    // black.
    for (const Case &c : cases)
        EXPECT_EQ(qs::ColorToRGB(c.in, pal), c.expected) << c.in;
    EXPECT_EQ(qs::toQColor(qs::clBlue, pal), QColor(0, 0, 255));
    EXPECT_EQ(qs::fromQColor(QColor(1, 2, 3)), RGB(1, 2, 3));

    // ShadeColor takes no palette argument, so the application's palette has to be set first. The
    // dark colour (4, 5, 6) at -50 gives (2, 3, 3): 5 loses 2.5, cut to 2.
    QGuiApplication::setPalette(pal);
    EXPECT_EQ(qs::ShadeColor(qs::clBtnShadow, -50), RGB(2, 3, 3));
    EXPECT_EQ(qs::ShadeColor(RGB(255, 0, 0), 50), RGB(255, 127, 127));
}

}  // namespace
