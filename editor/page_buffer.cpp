/*
 * Holds a page as one string and derives its displayed lines from it on demand. Each edit changes
 * the string and marks the line table stale; the next line query rebuilds the table in one pass,
 * and later queries reuse it. A new method that changes text_ must clear linesValid_ too, or
 * queries answer with old positions.
 */
#include "editor/page_buffer.h"

namespace quillst {

PlainPageBuffer::PlainPageBuffer(QString text, int wrapColumns) : text_(std::move(text)), wrapColumns_(wrapColumns) {}

void PlainPageBuffer::setText(const QString &text)
{
    text_ = text;
    linesValid_ = false;
}

void PlainPageBuffer::insert(qsizetype position, const QString &text)
{
    text_.insert(position, text);
    linesValid_ = false;
}

void PlainPageBuffer::remove(qsizetype position, qsizetype count)
{
    text_.remove(position, count);
    linesValid_ = false;
}

const std::vector<PlainPageBuffer::Line> &PlainPageBuffer::lines() const
{
    if (linesValid_)
        return lines_;
    lines_.clear();
    qsizetype start = 0;
    while (true) {
        qsizetype end = text_.indexOf(QLatin1Char('\n'), start);
        const qsizetype paragraphEnd = end < 0 ? text_.size() : end;
        qsizetype piece = start;
        // A paragraph yields at least one line, then one more per wrapColumns characters.
        do {
            qsizetype len = paragraphEnd - piece;
            // With wrapColumns_ 4, "abcdefghij" gives the pieces (0, 4), (4, 4) and (8, 2).
            if (wrapColumns_ > 0 && len > wrapColumns_)
                len = wrapColumns_;
            lines_.push_back({piece, len});
            piece += len;
        } while (piece < paragraphEnd);
        // Tested after the paragraph is stored, so an empty text has one line and "a\n" ends with
        // the empty line (2, 0).
        if (end < 0)
            break;
        start = end + 1;
    }
    linesValid_ = true;
    return lines_;
}

int PlainPageBuffer::displayLineCount() const
{
    return int(lines().size());
}

qsizetype PlainPageBuffer::displayLineStart(int line) const
{
    if (line < 0 || size_t(line) >= lines().size())
        return -1;
    return lines()[line].start;
}

qsizetype PlainPageBuffer::displayLineLength(int line) const
{
    if (line < 0 || size_t(line) >= lines().size())
        return 0;
    return lines()[line].length;
}

}  // namespace quillst
