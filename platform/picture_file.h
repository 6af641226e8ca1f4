#pragma once
// A picture file's bytes decoded as the readers of the viewer, the bitmap viewer and the image
// mapper read them (QtGui, header-only like bitmap_file.h).

#include "platform/bitmap_file.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace qs {

// The picture in bytes, read by Qt's reader for `format` ("bmp", "gif", "jpg") alone: the
// extension decides, never the content, and a bitmap cut short is refused. Null when the bytes
// hold no such picture.
inline QImage decodePicture(QByteArray bytes, const char *format)
{
    if (qstrcmp(format, "bmp") == 0 && !bitmapPixelsComplete(bytes))
        return QImage();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}  // namespace qs
