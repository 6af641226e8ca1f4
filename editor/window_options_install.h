#pragma once
// How the main window hands itself to its window options. Header-only, so the options'
// library does not depend on the window's.

#include "components/status_bar.h"
#include "editor/main_window.h"
#include "editor/window_options_ui.h"

#include <QTabWidget>
#include <QToolButton>

namespace quillst {

inline WindowOptions *installWindowOptions(TForm1 *w)
{
    WindowOptionsHost host;
    host.window = w;
    host.optionsMenu = w->OptionsMenu;
    host.panel1 = w->Panel1;
    host.panel3 = w->Panel3;
    host.memopanel = w->memopanel;
    host.statusBar = w->pbUtilStatusBar1;
    host.balloonHint = w->BalloonHint1;
    host.autoSaveButton = w->SpeedButton26;
    host.autoSaveOn = [w] { return w->AutoSaveOn; };
    host.setAutoSaveOn = [w](bool on) { w->AutoSaveOn = on; };
    return new WindowOptions(std::move(host), w);
}

}  // namespace quillst
