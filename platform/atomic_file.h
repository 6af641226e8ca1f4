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
// perms: the new file's mode; empty keeps the mode of the file being replaced, or gives a
// new file 0666 less the umask.
// A symbolic link at path is replaced by the new file; nothing is written through it.
// The directory of path must exist.
QString writeFileAtomically(const QString &path, const QByteArray &bytes, QFile::Permissions perms = {});

// The text of such an error, for callers that fail before they reach writeFileAtomically.
QString writeErrorText(const QString &path, const QString &reason);

}  // namespace qs
