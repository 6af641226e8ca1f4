/*
 * Turns a tag into a three-line record and appends it to the user-tag file, whose first lines
 * readUserTagNames gives back as the list of names.
 */
#include "dialogs/user_tag_file.h"

#include "platform/app_paths.h"
#include "platform/atomic_file.h"
#include "platform/line_file.h"

#include <QRegularExpression>

namespace quillst {

QString singleLine(const QString &field)
{
    // The plus sign takes a whole run at once, so two CR LF pairs in a row still give a single
    // blank.
    static const QRegularExpression breaks(QStringLiteral("[\r\n]+"));
    return QString(field).replace(breaks, QStringLiteral(" "));
}

QStringList userTagRecord(const UserTag &tag)
{
    return {singleLine(tag.tag), singleLine(tag.description), singleLine(tag.hint)};
}

QString userTagFile() { return qs::AppPaths::rootFile(QStringLiteral("usertag.dat")); }

QString appendUserTag(const QString &path, const UserTag &tag)
{
    bool ok = true;
    // The read has two uses: its flag stops the append when the file cannot be read, and its count
    // is the index of the new record. With two records on file, at 0 and 1, the new one goes to
    // index 2.
    const QList<QStringList> records = qs::readLineRecords(path, kUserTagRecordLines, &ok);
    if (!ok)
        return qs::writeErrorText(path, QStringLiteral("the file cannot be read"));
    // Not a secret: the file keeps the mode it has, a new one the usual mode.
    return qs::putLineRecord(path, kUserTagRecordLines, records.size(), userTagRecord(tag), {});
}

QString readUserTagNames(const QString &path, QStringList *names)
{
    return qs::readRecordHeads(path, kUserTagRecordLines, names);
}

}  // namespace quillst
