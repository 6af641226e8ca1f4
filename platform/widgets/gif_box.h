#pragma once
// TGifBox: the GIF preview box. It is driven through numbered properties as the dialogs
// drive it: 17 names the GIF file (relative names against the current directory; a QByteArray
// value is the file's path as the file system holds it, for names that are not valid UTF-8),
// reading 15 (Picture) gives that name as text, and writing a name to 15 shows that file; 16
// is Stretch. A stretched box fits the picture into its own size: its size hints never follow
// the picture, so a large one cannot grow the dialog around it.

#include <QLabel>
#include <QString>
#include <QVariant>

class QMovie;

namespace qs {

class TGifBox : public QLabel {
    Q_OBJECT
public:
    enum VbxProperty { PropPicture = 15, PropStretch = 16, PropFileName = 17 };

    explicit TGifBox(QWidget *parent = nullptr);

    void setVbxProperty(int number, const QVariant &value);
    QVariant vbxProperty(int number) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    bool Stretch() const { return stretch_; }
    void setStretch(bool stretch);
    // The file named through property 17, as an absolute path.
    QString FileName() const { return fileName_; }
    // The file whose picture is shown; empty while the box is empty.
    QString ShownFile() const { return shownFile_; }
    // Why the last picture asked for was not shown when that deserves a message (a file that
    // cannot be opened, a picture too large to decode); empty otherwise, also when the file
    // simply holds no picture.
    QString LoadError() const { return loadError_; }

private:
    // Shows the picture of `path`; a file that is not a readable picture leaves the box as it is.
    bool showPicture(const QString &path);

    QString fileName_;
    QByteArray nativeFileName_;  // the bytes fileName_ stands for
    QString shownFile_;
    QString loadError_;
    bool stretch_ = false;
    QMovie *movie_ = nullptr;
};

class TFileListBox;

// Shows the GIF chosen in `list` in `box`, by the whole path the list holds (the current
// directory may be another window's by now); entries of other kinds are left alone. Returns
// the box's LoadError, for the caller to show.
QString showListedGif(const TFileListBox *list, TGifBox *box);

}  // namespace qs
