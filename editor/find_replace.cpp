/*
 * Finds a text within a string and applies replacements to a page, with all positions counted from
 * the start of the text. FindInBuffer turns the selection into a first candidate position and a
 * number of candidates, then either uses Qt's search or, for whole words, steps through word
 * starts with NextWordStart. replaceAllHits repeats that search on unchanged text, and replaceHits
 * edits the page from the resulting list. The page must not change between these two steps, or the
 * positions no longer fit.
 */
#include "editor/find_replace.h"

#include <algorithm>

namespace quillst {

bool isWordBreak(QChar c)
{
    // Underscores and hyphens are breaks too, so "page" is a whole word in "my_page".
    const char16_t u = c.unicode();
    return !((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z'));
}

// Position and count move together, so the buffer is read only while a candidate is left. Forward
// in "one two" from position 0 with 5 candidates, skipping "one" leaves 3 and 2, and skipping the
// blank leaves 4 and 1: the start of "two".
bool NextWordStart(QStringView buffer, qsizetype &position, int direction, qsizetype &count)
{
    qsizetype &p = position;
    if (direction > 0) {
        while (count > 0 && !isWordBreak(buffer[p])) {
            ++p;
            --count;
        }
        while (count > 0 && isWordBreak(buffer[p])) {
            ++p;
            --count;
        }
        return count > 0;
    }
    while (count > 0 && isWordBreak(buffer[p])) {
        --p;
        --count;
    }
    if (count == 0)
        return false;
    // Back to the word's first letter; a word that starts the buffer is a start as well.
    while (count > 1 && !isWordBreak(buffer[p - 1])) {
        --p;
        --count;
    }
    return true;
}

qsizetype FindInBuffer(QStringView buffer, qsizetype selStart, qsizetype selLength, QStringView text,
                       const FindOptions &options)
{
    const qsizetype n = buffer.size();
    const qsizetype len = text.size();
    if (n <= 0 || len == 0 || len > n)
        return -1;
    // `count` is the number of candidate positions, the one at `start` included.
    qsizetype start = 0;
    qsizetype count = 0;
    if (options.down) {
        start = selStart + selLength;
        // With 10 characters, a text of 3 and a selection ending at 4, the candidates are 4 to 7,
        // so count is 4.
        count = n - len - start + 1;
    } else {
        // The latest start whose hit still ends at the selection's start: for selStart 5 and a
        // text of 3 it is 2, with candidates 2, 1 and 0.
        start = selStart - len;
        count = start + 1;
    }
    // A negative start has to stop here, because lastIndexOf would count it from the end of the
    // buffer.
    if (start < 0 || start > n - len || count <= 0)
        return -1;
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;

    if (!options.wholeWord) {
        const qsizetype hit = options.down ? buffer.indexOf(text, start, cs) : buffer.lastIndexOf(text, start, cs);
        return hit;
    }
    const int direction = options.down ? 1 : -1;
    qsizetype p = start;
    while (count > 0) {
        if (!NextWordStart(buffer, p, direction, count))
            return -1;
        // NextWordStart vouches only for the beginning of the word; the end is checked here.
        // Testing for the buffer's end first avoids reading one character past it.
        if (buffer.mid(p, len).compare(text, cs) == 0 && (p + len == n || isWordBreak(buffer[p + len])))
            return p;
        // Steps off the rejected candidate, which would otherwise be offered again when searching
        // backward.
        p += direction;
        --count;
    }
    return -1;
}

bool selectionIsFindText(QStringView selected, QStringView find)
{
    return !find.isEmpty() && selected.compare(find, Qt::CaseInsensitive) == 0;
}

QList<TextHit> replaceAllHits(QStringView text, qsizetype selStart, qsizetype selLength, QStringView find,
                              const FindOptions &options)
{
    QList<TextHit> found;
    if (find.isEmpty())
        return found;
    const bool selection = selLength > 0 && selectionIsFindText(text.mid(selStart, selLength), find);
    // Forward the search goes on after the selection; backward the next hit ends at or before
    // its start.
    qsizetype s = selStart;
    qsizetype l = options.down ? selLength : 0;
    for (;;) {
        const qsizetype hit = FindInBuffer(text, s, l, find, options);
        if (hit < 0)
            break;
        found.append({hit, find.size()});
        // The hit acts as the next selection, so hits never overlap: "aa" in "aaaa" from 0 gives 0
        // and 2. Backward, length 0 is enough because the next hit must end at or before this
        // start.
        s = hit;
        l = options.down ? find.size() : 0;
    }
    if (!options.down)
        std::reverse(found.begin(), found.end());
    // The search itself leaves the selection out. It lies before every forward hit and after every
    // backward one, so this place keeps the list ascending, as replaceHits requires.
    if (selection)
        found.insert(options.down ? 0 : found.size(), TextHit{selStart, selLength});
    return found;
}

qsizetype replaceHits(PageBuffer &page, const QList<TextHit> &hits, const QString &replacement)
{
    // Last hit first, so the positions of the ones before stay as they were found.
    for (qsizetype i = hits.size() - 1; i >= 0; --i)
        page.replace(hits[i].position, hits[i].length, replacement);
    qsizetype end = 0;
    if (!hits.isEmpty()) {
        // The last hit's position dates from before the edits, so it is shifted by the length
        // change of each earlier hit. For hits of length 3 at 0 and 4 and a replacement of 5, the
        // end is 4 + 5 + 2 = 11. An empty list gives 0.
        end = hits.last().position + replacement.size();
        for (qsizetype i = 0; i + 1 < hits.size(); ++i)
            end += replacement.size() - hits[i].length;
    }
    return end;
}

QString cannotLocateText(const QString &text)
{
    return QStringLiteral("Cannot locate : ") + text;
}

QString cannotLocateInPageText(const QString &text, int page)
{
    // Pages count from 0 inside the program but from 1 in the message, so page 0 is shown as [1].
    return cannotLocateText(text) + QStringLiteral(" in document [") + QString::number(page + 1) + u']';
}

QString cannotFindText(const QString &text)
{
    return QStringLiteral("Cannot find \"") + text + QStringLiteral("\".");
}

QString cannotReplaceText(const QString &text, int activePage)
{
    // The second page's message has no full stop.
    return QStringLiteral("Cannot find \"") + text + u'"' + (activePage == 1 ? QString() : QStringLiteral(" ."));
}

QString cannotReplaceInPageText(const QString &text, int page)
{
    return QStringLiteral("Cannot find \"") + text + QStringLiteral("\" Document [") + QString::number(page + 1) +
           u']';
}

}  // namespace quillst
