#pragma once
// The text tools' work on page text, apart from the window: compacting a page into one line
// through its two scratch files, stripping tags into a text file, the ASCII case change, and
// the undo buffer's entries. QtCore only; the commands are in text_tools_ui.h.

#include "editor/page_buffer.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace quillst {

// The scratch files of the compact command, in the private directory.
inline constexpr char kCompactFirstFile[] = "\\hmtltm1.tmp";
inline constexpr char kCompactSecondFile[] = "\\hmtltm2.tmp";

// The lines of a file's text (CR LF or LF ends; a final line end starts no line) joined
// directly, with every CR, form feed and LF left inside them turned into a blank.
QString compactText(QStringView fileText);

// The compact command's file steps: the page's text goes to `firstFile` (CR LF lines), is
// read back, compacted into `secondFile` (no line end) and that file's text is the result.
// Returns "" or the error text of the file that failed; *result is set only on success.
QString compactThroughFiles(const QString &pageText, const QString &firstFile, const QString &secondFile,
                            QString *result);

// A line without its tags: each "<" up to the first ">" after it goes. A "<" with no ">"
// after it is text, and it and the rest of the line stay.
QString stripTags(QStringView line);

// The text file of the strip command: the header line, an empty line, then each line of the
// page without its tags, left out where nothing remains. `progress` gets the percentage done
// after each line.
QStringList strippedDocument(const QString &pageText, const QString &programVersion, const QString &date,
                             const std::function<void(int percent)> &progress = {});
// Writes those lines (CR LF) to path whole or not at all, as the user's own file (through a
// link, never over a read-only file). Returns "" or the error text.
QString writeTextLines(const QString &path, const QStringList &lines);

// The ASCII letters in capitals or small letters; every other character as it is.
QString asciiUpper(QString text);
QString asciiLower(QString text);

// The undo buffer's refill: lines n, n-1, ..., n-5 of the page (n its line count; lines
// that do not exist give "").
inline constexpr int kUndoRefillEntries = 6;
QStringList undoBufferEntries(const PageBuffer &page);
// The same from the page's last lines, last one first (what the window reads without
// counting the page's lines).
QStringList undoBufferEntriesFromLastLines(const QStringList &lastLinesBottomFirst);
// What the undo list shows: entries 1 to 5 of the undo buffer ("" where there is none).
QStringList undoListEntries(const PageBuffer &undoBuffer);

}  // namespace quillst
