#pragma once
// Every place the programs use, as the Windows places map to a Linux desktop: the Windows
// directory is the per-user config directory, the root of the current drive is a private
// per-user data directory, and file names are found without regard to case.

#include <QString>
#include <QStringList>

namespace qs {

struct AppPaths {
    // $XDG_CONFIG_HOME/quillstead (default ~/.config/quillstead), created on demand. Holds
    // QUILLST.INI and ftp_lst.ftp. No trailing separator.
    static QString windowsDir();
    // windowsDir()/system, created on demand (the imaging library may be installed there).
    static QString systemDir();
    // $XDG_DATA_HOME/quillstead (default ~/.local/share/quillstead), created with mode 0700:
    // hand-off and scratch files that other users must not plant or read.
    static QString driveRoot();
    // Directory of the running program; setProgramDir overrides it (tests). An empty
    // argument removes the override.
    static QString programDir();
    static void setProgramDir(const QString &dir);

    // driveRoot()/name for a root file such as "\htmltmp.tmp": leading slashes and
    // backslashes are dropped, and an existing file of another case is found.
    static QString rootFile(const QString &name);
    // windowsDir()/name, looked up the same way.
    static QString windowsFile(const QString &name);
    // programDir()/name, looked up the same way.
    static QString programFile(const QString &name);
    // path as written if it exists; else each component that does not exist as written is
    // matched without regard to case in its directory; where nothing matches, the rest of
    // the path stays as written.
    static QString resolve(const QString &path);
    // $XDG_DATA_HOME and $XDG_CONFIG_HOME when they hold absolute paths, else ~/.local/share
    // and ~/.config; not created.
    static QString dataHome();
    static QString configHome();
    // The "drives": the home directory first, then mounted real file systems.
    static QStringList baseLocations();
    // windowsDir()/QUILLST.INI (an existing file of another case is found).
    static QString settingsFile();
};

}  // namespace qs
