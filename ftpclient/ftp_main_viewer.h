// Which program shows a local text file for the "View" command: the desktop's default
// application for text/plain when it is a graphical program, else the first of a few known
// editors found on PATH. The answer is an argument list, started without a shell. QtCore only.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace qvftp {

// Where the lookup gets its facts; the defaults ask the system, tests answer themselves.
struct EditorLookup {
    // The desktop entry id of the default text/plain application ("org.gnome.gedit.desktop"),
    // empty when unknown. Default: `xdg-mime query default text/plain`.
    std::function<QString()> defaultEntry;
    // The desktop entry file of an id, empty when none. Default: the XDG applications folders.
    std::function<QString(const QString &id)> entryFile;
    // The absolute path of a program name on PATH, empty when none.
    std::function<QString(const QString &name)> findProgram;

    static EditorLookup system();
};

// The known editors tried when the desktop names none that can be started.
QStringList knownTextEditors();

// The words of a desktop entry's Exec line with the field codes (%f, %U, ...) removed, the
// program first; empty when the entry is not a graphical application (Terminal=true, not an
// Application, no Exec).
QStringList desktopEntryCommand(const QByteArray &entry);

// The program and its own arguments to start with the file as one more argument; empty when
// no editor can be found. The program is an absolute path.
QStringList textEditorCommand(const EditorLookup &lookup);

}  // namespace qvftp
