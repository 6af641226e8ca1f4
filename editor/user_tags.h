#pragma once
// The names the user-tag list offers: the first line of each record of "\usertag.dat".
// QtCore only.

#include <QString>
#include <QStringList>

namespace quillst {

// The first line of every record of `linesPerRecord` lines at path, in file order (a last
// record cut short still gives its first line). Returns "" or the error text of a missing or
// unreadable file ("File not found: <path>", "Unable to read <path>"); *heads is filled only
// on success.
QString readRecordHeads(const QString &path, int linesPerRecord, QStringList *heads);

// The tags of the user-tag file at path.
inline QString readUserTagNames(const QString &path, QStringList *names) { return readRecordHeads(path, 3, names); }

}  // namespace quillst
