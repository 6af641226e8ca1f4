#pragma once
// Helpers of the window tests of the tag rows and the text tools: answering a dialog that runs
// its own loop inside a command, and activating a window.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace quillst::test {

// Runs `act` on the first visible top-level Dialog once it is up.
template <typename Dialog>
void whenShown(std::function<void(Dialog *)> act)
{
    QTimer::singleShot(10, [act] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<Dialog *>(w); dialog && dialog->isVisible()) {
                act(dialog);
                return;
            }
        whenShown<Dialog>(act);
    });
}

inline void activate(QWidget *window)
{
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
    QApplication::processEvents();
}

}  // namespace quillst::test
