#pragma once
// How the main window hands itself to its view commands. Header-only, so the commands' library
// does not depend on the window's.

#include "editor/main_window.h"
#include "editor/view_commands.h"

#include <QToolButton>

namespace quillst {

inline ViewCommands *installViewCommands(TForm1 *w)
{
    ViewCommandsHost host;
    host.window = w;
    host.fileMenu = w->FileMenu;
    host.helpMenu = w->HelpMenu;
    host.popupMenu = w->PopupMenu1;
    host.externalBrowserItem = w->Viewdocumentviaexternalbrowser1;
    host.exitItem = w->Exittowindows1;
    host.addButton = [w](bool topBar, const QString &name, const QString &hint) {
        return static_cast<QAbstractButton *>(w->addToolButton(topBar ? w->Panel1 : w->Panel3, name, hint));
    };
    host.activeFileName = [w] { return w->PageFileName(w->activePage()); };
    host.browserPath = [w] { return w->BrowserPath; };
    host.showError = [w](const QString &text) { w->showError(text); };
    host.exec = w->Exec1;
    return new ViewCommands(std::move(host), w);
}

}  // namespace quillst
