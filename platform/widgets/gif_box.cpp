#include "platform/widgets/gif_box.h"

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
}

void TGifBox::setVbxProperty(int number, const QVariant &value)
{
    switch (number) {
    case PropFileName:
        fileName_ = value.toString().isEmpty() ? QString() : QFileInfo(value.toString()).absoluteFilePath();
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
    if (path.isEmpty())
        return false;
    auto *movie = new QMovie(path, QByteArray(), this);
    if (!movie->isValid()) {
        delete movie;
        return false;
    }
    setMovie(movie);
    movie->start();
    delete movie_;
    movie_ = movie;
    shownFile_ = QFileInfo(path).absoluteFilePath();
    return true;
}

}  // namespace qs
