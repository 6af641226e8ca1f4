#include "editor/memo_page_buffer.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace quillst {

namespace {

// The text widget takes every CR for a paragraph break. A CR that is not part of a line break
// (kept by the codec so the file saves to its own bytes) is held as a noncharacter instead.
constexpr char16_t kCarriageReturnStandIn = 0xFDEF;  // U+FDD0 and U+FDD1 are the widget's own frame marks

QString toWidget(QString text)
{
    return text.replace(QLatin1Char('\r'), QChar(kCarriageReturnStandIn));
}

QString fromWidget(QString text)
{
    return text.replace(QChar(kCarriageReturnStandIn), QLatin1Char('\r'));
}

}  // namespace

MemoPageBuffer::MemoPageBuffer(QPlainTextEdit *memo) : memo_(memo) {}

QString MemoPageBuffer::text() const
{
    // toPlainText() would turn non-breaking spaces into blanks; the raw text keeps them.
    QString raw = memo_->document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    return fromWidget(std::move(raw));
}

void MemoPageBuffer::setText(const QString &text)
{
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
    return ch == QChar(kCarriageReturnStandIn) ? QChar(QLatin1Char('\r')) : ch;
}

void MemoPageBuffer::insert(qsizetype position, const QString &text)
{
    QTextCursor cursor(memo_->document());
    cursor.setPosition(int(position));
    cursor.insertText(toWidget(text));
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
    if (editCursor_.isNull() || editCursor_.document() != memo_->document())
        editCursor_ = QTextCursor(memo_->document());
    QTextCursor &cursor = editCursor_;
    cursor.setPosition(int(position));
    cursor.setPosition(int(position + count), QTextCursor::KeepAnchor);
    cursor.insertText(toWidget(text));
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
    // Only the line is copied, never the block or the document around it.
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + start);
    cursor.setPosition(block.position() + start + length, QTextCursor::KeepAnchor);
    return fromWidget(cursor.selectedText());
}

}  // namespace quillst
