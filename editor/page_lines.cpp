/*
 * Changes a page by displayed line, using nothing but the PageBuffer interface and keeping no
 * state between calls. The line functions ask for a line's start, where a negative answer means
 * there is no such line, and edit from that position. Text on its way into the page has its CRs
 * turned into "\n" first.
 */
#include "editor/page_lines.h"

namespace quillst {

namespace {

bool endsWithBreak(const PageBuffer &page)
{
    const qsizetype n = page.length();
    return n > 0 && page.charAt(n - 1) == QLatin1Char('\n');
}

}  // namespace

QString toPageBreaks(const QString &text)
{
    if (!text.contains(QLatin1Char('\r')))
        return text;
    QString out = text;
    // Pairs go first: the other way round, one CR LF would become two breaks.
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

int lineCount(const PageBuffer &page)
{
    const int lines = page.displayLineCount();
    // "a\n" displays two lines and counts as one; an empty page counts as 0.
    return (page.length() == 0 || endsWithBreak(page)) ? lines - 1 : lines;
}

QString lineText(const PageBuffer &page, int index)
{
    const qsizetype start = page.displayLineStart(index);
    if (start < 0)
        return QString();
    const qsizetype len = page.displayLineLength(index);
    QString out;
    out.reserve(len);
    for (qsizetype i = 0; i < len; ++i)
        out += page.charAt(start + i);
    return out;
}

bool insertLine(PageBuffer &page, int index, const QString &text)
{
    const QString line = toPageBreaks(text);
    if (index < 0)
        return false;
    const qsizetype start = page.displayLineStart(index);
    // The empty line after a final break has a start too: on "a\n", putting "b" at index 1 gives
    // "a\nb\n".
    if (start >= 0) {
        page.insert(start, line + QLatin1Char('\n'));
        return true;
    }
    // Just past the last line: a new last line after a line break.
    if (index == 0 || page.displayLineStart(index - 1) < 0)
        return false;
    page.insert(page.length(), QLatin1Char('\n') + line);
    return true;
}

bool deleteLine(PageBuffer &page, int index)
{
    const qsizetype start = page.displayLineStart(index);
    if (start < 0)
        return false;
    const qsizetype next = page.displayLineStart(index + 1);
    // Cutting at the next line's start takes the line break along, while a wrapped piece has none
    // and loses just its characters. The last line has no next one, so a break before it stays.
    const qsizetype end = next >= 0 ? next : start + page.displayLineLength(index);
    if (end > start)
        page.remove(start, end - start);
    return true;
}

bool setLine(PageBuffer &page, int index, const QString &text)
{
    const qsizetype start = page.displayLineStart(index);
    if (start < 0)
        return false;
    const qsizetype len = page.displayLineLength(index);
    if (len > 0)
        page.remove(start, len);
    page.insert(start, toPageBreaks(text));
    return true;
}

void appendToDocument(PageBuffer &page, const QString &text)
{
    QString piece = text;
    const bool lineBreak = piece.endsWith(QLatin1Char('\r'));
    if (lineBreak)
        piece.chop(1);
    piece = toPageBreaks(piece);
    if (!piece.isEmpty()) {
        // Appending "b\r" to "a\n" puts "b" at 1, giving "ab\n"; the final CR then makes it
        // "ab\n\n".
        const qsizetype at = endsWithBreak(page) ? page.length() - 1 : page.length();
        page.insert(at, piece);
    }
    if (lineBreak)
        page.insert(page.length(), QStringLiteral("\n"));
}

}  // namespace quillst
