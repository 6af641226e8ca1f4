#pragma once
// The built-in "progman" DDE service: Program Manager command strings become freedesktop menu
// entries for the current user. A group is a submenu (a .directory file and a merged .menu
// file); each item is a desktop entry with absolute paths.
//
//   [CreateGroup(name)]              the submenu
//   [ShowGroup(name,3)]              accepted; menus have no window to show
//   [AddItem(command[,name[,icon]])] a desktop entry in the group created last

#include "platform/dde_client.h"

#include <QString>
#include <QStringList>

namespace qs {

class ProgmanService : public DdeService {
public:
    // Where entries go; empty names mean the XDG defaults of the current user.
    struct Places {
        QString applicationsDir;  // $XDG_DATA_HOME/applications
        QString directoriesDir;   // $XDG_DATA_HOME/desktop-directories
        QString menusDir;         // $XDG_CONFIG_HOME/menus/applications-merged
    };
    explicit ProgmanService(Places places = {});

    bool acceptsTopic(const QString &topic) const override;
    std::optional<QString> request(const QString &topic, const QString &item, int timeoutMs) override;
    bool execute(const QString &topic, const QString &command) override;

    // One command "[Name(arg,arg,...)]" split into its name and arguments; false when malformed.
    static bool parseCommand(const QString &command, QString *name, QStringList *args);
    // A file-name-safe form of a group or item name: letters, digits, '-' and '_' only.
    static QString safeFileName(const QString &name);
    // Value escapes of the desktop entry format (\s \n \t \r \\).
    static QString escapeString(const QString &value);
    // One argument of an Exec line, quoted where the format requires it.
    static QString quoteExecArgument(const QString &arg);


private:
    bool createGroup(const QString &name);
    bool addItem(const QStringList &args);
    Places places_;
    QString group_;
};

}  // namespace qs
