#pragma once
// The program's windows on the screen besides its main window: dialogs and tool windows, no menus.

#include <QApplication>
#include <QMenu>
#include <QWidget>

#include <vector>

namespace quillst_test {

inline std::vector<QWidget *> shownWindows(const QWidget *mainWindow)
{
    std::vector<QWidget *> shown;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != mainWindow && !qobject_cast<QMenu *>(w) &&
            (w->windowType() == Qt::Window || w->windowType() == Qt::Dialog || w->windowType() == Qt::Tool))
            shown.push_back(w);
    return shown;
}

}  // namespace quillst_test
