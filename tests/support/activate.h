#pragma once
// A window made the active one, as the window manager does when the user clicks it.

#include <QApplication>
#include <QWidget>

namespace qs::test {

// The window becomes the active one, and the events that sends and posts (activation, focus,
// the layouts and repaints they start) have been handled.
inline void activate(QWidget *window)
{
    QApplication::setActiveWindow(window);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

}  // namespace qs::test
