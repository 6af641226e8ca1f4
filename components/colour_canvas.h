#pragma once
// Off-screen painting for the owner-drawn components: the control is drawn into a bitmap and
// copied in one go, so it does not flicker. Where the bitmap cannot be had, a control that
// may paint directly does so; one that may not shows nothing new.

#include <QImage>
#include <QPainter>
#include <QWidget>

namespace qs {

enum class DirectFallback { Allowed, None };

template <typename PaintFn>
void paintOffscreen(QWidget &control, DirectFallback fallback, PaintFn paint)
{
    QImage buffer(control.size(), QImage::Format_RGB32);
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
