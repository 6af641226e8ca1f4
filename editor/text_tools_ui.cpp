/*
 * Puts the text commands on the main window and carries them out. The constructor ties menu items
 * and buttons to small functions that look up the active page when they run, so a change of page
 * needs no new connections. Commands on a whole page go through its PageBuffer and the functions
 * of text_tools, while clipboard, case and undo commands act on the memo widget. The undo list has
 * two halves: Timer7Timer writes the page's last lines into the undo memo, and Undo1Click later
 * shows what the undo buffer holds.
 */
#include "editor/text_tools_ui.h"

#include "components/common_dialogs.h"
#include "components/message_dialog.h"
#include "dialogs/info_screen.h"
#include "dialogs/meter_window.h"
#include "dialogs/program_version.h"
#include "dialogs/undo_list.h"
#include "editor/page_lines.h"
#include "editor/pages.h"
#include "editor/text_tools.h"
#include "platform/app_paths.h"
#include "platform/clock.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolButton>

namespace quillst {

namespace {

// SaveDialog2 of the strip command: text files; like every common dialog it starts where it
// was left. The chosen file, "" after Cancel.
QString chooseTextFileInDialog(QWidget *parent)
{
    // Kept for the whole run of the program and shared by all calls; Cancel returns before it is
    // changed.
    static QString last;
    qs::CommonDialogRequest request = qs::fileDialogRequest(qs::CommonDialogRequest::SaveFile, parent, QString(),
                                                            QStringLiteral("TEXTFILE|*.TXT"),
                                                            QStringLiteral("TXT"), last);
    request.objectName = QStringLiteral("SaveDialog2");
    const auto answer = qs::runCommonDialog(request);
    if (!answer)
        return QString();
    last = answer->fileName;
    return last;
}

// show() alone does nothing for a form that is already open behind another window, so it is also
// raised and activated.
void showForm(QWidget *form)
{
    form->show();
    form->raise();
    form->activateWindow();
}

}  // namespace

// Walks the text blocks backwards and stops as soon as it has enough lines, so the cost depends on
// count and not on the page's length. With wrapping on, a block counts as several lines: one shown
// in three rows, asked for two lines, gives its third row and then its second.
QStringList lastShownLines(QPlainTextEdit *memo, int count)
{
    QStringList out;
    QTextDocument *document = memo->document();
    QTextBlock block = document->lastBlock();
    // The empty line after a final line break is past the last line.
    if (block.length() == 1 && block.previous().isValid())
        block = block.previous();
    auto *layout = qobject_cast<QPlainTextDocumentLayout *>(document->documentLayout());
    const bool wraps = memo->lineWrapMode() != QPlainTextEdit::NoWrap;
    for (; block.isValid() && out.size() < count; block = block.previous()) {
        const QString text = block.text();
        // The layout is made lazily, so a block that was never on screen may have no rows yet;
        // lineCount() below would then be wrong.
        if (wraps && layout)
            layout->ensureBlockLayout(block);
        const QTextLayout *lines = block.layout();
        const int shown = wraps && lines ? lines->lineCount() : 1;
        // An unwrapped block, or one without laid out rows, goes in whole.
        if (shown <= 1) {
            out.append(text);
            continue;
        }
        // The rows run from the bottom up to keep the last line first, and the count is tested
        // here too because one long block can fill the list.
        for (int i = shown - 1; i >= 0 && out.size() < count; --i) {
            const QTextLine line = lines->lineAt(i);
            out.append(text.mid(line.textStart(), line.textLength()));
        }
    }
    return out;
}

// Items appear in the menus in the order of the calls below. The shell, the undo memo and both
// buffers are kept by address, so they must outlive this object.
TextTools::TextTools(EditorShell &shell, QPlainTextEdit *undoMemo, PageBuffer &undoBuffer, PageBuffer &repeatBuffer,
                     QObject *parent)
    : QObject(parent), shell_(shell), undoMemo_(undoMemo), undoBuffer_(&undoBuffer), repeatBuffer_(&repeatBuffer)
{
    find_ = new FindReplaceCommands(shell_, this);
    // Wraps a memo function such as copy or paste. activeMemo() is called when the item runs, not
    // here, so the item acts on the page active at that moment.
    const auto memo = [this](void (QPlainTextEdit::*op)()) { return [this, op] { (activeMemo()->*op)(); }; };
    const auto removeSelection = [this] {
        // textCursor() returns a copy, so the changed cursor is set back on the memo. Without a
        // selection nothing is removed. The removal goes onto the memo's own undo stack, where
        // "Undo delete" finds it.
        QTextCursor cursor = activeMemo()->textCursor();
        cursor.removeSelectedText();
        activeMemo()->setTextCursor(cursor);
    };

    QMenu *edit = shell_.menu(EditorShell::Menu::Edit);
    // Not the memo's undo: this opens the list of lines from the undo buffer, while Undodelete1
    // below steps back in the memo's own history.
    addItem(edit, "Undo1", QStringLiteral("Undo "), QStringLiteral("Alt+Backspace"), [this] { Undo1Click(); });
    addItem(edit, "Repeatlastcommand1", QStringLiteral("Repeat last command"), QStringLiteral("Shift+Ins"),
            [this] { Repeatlastcommand1Click(); });
    edit->addSeparator();
    addItem(edit, "Copyselectedtext1", QStringLiteral("Copy selected text"), QStringLiteral("Ctrl+C"),
            memo(&QPlainTextEdit::copy));
    addItem(edit, "Cutselectedtext1", QStringLiteral("Cut selected text"), QStringLiteral("Ctrl+X"),
            memo(&QPlainTextEdit::cut));
    addItem(edit, "Pasteselectedtext1", QStringLiteral("Paste selected text"), QStringLiteral("Ctrl+V"),
            memo(&QPlainTextEdit::paste));
    addItem(edit, "Deleteselectedtext1", QStringLiteral("Delete selected text"), QStringLiteral("Ctrl+D"),
            removeSelection);
    addItem(edit, "Undodelete1", QStringLiteral("Undo delete"), QStringLiteral("Ctrl+Z"),
            memo(&QPlainTextEdit::undo));
    edit->addSeparator();
    addItem(edit, "Uppercaseselectedtext1", QStringLiteral("Uppercase selected text"), QStringLiteral("Shift+Alt+U"),
            [this] { Uppercaseselectedtext1Click(); });
    addItem(edit, "Lowercaseselectedtext1", QStringLiteral("Lowercase selected text"), QStringLiteral("Shift+Alt+L"),
            [this] { Lowercaseselectedtext1Click(); });
    edit->addSeparator();
    addItem(edit, "Search1", QStringLiteral("Search"), QStringLiteral("F3"), [this] { find_->Search1Click(); });
    addItem(edit, "Searchandreplace1", QStringLiteral("Search and replace"), QStringLiteral("F4"),
            [this] { find_->Searchandreplace1Click(); });

    QMenu *document = shell_.menu(EditorShell::Menu::Document);
    addItem(document, "Compactdocument1", QStringLiteral("Compact document"), QString(),
            [this] { Compactdocument1Click(); });
    addItem(document, "Striphtmltagsfromdocument1", QStringLiteral("Strip html tags from document"), QString(),
            [this] { Striphtmltagsfromdocument1Click(); });
    addItem(document, "Viewstatusscreen1", QStringLiteral("View status screen"), QStringLiteral("F12"),
            [this] { Viewstatusscreen1Click(); });

    // The context menu shows its keys; the Edit menu's items hold them.
    QMenu *popup = shell_.menu(EditorShell::Menu::Context);
    popup->addSeparator();
    addItem(popup, "Cutselectedtext2", QStringLiteral("Cut selected text"), QString(), memo(&QPlainTextEdit::cut));
    addItem(popup, "Copyselectedtext2", QStringLiteral("Copy selected text"), QString(), memo(&QPlainTextEdit::copy));
    addItem(popup, "Pasteselectedtext2", QStringLiteral("Paste selected text"), QString(),
            memo(&QPlainTextEdit::paste));
    addItem(popup, "Deleteselectedtext2", QStringLiteral("Delete selected text"), QString(), removeSelection);
    // Qt draws the text after the tab in the shortcut column without binding the key. Binding it a
    // second time would make the key ambiguous, and then neither item would be triggered by it.
    addItem(popup, "Undodeletedtext1", QStringLiteral("Undo deleted text\tCtrl+Z"), QString(),
            memo(&QPlainTextEdit::undo));
    popup->addSeparator();
    addItem(popup, "Search2", QStringLiteral("Search\tF3"), QString(), [this] { find_->Search1Click(); });
    addItem(popup, "Searchandreplace2", QStringLiteral("Search and replace\tF4"), QString(),
            [this] { find_->Searchandreplace1Click(); });

    addButton(EditorShell::Bar::Top, "CompactTopButton", QStringLiteral("Compact html file"),
              [this] { Compactdocument1Click(); });
    addButton(EditorShell::Bar::Top, "CopyPageButton", QStringLiteral("Copy html page  to clipboard"),
              [this] { CopyPageClick(); });
    addButton(EditorShell::Bar::Top, "PastePageButton", QStringLiteral("Paste from clipboard to document"),
              [this] { PastePageClick(); });
    addButton(EditorShell::Bar::Left, "CompactLeftButton", QStringLiteral("Compact current document"),
              [this] { Compactdocument1Click(); });
}

// The object name is also the key in actions_, so it has to be unique: a second item with the same
// name would replace the first in action(), though both would stay in the menu.
QAction *TextTools::addItem(QMenu *menu, const char *name, const QString &caption, const QString &shortcut,
                            std::function<void()> run)
{
    QAction *action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    // PortableText keeps the key names in the code independent of the user's language.
    if (!shortcut.isEmpty())
        action->setShortcut(QKeySequence(shortcut, QKeySequence::PortableText));
    connect(action, &QAction::triggered, this, [run = std::move(run)] { run(); });
    actions_.insert(action->objectName(), action);
    return action;
}

// The key is the name read back from the button, so a lookup depends on the shell having given the
// button the name passed to it.
void TextTools::addButton(EditorShell::Bar bar, const char *name, const QString &hint, std::function<void()> run)
{
    QAbstractButton *button = shell_.addButton(bar, QString::fromLatin1(name), hint);
    connect(button, &QAbstractButton::clicked, this, [run = std::move(run)] { run(); });
    buttons_.insert(button->objectName(), button);
}

QPlainTextEdit *TextTools::activeMemo() const
{
    return shell_.pageMemo(shell_.activePage());
}

void TextTools::Compactdocument1Click()
{
    // Any answer but Yes, closing the box included, leaves the page as it is.
    if (qs::MessageDlg(shell_.shellWindow(),
                       QStringLiteral("This will compact your file by eliminating all CR's \rare you sure you want this?"),
                       qs::mtConfirmation, qs::mbYes | qs::mbNo) != qs::mrYes)
        return;
    PageBuffer &page = shell_.pageBuffer(shell_.activePage());
    QString compacted;
    const QString error =
        compactThroughFiles(page.text(), qs::AppPaths::rootFile(QString::fromLatin1(kCompactFirstFile)),
                            qs::AppPaths::rootFile(QString::fromLatin1(kCompactSecondFile)), &compacted);
    // The page is replaced only after both files were written and read back, so a failure at any
    // step leaves its text unchanged.
    if (!error.isEmpty()) {
        shell_.showError(error);
        return;
    }
    page.setText(compacted);
}

// Works on a copy of the active page's text and writes the result to the chosen file; the page
// itself does not change.
void TextTools::Striphtmltagsfromdocument1Click()
{
    const QString target = chooseTextFileInDialog(shell_.shellWindow());
    if (target.isEmpty())
        return;
    const QString pageText = shell_.pageBuffer(shell_.activePage()).text();
    QString error;
    {
        // The meter window closes however the writing ends.
        MeterWindowScope meter(Form25);
        const QStringList lines =
            strippedDocument(pageText, ProgramVersion, qs::Clock::shortDateText(qs::Clock::instance().now()),
                             [](int percent) {
                                 if (Form25)
                                     Form25->setCompleted(percent);
                             });
        error = writeTextLines(target, lines);
    }
    // Shown after the block above has ended, so the meter is gone before the error message
    // appears.
    if (!error.isEmpty())
        shell_.showError(error);
}

void TextTools::Undo1Click()
{
    if (!Form28)
        return;
    // The lines are those of the last refill by the timer, not read from the page now. This fills
    // and shows the list and changes no page.
    Form28->setLines(undoListEntries(*undoBuffer_));
    showForm(Form28);
}

void TextTools::Repeatlastcommand1Click()
{
    // Line numbers start at 0, so this is the second line of the repeat buffer.
    appendToDocument(shell_.pageBuffer(shell_.activePage()), lineText(*repeatBuffer_, 1) + u'\r');
}

// Inserting over the selection replaces it and counts as one step for the memo's undo. The text
// keeps its length, as each character maps to one character: "<b>é" in capitals is "<B>é".
// Afterwards the cursor stands behind the text with nothing selected.
void TextTools::changeCase(QString (*change)(QString))
{
    QPlainTextEdit *memo = activeMemo();
    QTextCursor cursor = memo->textCursor();
    if (!cursor.hasSelection())
        return;
    // The selection's paragraph separators are no ASCII letters and come back as they were.
    cursor.insertText(change(cursor.selectedText()));
    memo->setTextCursor(cursor);
}

void TextTools::Uppercaseselectedtext1Click()
{
    changeCase(&asciiUpper);
}

void TextTools::Lowercaseselectedtext1Click()
{
    changeCase(&asciiLower);
}

// Takes page 0 whichever page is active. copy() takes just the selection, so everything is
// selected first, and it stays selected afterwards.
void TextTools::CopyPageClick()
{
    QPlainTextEdit *first = shell_.pageMemo(0);
    first->selectAll();
    first->copy();
}

void TextTools::PastePageClick()
{
    // Goes in at the first page's cursor and replaces its selection, so straight after
    // CopyPageClick it replaces the whole page.
    shell_.pageMemo(0)->paste();
}

// The form shows the active page's file name as it was at this call.
void TextTools::Viewstatusscreen1Click()
{
    if (!Form29)
        return;
    Form29->setFileName(shell_.pages().PageFileName(shell_.activePage()));
    showForm(Form29);
}

// Asks for five lines because the sixth entry is the empty one put in front. A page ending in a,
// b, c with nothing before them fills the memo with "", c, b, a, "", "", and Undo1Click then skips
// the first.
void TextTools::Timer7Timer()
{
    const QStringList entries = undoBufferEntriesFromLastLines(lastShownLines(activeMemo(), kUndoRefillEntries - 1));
    undoMemo_->setPlainText(entries.join(u'\n') + u'\n');
    // Six entries give 7, which counts the empty line after the final break as well.
    if (Form29)
        Form29->setLinesInUndoBuffer(int(entries.size()) + 1);
}

}  // namespace quillst
