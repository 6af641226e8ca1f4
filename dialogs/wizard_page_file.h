#pragma once
// The text and bytes of a page the wizards generate: every line followed by CR LF, as the
// pages are saved and as they go on the clipboard. QtCore only.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quillst {

// Each line followed by CR LF.
QString pageText(const QStringList &lines);

// Replaces path atomically with the lines (UTF-8, each followed by CR LF); a failed write
// leaves the old file as it was. The user's own file: written through a link to its target,
// never over a read-only file. Returns "" or the error text.
QString writePageFile(const QString &path, const QStringList &lines);

}  // namespace quillst
