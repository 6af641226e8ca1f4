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
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

int lineCount(const PageBuffer &page)
{
    const int lines = page.displayLineCount();
    return (page.length() == 0 || endsWithBreak(page)) ? lines - 1 : lines;
}

QString lineText(const PageBuffer &page, int index)
{
    if (index < 0 || index >= page.displayLineCount())
        return QString();
    const qsizetype start = page.displayLineStart(index);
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
    const int lines = page.displayLineCount();
    if (index < 0 || index > lines)
        return false;
    if (index < lines)
        page.insert(page.displayLineStart(index), line + QLatin1Char('\n'));
    else
        page.insert(page.length(), QLatin1Char('\n') + line);
    return true;
}

bool deleteLine(PageBuffer &page, int index)
{
    const int lines = page.displayLineCount();
    if (index < 0 || index >= lines)
        return false;
    const qsizetype start = page.displayLineStart(index);
    const qsizetype end = index + 1 < lines ? page.displayLineStart(index + 1) : start + page.displayLineLength(index);
    if (end > start)
        page.remove(start, end - start);
    return true;
}

bool setLine(PageBuffer &page, int index, const QString &text)
{
    if (index < 0 || index >= page.displayLineCount())
        return false;
    const qsizetype start = page.displayLineStart(index);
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
        const qsizetype at = endsWithBreak(page) ? page.length() - 1 : page.length();
        page.insert(at, piece);
    }
    if (lineBreak)
        page.insert(page.length(), QStringLiteral("\n"));
}

}  // namespace quillst
