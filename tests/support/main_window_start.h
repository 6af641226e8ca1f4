#pragma once
// The editor's main window as the window tests start it.

#include "editor/main_window.h"
#include "platform/app_paths.h"
#include "tests/support/activate.h"

#include <QApplication>
#include <QFile>
#include <QIODevice>
#include <QWidget>

#include <functional>
#include <memory>

namespace qs::test {

// An empty QUILLST.INI: the settings exist, every value at its default, so the main window
// raises no missing-settings warning. False when the file cannot be written.
[[nodiscard]] inline bool writeEmptySettings()
{
    QFile ini(qs::AppPaths::windowsDir() + QStringLiteral("/QUILLST.INI"));
    return ini.open(QIODevice::WriteOnly);
}

using MainWindowSetUp = std::function<void(quillst::TForm1 &)>;

// A new main window at 800x600, shown; `setUp` runs on it before it is shown.
inline std::unique_ptr<quillst::TForm1> newShownMainWindow(const MainWindowSetUp &setUp)
{
    auto window = std::make_unique<quillst::TForm1>();
    if (setUp)
        setUp(*window);
    window->resize(800, 600);
    window->show();
    return window;
}

// A new main window at 800x600, shown and made the active window.
inline std::unique_ptr<quillst::TForm1> showMainWindow(const MainWindowSetUp &setUp = {})
{
    auto window = newShownMainWindow(setUp);
    activate(window.get());
    return window;
}

// A new main window at 800x600, shown, its events handled, but not made the active window:
// its first activation (the missing-settings warning, the intake) is the test's to bring.
inline std::unique_ptr<quillst::TForm1> showInactiveMainWindow()
{
    auto window = newShownMainWindow({});
    QApplication::processEvents();
    return window;
}

}  // namespace qs::test
