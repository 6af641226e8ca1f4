#pragma once
// Colour values as the components store them, and the tone arithmetic the owner-drawn
// controls draw with. A value is RGB with red in the low byte, or a negative system colour
// -(index + 1); the system colours are resolved by colour_system.h, the only place that
// knows the palette. Nothing here needs Qt.

#include <cstdint>

namespace qs {

using TColor = std::int32_t;

// System colours as the controls name them: -(system-colour index + 1).
constexpr TColor clWindow = -6;
constexpr TColor clWindowFrame = -7;
constexpr TColor clWindowText = -9;
constexpr TColor clBtnFace = -16;
constexpr TColor clBtnShadow = -17;
constexpr TColor clBtnText = -19;
constexpr TColor clBtnHighlight = -21;
constexpr TColor clInfoText = -24;
constexpr TColor clInfoBk = -25;

constexpr TColor clBlack = 0x000000;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clGreen = 0x008000;
constexpr TColor clNavy = 0x800000;
constexpr TColor clGray = 0x808080;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clLime = 0x00FF00;
constexpr TColor clYellow = 0x00FFFF;
constexpr TColor clBlue = 0xFF0000;
constexpr TColor clWhite = 0xFFFFFF;

constexpr TColor RGB(int r, int g, int b)
{
    return TColor((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int GetRValue(TColor c) { return c & 0xFF; }
constexpr int GetGValue(TColor c) { return (c >> 8) & 0xFF; }
constexpr int GetBValue(TColor c) { return (c >> 16) & 0xFF; }
constexpr bool isSystemColor(TColor c) { return c < 0; }

// c moved p per cent of the way towards t, truncating toward zero (c, t 0..255; p 0..100).
int Blend(int c, int t, int p);

// Each channel moved |p| per cent towards white (p > 0) or black (p <= 0); p beyond
// +-100 counts as +-100. The fourth byte of the result is zero.
TColor Shade(TColor rgb, int p);

// Step i of n from `from` to `to`, per channel, rounded as a multiply-divide rounds
// (halves away from zero); n = 50 of 100 gives the half-way tone. With fewer than two steps
// the result is `from`; channels are kept within 0..255.
TColor GradientColor(TColor from, TColor to, int n, int i);

// a * b / c rounded half away from zero, as the platform's multiply-divide does.
int MulDiv(int a, int b, int c);

}  // namespace qs
