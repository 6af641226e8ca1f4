#pragma once
// The anchor line the link dialog hands over, built from the dialog's values alone.

#include <QString>

namespace quillst {

struct LinkValues {
    enum Picture { PictureLeft, PictureRight, NoPicture };

    QString url;
    QString description;
    Picture picture = NoPicture;
    QString pictureName;  // without its directory; empty when none is selected
};

// Values are inserted as typed, never escaped.
QString buildLinkLine(const LinkValues &values);

}  // namespace quillst
