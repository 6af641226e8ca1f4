#include "components/animated_art.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace qs {

namespace {

// A white strip of `frames` square frames of `size` pixels; each frame is drawn on a 32-unit grid.
template <typename DrawFrame>
QImage frameStrip(int frames, int size, DrawFrame drawFrame)
{
    QImage strip(frames * size, size, QImage::Format_RGB32);
    strip.fill(Qt::white);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size / 32.0;
    for (int k = 0; k < frames; ++k) {
        p.save();
        p.translate(k * size, 0);
        p.scale(s, s);
        drawFrame(p, k);
        p.restore();
    }
    return strip;
}

QPainterPath outline(const QPolygonF &corners)
{
    QPainterPath path;
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

}  // namespace

QImage pageArrowStrip(int frames, int size)
{
    return frameStrip(frames, size, [frames](QPainter &p, int k) {
        // The sheet with a folded corner and a few lines of text.
        p.setPen(QPen(QColor(0, 0, 128), 1.2));
        p.setBrush(QColor(255, 255, 224));
        p.drawPath(outline({{6, 3}, {20, 3}, {26, 9}, {26, 29}, {6, 29}}));
        p.drawLine(QPointF(20, 3), QPointF(20, 9));
        p.drawLine(QPointF(20, 9), QPointF(26, 9));
        p.setPen(QPen(QColor(128, 128, 128), 1));
        for (int y = 12; y <= 24; y += 4)
            p.drawLine(QPointF(9, y), QPointF(y == 24 ? 16 : 23, y));
        // The turning arrow, one eighth of a turn further each frame.
        const qreal angle = 360.0 * k / frames;
        p.translate(18, 20);
        p.rotate(angle);
        p.setPen(QPen(QColor(0, 128, 0), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(-6, -6, 12, 12), 30 * 16, 270 * 16);
        p.setBrush(QColor(0, 128, 0));
        p.setPen(Qt::NoPen);
        const qreal a = qDegreesToRadians(30.0);
        const QPointF tip(6 * qCos(a), -6 * qSin(a));
        QPolygonF head;
        head << tip + QPointF(-3.5, -1.5) << tip + QPointF(3, -2.5) << tip + QPointF(0.5, 3.5);
        p.drawPolygon(head);
    });
}

QImage diskStrip(int frames, int size)
{
    return frameStrip(frames, size, [frames](QPainter &p, int k) {
        // Body with a clipped corner.
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(40, 60, 150));
        p.drawPath(outline({{4, 4}, {25, 4}, {28, 7}, {28, 28}, {4, 28}}));
        // Label.
        p.setBrush(QColor(240, 240, 240));
        p.drawRect(QRectF(8, 17, 16, 10));
        // Shutter: slides half open and back over the strip.
        const qreal open = 4.0 * (1.0 - qAbs(2.0 * k / frames - 1.0));
        p.setBrush(QColor(190, 190, 200));
        p.drawRect(QRectF(10 + open, 4, 11, 9));
        p.setBrush(QColor(40, 60, 150));
        p.drawRect(QRectF(17 + open, 6, 2.5, 5));
        // Write light: on in every other frame.
        p.setPen(Qt::NoPen);
        p.setBrush(k % 2 == 0 ? QColor(255, 40, 40) : QColor(90, 20, 20));
        p.drawEllipse(QPointF(6.5, 25.5), 1.6, 1.6);
    });
}

}  // namespace qs
