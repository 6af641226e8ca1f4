/*
 * Reads a stamp file into lines and appends them to a page as an HTML comment.
 */
#include "editor/stamp_insert.h"

#include "editor/page_lines.h"
#include "platform/line_file.h"

namespace quillst {

QString readStampLines(const QString &path, QStringList *lines)
{
    return qs::readRecordHeads(path, 1, lines);
}

QString insertStampComment(PageBuffer &page, const QString &path)
{
    QStringList lines;
    // Reading finishes before the first append, so a failed read cannot leave an opened comment in
    // the page.
    const QString error = readStampLines(path, &lines);
    if (!error.isEmpty())
        return error;
    appendToDocument(page, QStringLiteral("<!--\r"));
    for (const QString &line : lines)
        appendToDocument(page, line + QLatin1Char('\r'));
    appendToDocument(page, QStringLiteral("-->\r"));
    return QString();
}

}  // namespace quillst
