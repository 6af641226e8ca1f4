#include "editor/find_replace_ui.h"

#include "components/message_dialog.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace quillst {

namespace {

constexpr int kPages = 3;

}  // namespace

bool FindInMemo(QPlainTextEdit *memo, const PageBuffer &page, const QString &text, const FindOptions &options)
{
    if (text.isEmpty())
        return false;
    // A copy for this search only, of the page's own characters: a non-breaking space or a
    // line separator is not a blank or a line break here.
    const QString buffer = page.text();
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

FindReplaceCommands::FindReplaceCommands(EditorShell &shell, QObject *parent) : QObject(parent), shell_(shell)
{
    FindDialog1 = new TFindReplaceDialog(TFindReplaceDialog::FindMode, shell_.shellWindow());
    ReplaceDialog1 = new TFindReplaceDialog(TFindReplaceDialog::ReplaceMode, shell_.shellWindow());
    connect(FindDialog1, &TFindReplaceDialog::findNext, this, &FindReplaceCommands::FindDialog1Find);
    connect(ReplaceDialog1, &TFindReplaceDialog::findNext, this, &FindReplaceCommands::ReplaceDialog1Find);
    connect(ReplaceDialog1, &TFindReplaceDialog::replace, this, &FindReplaceCommands::ReplaceDialog1Replace);
}

bool FindReplaceCommands::ask(const QString &question) const
{
    return qs::MessageDlg(shell_.shellWindow(), question, qs::mtConfirmation, qs::mbYes | qs::mbNo) == qs::mrYes;
}

void FindReplaceCommands::tell(const QString &text) const
{
    qs::MessageDlg(shell_.shellWindow(), text, qs::mtCustom, qs::mbOK);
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
    const int remembered = shell_.activePage();
    if (ask(QStringLiteral("Do you want to search in all active documents ?"))) {
        for (int page = 0; page < kPages; ++page) {
            shell_.setActivePage(page);
            QPlainTextEdit *memo = shell_.pageMemo(page);
            memo->setFocus();
            if (FindInMemo(memo, shell_.pageBuffer(page), text, options))
                return;
            tell(cannotLocateInPageText(text, page));
        }
        shell_.setActivePage(remembered);
        return;
    }
    QPlainTextEdit *memo = shell_.pageMemo(remembered);
    memo->setFocus();
    if (!FindInMemo(memo, shell_.pageBuffer(remembered), text, options))
        tell(cannotLocateText(text));
}

void FindReplaceCommands::ReplaceDialog1Find()
{
    const QString text = ReplaceDialog1->FindText();
    const int page = shell_.activePage();
    if (!FindInMemo(shell_.pageMemo(page), shell_.pageBuffer(page), text, ReplaceDialog1->options()))
        tell(cannotFindText(text));
}

bool FindReplaceCommands::replaceOnPage(int page, bool all, bool *changed)
{
    QPlainTextEdit *memo = shell_.pageMemo(page);
    PageBuffer &buffer = shell_.pageBuffer(page);
    const QString find = ReplaceDialog1->FindText();
    const QString replacement = ReplaceDialog1->ReplaceText();
    const FindOptions options = ReplaceDialog1->options();
    QTextCursor cursor = memo->textCursor();
    // Each edit is one step of the memo's undo; with `changed` given, it joins the step before
    // (the helper line of the all-pages run).
    const auto edit = [&](const QList<TextHit> &hits) {
        if (changed) {
            cursor.joinPreviousEditBlock();
            *changed = true;
        } else {
            cursor.beginEditBlock();
        }
        const qsizetype end = replaceHits(buffer, hits, replacement);
        cursor.endEditBlock();
        cursor.setPosition(int(end));
        memo->setTextCursor(cursor);
    };
    if (all) {
        // One pass over the page's own text; only the hits change.
        const qsizetype start = cursor.selectionStart();
        const QList<TextHit> hits =
            replaceAllHits(buffer.text(), start, cursor.selectionEnd() - start, find, options);
        if (!hits.isEmpty())
            edit(hits);
        return false;
    }
    if (cursor.hasSelection()) {
        const qsizetype start = cursor.selectionStart();
        const qsizetype length = cursor.selectionEnd() - start;
        QString selected;  // the page's own characters, not a copy of the whole page
        for (qsizetype i = start; i < start + length; ++i)
            selected += buffer.charAt(i);
        if (selectionIsFindText(selected, find))
            edit({{start, length}});
    }
    return FindInMemo(memo, buffer, find, options);
}

void FindReplaceCommands::ReplaceDialog1Replace(bool all)
{
    if (ask(QStringLiteral("Do you want to search and replace in all active documents ?")))
        ReplaceInAllDocuments(all);
    const int page = shell_.activePage();
    if (!replaceOnPage(page, all) && !all)
        tell(cannotReplaceText(ReplaceDialog1->FindText(), page));
}

void FindReplaceCommands::ReplaceInAllDocuments(bool all)
{
    const int remembered = shell_.activePage();
    for (int page = 0; page < kPages; ++page) {
        shell_.setActivePage(page);
        // A line put in at the top and taken out again: the page counts as changed and the
        // search starts at its top. The line is removed by its known length: inside an edit
        // step the memo's line table is not brought up to date.
        QPlainTextEdit *memo = shell_.pageMemo(page);
        PageBuffer &buffer = shell_.pageBuffer(page);
        const QString helperLine = QStringLiteral("<!--TMP LINE-->\n");
        QTextCursor helper(memo->document());
        helper.beginEditBlock();
        buffer.insert(0, helperLine);
        buffer.remove(0, helperLine.size());
        helper.endEditBlock();
        memo->moveCursor(QTextCursor::Start);
        bool changed = false;
        const bool next = replaceOnPage(page, all, &changed);
        // The helper line is never a step of the undo of its own: the page's replacements
        // joined it, or, with none, it is taken back off the history (it changed nothing).
        if (!changed) {
            const QTextCursor kept = memo->textCursor();  // the hit replace-one selected
            memo->document()->undo();
            memo->document()->clearUndoRedoStacks(QTextDocument::RedoStack);
            QTextCursor restored(memo->document());
            restored.setPosition(kept.anchor());
            restored.setPosition(kept.position(), QTextCursor::KeepAnchor);
            memo->setTextCursor(restored);
        }
        if (!next && !all)
            tell(cannotReplaceInPageText(ReplaceDialog1->FindText(), page));
    }
    shell_.setActivePage(remembered);
}

}  // namespace quillst
