// Text metrics from Qt's font system. A width is the sum of the characters' advances, rounded
// once at the end, which is where QPainter places them: QtCanvas draws without kerning.
#pragma once

#include "viewer/text_metrics.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <array>
#include <memory>
#include <vector>

class QPaintDevice;

namespace quillst {

QFont toQFont(const TFont &font);

class QtTextMetrics : public TTextMetrics {
public:
    // Measures for `device` (its resolution), or for the screen when none is given.
    explicit QtTextMetrics(QPaintDevice *device = nullptr) : device_(device) {}
    TFontMetrics metrics(const TFont &font) override;
    int textWidth(const TFont &font, QStringView text) override;
    using TTextMetrics::fitCount;
    int fitCount(const TFont &font, QStringView text, int maxWidth, int &width) override;

private:
    struct Entry {
        explicit Entry(const QFontMetricsF &fm) : fm(fm) {}
        QFontMetricsF fm;
        TFontMetrics metrics;
        std::array<qreal, 256> latin1{};   // advances of U+0000..U+00FF, -1 until measured
        QHash<char32_t, qreal> others;
    };
    Entry &entry(const TFont &font);
    // The advance of the character at i (a surrogate pair counts as one, len 2).
    static qreal advanceAt(Entry &e, QStringView text, qsizetype i, qsizetype &len);

    QPaintDevice *device_;
    // A document uses a handful of fonts (colour aside), so a short list searched from the
    // last one used beats hashing a key for every run.
    std::vector<std::pair<TFont, std::unique_ptr<Entry>>> cache_;
    std::size_t last_ = 0;
};

} // namespace quillst
