// Text metrics from Qt's font system. Widths are sums of whole-pixel character advances, as
// the layout expects of a text extent; QtCanvas draws without kerning to match them.
#pragma once

#include "viewer/text_metrics.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <array>
#include <memory>

class QPaintDevice;

namespace quillst {

QFont toQFont(const TFont &font);

class QtTextMetrics : public TTextMetrics {
public:
    // Measures for `device` (its resolution), or for the screen when none is given.
    explicit QtTextMetrics(QPaintDevice *device = nullptr) : device_(device) {}
    TFontMetrics metrics(const TFont &font) override;
    int textWidth(const TFont &font, QStringView text) override;

private:
    struct Entry {
        explicit Entry(const QFontMetrics &fm) : fm(fm) {}
        QFontMetrics fm;
        TFontMetrics metrics;
        std::array<int, 256> latin1{};   // advances of U+0000..U+00FF, -1 until measured
        QHash<char32_t, int> others;
    };
    Entry &entry(const TFont &font);

    QPaintDevice *device_;
    QHash<QString, std::shared_ptr<Entry>> cache_;
    TFont lastFont_;
    Entry *last_ = nullptr;
};

} // namespace quillst
