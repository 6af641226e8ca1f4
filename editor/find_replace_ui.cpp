#include "editor/find_replace_ui.h"

#include "components/message_dialog.h"
#include "editor/page_lines.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace quillst {

namespace {

constexpr int kPages = 3;

}  // namespace

bool FindInMemo(QPlainTextEdit *memo, const QString &text, const FindOptions &options)
{
    if (text.isEmpty())
        return false;
    // A copy for this search only; nothing is kept between searches.
    const QString buffer = memo->toPlainText();
    if (buffer.isEmpty())
        return false;
    QTextCursor cursor = memo->textCursor();
    const qsizetype start = cursor.selectionStart();
    const qsizetype hit = FindInBuffer(buffer, start, cursor.selectionEnd() - start, text, options);
    if (hit < 0)
        return false;
    cursor.setPosition(int(hit));
    cursor.setPosition(int(hit + text.size()), QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    return true;
}

FindReplaceCommands::FindReplaceCommands(PageAccess pages, QObject *parent) : QObject(parent), pages_(std::move(pages))
{
    FindDialog1 = new TFindReplaceDialog(TFindReplaceDialog::FindMode, pages_.window);
    ReplaceDialog1 = new TFindReplaceDialog(TFindReplaceDialog::ReplaceMode, pages_.window);
    connect(FindDialog1, &TFindReplaceDialog::findNext, this, &FindReplaceCommands::FindDialog1Find);
    connect(ReplaceDialog1, &TFindReplaceDialog::findNext, this, &FindReplaceCommands::ReplaceDialog1Find);
    connect(ReplaceDialog1, &TFindReplaceDialog::replace, this, &FindReplaceCommands::ReplaceDialog1Replace);
}

bool FindReplaceCommands::ask(const QString &question) const
{
    return qs::MessageDlg(pages_.window, question, qs::mtConfirmation, qs::mbYes | qs::mbNo) == qs::mrYes;
}

void FindReplaceCommands::tell(const QString &text) const
{
    qs::MessageDlg(pages_.window, text, qs::mtCustom, qs::mbOK);
}

void FindReplaceCommands::Search1Click()
{
    FindDialog1->execute();
}

void FindReplaceCommands::Searchandreplace1Click()
{
    ReplaceDialog1->execute();
}

void FindReplaceCommands::FindDialog1Find()
{
    const QString text = FindDialog1->FindText();
    const FindOptions options = FindDialog1->options();
    const int remembered = pages_.activePage();
    if (ask(QStringLiteral("Do you want to search in all active documents ?"))) {
        for (int page = 0; page < kPages; ++page) {
            pages_.setActivePage(page);
            QPlainTextEdit *memo = pages_.pageMemo(page);
            memo->setFocus();
            if (FindInMemo(memo, text, options))
                return;
            tell(cannotLocateInPageText(text, page));
        }
        pages_.setActivePage(remembered);
        return;
    }
    QPlainTextEdit *memo = pages_.pageMemo(remembered);
    memo->setFocus();
    if (!FindInMemo(memo, text, options))
        tell(cannotLocateText(text));
}

void FindReplaceCommands::ReplaceDialog1Find()
{
    const QString text = ReplaceDialog1->FindText();
    if (!FindInMemo(pages_.pageMemo(pages_.activePage()), text, ReplaceDialog1->options()))
        tell(cannotFindText(text));
}

bool FindReplaceCommands::replaceOnPage(int page, bool all)
{
    QPlainTextEdit *memo = pages_.pageMemo(page);
    const QString find = ReplaceDialog1->FindText();
    const QString replacement = ReplaceDialog1->ReplaceText();
    const FindOptions options = ReplaceDialog1->options();
    QTextCursor cursor = memo->textCursor();
    if (all) {
        // One pass over the text and one edit of the memo, however many hits there are.
        const QString text = memo->toPlainText();
        const qsizetype start = cursor.selectionStart();
        const QList<TextHit> hits = replaceAllHits(text, start, cursor.selectionEnd() - start, find, options);
        if (hits.isEmpty())
            return false;
        const qsizetype from = hits.first().position;
        const qsizetype to = hits.last().position + hits.last().length;
        cursor.setPosition(int(from));
        cursor.setPosition(int(to), QTextCursor::KeepAnchor);
        cursor.insertText(applyReplacements(text, hits, replacement, from, to));
        memo->setTextCursor(cursor);
        return false;
    }
    if (selectionIsFindText(cursor.selectedText(), find)) {
        cursor.insertText(replacement);
        memo->setTextCursor(cursor);
    }
    return FindInMemo(memo, find, options);
}

void FindReplaceCommands::ReplaceDialog1Replace(bool all)
{
    if (ask(QStringLiteral("Do you want to search and replace in all active documents ?")))
        ReplaceInAllDocuments(all);
    const int page = pages_.activePage();
    if (!replaceOnPage(page, all) && !all)
        tell(cannotReplaceText(ReplaceDialog1->FindText(), page));
}

void FindReplaceCommands::ReplaceInAllDocuments(bool all)
{
    const int remembered = pages_.activePage();
    for (int page = 0; page < kPages; ++page) {
        pages_.setActivePage(page);
        // A line put in and taken out again: the page counts as changed and the search
        // starts at its top.
        PageBuffer &buffer = pages_.pageBuffer(page);
        insertLine(buffer, 0, QStringLiteral("<!--TMP LINE-->"));
        deleteLine(buffer, 0);
        pages_.pageMemo(page)->moveCursor(QTextCursor::Start);
        if (!replaceOnPage(page, all) && !all)
            tell(cannotReplaceInPageText(ReplaceDialog1->FindText(), page));
    }
    pages_.setActivePage(remembered);
}

}  // namespace quillst
