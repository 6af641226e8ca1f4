#pragma once
// How the main window hands itself to its macro commands, user-tag list and stamp insertion.
// Header-only, so those libraries do not depend on the window's.

#include "editor/macros_ui.h"
#include "editor/main_window.h"
#include "editor/tag_commands_ui.h"
#include "editor/user_tags_ui.h"

#include <QAbstractButton>
#include <QAction>
#include <utility>

namespace quillst {

inline MacroCommands *installMacroCommands(TForm1 *w)
{
    MacroHost host;
    host.window = w;
    host.canvas = w->memopanel->parentWidget();
    host.statusBar = w->pbUtilStatusBar1;
    host.listBox = w->ListBox1;
    host.macrotimer = w->macrotimer;
    host.macroCheckOn = &w->MacroCheckOn;
    host.activePage = [w] { return w->activePage(); };
    host.pageBuffer = [w](int page) -> PageBuffer & { return w->pageBuffer(page); };
    host.pageMemo = [w](int page) { return w->pageMemo(page); };
    host.userName = [w] { return w->UserName; };
    host.userEmail = [w] { return w->UserEmail; };
    host.stampFileName = [w] { return w->StampFileName; };
    host.action = [w](const QString &id) { return w->tagCommands->action(id); };
    host.button = [w](const QString &id) { return w->tagCommands->button(id); };
    host.showError = [w](const QString &text) { w->showError(text); };
    new UserTagCommands(host, w);
    return new MacroCommands(std::move(host), w);
}

}  // namespace quillst
