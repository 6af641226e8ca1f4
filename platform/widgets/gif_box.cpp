/*
 * Shows GIF files in a label through QMovie, steered by numbered properties, and connects a file
 * list to it. The file's name is kept both as shown text and as native bytes, and the two are set
 * together so that a name with no valid text form can still be opened. Naming a file loads
 * nothing; writing the picture property does, so the name has to be set first. A new movie
 * replaces the old one after its first frame has decoded.
 */
#include "platform/widgets/gif_box.h"

#include "platform/picture_file.h"
#include "platform/widgets/file_system_controls.h"
#include "platform/widgets/file_system_lists.h"

#include <QFile>
#include <QFileInfo>
#include <QMovie>

namespace qs {

TGifBox::TGifBox(QWidget *parent) : QLabel(parent)
{
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::Box);
}

void TGifBox::setStretch(bool stretch)
{
    if (stretch == stretch_)
        return;
    stretch_ = stretch;
    setScaledContents(stretch);
    updateGeometry();
}

QSize TGifBox::sizeHint() const
{
    return stretch_ ? QSize(2 * frameWidth(), 2 * frameWidth()) : QLabel::sizeHint();
}

QSize TGifBox::minimumSizeHint() const
{
    return stretch_ ? QSize(2 * frameWidth(), 2 * frameWidth()) : QLabel::minimumSizeHint();
}

void TGifBox::setVbxProperty(int number, const QVariant &value)
{
    switch (number) {
    case PropFileName:
        if (value.typeId() == QMetaType::QByteArray) {
            nativeFileName_ = value.toByteArray();
            fileName_ = shownFilePath(nativeFileName_);
        } else {
            // The name is made absolute at once, so a later change of the current directory cannot
            // redirect it.
            fileName_ = value.toString().isEmpty() ? QString() : QFileInfo(value.toString()).absoluteFilePath();
            nativeFileName_ = QFile::encodeName(fileName_);
        }
        break;
    case PropPicture:
        showPicture(value.toString());
        break;
    case PropStretch:
        setStretch(value.toBool());
        break;
    default:
        break;
    }
}

QVariant TGifBox::vbxProperty(int number) const
{
    switch (number) {
    case PropFileName:
    case PropPicture:
        return fileName_;
    case PropStretch:
        return stretch_;
    default:
        return {};
    }
}

bool TGifBox::showPicture(const QString &path)
{
    loadError_.clear();
    if (path.isEmpty())
        return false;
    // The file named through 17 is opened by its bytes, any other by its name.
    const QByteArray native = path == fileName_ ? nativeFileName_ : QFile::encodeName(path);
    auto *movie = new QMovie(this);
    // The file belongs to the movie and the movie to the box, so deleting a movie also frees its
    // file.
    auto *file = new QFile(movie);
    QString openError;
    if (openNativeFile(*file, native, &openError)) {
        // The size check reads from the same open file, so the file is rewound before the movie
        // decodes it from the start.
        loadError_ = pictureTooLarge(file, nullptr);
        file->seek(0);
        movie->setDevice(file);
    } else {
        // A listed file deleted since, or one the user may not read, is named with its reason.
        loadError_ = QStringLiteral("Cannot open file %1: %2").arg(shownFilePath(native), openError);
    }
    // A first frame that cannot be decoded would leave the box empty.
    if (!file->isOpen() || !loadError_.isEmpty() || !movie->isValid() || !movie->jumpToFrame(0) ||
        movie->currentImage().isNull()) {
        delete movie;
        return false;
    }
    // The label is switched to the new movie before the old one is deleted, so it does not hold a
    // deleted movie in between.
    setMovie(movie);
    movie->start();
    delete movie_;
    movie_ = movie;
    shownFile_ = path == fileName_ ? fileName_ : QFileInfo(path).absoluteFilePath();
    return true;
}

QString showListedGif(const TFileListBox *list, TGifBox *box)
{
    const QListWidgetItem *entry = list->currentRow() >= 0 ? list->item(list->currentRow()) : nullptr;
    if (!entry || !entry->text().toUpper().endsWith(QLatin1String(".GIF")))
        return QString();
    // The name goes in as bytes, and reading the picture property gives its shown text. Writing
    // that same text back matches the stored name in showPicture, which then opens the file by the
    // bytes instead of encoding the text again.
    box->setVbxProperty(TGifBox::PropFileName, list->NativeFileName());
    box->setVbxProperty(TGifBox::PropPicture, box->vbxProperty(TGifBox::PropPicture));
    return box->LoadError();
}

}  // namespace qs
