#pragma once
// The page buffer of a memo: a QPlainTextEdit whose lines, when it wraps, are the lines as
// the widget displays them.

#include "editor/page_buffer.h"

#include <QTextCursor>

class QPlainTextEdit;
class QTextBlock;

namespace quillst {

class MemoPageBuffer : public PageBuffer {
public:
    explicit MemoPageBuffer(QPlainTextEdit *memo);

    QPlainTextEdit *memo() const { return memo_; }

    QString text() const override;
    void setText(const QString &text) override;
    qsizetype length() const override;
    QChar charAt(qsizetype position) const override;
    void insert(qsizetype position, const QString &text) override;
    void remove(qsizetype position, qsizetype count) override;
    // One edit of the memo's text (Replace All makes tens of thousands of them).
    void replace(qsizetype position, qsizetype count, const QString &text) override;
    int displayLineCount() const override;
    qsizetype displayLineStart(int line) const override;
    qsizetype displayLineLength(int line) const override;

    // Line count from the document's own line table, without a pass over the text: exact for
    // everything the widget has laid out, one line per paragraph for what it has not.
    int shownLineCount() const;

    // The displayed line that holds the caret (the selection's start); reads one block only.
    QString caretLineText() const;

private:
    bool wraps() const;
    // Display lines of a block, laying it out first when the widget has not yet done so.
    int blockLines(const QTextBlock &block) const;
    // The block holding display line `line` and the line's number inside it.
    QTextBlock locate(int line, int *lineInBlock) const;

    QPlainTextEdit *memo_;
    QTextCursor editCursor_;  // kept for replace(): a cursor made per edit costs a tenth of Replace All
};

}  // namespace quillst
