#pragma once
// What the About, advice, splash, bug report and Windows status windows share: the class
// library's silver, placing a window in the middle of the screen, and their pictures, which
// are drawn here in code rather than shipped.

#include <QImage>
#include <QPixmap>

class QWidget;

namespace quillst {

// Gives the widget a silver ($C0C0C0) background.
void setSilver(QWidget *widget);
// Moves a window, when it is first shown and its size is settled, so that its frame's centre
// is the screen's centre.
void centreOnScreen(QWidget *window);

// A quill that dips to the ink and writes: `frames` square frames of `size` pixels side by
// side on white, its transparent colour; drawn with `ratio` device pixels to a pixel.
QImage quillStrip(int frames = 5, int size = 32, qreal ratio = 1);
// A small screen with a status panel, for the Windows status window.
QPixmap statusPicture(int size = 32);
// A globe on a page, in the given colour: the browsers whose tags the editor offers.
QPixmap browserPicture(const QColor &colour, int size = 32);
// The About window's row of small pictures, 0 to 4: page, tag, image, link, upload.
QPixmap featurePicture(int index, int size = 16);

}  // namespace quillst
