#pragma once
// The macro list "macro.dat": records of three lines (macro name, the record's 0-based
// position, replacement text). Macro processing looks for each record's name in file order,
// so only the first record of a name ever takes effect.

#include <QList>
#include <QString>
#include <QStringList>

namespace quillst {

struct Macro {
    QString name;
    QString replacement;
    bool operator==(const Macro &) const = default;
};

// The user's copy of "macro.dat", seeded from the shipped one on first use. *error gets ""
// or the text of a failed seeding.
QString macroListFile(QString *error = nullptr);

// The macros of the records (the position line is not read back).
QList<Macro> macrosOf(const QList<QStringList> &records);

// The records after saving `macro`: the first record of the same name gets the new
// replacement and keeps its place and number; a new name is appended with the number of
// records before it. Line breaks in the fields become blanks.
QList<QStringList> withMacroSaved(QList<QStringList> records, const Macro &macro);

// Reads the list at path. A missing file is an error ("File not found: <path>"), as is an
// unreadable one; *error is "" otherwise.
QList<Macro> readMacroList(const QString &path, QString *error);

// Saves `macro` into the file at path (created when missing), writing only the record it
// replaces or adds; every other byte of the file stays as it was.
// Returns "" or an error text; on an error the file is as it was.
QString saveMacro(const QString &path, const Macro &macro);

}  // namespace quillst
