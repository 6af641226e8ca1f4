/*
 * Measures fonts and text through Qt and keeps the results for each font. Each query first gets
 * the font's entry, and text widths are then summed from single character advances, which are
 * measured once and stored in that entry.
 */
#include "viewer/qt_text_metrics.h"

namespace quillst {

// Qt needs a point size above zero. The colour is not carried over; QtCanvas sets it as the pen.
QFont toQFont(const TFont &font)
{
    QFont f(font.name);
    f.setPointSize(font.size > 0 ? font.size : 1);
    f.setBold(font.bold());
    f.setItalic(font.italic());
    f.setUnderline(font.underline());
    f.setKerning(false);
    return f;
}

// Tries the last entry used, then the list, then makes a new one. The entries are held by pointer,
// so a reference to one stays valid while the list grows.
QtTextMetrics::Entry &QtTextMetrics::entry(const TFont &font)
{
    auto same = [&](const TFont &f) { return f.size == font.size && f.style == font.style && f.name == font.name; };
    if (last_ < cache_.size() && same(cache_[last_].first))
        return *cache_[last_].second;
    for (std::size_t i = 0; i < cache_.size(); ++i)
        if (same(cache_[i].first)) {
            last_ = i;
            return *cache_[i].second;
        }
    const QFont f = toQFont(font);
    auto e = std::make_unique<Entry>(device_ ? QFontMetricsF(f, device_) : QFontMetricsF(f));
    // Zero can be a real advance, so a negative value marks those not yet measured.
    e->latin1.fill(-1);
    const QFontMetrics whole = device_ ? QFontMetrics(f, device_) : QFontMetrics(f);
    e->metrics.height = whole.height();
    e->metrics.descent = whole.descent();
    e->metrics.externalLeading = std::max(0, whole.leading());
    e->metrics.overhang = 0;
    cache_.emplace_back(font, std::move(e));
    last_ = cache_.size() - 1;
    return *cache_.back().second;
}

TFontMetrics QtTextMetrics::metrics(const TFont &font)
{
    return entry(font).metrics;
}

qreal QtTextMetrics::advanceAt(Entry &e, QStringView text, qsizetype i, qsizetype &len)
{
    const char16_t c = text[i].unicode();
    len = 1;
    if (c < 256) {
        qreal &advance = e.latin1[c];
        if (advance < 0)
            advance = e.fm.horizontalAdvance(QChar(c));
        return advance;
    }
    char32_t code = c;
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        // U+1F600 is stored as the two units D83D DE00 and becomes one key with len 2. A lone half
        // is measured by itself.
        code = QChar::surrogateToUcs4(c, text[i + 1].unicode());
        len = 2;
    }
    auto it = e.others.find(code);
    if (it == e.others.end())
        it = e.others.insert(code, e.fm.horizontalAdvance(text.mid(i, len).toString()));
    return *it;
}

int QtTextMetrics::textWidth(const TFont &font, QStringView text)
{
    Entry &e = entry(font);
    qreal width = 0;
    qsizetype len = 1;
    for (qsizetype i = 0; i < text.size(); i += len)
        width += advanceAt(e, text, i, len);
    // Three advances of 5.4 give 16.2 and so 16; rounding each would give 15.
    return qRound(width);
}

int QtTextMetrics::fitCount(const TFont &font, QStringView text, int maxWidth, int &width)
{
    Entry &e = entry(font);
    qreal sum = 0;
    qsizetype len = 1;
    qsizetype i = 0;
    for (; i < text.size(); i += len) {
        const qreal next = sum + advanceAt(e, text, i, len);
        // With advances of 5.4 and a limit of 11, two characters make 10.8, rounded to 11, and
        // fit; the third does not. The result counts UTF-16 units and never splits a pair.
        if (qRound(next) > maxWidth)
            break;
        sum = next;
    }
    // Summed and rounded as textWidth does, so the two agree to the pixel.
    width = qRound(sum);
    return int(i);
}

} // namespace quillst
