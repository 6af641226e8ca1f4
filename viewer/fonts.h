// A font as the viewer's document keeps it: a value, compared and copied freely; the
// metrics belong to whoever measures it (text_metrics.h).
#pragma once

#include "viewer/colors.h"

#include <QString>

namespace quillst {

enum TFontStyle : quint8 { fsBold = 1, fsItalic = 2, fsUnderline = 4 };

struct TFont {
    QString name = QStringLiteral("Times New Roman");
    int size = 12;          // points
    quint8 style = 0;       // TFontStyle bits
    TColor color = clWindowText;

    bool bold() const { return style & fsBold; }
    bool italic() const { return style & fsItalic; }
    bool underline() const { return style & fsUnderline; }
    friend bool operator==(const TFont &, const TFont &) = default;
};

} // namespace quillst
