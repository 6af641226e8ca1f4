#pragma once
// The page operations that the file commands, the dialog intake, the tag commands and the
// macros use to change a page, written once over PageBuffer. Line numbers are lines as
// displayed; the count leaves out the empty line after a final line break.

#include "editor/page_buffer.h"

namespace quillst {

int lineCount(const PageBuffer &page);
// Line `index` as displayed; "" for a line that does not exist.
QString lineText(const PageBuffer &page, int index);

// Puts `text` and a line break before line `index`; at the count, adds it as a new last line
// (after a line break when the text does not end with one). Other indexes change nothing.
// Returns whether the page changed.
bool insertLine(PageBuffer &page, int index, const QString &text);
// Removes line `index` and its line break.
bool deleteLine(PageBuffer &page, int index);
// Replaces the text of line `index`, keeping the line break after it.
bool setLine(PageBuffer &page, int index, const QString &text);

// Adds text at the end of the page's last line; a final CR of the text becomes a line break
// added at the very end. A page that ends with a line break takes the text on the line before
// that break. CR LF and lone CR inside the text are line breaks of the page.
void appendToDocument(PageBuffer &page, const QString &text);

// "\r\n" and lone "\r" as the page's "\n".
QString toPageBreaks(const QString &text);

}  // namespace quillst
