/*
 * Builds the page text in memory, then writes it as UTF-8 in one call.
 */
#include "dialogs/wizard_page_file.h"

#include "platform/atomic_file.h"

namespace quillst {

QString pageText(const QStringList &lines)
{
    QString text;
    // An empty list gives empty text, hence zero bytes to write.
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QString writePageFile(const QString &path, const QStringList &lines)
{
    return qs::writeUserFile(path, pageText(lines).toUtf8());
}

}  // namespace quillst
