#pragma once
// Windows bitmap files as they are read: whether a file holds all the pixel data its header
// promises. Qt's reader fills the rows a file cut short lacks with whatever memory held, so
// the readers ask this first and refuse such a file (picture_file.h). Header-only: the imaging
// library, a shared library of its own, uses it too.

#include <QByteArray>
#include <QSize>
#include <QtGlobal>

#include <climits>

namespace qs {

namespace bitmap_detail {
inline quint32 le(const QByteArray &b, qsizetype at, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}
}  // namespace bitmap_detail

// The size a bitmap's header gives (a bottom-up or top-down height alike); invalid when the
// bytes hold no bitmap header. Qt's reader takes no more than 16384 x 16384 pixels and says
// nothing of a larger one, so the readers ask this for the size a refusal names.
inline QSize bitmapSize(const QByteArray &bytes)
{
    using bitmap_detail::le;
    if (bytes.size() < 26 || !bytes.startsWith("BM"))
        return QSize();
    if (le(bytes, 14, 4) == 12)
        return QSize(qint16(le(bytes, 18, 2)), qAbs(qint16(le(bytes, 20, 2))));
    // The height's sign only gives the row order; the lowest height has no positive twin in an int.
    const qint64 height = qint32(le(bytes, 22, 4));
    return QSize(qint32(le(bytes, 18, 4)), int(qMin<qint64>(qAbs(height), INT_MAX)));
}

// For run-length pictures, whose data has no fixed length, the data size the header gives
// (when it gives one) is what is checked.
inline bool bitmapPixelsComplete(const QByteArray &bytes)
{
    using bitmap_detail::le;
    // File header (14 bytes), then the size of the info header that follows it.
    if (bytes.size() < 18 || !bytes.startsWith("BM"))
        return false;
    const qint64 pixelsAt = le(bytes, 10, 4);
    const quint32 infoSize = le(bytes, 14, 4);
    qint64 width = 0, height = 0, bits = 0, compression = 0, imageSize = 0;
    if (infoSize == 12) {  // the old core header: 16-bit sizes, never compressed
        if (bytes.size() < 26)
            return false;
        width = qint16(le(bytes, 18, 2));
        height = qint16(le(bytes, 20, 2));
        bits = le(bytes, 24, 2);
    } else {
        if (infoSize < 40 || bytes.size() < 38)
            return false;
        width = qint32(le(bytes, 18, 4));
        height = qint32(le(bytes, 22, 4));
        bits = le(bytes, 28, 2);
        compression = le(bytes, 30, 4);
        imageSize = le(bytes, 34, 4);
    }
    if (width <= 0 || height == 0 || bits == 0 || bits > 32)
        return false;
    // Uncompressed rows (plain or with bit fields) are whole 32-bit words, one per line.
    const bool rows = compression == 0 || compression == 3 || compression == 6;
    // Header fields are outside input: a size that does not fit in 64 bits is refused, never wrapped.
    qint64 needed = imageSize;
    if (rows && __builtin_mul_overflow((width * bits + 31) / 32 * 4, height < 0 ? -height : height, &needed))
        return false;
    // A file that gives no pixel offset has its pixels after the headers at the earliest.
    const qint64 start = pixelsAt < 14 + qint64(infoSize) ? 14 + qint64(infoSize) : pixelsAt;
    qint64 end = 0;
    return !__builtin_add_overflow(start, needed, &end) && end <= bytes.size();
}

}  // namespace qs
