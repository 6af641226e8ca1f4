#pragma once
// Where the main window puts its tool bars and its notebook for a given screen: the bars and
// the notebook grow with the screen, the rest keeps its design place.

#include <QRect>
#include <QSize>

namespace quillst {

struct MainWindowLayout {
    QRect Panel1;     // top tool bar
    QRect Panel3;     // left tool bar
    QRect memopanel;  // the document notebook
};

MainWindowLayout mainWindowLayout(const QSize &screen);

}  // namespace quillst
