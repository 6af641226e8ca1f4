/*
 * Builds the thumbnail page as a list of HTML lines from a ThumbnailValues, without touching
 * widgets or files. thumbnailPageLines() writes the frame and the row breaks and takes each
 * picture's line from thumbnailPictureLine(). With copyToPage set the frame is dropped, so the
 * lines fit inside an existing document.
 */
#include "dialogs/thumbnail_wizard_page.h"

namespace quillst {

QString thumbnailBorderText(bool borders) { return borders ? QStringLiteral(" BORDER=2 ") : QString(); }

QString thumbnailPictureLine(const QString &picture, const ThumbnailValues &values)
{
    QString line = QStringLiteral("<IMG SRC=\"") + picture + QStringLiteral("\" HEIGHT=") +
                   QString::number(values.height) + QStringLiteral(" WIDTH=") + QString::number(values.width) +
                   QStringLiteral(" ") + thumbnailBorderText(values.borders) + QStringLiteral(">");
    // The link wraps the finished image tag and points to the same file, so a click opens the
    // picture itself.
    if (values.downloadable)
        line = QStringLiteral("<A HREF=\"") + picture + QStringLiteral("\">") + line + QStringLiteral("</A>");
    return line;
}

QStringList thumbnailPageLines(const ThumbnailValues &values)
{
    QStringList lines{QStringLiteral("<!-- Thumbnail page created by quillstead-->")};
    if (!values.copyToPage) {
        lines << QStringLiteral("<HTML>") << QStringLiteral(" <HEAD>");
        // The empty BODY element stands inside the head, before the title, as browsers accept it.
        lines << (values.bodyImagePicked
                      ? QStringLiteral("<BODY BACKGROUND=\"") + values.bodyImage + QStringLiteral("\"></BODY>")
                      : QStringLiteral("<BODY></BODY>"));
        lines << QStringLiteral("  <TITLE>") + values.title + QStringLiteral("</TITLE>") << QStringLiteral(" </HEAD>");
    }
    if (values.center)
        lines << QStringLiteral("<CENTER>");
    // Counts the pictures in the current row. The check comes before a picture is added, so 10
    // pictures at 5 per row get one break, before the sixth, and none after the last.
    int inRow = 0;
    for (const QString &picture : values.pictures) {
        // With 0 per row only the first picture gets a "<P>" before it.
        if (inRow == values.perRow) {
            lines << QStringLiteral("<P>");
            inRow = 0;
        }
        ++inRow;
        lines << thumbnailPictureLine(picture, values);
    }
    if (values.center)
        lines << QStringLiteral("</CENTER>");
    if (!values.copyToPage)
        lines << QStringLiteral("</HTML>");
    return lines;
}

}  // namespace quillst
