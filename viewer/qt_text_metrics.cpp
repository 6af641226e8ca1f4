#include "viewer/qt_text_metrics.h"

namespace quillst {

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

QtTextMetrics::Entry &QtTextMetrics::entry(const TFont &font)
{
    if (last_ && font.name == lastFont_.name && font.size == lastFont_.size && font.style == lastFont_.style)
        return *last_;
    const QString key = QStringLiteral("%1/%2/%3").arg(font.name).arg(font.size).arg(font.style);
    auto &slot = cache_[key];
    if (!slot) {
        const QFont f = toQFont(font);
        slot = std::make_shared<Entry>(device_ ? QFontMetricsF(f, device_) : QFontMetricsF(f));
        slot->latin1.fill(-1);
        const QFontMetrics whole = device_ ? QFontMetrics(f, device_) : QFontMetrics(f);
        slot->metrics.height = whole.height();
        slot->metrics.descent = whole.descent();
        slot->metrics.externalLeading = std::max(0, whole.leading());
        slot->metrics.overhang = 0;
    }
    lastFont_ = font;
    last_ = slot.get();
    return *slot;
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
    return qRound(width);
}

int QtTextMetrics::fitCount(const TFont &font, QStringView text, int maxWidth)
{
    Entry &e = entry(font);
    qreal width = 0;
    qsizetype len = 1;
    for (qsizetype i = 0; i < text.size(); i += len) {
        const qreal next = width + advanceAt(e, text, i, len);
        if (qRound(next) > maxWidth)
            return int(i);
        width = next;
    }
    return int(text.size());
}

} // namespace quillst
