// Any bytes as a document: read, built, laid out at several widths with pictures off and on,
// hit-tested and painted. Must end without a crash, a hang or unbounded memory.
#include "viewer/canvas.h"
#include "viewer/document_builder.h"
#include "viewer/text_metrics.h"

#include <QImage>
#include <cstdint>

using namespace quillst;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    TSectionList sections;
    TNameList names;
    BuildDocumentFromText(sections, names, decodeDocumentText(bytes));
    FakeTextMetrics metrics;
    metrics.widthOverride.insert(QLatin1Char('i'), 0);   // zero widths must not stop anything
    const TGetBitmapEvent request = [](const QString &src, QImage &bitmap) {
        if (src.size() % 2)
            return false;
        bitmap = QImage(int(src.size() % 50) + 1, int(src.size() % 30) + 1, QImage::Format_RGB32);
        return true;
    };
    NullCanvas canvas;
    for (const int width : {300, 0, 37, -20}) {
        sections.ViewImages = width == 37;
        const qint64 height = sections.MeasureAll(metrics, width, request);
        sections.PaintAll(canvas, metrics, QRect(0, 0, 300, int(std::min<qint64>(height, 100000))), width);
        for (const qint64 y : {qint64(0), height / 3, height / 2, height - 1})
            for (const int x : {5, 12, 40, 150})
                sections.LinkAt(metrics, x, y);
    }
    for (const auto &anchor : names)
        sections.indexOf(anchor.second);
    return 0;
}
