/*
 * Computes start-up places from the screen size: at 640x480 Panel1 is 615 wide, memopanel 567 by
 * 360.
 */
#include "editor/window_layout.h"

namespace quillst {

MainWindowLayout mainWindowLayout(const QSize &screen)
{
    MainWindowLayout layout;
    layout.Panel1 = QRect(8, 0, screen.width() - 25, 49);
    layout.Panel3 = QRect(8, 48, 49, 361);
    layout.memopanel = QRect(56, 48, screen.width() - 73, screen.height() - 120);
    return layout;
}

}  // namespace quillst
