#pragma once
// The text import's conversion apart from its widgets: a text file's bytes to lines, and the
// HTML lines built from those lines and the dialog's options.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quillst {

struct TextImportOptions {
    bool center = false;        // "Center all lines"
    bool breakAfterLine = false;  // "Add <BR> after each line"
    bool indent = false;        // "Make inserted file indent"
    bool rule = false;          // "Add /append Horz.ruler"
    bool box = false;           // "Place textfile in a box"
    bool bigFirstLetter = false;  // "Make first letters big"
    bool otherFont = false;     // "Use other font"
    bool otherColour = false;   // "Use other fontcolor"
    bool scrolling = false;     // "Insert as scrolling message": replaces every opener and closer
    QString fontName = QStringLiteral("System");  // the font dialog's choice
    QString colour;             // the colour typed in the input box, as typed
};

// The lines of a text file: UTF-8 when valid, else Windows-1252; lines end in CR LF, LF or
// CR; a break at the very end opens no further line; lines are kept whole, however long.
QStringList textFileLines(const QByteArray &bytes);

// The comment line and the openers the options ask for, in their fixed order.
QStringList importOpeners(const TextImportOptions &options, const QString &version);
// One text line as the per-line options make it.
QString importLine(const TextImportOptions &options, const QString &line);
// The closers, in the openers' order (not reversed).
QStringList importClosers(const TextImportOptions &options);
// The whole conversion: openers, every line, closers.
QStringList convertTextLines(const TextImportOptions &options, const QString &version, const QStringList &lines);

}  // namespace quillst
