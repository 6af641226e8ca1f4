#pragma once
// The text tools on the main window: compact, strip tags (with the meter window), the undo
// buffer's refresh and the undo list, repeat, case change, the memo's clipboard and undo,
// copy and paste of the first page, the info screen, and the search commands. Items go into
// the "Edit" and "Document " menus and the context menu, buttons onto both tool bars.

#include "editor/find_replace_ui.h"

#include <QHash>
#include <QObject>
#include <functional>

class QAbstractButton;
class QAction;
class QMenu;
class QPlainTextEdit;

namespace quillst {

// The last `count` lines of the memo as it displays them, the last one first, found from the
// end of its text without counting its lines.
QStringList lastShownLines(QPlainTextEdit *memo, int count);

class TextTools : public QObject {
    Q_OBJECT
public:
    // `undoMemo` is Memo3 with its lines `undoBuffer`; `repeatBuffer` holds Memo4's lines.
    TextTools(EditorShell &shell, QPlainTextEdit *undoMemo, PageBuffer &undoBuffer, PageBuffer &repeatBuffer,
              QObject *parent);

    QAction *action(const QString &name) const { return actions_.value(name); }
    QAbstractButton *button(const QString &name) const { return buttons_.value(name); }
    FindReplaceCommands *findReplace() const { return find_; }

public slots:
    void Compactdocument1Click();
    void Striphtmltagsfromdocument1Click();
    void Undo1Click();
    void Repeatlastcommand1Click();
    void Uppercaseselectedtext1Click();
    void Lowercaseselectedtext1Click();
    void CopyPageClick();
    void PastePageClick();
    void Viewstatusscreen1Click();
    // The undo buffer's refill; runs without the event loop and reads only the page's end.
    void Timer7Timer();

private:
    QPlainTextEdit *activeMemo() const;
    void changeCase(QString (*change)(QString));
    QAction *addItem(QMenu *menu, const char *name, const QString &caption, const QString &shortcut,
                     std::function<void()> run);
    void addButton(EditorShell::Bar bar, const char *name, const QString &hint, std::function<void()> run);

    EditorShell &shell_;
    QPlainTextEdit *undoMemo_;
    PageBuffer *undoBuffer_;
    PageBuffer *repeatBuffer_;
    FindReplaceCommands *find_ = nullptr;
    QHash<QString, QAction *> actions_;
    QHash<QString, QAbstractButton *> buttons_;
};

}  // namespace quillst
