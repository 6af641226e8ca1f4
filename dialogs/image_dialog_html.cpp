/*
 * Joins the values of one picture into a single IMG line, leaving out what is not set.
 */
#include "dialogs/image_dialog_html.h"

namespace quillst {

namespace {

// Each size attribute is written with the blank that follows it, except the last (HSPACE).
QString sizeAttribute(const char *name, int position, const char *after)
{
    const QString text = QString::number(position);
    if (text == u'0')
        return {};
    return QLatin1String(name) + text + QLatin1String(after);
}

}  // namespace

QString buildImageLine(const ImageTagValues &v)
{
    // Indexed by Alignment, so the words must keep the order of that enum.
    static const char *const kAlignWords[] = {"Left", "right", "center"};
    QString line = QStringLiteral("<IMG SRC=\"") + v.fileName + QStringLiteral("\" Align=") +
                   QLatin1String(kAlignWords[v.alignment]) + u' ';
    line += QStringLiteral("ALT=\"") + v.altText + QStringLiteral("\" ");
    // NoChoice and NoBorder give the same line, without a border attribute.
    if (v.border == ImageTagValues::WithBorder)
        line += QStringLiteral("border=2 ");
    // With height 20, hspace 5 and the others 0, these four calls add "HEIGHT=20 HSPACE=5".
    line += sizeAttribute("HEIGHT=", v.height, " ");
    line += sizeAttribute("WIDTH=", v.width, " ");
    line += sizeAttribute("VSPACE=", v.vspace, " ");
    line += sizeAttribute("HSPACE=", v.hspace, "");
    line += QStringLiteral("><br>");
    return line;
}

}  // namespace quillst
