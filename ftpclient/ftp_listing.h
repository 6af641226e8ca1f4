// Reading one line of a LIST reply: Unix "ls -l" forms and DOS/IIS forms.
#pragma once

#include <QString>

namespace qvftp {

struct ListEntry {
    QString name;
    bool isDirectory = false;
    bool isLink = false;
};

// The name in a line that no known form matches: the last word, after dropping a link target
// ("->" on) and trailing blanks.
QString ParseListName(const QString &line);

// The entry a listing line describes. Names keep their blanks; a link gives its own name.
// Lines of 20 characters or less hold no entry (totals, blank lines) and give an empty name.
ListEntry parseListLine(const QString &line);

}
