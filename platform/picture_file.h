#pragma once
// A picture file's bytes decoded as the readers of the viewer, the bitmap viewer and the image
// mapper read them (QtGui, header-only like bitmap_file.h).

#include "platform/bitmap_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>

namespace qs {

// Memory a picture may take once decoded. Qt's readers refuse anything over 128 MB by default,
// less than one 8000 x 6000 camera picture needs (192 MB); this bound takes five of those.
constexpr int kPictureMemoryLimitMb = 1024;

// Raises Qt's reader limit to kPictureMemoryLimitMb; the programs call it at start-up.
inline void allowLargePictures() { QImageReader::setAllocationLimit(kPictureMemoryLimitMb); }

// The message that refuses a picture of `size` (as its header gives it) because decoding it
// would take more than kPictureMemoryLimitMb; empty when it fits.
inline QString pictureTooLarge(QSize size)
{
    // Counted in pixels of 32 bits: two sides near 2^31 would overflow a count in bytes.
    const qint64 pixels = qint64(qMax(0, size.width())) * qMax(0, size.height());
    if (pixels <= (qint64(kPictureMemoryLimitMb) << 20) / 4)
        return QString();
    return QStringLiteral("Picture too large: %1 x %2 pixels need more than %3 MB of memory")
        .arg(size.width())
        .arg(size.height())
        .arg(kPictureMemoryLimitMb);
}

// pictureTooLarge for the picture in `device`, read by its header alone: as a picture of
// `format`, or of the kind its content shows when `format` is null.
inline QString pictureTooLarge(QIODevice *device, const char *format)
{
    QImageReader reader(device, format);
    reader.setAutoDetectImageFormat(format == nullptr);
    return pictureTooLarge(reader.size());
}

// The picture in bytes, read by Qt's reader for `format` ("bmp", "gif", "jpg") alone: the
// extension decides, never the content, and a bitmap cut short is refused. Null when the bytes
// hold no such picture, and for one over the memory limit (`tooLarge`, when given, then gets
// pictureTooLarge's message).
inline QImage decodePicture(QByteArray bytes, const char *format, QString *tooLarge = nullptr)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const bool bitmap = qstrcmp(format, "bmp") == 0;
    if (const QString large = bitmap ? pictureTooLarge(bitmapSize(bytes)) : pictureTooLarge(&buffer, format);
        !large.isEmpty()) {
        if (tooLarge)
            *tooLarge = large;
        return QImage();
    }
    buffer.seek(0);
    if (bitmap && !bitmapPixelsComplete(bytes))
        return QImage();
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace qs
