#pragma once
// The one place where the system colours of colour_helpers.h meet the Qt palette.

#include "components/colour_helpers.h"

#include <QColor>
#include <QPalette>

namespace qs {

// The RGB value of a colour value: positive values as they are, system colours from the
// palette (the application's unless one is given). Unknown system colours give black.
TColor ColorToRGB(TColor color);
TColor ColorToRGB(TColor color, const QPalette &palette);

// Shade of the colour after turning a system colour into its RGB value.
TColor ShadeColor(TColor color, int p);

QColor toQColor(TColor color);
QColor toQColor(TColor color, const QPalette &palette);
TColor fromQColor(const QColor &color);

}  // namespace qs
