#pragma once
// The tag commands as data: one row per menu item or tool button that puts a fixed piece of
// HTML (with prompted values) into the active page. Menus, tool buttons, shortcuts and tests
// are built from this table; code exists only for the kinds of command that are not text.
// QtCore only.

#include <QList>
#include <QString>
#include <QStringList>

namespace quillst {

struct TagCommand {
    enum Kind {
        Text,             // the texts, built from literals and prompted values
        EmbeddedItem,     // a file chosen in the open dialog fills {1}; Cancel inserts nothing
        ToggleBold,       // "<B>" or "</B>", after BoldOpen
        ToggleItalic,
        ToggleUnderline,
        HeadingMenu,      // pops up the heading menu PopupMenu2
        ShowForm,         // shows the dialog named by `form`
        NoCommand,        // an item that does nothing when chosen
        FontFace,         // font dialogs for up to four faces, then one FONT FACE start tag
        Code,             // the window's own handler, connected to the item or button by id
    };
    enum Placement {
        Append,           // one AppendToDocument per text
        FirstLine,        // the one text becomes the page's new first line
        ReplacePage,      // the page's text is replaced by the texts as its lines
    };

    QString id = {};           // the item's or button's name (its objectName)
    QString menu = {};         // "MainMenu1", "PopupMenu1", "PopupMenu2", or "" for a tool button
    QStringList path = {};     // captions from the top-level menu down to the item, exactly as shown
    QString shortcut = {};     // portable key text ("Ctrl+T"), or ""
    QString caption = {};      // tool buttons: the button's caption
    QString hint = {};         // tool buttons: "short|long" hint
    QStringList prompts = {};  // input box captions, asked in this order; {1}, {2}, ... are the answers
    // Texts with placeholders {1}..{9} (answers), {date}, {time}, {user}, {version}; a final
    // "\r" ends the line. Any other brace text is literal.
    QStringList texts = {};
    Kind kind = Text;
    Placement placement = Append;
    QString form = {};         // ShowForm: the form's class name
    bool submenuDisabled = false;  // the submenu that holds the item is shown disabled
    bool itemDisabled = false;     // the item is shown disabled and nothing enables it
};

// Every row, menus in menu order.
const QList<TagCommand> &tagCommands();
// The row with this id, or null.
const TagCommand *findTagCommand(const QString &id);

// What the placeholders stand for when a text is built.
struct TagValues {
    QStringList answers;
    QString date;
    QString time;
    QString user;
    QString version;
};
// Builds a text in one pass over the template, so a value that itself holds "{1}" stays as typed.
QString expandTagText(const QString &text, const TagValues &values);
// The placeholder names a text uses ("1", "date", ...), in order.
QStringList tagPlaceholders(const QString &text);

// Items that carry a shortcut, in menu order: the first holder of a key keeps it, the others
// show it unbound. Returns, per item, whether its shortcut is bound.
struct ShortcutClaim {
    QString id;
    QString shortcut;
};
QList<bool> resolveShortcuts(const QList<ShortcutClaim> &claims);

}  // namespace quillst
