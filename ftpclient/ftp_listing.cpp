/*
 * Turns raw directory listing lines into entries and converts names between server bytes and text.
 * parseListLine tries the Unix form, then the DOS form, and falls back on ParseListName, which
 * takes the last word of the line. The helpers keep no state beyond the two compiled patterns.
 */
#include "ftpclient/ftp_listing.h"

#include "platform/text_codec.h"

#include <QRegularExpression>

namespace qvftp {

// Bytes that are not valid UTF-8 are read as Windows-1252. Passing the reported flag to
// encodeServerText selects the same encoding for the way back.
QString decodeServerText(const QByteArray &bytes, bool *utf8)
{
    const bool valid = qs::isValidUtf8(bytes);
    if (utf8)
        *utf8 = valid;
    return valid ? qs::decodeUtf8(bytes) : qs::decodeWindows1252(bytes);
}

QByteArray encodeServerText(const QString &text, bool utf8)
{
    return utf8 ? text.toUtf8() : qs::encodeWindows1252(text);
}

// CR and LF end an FTP command line, so a name with either could not be sent as one argument; NUL
// is rejected alongside them.
bool holdsLineBreak(const QByteArray &name)
{
    return name.contains('\r') || name.contains('\n') || name.contains('\0');
}

QString shownName(const QString &name)
{
    QString shown = name;
    for (QChar &c : shown)
        if (c.unicode() < 0x20)
            c = QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7F)
            c = QChar(0x2421);
    return shown;
}

// Cuts a link target and trailing blanks, then takes what follows the last blank, so "x my
// file.txt" yields only "file.txt".
QString ParseListName(const QString &line)
{
    QString text = line;
    qsizetype arrow = text.indexOf(QLatin1String("->"));
    if (arrow >= 0)
        text.truncate(arrow);
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    qsizetype blank = text.lastIndexOf(QLatin1Char(' '));
    return blank < 0 ? text : text.mid(blank + 1);
}

namespace {

// Mode, optional link count, owner and maybe group, size, then a date with a year or a time of
// day, or an ISO date and time; the name is the rest after one blank.
const QRegularExpression &unixForm()
{
    static const QRegularExpression re(QStringLiteral(
        R"(^([-dlbcpsD])[-rwxsStTlL]{9}[+@.]?\s+(?:\d+\s+)?\S+(?:\s+\S+)?\s+\d+\s+)"
        R"((?:[A-Za-z]{3}\s+\d{1,2}\s+(?:\d{4}|\d{1,2}:\d{2})|\d{4}-\d{2}-\d{2}\s+\d{2}:\d{2})\s(.*)\z)"),
        QRegularExpression::DotMatchesEverythingOption);
    return re;
}

// "01-15-20  10:30AM       <DIR>          name" or with the size in place of <DIR>.
const QRegularExpression &dosForm()
{
    static const QRegularExpression re(QStringLiteral(
        R"(^\d{2}-\d{2}-\d{2,4}\s+\d{1,2}:\d{2}(?:[AaPp][Mm])?\s+(<DIR>|\d+)\s+(.*)\z)"),
        QRegularExpression::DotMatchesEverythingOption);
    return re;
}

}

ListEntry parseListLine(const QString &line)
{
    ListEntry entry;
    // Short lines such as "total 48" give an entry with no name filled in.
    if (line.size() <= 20)
        return entry;
    if (QRegularExpressionMatch m = unixForm().match(line); m.hasMatch()) {
        QChar type = m.captured(1).at(0);
        entry.name = m.captured(2);
        entry.isDirectory = type == QLatin1Char('d') || type == QLatin1Char('D');
        entry.isLink = type == QLatin1Char('l');
        // Only links lose the arrow part; an ordinary file whose name contains " -> " keeps it
        // whole.
        if (entry.isLink) {
            qsizetype arrow = entry.name.indexOf(QLatin1String(" -> "));
            if (arrow >= 0)
                entry.name.truncate(arrow);
        }
        return entry;
    }
    if (QRegularExpressionMatch m = dosForm().match(line); m.hasMatch()) {
        entry.isDirectory = m.captured(1) == QLatin1String("<DIR>");
        entry.name = m.captured(2);
        return entry;
    }
    entry.name = ParseListName(line);
    entry.isDirectory = line.startsWith(QLatin1Char('d'));
    return entry;
}

}
