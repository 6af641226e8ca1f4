#pragma once
// Replacing a file whole or not at all: the bytes go to a temporary file beside the target,
// are flushed to disc, and the temporary file is renamed over the target. A full disc, a
// crash or a refused write leaves the old file as it was.

#include <QByteArray>
#include <QFile>
#include <QString>

namespace qs {

// Owner read and write only, for files that hold secrets or private data.
inline constexpr QFile::Permissions kPrivateFileMode = QFile::ReadOwner | QFile::WriteOwner;

// Writes bytes to path atomically. Returns an empty string on success, else a message
// naming the file ("Unable to write to <path>: <reason>").
// perms: the file's mode, less the umask; empty keeps the mode of the file being replaced,
// or gives a new file 0666 less the umask.
// A symbolic link at path is replaced by the new file; nothing is written through it. This is
// the rule for private scratch files, which someone else may have planted a link at.
// The directory of path must exist.
QString writeFileAtomically(const QString &path, const QByteArray &bytes, QFile::Permissions perms = {});

// Writes one of the user's own files (a document, the settings file, a data file the user
// keeps): atomically, and through symbolic links to the file they name, so a link stays a
// link and its target gets the new bytes. A file the user may not write is refused with an
// error and left unchanged, also for root when it has no write bit at all. perms as for
// writeFileAtomically.
QString writeUserFile(const QString &path, const QByteArray &bytes, QFile::Permissions perms = {});

// Why one of the user's own files may not be replaced ("the file is read-only", the same rule
// as writeUserFile's, through links), or empty when it may or does not exist yet. For writers
// that stream into the file instead of handing over its bytes.
QString userFileRefusal(const QString &path);

// The file a user's path finally names: symbolic links followed (relative ones from their
// own directory), a dangling link giving the path it points to. The path itself when it is
// no link, and also when the links loop.
QString userFileTarget(const QString &path);

// The text of such an error, for callers that fail before they reach writeFileAtomically.
QString writeErrorText(const QString &path, const QString &reason);

}  // namespace qs
