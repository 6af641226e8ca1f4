// Reading one line of a LIST reply: Unix "ls -l" forms and DOS/IIS forms.
#pragma once

#include <QByteArray>
#include <QString>

namespace qvftp {

// Text from the server (listing lines, replies, the commands that name its files) as shown:
// UTF-8 when the bytes are valid UTF-8, else Windows-1252, where every byte is a character of
// its own. *utf8 tells which; encodeServerText with the same choice gives back the very bytes,
// so a name taken from a listing line goes back to the server as it came.
QString decodeServerText(const QByteArray &bytes, bool *utf8 = nullptr);
QByteArray encodeServerText(const QString &text, bool utf8);

// Whether a name holds a byte that would end a command line (CR, LF or NUL): no command may
// carry it.
bool holdsLineBreak(const QByteArray &name);

// A name as a list shows it: control characters (a line break in a name, say) as their visible
// control pictures, so such a name stands out and never looks like two.
QString shownName(const QString &name);

struct ListEntry {
    QString name;
    bool isDirectory = false;
    bool isLink = false;
};

// The name in a line that no known form matches: the last word, after dropping a link target
// ("->" on) and trailing blanks.
QString ParseListName(const QString &line);

// The entry a listing line describes. Names keep their blanks and any line break in them; a link
// gives its own name.
// Lines of 20 characters or less hold no entry (totals, blank lines) and give an empty name.
ListEntry parseListLine(const QString &line);

}
