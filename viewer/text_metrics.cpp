/*
 * Answers how many leading characters of a text fit a pixel width. The general search sees text
 * only through textWidth, so any metrics class that supplies widths can use it. The fixed-number
 * metrics build their answers from charWidth instead and count the work done, so a caller can
 * check the cost of a layout.
 */
#include "viewer/text_metrics.h"

namespace quillst {

int TTextMetrics::fitCount(const TFont &font, QStringView text, int maxWidth, int &width)
{
    const int limit = int(text.size());
    // The last probe that fits is the answer's: `good` only ever grows.
    width = 0;
    // The search relies on a longer prefix never being narrower than a shorter one.
    auto fits = [&](int k) {
        const int w = textWidth(font, text.left(k));
        if (w > maxWidth)
            return false;
        width = w;
        return true;
    };
    int good = 0;
    // One past the end stands for "does not fit", so when the whole text fits the halving loop is
    // skipped.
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
    // Here `good` fits and `bad` does not. With 10 characters of which 5 fit, 1, 2 and 4 pass, 8
    // fails, then 6 fails and 5 passes.
    while (bad - good > 1) {
        const int mid = good + (bad - good) / 2;
        (fits(mid) ? good : bad) = mid;
    }
    return good;
}

TFontMetrics FakeTextMetrics::metrics(const TFont &font)
{
    TFontMetrics m;
    // Integer division: size 10 gives height 13 and descent 3.
    m.height = font.size * 4 / 3;
    m.descent = m.height / 4;
    m.externalLeading = externalLeading;
    m.overhang = font.italic() ? 1 : 0;
    return m;
}

int FakeTextMetrics::charWidth(const TFont &font, QChar c) const
{
    // An override replaces the bold extra too.
    const auto it = widthOverride.constFind(c);
    if (it != widthOverride.constEnd())
        return *it;
    return font.size / 2 + (font.bold() ? 1 : 0);
}

int FakeTextMetrics::fitCount(const TFont &font, QStringView text, int maxWidth, int &width)
{
    width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Counted before the test, so the character that overflows is included.
        ++measuredChars;
        const int next = width + charWidth(font, text[i]);
        if (next > maxWidth)
            return int(i);
        width = next;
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
