#pragma once
// The user-tag file "\usertag.dat": records of three lines (tag, short description, hint) in
// the order they were added, as the user-tag dialog writes them and the editor's user-tag list
// reads them (the first line of each).

#include <QString>
#include <QStringList>

namespace quillst {

constexpr int kUserTagRecordLines = 3;

struct UserTag {
    QString tag;          // as typed, in upper case
    QString description;
    QString hint;
};

// The record of a tag. A line break typed or pasted into a field becomes a blank, so a record
// always stays three lines and never shifts the records after it.
QStringList userTagRecord(const UserTag &tag);

// A field as one line: every run of CR and LF becomes one blank.
QString singleLine(const QString &field);

// The path of "\usertag.dat".
QString userTagFile();

// Adds the tag after the records of the file at path (created when missing); the bytes already
// in the file stay as they are. Returns "" or an error text; on an error the file is as it was.
QString appendUserTag(const QString &path, const UserTag &tag);

// The tags of the user-tag file at path: "" or the error text of readRecordHeads.
QString readUserTagNames(const QString &path, QStringList *names);

}  // namespace quillst
