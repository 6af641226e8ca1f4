// Colour values as the viewer stores them: RGB with red in the low byte, or a negative system
// colour -(index + 1), resolved only when drawn (see qt_canvas.h). They are the components'
// colour values.
#pragma once

#include "components/colour_helpers.h"

namespace quillst {

using qs::TColor;

using qs::clBtnFace;
using qs::clBtnHighlight;
using qs::clBtnShadow;
using qs::clBtnText;
using qs::clWindow;
using qs::clWindowFrame;
using qs::clWindowText;

using qs::clBlack;
using qs::clBlue;
using qs::clMaroon;
using qs::clNavy;
using qs::clRed;
using qs::clWhite;

} // namespace quillst
