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
        slot = std::make_shared<Entry>(device_ ? QFontMetrics(f, device_) : QFontMetrics(f));
        slot->latin1.fill(-1);
        slot->metrics.height = slot->fm.height();
        slot->metrics.descent = slot->fm.descent();
        slot->metrics.externalLeading = std::max(0, slot->fm.leading());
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

int QtTextMetrics::textWidth(const TFont &font, QStringView text)
{
    Entry &e = entry(font);
    int width = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c < 256) {
            int &advance = e.latin1[c];
            if (advance < 0)
                advance = e.fm.horizontalAdvance(QChar(c));
            width += advance;
            continue;
        }
        char32_t code = c;
        qsizetype len = 1;
        if (QChar::isHighSurrogate(c) && i + 1 < n && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text[i + 1].unicode());
            len = 2;
        }
        auto it = e.others.find(code);
        if (it == e.others.end())
            it = e.others.insert(code, e.fm.horizontalAdvance(text.mid(i, len).toString()));
        width += *it;
        i += len - 1;
    }
    return width;
}

} // namespace quillst
