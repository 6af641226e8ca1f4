#pragma once
// The template dialog's texts apart from its widgets: the page skeleton it proposes, how the
// memo's text becomes the template's lines, and the writing of a file of lines, which the
// stamp-file dialog shares.

#include <QString>
#include <QStringList>

namespace quillst {

// The six lines proposed for a new template titled `title`.
QStringList templateSkeleton(const QString &title);

// The lines of a memo's text as the memo counts them: a final line break opens no line, and
// an empty memo has none.
QStringList memoLines(const QString &text);

// The bytes of a file of `lines`: UTF-8, each line followed by CR LF. A line holding a line
// break is written as the lines it holds.
QByteArray textFileBytes(const QStringList &lines);

// Writes `lines` to `name` (a bare name lies in the current directory; an existing file of
// another case is the one replaced), whole or not at all, as the user's own file (through a
// link to its target, never over a read-only file). Returns "" or an error text.
QString saveTextFile(const QString &name, const QStringList &lines);

}  // namespace quillst
