/*
 * Gathers the window's menus, buffers and page functions into one host object, from which the text
 * tools are made.
 */
#pragma once
// How the main window hands itself to its text tools. Header-only, so the text tools'
// library does not depend on the window's.

#include "editor/main_window.h"
#include "editor/text_tools_ui.h"

#include <QTabWidget>
#include <QToolButton>

namespace quillst {

// The menus, Memo3 and both buffers are read during this call, so the window must have made them
// before it. The lambdas keep the bare pointer w and ask the window anew at each call, so w must
// outlive them.
inline TextTools *installTextTools(TForm1 *w)
{
    TextToolsHost host;
    host.pages.window = w;
    host.pages.activePage = [w] { return w->activePage(); };
    host.pages.setActivePage = [w](int page) { w->memopanel->setCurrentIndex(page); };
    host.pages.pageMemo = [w](int page) { return w->pageMemo(page); };
    // The return type is spelled out because a deduced one would drop the reference and yield a
    // copy of the buffer.
    host.pages.pageBuffer = [w](int page) -> PageBuffer & { return w->pageBuffer(page); };
    host.editMenu = w->EditMenu;
    host.documentMenu = w->DocumentMenu;
    host.popupMenu1 = w->PopupMenu1;
    host.addTopButton = [w](const QString &name, const QString &hint) {
        return w->addToolButton(w->Panel1, name, hint);
    };
    host.addLeftButton = [w](const QString &name, const QString &hint) {
        return w->addToolButton(w->Panel3, name, hint);
    };
    host.undoMemo = w->Memo3;
    host.undoBuffer = &w->undoBuffer();
    host.repeatBuffer = &w->repeatBuffer();
    host.pageFileName = [w](int page) { return w->PageFileName(page); };
    host.showError = [w](const QString &text) { w->showError(text); };
    return new TextTools(std::move(host), w);
}

}  // namespace quillst
