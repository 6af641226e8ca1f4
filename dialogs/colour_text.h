#pragma once
// Colour values written into HTML: a colour picked in a colour dialog becomes six upper-case
// hexadecimal digits RRGGBB (the caller writes the "#").

#include "components/colour_helpers.h"

#include <QString>

namespace quillst {

// The value's bytes lowest first (red, green, blue) as two digits each, high four bits first;
// the top byte is left out, so a negative system-colour number gives its low three bytes.
QString ColorToHtmlHex(qs::TColor colour);

}  // namespace quillst
