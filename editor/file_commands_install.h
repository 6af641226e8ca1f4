/*
 * Collects the window's menu, pages, timer and callbacks into a host record and builds the file
 * commands from it.
 */
#pragma once
// How the main window hands itself to its file commands. Header-only, so the file commands'
// library does not depend on the window's.

#include "components/status_bar.h"
#include "editor/file_commands.h"
#include "editor/main_window.h"

namespace quillst {

inline FileCommands *installFileCommands(TForm1 *w)
{
    FileCommandsHost host;
    host.window = w;
    // This pointer and the next are copied now, so the menu and its item must exist before this
    // runs.
    host.fileMenu = w->FileMenu;
    host.insertBefore = w->Viewdocumentviaexternalbrowser1;
    host.addTopButton = [w](const QString &name, const QString &hint) {
        return w->addToolButton(w->Panel1, name, hint);
    };
    host.pages = &w->pages();
    // The callbacks capture the bare window pointer, so the window must outlive any call to them.
    host.activePage = [w] { return w->activePage(); };
    host.savePage = [w](int page) { return w->SavePage(page); };
    host.loadPage = [w](int page, const QString &fileName) { return w->LoadPage(page, fileName); };
    host.showCurrentFileName = [w] { w->showCurrentFileName(); };
    host.setStatus = [w](const QString &text) { w->pbUtilStatusBar1->setLeftMessage(text); };
    host.showError = [w](const QString &text) { w->showError(text); };
    host.writeUsageStamp = [w] { return w->WriteUsageStamp(); };
    // Read through the window at each call, so a value changed later is seen without installing
    // again.
    host.userName = [w] { return w->UserName; };
    host.userEmail = [w] { return w->UserEmail; };
    host.autoSaveOn = [w] { return w->AutoSaveOn; };
    host.timer4 = w->Timer4;
    return new FileCommands(std::move(host), w);
}

}  // namespace quillst
