#pragma once
// The thumbnail page TForm43 builds, from the wizard's values alone.

#include <QString>
#include <QStringList>

namespace quillst {

struct ThumbnailValues {
    QString title;             // Edit1
    QString bodyImage;         // Edit2
    bool bodyImagePicked = false;  // a body picture was picked since the wizard became active
    int height = 0;
    int width = 0;
    int perRow = 5;            // 0..33
    bool downloadable = false;
    bool borders = false;
    bool center = false;
    bool copyToPage = false;   // the part for the active document, without head and "</HTML>"
    QStringList pictures;      // the selected entries, top to bottom, without their directory
};

// The border text the picture lines carry: " BORDER=2 " when "Borders" is checked.
QString thumbnailBorderText(bool borders);

// One picture's line, with its link when the pictures are downloadable.
QString thumbnailPictureLine(const QString &picture, const ThumbnailValues &values);

// The whole result: a page, or with copyToPage the lines for the active document.
QStringList thumbnailPageLines(const ThumbnailValues &values);

}  // namespace quillst
