#pragma once
// Off-screen painting for the owner-drawn components: the control is drawn into a bitmap and
// copied in one go, so it does not flicker. The bitmap has the screen's pixel density, so on a
// scaled screen lines, text and curves are drawn at its resolution, not blown up. Where the
// bitmap cannot be had, a control that may paint directly does so; one that may not shows
// nothing new.

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace qs {

enum class DirectFallback { Allowed, None };

// A one-pixel line across or down, end points included, and the one-pixel outline of a
// rectangle: filled rather than stroked, so they cover the same pixels at every pixel density
// (a stroked one-pixel line lands half a pixel off on a scaled screen).
inline void pixelLine(QPainter &canvas, int x1, int y1, int x2, int y2, const QColor &colour)
{
    canvas.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))),
                    colour);
}

inline void pixelFrame(QPainter &canvas, const QRect &r, const QColor &colour)
{
    pixelLine(canvas, r.left(), r.top(), r.right(), r.top(), colour);
    pixelLine(canvas, r.left(), r.bottom(), r.right(), r.bottom(), colour);
    pixelLine(canvas, r.left(), r.top(), r.left(), r.bottom(), colour);
    pixelLine(canvas, r.right(), r.top(), r.right(), r.bottom(), colour);
}

// A one-pixel ring with the class library's 3-D look: top and left in one colour, then bottom
// and right in the other.
inline void pixelFrame3D(QPainter &canvas, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    pixelLine(canvas, r.left(), r.top(), r.right(), r.top(), topLeft);
    pixelLine(canvas, r.left(), r.top(), r.left(), r.bottom(), topLeft);
    pixelLine(canvas, r.left(), r.bottom(), r.right(), r.bottom(), bottomRight);
    pixelLine(canvas, r.right(), r.top(), r.right(), r.bottom(), bottomRight);
}

template <typename PaintFn>
void paintOffscreen(QWidget &control, DirectFallback fallback, PaintFn paint)
{
    const qreal ratio = control.devicePixelRatioF();
    QImage buffer(control.size() * ratio, QImage::Format_RGB32);
    buffer.setDevicePixelRatio(ratio);
    QPainter screen(&control);
    if (buffer.isNull()) {
        if (fallback == DirectFallback::Allowed)
            paint(screen);
        return;
    }
    {
        QPainter canvas(&buffer);
        paint(canvas);
    }
    screen.drawImage(0, 0, buffer);
}

}  // namespace qs
