/*
 * Builds one anchor line, with the picture, if there is one, placed before the description.
 */
#include "dialogs/link_dialog_html.h"

namespace quillst {

QString buildLinkLine(const LinkValues &v)
{
    QString line = QStringLiteral("<A HREF=\"") + v.url;
    // The HREF quote is still open here and each case closes it, so a new Picture value needs a
    // case that does the same.
    switch (v.picture) {
    case LinkValues::NoPicture:
        line += QStringLiteral("\"> ");
        break;
    case LinkValues::PictureLeft:
    case LinkValues::PictureRight:
        line += QStringLiteral("\"><IMG SRC=\"") + v.pictureName +
                (v.picture == LinkValues::PictureLeft ? QStringLiteral("\" align=left> ")
                                                      : QStringLiteral("\" align=right> "));
        break;
    }
    return line + v.description + QStringLiteral(" </A><br>");
}

}  // namespace quillst
