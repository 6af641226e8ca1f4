// The only way layout and painting learn how big text is. The Qt adaptor (qt_text_metrics.h)
// asks the font system; FakeTextMetrics gives fixed numbers so layout is tested to the pixel.
#pragma once

#include "viewer/fonts.h"

#include <QHash>
#include <QStringView>

namespace quillst {

struct TFontMetrics {
    int height = 0;           // ascent + descent
    int externalLeading = 0;
    int descent = 0;
    int overhang = 0;         // extra width of synthesised bold or italic glyphs
};

class TTextMetrics {
public:
    virtual ~TTextMetrics() = default;
    virtual TFontMetrics metrics(const TFont &font) = 0;
    // Width in pixels of the characters drawn side by side in the font.
    virtual int textWidth(const TFont &font, QStringView text) = 0;
    // The largest k whose first k characters are at most maxWidth wide (0 when even one is
    // wider), with their width in `width`, so a caller need not measure them again. This one
    // probes textWidth 1, 2, 4, ... characters and then halves, so its cost follows the
    // answer, not the length of the text; adaptors that know each character's advance answer
    // in one pass.
    virtual int fitCount(const TFont &font, QStringView text, int maxWidth, int &width);
    int fitCount(const TFont &font, QStringView text, int maxWidth)
    {
        int width = 0;
        return fitCount(font, text, maxWidth, width);
    }
};

// Deterministic metrics: every character is `charWidth(font)` wide (unless overridden),
// height is size * 4 / 3, a quarter of it below the baseline; bold adds 1 to the width, and
// italic has an overhang of 1.
class FakeTextMetrics : public TTextMetrics {
public:
    TFontMetrics metrics(const TFont &font) override;
    int textWidth(const TFont &font, QStringView text) override;
    using TTextMetrics::fitCount;
    int fitCount(const TFont &font, QStringView text, int maxWidth, int &width) override;
    int charWidth(const TFont &font, QChar c) const;

    QHash<QChar, int> widthOverride;   // per character, any font
    int externalLeading = 0;
    long long widthCalls = 0;          // how often text was measured
    long long measuredChars = 0;       // and how many characters in all
};

} // namespace quillst
