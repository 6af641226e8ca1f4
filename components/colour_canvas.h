#pragma once
// Off-screen painting for the owner-drawn components: the control is drawn into a bitmap and
// copied in one go, so it does not flicker. The bitmap has the screen's pixel density, so on a
// scaled screen lines, text and curves are drawn at its resolution, not blown up. Where the bitmap cannot be had, a control that
// may paint directly does so; one that may not shows nothing new.

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace qs {

enum class DirectFallback { Allowed, None };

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
