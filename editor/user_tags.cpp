/*
 * Reduces a file of fixed-size records to their first lines.
 */
#include "editor/user_tags.h"

#include "platform/line_file.h"

#include <QFileInfo>

namespace quillst {

QString readRecordHeads(const QString &path, int linesPerRecord, QStringList *heads)
{
    if (!QFileInfo::exists(path))
        return QStringLiteral("File not found: %1").arg(path);
    bool ok = true;
    const QList<QStringList> records = qs::readLineRecords(path, linesPerRecord, &ok);
    if (!ok)
        return QStringLiteral("Unable to read %1").arg(path);
    // Cleared after both error checks, so a failed read leaves the caller's list as it was.
    // constFirst() below needs records that are not empty.
    heads->clear();
    for (const QStringList &record : records)
        heads->append(record.constFirst());
    return QString();
}

}  // namespace quillst
