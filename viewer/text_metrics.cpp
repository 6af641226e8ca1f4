#include "viewer/text_metrics.h"

namespace quillst {

int TTextMetrics::fitCount(const TFont &font, QStringView text, int maxWidth)
{
    const int limit = int(text.size());
    auto fits = [&](int k) { return textWidth(font, text.left(k)) <= maxWidth; };
    int good = 0;
    int bad = limit + 1;
    for (int k = 1; k <= limit;) {
        if (!fits(k)) {
            bad = k;
            break;
        }
        good = k;
        if (k == limit)
            break;
        k = k > limit / 2 ? limit : k * 2;
    }
    while (bad - good > 1) {
        const int mid = good + (bad - good) / 2;
        (fits(mid) ? good : bad) = mid;
    }
    return good;
}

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

int FakeTextMetrics::fitCount(const TFont &font, QStringView text, int maxWidth)
{
    int width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        ++measuredChars;
        width += charWidth(font, text[i]);
        if (width > maxWidth)
            return int(i);
    }
    return int(text.size());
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
