#pragma once
// The editor's own search: FindInBuffer looks for a text in a copy of a page, forward from
// the end of the selection or backward from its start, with the match-case and whole-word
// options of the find and replace dialogs; replaceAllHits lists what Replace All changes in
// one pass over the text. QtCore only; the dialogs and handlers are in find_replace_ui.h.

#include "editor/page_buffer.h"

#include <QList>
#include <QString>
#include <QStringView>

namespace quillst {

struct FindOptions {
    bool down = true;        // forward; otherwise backward
    bool matchCase = false;
    bool wholeWord = false;
};

// Every character except the ASCII digits and letters ends a word (characters above 127 too).
bool isWordBreak(QChar c);

// Moves `position` by `direction` (+1 or -1) to the start of a word, spending one of `count`
// candidate positions (the one at `position` included) per step. Forward, the word that holds
// `position` is skipped; backward, `position` ends on the first letter of the word that holds
// it or of the nearest one before it. False when no candidate is left.
bool NextWordStart(QStringView buffer, qsizetype &position, int direction, qsizetype &count);

// The position of the first hit after the selection (forward) or of the nearest one that ends
// at or before the selection's start (backward), or -1. A hit may end at the buffer's last
// character and start at its first.
qsizetype FindInBuffer(QStringView buffer, qsizetype selStart, qsizetype selLength, QStringView text,
                       const FindOptions &options);

struct TextHit {
    qsizetype position = 0;
    qsizetype length = 0;
    bool operator==(const TextHit &) const = default;
};

// What Replace All replaces, in ascending order: the selection when it holds the find text (in
// any case), then every hit from there in the search direction, each searched in the text as
// it was, so a replacement that holds the find text is never searched again.
QList<TextHit> replaceAllHits(QStringView text, qsizetype selStart, qsizetype selLength, QStringView find,
                              const FindOptions &options);

// Replaces each hit (ascending, as replaceAllHits gives them) on the page, one edit each, so
// nothing between them is touched; returns where the last replacement ends.
qsizetype replaceHits(PageBuffer &page, const QList<TextHit> &hits, const QString &replacement);

// Whether a selection counts as the find text for Replace: equal, whatever the case.
bool selectionIsFindText(QStringView selected, QStringView find);

// The messages of the find and replace commands. Pages are numbered from 0.
QString cannotLocateText(const QString &text);                       // "Cannot locate : " + text
QString cannotLocateInPageText(const QString &text, int page);       // ... + " in document [n]"
QString cannotFindText(const QString &text);                         // the replace dialog's Find Next
QString cannotReplaceText(const QString &text, int activePage);      // Replace with no hit left
QString cannotReplaceInPageText(const QString &text, int page);      // the same, all pages

}  // namespace quillst
