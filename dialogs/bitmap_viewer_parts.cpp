/*
 * Turns a picture file's name into an image or an error text, and fills a viewer's browser column.
 * Loading checks in a fixed order: blank name, extension, existence, opening, reading, decoding;
 * the first check that fails returns its text with a null image. The extension, compared in lower
 * case, also names the format passed to the decoder.
 */
#include "dialogs/bitmap_viewer_parts.h"

#include "platform/app_paths.h"
#include "platform/picture_file.h"
#include "platform/widgets/file_system_controls.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVBoxLayout>

namespace quillst {

PictureFile loadPictureFile(const QString &name)
{
    if (name.trimmed().isEmpty())
        return {{}, QStringLiteral("No picture file chosen")};
    // Made absolute against the current directory before it is resolved, so a bare name such as
    // PIC.BMP is looked up there.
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
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {{}, QStringLiteral("Cannot open file %1").arg(QDir::toNativeSeparators(path))};
    // A picture of another kind under this name, or a bitmap cut short, is invalid.
    QString tooLarge;
    QImage image = qs::decodePicture(bytes, extension.toLatin1().constData(), &tooLarge);
    // A text in tooLarge wins over the general one; without it the bmp or ico wording is used.
    if (image.isNull())
        return {{}, tooLarge.isEmpty() ? invalid : tooLarge};
    return {std::move(image), {}};
}

FileChooser makeViewerBrowser(QWidget *form, const QString &mask, QVBoxLayout *column)
{
    FileChooser chooser = makeFileChooser(form, 1, mask);
    column->addWidget(chooser.drive);
    // Equal stretch shares the spare height between the two lists, while the drive box gets none.
    column->addWidget(chooser.directories, 1);
    column->addWidget(chooser.files, 1);
    return chooser;
}

}  // namespace quillst
