// Colour values as the viewer stores them: RGB with red in the low byte, or a negative
// system colour -(index + 1), resolved only when drawn (see qt_canvas.h).
#pragma once

#include <QtGlobal>

namespace quillst {

using TColor = qint32;

constexpr TColor clWindow = -6;
constexpr TColor clWindowFrame = -7;
constexpr TColor clWindowText = -9;
constexpr TColor clBtnFace = -16;
constexpr TColor clBtnShadow = -17;
constexpr TColor clBtnText = -19;
constexpr TColor clBtnHighlight = -21;

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clMaroon = 0x000080;
constexpr TColor clNavy = 0x800000;
constexpr TColor clBlue = 0xFF0000;

} // namespace quillst
