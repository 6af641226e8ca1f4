#pragma once
// What the file commands do apart from the window: the new page's skeleton, the names they
// build (".HTM" added, backups, the compressed twin), the backup copy, and compressing and
// expanding files through the compressor component. Every file is replaced whole or not at
// all; errors come back as texts for the window's error box.

#include <QString>
#include <QStringList>

#include <functional>

namespace qs {
class TLZHCompressor;
}

namespace quillst {

// The lines "New file" appends before it asks for the page name, and those after it; each
// line is appended with a final CR.
QStringList newFileHead(const QString &version, const QString &date, const QString &time, const QString &userName,
                        const QString &userEmail);
QStringList newFileTail(const QString &pageName, const QString &date, const QString &time);

// A typed name in upper case, with ".HTM" added unless it ends so (in any case).
QString htmName(const QString &typed);
// name with the extension of its last part replaced by (or given) ext, e.g. ".CMP". A leading
// dot names a hidden file, not an extension.
QString changeExtension(const QString &name, const QString &ext);
// Whether the name ends in ".CMP", in any case (names are matched without regard to case).
bool isCompressedName(const QString &name);

// For a page file N: the backup copies N itself (source) to N with its extension replaced by
// ".BAK", so "index.html" and "README" get a backup as "INDEX.HTM" does. Both are looked up
// without regard to case.
struct BackupNames {
    QString source;
    QString backup;
};
BackupNames backupNames(const QString &fileName);

// Copies the backup source to the backup file byte for byte when the source exists and is not
// the backup file itself; the backup is written as the user's file (through a link to its
// target). Returns "" (also when there is nothing to copy) or an error text; *made tells
// whether a copy was written.
QString makeBackup(const QString &fileName, bool *made = nullptr);

// Whether two names lead to the same file (after the case-insensitive look-up).
bool sameFile(const QString &a, const QString &b);

// Compresses or expands the file `from` into `to` with the compressor, whose handlers it sets
// for the run (ReadCompressedBlock, WriteCompressedBlock). `to` is replaced only when the run
// succeeded, as the user's file (through a link to its target); a damaged stream, a read or
// write error leave it as it was. Returns "" or an error.
// expandFile's check sees the expanded bytes before anything is written: an error it returns
// is the run's, and `to` stays as it was.
using OutputCheck = std::function<QString(const QByteArray &)>;
QString compressFile(qs::TLZHCompressor &compressor, const QString &from, const QString &to);
QString expandFile(qs::TLZHCompressor &compressor, const QString &from, const QString &to,
                   const OutputCheck &check = {});

}  // namespace quillst
