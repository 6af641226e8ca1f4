#pragma once
// The editor's main window as the window tests start it.

#include "editor/main_window.h"
#include "tests/support/activate.h"
#include "platform/app_paths.h"

#include <QApplication>
#include <QFile>
#include <QIODevice>
#include <QWidget>

#include <memory>

namespace qs::test {

// An empty QUILLST.INI: the settings exist, every value at its default, so the main window
// raises no missing-settings warning. False when the file cannot be written.
[[nodiscard]] inline bool writeEmptySettings()
{
    QFile ini(qs::AppPaths::windowsDir() + QStringLiteral("/QUILLST.INI"));
    return ini.open(QIODevice::WriteOnly);
}

// A new main window at 800x600, shown and made the active window.
inline std::unique_ptr<quillst::TForm1> showMainWindow()
{
    auto window = std::make_unique<quillst::TForm1>();
    window->resize(800, 600);
    window->show();
    activate(window.get());
    return window;
}

}  // namespace qs::test
