#pragma once
// The tag commands on the main window: menu items, tool buttons and the heading popup built
// from the command table, and the keyboard rules (the first item in menu order keeps a
// doubled shortcut; the editor's shortcuts win over the text editor's own key bindings).

#include "editor/editor_shell.h"
#include "editor/tag_commands.h"

#include <QHash>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace quillst {

class TagCommands : public QObject {
    Q_OBJECT
public:
    // Builds the items and buttons of every row into the window's menus and upper tool bar. A
    // button the window already has under a row's name is bound instead of made again.
    TagCommands(EditorShell &shell, QObject *parent);

    // Runs a row as its item or button does.
    void run(const TagCommand &command);
    QAction *action(const QString &id) const { return actions_.value(id); }
    QAbstractButton *button(const QString &id) const { return buttons_.value(id); }
    TagCommandRunner &runner() { return runner_; }

    // Applies the shortcut rule again when the window is first shown, once every form has
    // added its items.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMenu *menuFor(const TagCommand &command);

    EditorShell &shell_;
    TagCommandRunner runner_;
    QHash<QString, QAction *> actions_;
    QHash<QString, QAbstractButton *> buttons_;
};

// Shows the form of that class (modeless, brought to the front); false when there is none.
bool showForm(const QString &className);

// Walks the menu bar in menu order: the first item holding a key keeps it, each later one
// shows the key in its caption but is not bound to it.
void applyMenuShortcutRule(QMenuBar *bar);

// The window's shortcuts take their keys before the text editor sees them (Ctrl+Ins,
// Shift+Ins, Ctrl+Z and the like would otherwise stay the editor widget's own), and before the
// menu bar's mnemonics (Alt+O is "Open file", not "&Options").
void preferWindowShortcuts(QWidget *window, const QList<QWidget *> &editors);

}  // namespace quillst
