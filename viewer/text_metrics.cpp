#include "viewer/text_metrics.h"

namespace quillst {

TFontMetrics FakeTextMetrics::metrics(const TFont &font)
{
    TFontMetrics m;
    m.height = font.size * 4 / 3;
    m.descent = m.height / 4;
    m.externalLeading = externalLeading;
    m.overhang = font.italic() ? 1 : 0;
    return m;
}

int FakeTextMetrics::charWidth(const TFont &font, QChar c) const
{
    const auto it = widthOverride.constFind(c);
    if (it != widthOverride.constEnd())
        return *it;
    return font.size / 2 + (font.bold() ? 1 : 0);
}

int FakeTextMetrics::textWidth(const TFont &font, QStringView text)
{
    ++widthCalls;
    measuredChars += text.size();
    int width = 0;
    for (QChar c : text)
        width += charWidth(font, c);
    return width;
}

} // namespace quillst
