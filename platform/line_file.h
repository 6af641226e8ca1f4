#pragma once
// Files of records made of a fixed number of lines (site list, url.dat, macro.dat, user tags).
// Reading takes CR LF, LF and a lone CR as line ends, and either text encoding; a record cut
// short by the end of the file gets empty lines for what is missing. Writing uses CR LF and
// refuses a field that holds a line break, since it would shift every record after it.

#include "platform/atomic_file.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace qs {

// The records of path. A missing file is an empty list with *ok true; a file that exists but
// cannot be read is an empty list with *ok false.
QList<QStringList> readLineRecords(const QString &path, int fieldsPerRecord, bool *ok = nullptr);

// Replaces path with the records, as the user's own file (writeUserFile: through a link, never
// over a read-only file); a record with fewer fields is padded with empty lines. The file keeps
// the text encoding (and a UTF-8 byte-order mark) it had when every field fits it, else it is UTF-8. Returns "" or an error
// text; on an error the file is left as it was. perms as for writeUserFile (owner only by
// default: the site list holds passwords).
QString writeLineRecords(const QString &path, int fieldsPerRecord, const QList<QStringList> &records,
                         QFile::Permissions perms = kPrivateFileMode);

// Writes `record` as record `index` of the user's line file at path (created when missing),
// through writeUserFile: index at or past the number of records appends it (a last record cut
// short, and any records between, padded with empty lines first). Only the lines of that record
// change; every other byte stays as it was, line ends and records the writer would refuse
// included, so a damaged record never blocks adding a good one (an empty field between a lone
// CR and an LF gets CR LF as its own end, so the two do not join). The file keeps its encoding
// when the new fields fit it and it reads back as the same text, else the whole file becomes
// UTF-8 with its text unchanged; a text that starts with U+FEFF gets a byte-order mark before it.
// Returns "" or an error text; on an error the file is left as it was.
QString putLineRecord(const QString &path, int fieldsPerRecord, qsizetype index, const QStringList &record,
                      QFile::Permissions perms = {});

// The first line of every record of `linesPerRecord` lines at path, in file order (a last
// record cut short still gives its first line). Returns "" or the error text of a missing or
// unreadable file ("File not found: <path>", "Unable to read <path>"); *heads is filled only
// on success.
QString readRecordHeads(const QString &path, int linesPerRecord, QStringList *heads);

}  // namespace qs
