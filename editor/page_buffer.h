#pragma once
// The text of one document page as the page operations see it: characters with "\n" line
// breaks, and lines as displayed (a long line wrapped at the window's edge is several lines).
// Two implementations: PlainPageBuffer here (tests, no display) and the memo adaptor over
// QPlainTextEdit (editor/memo_page_buffer.h). The operations on top are in page_lines.h.

#include <QString>
#include <QStringList>
#include <vector>

namespace quillst {

class PageBuffer {
public:
    virtual ~PageBuffer() = default;

    // The whole text, "\n" between lines.
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
    virtual qsizetype length() const = 0;
    // The character at position; "\n" for a line break.
    virtual QChar charAt(qsizetype position) const = 0;
    // Edits at character positions; inserted text holds "\n" for its line breaks.
    virtual void insert(qsizetype position, const QString &text) = 0;
    virtual void remove(qsizetype position, qsizetype count) = 0;
    // `count` characters at position replaced by text: remove, then insert.
    virtual void replace(qsizetype position, qsizetype count, const QString &text)
    {
        remove(position, count);
        insert(position, text);
    }

    // Lines as displayed, counting the empty line after a final line break as the edit control
    // does (an empty text has one line). Line i starts at displayLineStart(i), -1 when there is
    // no such line, and holds displayLineLength(i) characters before its break (real or
    // wrapped). Finding a line never needs the count, which may cost a pass over the page.
    virtual int displayLineCount() const = 0;
    virtual qsizetype displayLineStart(int line) const = 0;
    virtual qsizetype displayLineLength(int line) const = 0;
};

// A page in memory. With wrapColumns > 0, a line longer than that is displayed as pieces of
// wrapColumns characters, which stands in for the memo's wrapping at its edge.
class PlainPageBuffer : public PageBuffer {
public:
    explicit PlainPageBuffer(QString text = QString(), int wrapColumns = 0);

    QString text() const override { return text_; }
    void setText(const QString &text) override;
    qsizetype length() const override { return text_.size(); }
    QChar charAt(qsizetype position) const override { return text_.at(position); }
    void insert(qsizetype position, const QString &text) override;
    void remove(qsizetype position, qsizetype count) override;
    int displayLineCount() const override;
    qsizetype displayLineStart(int line) const override;
    qsizetype displayLineLength(int line) const override;

private:
    struct Line { qsizetype start; qsizetype length; };
    const std::vector<Line> &lines() const;

    QString text_;
    int wrapColumns_;
    mutable std::vector<Line> lines_;
    mutable bool linesValid_ = false;
};

}  // namespace quillst
