/*
 * Turns the rows of the command table into live menu items and tool buttons and runs a row when
 * its item or button is used. The constructor builds them all through the shell, and each click or
 * trigger ends in run, which either pops up a menu, shows a form or hands the row to the runner
 * with the active page's buffer. The runner reaches dialogs and shell values through the callbacks
 * in TagEnvironment. Shortcuts are settled in two stages: duplicates among menu items are unbound,
 * then event filters give the remaining ones precedence over the text editors and menu mnemonics.
 */
#include "editor/tag_commands_ui.h"

#include "components/common_dialogs.h"
#include "components/input_dialog.h"
#include "components/message_dialog.h"
#include "dialogs/program_version.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QShortcutEvent>
#include <QToolButton>

namespace quillst {

namespace {

// "Bold|Makes text bold" gives "Bold"; a hint without a bar comes back whole.
QString shortHint(const QString &hint) { return hint.section(u'|', 0, 0); }

// Reuses a submenu with exactly this title, ampersands included, so rows that share a path prefix
// land in one menu.
QMenu *childMenu(QMenu *parent, const QString &title)
{
    for (QAction *a : parent->actions())
        if (a->menu() && a->menu()->title() == title)
            return a->menu();
    return parent->addMenu(title);
}

QMenu *topMenu(QMenuBar *bar, const QString &title)
{
    for (QAction *a : bar->actions())
        if (a->menu() && a->menu()->title() == title)
            return a->menu();
    return bar->addMenu(title);
}

// FontDialog1: keeps its font between runs, so a Cancel gives the face chosen before.
QString chooseFontInDialog(QWidget *parent)
{
    static QFont current(QStringLiteral("System"));
    qs::CommonDialogRequest request;
    request.kind = qs::CommonDialogRequest::Font;
    request.parent = parent;
    request.objectName = QStringLiteral("FontDialog1");
    request.initialFont = current;
    if (const auto answer = qs::runCommonDialog(request))
        current = answer->font;
    return current.family();
}

// The callbacks hold the window pointer and a reference to the shell, so both must outlive the
// environment and whatever runs with it. The user name is fetched on each call, while the version
// is copied once here.
TagEnvironment environmentFor(EditorShell &shell)
{
    QWidget *window = shell.shellWindow();
    TagEnvironment env;
    env.ask = [window](const QString &caption) { return qs::InputBox(window, caption, QString(), QString()); };
    env.chooseEmbeddedFile = [window] {
        const auto answer = qs::runCommonDialog(qs::fileDialogRequest(
            qs::CommonDialogRequest::OpenFile, window, QStringLiteral("Insert embedded item"),
            QStringLiteral("all files|*"), QString(), QString()));
        // Cancel becomes a null string, which is how the caller learns that no file was chosen.
        return answer ? answer->fileName : QString();
    };
    env.userName = [&shell] { return shell.value(EditorShell::Value::UserName); };
    env.programVersion = ProgramVersion;
    env.chooseFontFace = [window] { return chooseFontInDialog(window); };
    env.confirm = [window](const QString &question) {
        return qs::MessageDlg(window, question, qs::mtConfirmation, qs::mbYes | qs::mbNo) == qs::mrYes;
    };
    return env;
}

// Lets the window's shortcuts have a key that the text editor would claim for itself.
class ShortcutPreference : public QObject {
public:
    ShortcutPreference(QWidget *window, QObject *parent) : QObject(parent), window_(window) {}

    // Qt sends ShortcutOverride to the focused widget before it tries shortcuts, and an accepted
    // event makes the key ordinary input. Returning true keeps the editor from seeing the event
    // and so from accepting it.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::ShortcutOverride || !window_)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is dropped for this test, so a plain keypad digit still counts as
        // typing.
        const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
        if (mods == Qt::NoModifier || key->key() == Qt::Key_unknown)
            return false;  // typing is the text editor's
        const QKeySequence pressed(key->keyCombination());
        for (QAction *action : window_->findChildren<QAction *>())
            if (action->isEnabled() && action->shortcuts().contains(pressed)) {
                event->ignore();  // not overridden: the shortcut runs
                return true;
            }
        return false;
    }

private:
    QPointer<QWidget> window_;
};

// Walks depth first and appends to out, so calls for successive menus give one list in menu order.
// An item that opens a submenu is not collected itself.
void collectShortcutActions(QMenu *menu, QList<QAction *> &out)
{
    for (QAction *a : menu->actions()) {
        if (a->menu())
            collectShortcutActions(a->menu(), out);
        else if (!a->shortcut().isEmpty())
            out.append(a);
    }
}

// An item's Alt+letter shortcut and a menu-bar caption's mnemonic on the same letter ("Open
// file" Alt+O and "&Options") would make the key ambiguous, and Qt then runs neither: the item
// takes such a key, and the menu still opens with a click.
class ItemsBeforeMnemonics : public QObject {
public:
    ItemsBeforeMnemonics(QMenuBar *bar, QObject *parent) : QObject(parent), bar_(bar) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Shortcut || !bar_)
            return false;
        auto *shortcut = static_cast<QShortcutEvent *>(event);
        // An unambiguous key already has one owner, and Qt delivers it normally.
        if (!shortcut->isAmbiguous())
            return false;
        QAction *item = boundItem(shortcut->key());
        // With no enabled item on the key, the clash is left to Qt. The filter sits on the whole
        // application, so events for other receivers must pass through.
        if (!item || (watched != bar_ && watched != item))
            return false;
        item->trigger();
        return true;
    }

private:
    QAction *boundItem(const QKeySequence &key) const
    {
        QList<QAction *> items;
        for (QAction *a : bar_->actions())
            if (a->menu())
                collectShortcutActions(a->menu(), items);
        for (QAction *a : items)
            if (a->isEnabled() && a->shortcuts().contains(key))
                return a;
        return nullptr;
    }

    // Becomes null when the menu bar is destroyed, which eventFilter checks before using it.
    QPointer<QMenuBar> bar_;
};

}  // namespace

// The environment is made from shell_, so shell_ must be initialised before runner_. The click
// handlers keep references to table rows, so the table must stay in place and unchanged while this
// object lives.
TagCommands::TagCommands(EditorShell &shell, QObject *parent)
    : QObject(parent), shell_(shell), runner_(environmentFor(shell_))
{
    bool secondColumn = false;
    for (const TagCommand &command : tagCommands()) {
        if (command.menu.isEmpty()) {
            // A button the window already has under this name is reused and keeps its caption;
            // just the tooltip is set again.
            auto *existing = shell_.shellWindow()->findChild<QAbstractButton *>(command.id);
            QAbstractButton *button = existing ? existing
                                               : shell_.addButton(EditorShell::Bar::Top, command.id, command.hint,
                                                                     command.caption);
            button->setToolTip(shortHint(command.hint));
            connect(button, &QAbstractButton::clicked, this, [this, &command] { run(command); });
            buttons_.insert(command.id, button);
            continue;
        }
        QMenu *menu = menuFor(command);
        if (command.menu == QLatin1String("PopupMenu2") && command.path.last().startsWith(QLatin1String("</")) &&
            !secondColumn) {
            menu->addSeparator();  // the end tags stand in a second column
            secondColumn = true;
        }
        if (command.submenuDisabled)
            menu->menuAction()->setEnabled(false);
        QAction *action = menu->addAction(command.path.last());
        action->setObjectName(command.id);
        action->setEnabled(!command.itemDisabled);
        if (!command.shortcut.isEmpty())
            action->setShortcut(QKeySequence(command.shortcut, QKeySequence::PortableText));
        connect(action, &QAction::triggered, this, [this, &command] { run(command); });
        actions_.insert(command.id, action);
    }
    applyMenuShortcutRule(shell_.mainMenu());
    // Waits for the window's first Show, so that items added to the menus after this constructor
    // also go through the shortcut rule.
    shell_.shellWindow()->installEventFilter(this);
}

// Returns false even for the Show it acts on, so the window still handles the event. Removing the
// filter first makes this a one-time step.
bool TagCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == shell_.shellWindow() && event->type() == QEvent::Show) {
        shell_.shellWindow()->removeEventFilter(this);
        applyMenuShortcutRule(shell_.mainMenu());
    }
    return false;
}

QMenu *TagCommands::menuFor(const TagCommand &command)
{
    if (command.menu == QLatin1String("PopupMenu1"))
        return shell_.menu(EditorShell::Menu::Context);
    if (command.menu == QLatin1String("PopupMenu2"))
        return shell_.menu(EditorShell::Menu::Heading);
    // The last path entry is the item's own caption and is left to the caller. For a path of
    // three, A, B, C, this finds or adds top menu A, then submenu B, and returns B; for a path of
    // two the loop does not run.
    QMenu *menu = topMenu(shell_.mainMenu(), command.path.first());
    for (qsizetype i = 1; i + 1 < command.path.size(); ++i)
        menu = childMenu(menu, command.path[i]);
    return menu;
}

void TagCommands::run(const TagCommand &command)
{
    switch (command.kind) {
    case TagCommand::HeadingMenu:
        // popup returns at once; an item picked from it arrives later as a separate call to run.
        shell_.menu(EditorShell::Menu::Heading)->popup(QPoint(10, 40));
        return;
    case TagCommand::ShowForm:
        showForm(command.form);
        // The image button lets the dialog paint before it returns; the items only show it.
        if (command.id == QLatin1String("SpeedButton5"))
            QApplication::processEvents();
        return;
    default:
        break;
    }
    const int page = shell_.activePage();
    const bool replaces = command.placement == TagCommand::ReplacePage;
    // Asked before the runner starts, so a refusal leaves the page as it was and raises no
    // prompts.
    if (replaces && !shell_.mayReplacePage(page))
        return;
    // The shell hears of a replacement only if the runner reports success.
    if (runner_.run(command, shell_.pageBuffer(page)) && replaces)
        shell_.pageReplaced(page);
}

// Searches the top-level widgets that already exist and creates none; returns false if no match is
// found. A form needs its own Q_OBJECT, or its meta-object reports the base class name instead.
bool showForm(const QString &className)
{
    const QByteArray wanted = "quillst::" + className.toLatin1();
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w->metaObject()->className() == wanted) {
            w->show();
            w->raise();
            w->activateWindow();
            return true;
        }
    }
    return false;
}

// May be run repeatedly: an item unbound earlier has an empty shortcut, is no longer collected,
// and so does not get its key text appended twice.
void applyMenuShortcutRule(QMenuBar *bar)
{
    QList<QAction *> actions;
    for (QAction *a : bar->actions())
        if (a->menu())
            collectShortcutActions(a->menu(), actions);
    QList<ShortcutClaim> claims;
    // Claims and actions share indexes, so bound[i] speaks for actions[i].
    for (QAction *a : actions)
        claims.append({a->objectName(), a->shortcut().toString(QKeySequence::PortableText)});
    const QList<bool> bound = resolveShortcuts(claims);
    for (qsizetype i = 0; i < actions.size(); ++i) {
        if (bound[i])
            continue;
        // The key text must be read before the shortcut is cleared. If two items hold Ctrl+T, the
        // later one, say "Table", becomes "Table\tCtrl+T", and the tab places the key in the
        // menu's shortcut column.
        const QString key = actions[i]->shortcut().toString(QKeySequence::NativeText);
        actions[i]->setShortcut(QKeySequence());
        actions[i]->setText(actions[i]->text() + u'\t' + key);  // shown, not bound
    }
}

// Both filters are children of the window and are deleted with it. Each call installs new ones.
void preferWindowShortcuts(QWidget *window, const QList<QWidget *> &editors)
{
    auto *preference = new ShortcutPreference(window, window);
    for (QWidget *editor : editors)
        editor->installEventFilter(preference);
    // Shortcut events go to the menu bar or to the item, whichever Qt picks: watch them all.
    if (auto *bar = window->findChild<QMenuBar *>())
        qApp->installEventFilter(new ItemsBeforeMnemonics(bar, window));
}

}  // namespace quillst
