#pragma once
// Stamp files: a few lines of author information, inserted into a page as an HTML comment
// ("Insert stamp information") or in place of the {STAMP} macro. QtCore only.

#include "editor/page_buffer.h"

#include <QString>
#include <QStringList>

namespace quillst {

// The lines of the stamp file at path, CR LF or LF, either text encoding. Returns "" or the
// error text of a missing or unreadable file; *lines is filled only on success.
QString readStampLines(const QString &path, QStringList *lines);

// Appends the stamp file at path to the page as a comment: "<!--", each line, "-->", each
// ending with CR. On an error nothing is appended and the error text is returned.
QString insertStampComment(PageBuffer &page, const QString &path);

}  // namespace quillst
