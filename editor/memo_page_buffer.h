#pragma once
// The page buffer of a memo: a QPlainTextEdit whose lines, when it wraps, are the lines as
// the widget displays them.

#include "editor/page_buffer.h"

#include <QTextCursor>
#include <array>

class QPlainTextEdit;
class QTextBlock;

namespace quillst {

// A page with a run of more characters than this without a blank or a line break wraps
// anywhere, not at word boundaries (which takes the widget minutes on such a run).
inline constexpr qsizetype kLongestWordToWrap = 100'000;
// The longest run of characters in text without a blank or line break.
qsizetype longestUnbrokenRun(const QString &text);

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
    // The page's text in the widget's terms and back: the characters the widget keeps for its
    // own marks stand in the widget as characters the page does not use.
    QString toWidget(QString text);
    QString fromWidget(QString text) const;
    // Which mark c stands in for, or -1.
    int standInIndex(char16_t c) const;
    bool usesStandIn(const QString &text) const;
    // Stand-ins that text does not use; avoidCurrent: none of the ones in place either.
    void chooseStandIns(const QString &text, bool avoidCurrent);
    bool wraps() const;
    // Display lines of a block, laying it out first when the widget has not yet done so.
    int blockLines(const QTextBlock &block) const;
    // The block holding display line `line` and the line's number inside it.
    QTextBlock locate(int line, int *lineInBlock) const;

    QPlainTextEdit *memo_;
    QTextCursor editCursor_;  // kept for replace(): a cursor made per edit costs a tenth of Replace All
    std::array<char16_t, 4> standIns_{};  // for CR, U+2029, U+FDD0, U+FDD1, in that order
};

}  // namespace quillst
