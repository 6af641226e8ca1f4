#pragma once
// The text a message component shows: its one-line design text with the line marker turned
// into line breaks. No widgets here, so the rule is tested without a display.

#include <QString>

namespace qs {

// Replaces every occurrence of `separator` (taken without leading and trailing blanks and tabs)
// by CR LF, scanning left to right once, so a marker that holds CR or LF never matches the
// breaks already inserted. A separator that is empty after trimming leaves the text as it is.
QString expandLineSeparators(const QString &text, const QString &separator);

}  // namespace qs
