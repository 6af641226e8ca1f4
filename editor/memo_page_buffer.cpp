#include "editor/memo_page_buffer.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <vector>

namespace quillst {

namespace {

// Characters the text widget takes for its own marks: CR and U+2029 break a paragraph, U+FDD0
// and U+FDD1 are its frame marks. The page may hold them all (a CR that is no line break is
// kept by the codec so the file saves to its own bytes).
constexpr std::array<char16_t, 4> kWidgetMarks = {u'\r', 0x2029, 0xFDD0, 0xFDD1};

// Stand-ins come from the noncharacters U+FDD2..U+FDEF, then the private use area, and are
// never characters that the page's text itself holds.
constexpr char16_t kLowestStandIn = 0xE000;
constexpr char16_t kHighestStandIn = 0xFDEF;
char16_t standInCandidate(int i)
{
    return i < 30 ? char16_t(kHighestStandIn - i) : char16_t(0xF8FF - (i - 30));
}
constexpr int kStandInCandidates = 30 + (0xF8FF - kLowestStandIn + 1);

int markIndex(char16_t c)
{
    switch (c) {
    case u'\r': return 0;
    case 0x2029: return 1;
    case 0xFDD0: return 2;
    case 0xFDD1: return 3;
    default: return -1;
    }
}

}  // namespace

MemoPageBuffer::MemoPageBuffer(QPlainTextEdit *memo) : memo_(memo)
{
    for (int i = 0; i < int(standIns_.size()); ++i)
        standIns_[size_t(i)] = standInCandidate(i);
}

int MemoPageBuffer::standInIndex(char16_t c) const
{
    if (c < kLowestStandIn)
        return -1;
    const auto it = std::find(standIns_.begin(), standIns_.end(), c);
    return it == standIns_.end() ? -1 : int(it - standIns_.begin());
}

bool MemoPageBuffer::usesStandIn(const QString &text) const
{
    return std::any_of(text.cbegin(), text.cend(), [this](QChar ch) {
        return ch.unicode() >= kLowestStandIn && standInIndex(ch.unicode()) >= 0;
    });
}

void MemoPageBuffer::chooseStandIns(const QString &text, bool avoidCurrent)
{
    // One pass that looks only at the candidates' range; a page rarely holds any of them.
    std::vector<bool> used(kHighestStandIn - kLowestStandIn + 1);
    for (const QChar ch : text)
        if (ch.unicode() >= kLowestStandIn && ch.unicode() <= kHighestStandIn)
            used[ch.unicode() - kLowestStandIn] = true;
    if (avoidCurrent)
        for (const char16_t standIn : standIns_)
            used[standIn - kLowestStandIn] = true;
    int next = 0;
    for (char16_t &standIn : standIns_) {
        while (next < kStandInCandidates && used[standInCandidate(next) - kLowestStandIn])
            ++next;
        // Only a text that holds thousands of these characters leaves none free.
        if (next < kStandInCandidates)
            standIn = standInCandidate(next++);
    }
}

QString MemoPageBuffer::toWidget(QString text)
{
    if (usesStandIn(text)) {
        // Text coming in holds a current stand-in: the page moves to stand-ins neither uses.
        const std::array<char16_t, 4> old = standIns_;
        chooseStandIns(this->text() + text, true);
        for (size_t k = 0; k < old.size(); ++k) {
            QTextCursor found(memo_->document());
            while (!(found = memo_->document()->find(QString(QChar(old[k])), found)).isNull())
                found.insertText(QString(QChar(standIns_[k])));
        }
    }
    for (QChar &ch : text)
        if (const int k = markIndex(ch.unicode()); k >= 0)
            ch = QChar(standIns_[size_t(k)]);
    return text;
}

QString MemoPageBuffer::fromWidget(QString text) const
{
    // The widget's paragraph breaks are the page's line breaks. Most characters lie below
    // both, and cost one comparison.
    QChar *p = text.data();
    for (QChar *const end = p + text.size(); p != end; ++p) {
        const char16_t c = p->unicode();
        if (c < QChar::ParagraphSeparator)
            continue;
        if (c == QChar::ParagraphSeparator)
            *p = QLatin1Char('\n');
        else if (const int k = c >= kLowestStandIn ? standInIndex(c) : -1; k >= 0)
            *p = QChar(kWidgetMarks[size_t(k)]);
    }
    return text;
}

QString MemoPageBuffer::text() const
{
    // toPlainText() would turn non-breaking spaces into blanks; the raw text keeps them.
    return fromWidget(memo_->document()->toRawText());
}

qsizetype longestUnbrokenRun(const QString &text)
{
    qsizetype longest = 0;
    qsizetype run = 0;
    for (const QChar ch : text) {
        run = ch.isSpace() ? 0 : run + 1;
        longest = std::max(longest, run);
    }
    return longest;
}

void MemoPageBuffer::setText(const QString &text)
{
    chooseStandIns(text, false);
    // The widget looks for a word boundary across the whole of a run without one before it
    // breaks inside it, at a cost that grows with the square of the run: such a page wraps
    // anywhere instead.
    memo_->setWordWrapMode(longestUnbrokenRun(text) > kLongestWordToWrap ? QTextOption::WrapAnywhere
                                                                         : QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo_->setPlainText(toWidget(text));
}

qsizetype MemoPageBuffer::length() const
{
    return memo_->document()->characterCount() - 1;
}

QChar MemoPageBuffer::charAt(qsizetype position) const
{
    const QChar ch = memo_->document()->characterAt(int(position));
    if (ch == QChar::ParagraphSeparator)
        return QLatin1Char('\n');
    const int k = standInIndex(ch.unicode());
    return k < 0 ? ch : QChar(kWidgetMarks[size_t(k)]);
}

namespace {

// Such a run arriving by an edit (a text file taken in line by line) makes the page wrap
// anywhere, as setText does.
void wrapAnywhereFor(QPlainTextEdit *memo, const QString &text)
{
    if (text.size() > kLongestWordToWrap && memo->wordWrapMode() != QTextOption::WrapAnywhere &&
        longestUnbrokenRun(text) > kLongestWordToWrap)
        memo->setWordWrapMode(QTextOption::WrapAnywhere);
}

}  // namespace

void MemoPageBuffer::insert(qsizetype position, const QString &text)
{
    wrapAnywhereFor(memo_, text);
    // Mapped first: a change of stand-ins rewrites characters, which would move a cursor
    // standing there.
    const QString shown = toWidget(text);
    QTextCursor cursor(memo_->document());
    cursor.setPosition(int(position));
    cursor.insertText(shown);
}

void MemoPageBuffer::remove(qsizetype position, qsizetype count)
{
    QTextCursor cursor(memo_->document());
    cursor.setPosition(int(position));
    cursor.setPosition(int(position + count), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

void MemoPageBuffer::replace(qsizetype position, qsizetype count, const QString &text)
{
    wrapAnywhereFor(memo_, text);
    const QString shown = toWidget(text);  // first, as in insert()
    if (editCursor_.isNull() || editCursor_.document() != memo_->document())
        editCursor_ = QTextCursor(memo_->document());
    QTextCursor &cursor = editCursor_;
    cursor.setPosition(int(position));
    cursor.setPosition(int(position + count), QTextCursor::KeepAnchor);
    cursor.insertText(shown);
}

bool MemoPageBuffer::wraps() const
{
    return memo_->lineWrapMode() != QPlainTextEdit::NoWrap;
}

int MemoPageBuffer::blockLines(const QTextBlock &block) const
{
    if (!wraps())
        return 1;
    if (auto *layout = qobject_cast<QPlainTextDocumentLayout *>(memo_->document()->documentLayout()))
        layout->ensureBlockLayout(block);
    return std::max(1, block.layout()->lineCount());
}

QTextBlock MemoPageBuffer::locate(int line, int *lineInBlock) const
{
    *lineInBlock = 0;
    if (line < 0)
        return QTextBlock();
    if (!wraps())
        return memo_->document()->findBlockByNumber(line);
    int first = 0;
    for (QTextBlock block = memo_->document()->begin(); block.isValid(); block = block.next()) {
        const int lines = blockLines(block);
        if (line < first + lines) {
            *lineInBlock = line - first;
            return block;
        }
        first += lines;
    }
    return QTextBlock();
}

int MemoPageBuffer::displayLineCount() const
{
    if (!wraps())
        return memo_->document()->blockCount();
    int lines = 0;
    for (QTextBlock block = memo_->document()->begin(); block.isValid(); block = block.next())
        lines += blockLines(block);
    return lines;
}

qsizetype MemoPageBuffer::displayLineStart(int line) const
{
    int inBlock = 0;
    const QTextBlock block = locate(line, &inBlock);
    if (!block.isValid())
        return -1;
    if (inBlock == 0)
        return block.position();
    return block.position() + block.layout()->lineAt(inBlock).textStart();
}

qsizetype MemoPageBuffer::displayLineLength(int line) const
{
    int inBlock = 0;
    const QTextBlock block = locate(line, &inBlock);
    if (!block.isValid())
        return 0;
    if (!wraps() || block.layout()->lineCount() <= 1)
        return block.length() - 1;
    return block.layout()->lineAt(inBlock).textLength();
}

int MemoPageBuffer::shownLineCount() const
{
    const int lines = wraps() ? memo_->document()->lineCount() : memo_->document()->blockCount();
    const qsizetype n = length();
    return (n == 0 || charAt(n - 1) == QLatin1Char('\n')) ? lines - 1 : lines;
}

QString MemoPageBuffer::caretLineText() const
{
    const int position = memo_->textCursor().selectionStart();
    const QTextBlock block = memo_->document()->findBlock(position);
    int start = 0;
    int length = block.length() - 1;
    const QTextLayout *layout = block.layout();
    if (wraps() && layout && layout->lineCount() > 1) {
        const QTextLine line = layout->lineForTextPosition(position - block.position());
        if (line.isValid()) {
            start = line.textStart();
            length = line.textLength();
        }
    }
    // From the block's own text: a selection through a cursor would lay out the whole block's
    // cursor positions again, which in a one-line page is the whole page per key.
    return fromWidget(block.text().mid(start, length));
}

}  // namespace quillst
