#pragma once
// Settings files with the semantics of Windows private-profile files: section and key names
// match without regard to case, values are trimmed, integers are decimal or "0x" hex. The file
// is read whole; an update rewrites only its own line and every other byte stays as it was
// (lines not understood, comments, blank lines, CR LF or LF), and save() replaces the file
// atomically.

#include "platform/text_codec.h"

#include <QFile>
#include <QList>
#include <QString>

#include <optional>

namespace qs {

class IniFile {
public:
    // Reads path when it exists; a missing file is an empty settings file and is not created.
    explicit IniFile(QString path);

    bool exists() const;  // the file is on disc now
    QString path() const;

    QString readString(const QString &section, const QString &key, const QString &def) const;
    // Decimal (optionally signed) or, beginning with "0x" or "0X", hexadecimal; anything
    // else, " 12abc" included, yields def.
    long long readInteger(const QString &section, const QString &key, long long def) const;
    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;

    // In memory until save(). The key's line is rewritten in place; a new key goes at the end
    // of its section, a new section at the end of the file. Returns false, changing nothing,
    // for a name or value that could not be read back as written: an empty section or key, a
    // line break anywhere, "]" in a section name, "=" in a key, a key beginning with "[" or ";".
    // A Windows-1252 file that cannot hold the text is turned into UTF-8 as a whole.
    bool writeString(const QString &section, const QString &key, const QString &value);
    bool writeInteger(const QString &section, const QString &key, long long value);

    // Writes the file atomically as the user's own (writeUserFile): a symbolic link is written
    // through to its target and stays a link, a read-only file is refused and left unchanged.
    // Creates the file and its directory when missing. The file gets perms (owner read and
    // write by default: settings may hold passwords). Returns "" or an error text naming the file.
    QString save(QFile::Permissions perms = QFile::ReadOwner | QFile::WriteOwner);

    // The bytes save() would write.
    QByteArray bytes() const;

    // Integer parsing as readInteger does it, for values got elsewhere.
    static std::optional<long long> parseInteger(const QString &text);

private:
    struct Line {
        QByteArray raw;  // without its line break
        QByteArray eol;  // "\r\n", "\n" or "" (last line without a break)
        enum Kind { Other, Section, Key } kind = Other;
        QString name;    // section name or key name, trimmed
        QString value;   // trimmed value of a key line
        qsizetype valueStart = 0;  // byte offset in raw just after the "="
    };
    void parse(const QByteArray &bytes);
    void parseLine(Line &line, bool first) const;
    void insertLine(int at, const QString &text);
    void convertToUtf8();
    QString decode(const QByteArray &raw) const;
    QByteArray encode(const QString &text) const;
    int findKey(const QString &section, const QString &key) const;  // line index or -1
    QByteArray lineBreak() const;

    QString m_path;
    QString m_readError;
    TextFormat::Encoding m_encoding = TextFormat::Utf8;
    QList<Line> m_lines;
};

}  // namespace qs
