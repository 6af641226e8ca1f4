#include "dialogs/bitmap_viewer_parts.h"

#include "platform/app_paths.h"
#include "platform/widgets/file_system_controls.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QVBoxLayout>

#include <cstdlib>

namespace quillst {

namespace {

quint32 le(const QByteArray &b, qsizetype at, int bytes)
{
    quint32 v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | quint8(b[at + i]);
    return v;
}

}  // namespace

bool bitmapPixelsComplete(const QByteArray &bytes)
{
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
    qint64 needed = 0;
    if (compression == 0 || compression == 3 || compression == 6) {
        // Rows of whole 32-bit words, one per line of the picture.
        needed = (width * bits + 31) / 32 * 4 * std::llabs(height);
    } else {
        // Run-length data has no fixed length; the header may say how long it is.
        needed = imageSize;
    }
    return pixelsAt >= 14 && pixelsAt + needed <= bytes.size();
}

PictureFile loadPictureFile(const QString &name)
{
    if (name.trimmed().isEmpty())
        return {{}, QStringLiteral("No picture file chosen")};
    const QString path = qs::AppPaths::resolve(QDir::current().absoluteFilePath(name));
    const QString extension = QFileInfo(path).suffix().toLower();
    // Bitmaps and icons are the pictures the loader knows by extension.
    if (extension != QLatin1String("bmp") && extension != QLatin1String("ico"))
        return {{}, QStringLiteral("Unknown picture file extension (.%1)").arg(QFileInfo(path).suffix())};
    if (!QFileInfo(path).isFile())
        return {{}, QStringLiteral("Cannot open file %1").arg(QDir::toNativeSeparators(path))};
    const QString invalid = extension == QLatin1String("bmp") ? QStringLiteral("Bitmap image is not valid")
                                                              : QStringLiteral("Icon image is not valid");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("Cannot open file %1").arg(QDir::toNativeSeparators(path))};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, QStringLiteral("Cannot open file %1").arg(QDir::toNativeSeparators(path))};
    // Qt's reader fills the rows a short file lacks with whatever memory held: refused here.
    if (extension == QLatin1String("bmp") && !bitmapPixelsComplete(bytes))
        return {{}, invalid};
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // The extension decides the reader; a picture of another kind under this name is invalid.
    QImageReader reader(&buffer, extension.toLatin1());
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        return {{}, invalid};
    return {std::move(image), {}};
}

FileChooser makeViewerBrowser(QWidget *form, const QString &mask, QVBoxLayout *column)
{
    FileChooser chooser = makeFileChooser(form, 1, mask);
    column->addWidget(chooser.drive);
    column->addWidget(chooser.directories, 1);
    column->addWidget(chooser.files, 1);
    return chooser;
}

}  // namespace quillst
