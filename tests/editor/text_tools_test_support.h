#pragma once
// Helpers of the window tests of the tag rows and the text tools: answering a dialog that runs
// its own loop inside a command, and activating a window.

#include "tests/support/main_window_start.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace quillst::test {

// Runs `act` on the first visible top-level Dialog once it is up. A dialog that is still up
// after `act` (a busy machine can leave it loading its directory) gets `act` again a little
// later; after 500 such tries it is rejected, so a test fails instead of hanging.
template <typename Dialog>
void whenShown(std::function<void(Dialog *)> act, int triesLeft = 500)
{
    QTimer::singleShot(10, [act, triesLeft] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<Dialog *>(w); dialog && dialog->isVisible()) {
                if (triesLeft <= 0) {
                    dialog->reject();
                    return;
                }
                act(dialog);
                if (dialog->isVisible())
                    whenShown<Dialog>(act, triesLeft - 1);
                return;
            }
        whenShown<Dialog>(act, triesLeft);   // not up yet
    });
}

using qs::test::activate;

}  // namespace quillst::test
