/*
 * Paints small pictures with QPainter and offers two helpers for preparing windows. The square
 * pictures go through drawn, which creates the pixmap and hands a ready painter to a lambda;
 * shapes are given as fractions of the side, so they scale with the requested size. quillStrip
 * paints on its own image, because it needs several frames side by side and a pixel ratio chosen
 * by the caller. Centring works through an event filter that waits for the window's first show and
 * then removes itself.
 */
#include "dialogs/about_form_parts.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace quillst {

void setSilver(QWidget *widget)
{
    QPalette pal = widget->palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    widget->setPalette(pal);
    // Without this a child widget would not paint its Window colour, and the palette change would
    // stay invisible.
    widget->setAutoFillBackground(true);
}

namespace {

// A one-time event filter owned by the window it watches. If the window is destroyed without ever
// being shown, the filter goes with it.
class CentreOnFirstShow : public QObject {
public:
    explicit CentreOnFirstShow(QWidget *window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && watched == parent()) {
            auto *window = static_cast<QWidget *>(watched);
            // A window may have no screen of its own yet, so the primary screen stands in; with
            // neither, the window stays where it is.
            QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
            if (screen) {
                // Uses the frame, title bar included, because move also positions the frame. On a
                // 1920 by 1080 screen at the origin, a 400 by 300 frame ends up near (760, 390).
                QRect frame = window->frameGeometry();
                frame.moveCenter(screen->geometry().center());
                window->move(frame.topLeft());
            }
            // Later shows must not move a window the user has placed elsewhere. The object is
            // still running its own handler here, so it is deleted through the event loop and not
            // at once.
            window->removeEventFilter(this);
            deleteLater();
        }
        // False lets the window go on to handle its show event as usual.
        return false;
    }
};

}  // namespace

// The new object is not leaked: its constructor makes the window its parent.
void centreOnScreen(QWidget *window) { new CentreOnFirstShow(window); }

namespace {

// Draws on a fresh picture of the given size with antialiasing on, at the density of the
// densest screen.
template <typename Draw>
QPixmap drawn(int size, const QColor &ground, Draw draw)
{
    // Without an application object there is no screen density to ask for, so one device pixel per
    // pixel is used.
    const qreal ratio = QGuiApplication::instance() ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap picture(QSize(size, size) * ratio);
    // Set before the painter is opened, so drawing uses plain pixels: at size 32 and ratio 2 the
    // picture has 64 device pixels a side, yet the lambda still receives 32.
    picture.setDevicePixelRatio(ratio);
    picture.fill(ground);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, qreal(size));
    return picture;
}

// A quill whose nib is at `nib`, leaning by `angle` degrees from upright.
void drawQuill(QPainter &p, QPointF nib, qreal angle, qreal length)
{
    p.save();
    // Moves the origin to the nib and turns about it, so the vane can be described as standing
    // upright from (0, 0), with negative y going up. The saved state is restored at the end;
    // otherwise the next frame would inherit the shift and the turn.
    p.translate(nib);
    p.rotate(angle);
    QPainterPath vane;
    vane.moveTo(0, 0);
    vane.cubicTo(-length * 0.35, -length * 0.45, -length * 0.2, -length * 0.9, length * 0.05, -length);
    vane.cubicTo(length * 0.2, -length * 0.7, length * 0.15, -length * 0.35, 0, 0);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(QColor(0xE8, 0xE0, 0xC8));
    p.drawPath(vane);
    p.drawLine(QPointF(0, 0), QPointF(length * 0.05, -length));
    p.restore();
}

}  // namespace

QImage quillStrip(int frames, int size, qreal ratio)
{
    // Zero or negative counts still give a strip of one frame.
    frames = std::max(frames, 1);
    QImage strip(QSize(frames * size, size) * ratio, QImage::Format_RGB32);
    strip.setDevicePixelRatio(ratio);
    strip.fill(Qt::white);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < frames; ++i) {
        const qreal x0 = qreal(i * size);
        // Runs from 0 in the first frame to 1 in the last; a single frame takes 0 and avoids
        // dividing by zero.
        const qreal t = frames > 1 ? qreal(i) / (frames - 1) : 0;
        // The ink line grows as the nib travels along it.
        const QPointF start(x0 + size * 0.2, size * 0.85);
        // The nib crosses 55% of the frame while one sine wave lifts and lowers it. At size 32
        // with 5 frames, frame 1 has t = 0.25, which puts the nib 4.4 pixels right of the start
        // and about 1.3 above it.
        const QPointF nib(start.x() + t * size * 0.55, start.y() - std::sin(t * 6.28) * size * 0.04);
        p.setPen(QPen(QColor(0x00, 0x00, 0x80), 1.5));
        p.drawLine(start, nib);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x20, 0x20));
        p.drawEllipse(QRectF(x0 + size * 0.05, size * 0.8, size * 0.12, size * 0.12));  // inkwell
        // The lean goes from 25 degrees in the first frame to 5 in the last.
        drawQuill(p, nib, 25 - t * 20, size * 0.8);
    }
    return strip;
}

QPixmap statusPicture(int size)
{
    return drawn(size, QColor(0, 0, 0xFF), [](QPainter &p, qreal s) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(0xC0, 0xC0, 0xC0));
        p.drawRoundedRect(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.6), 2, 2);
        p.setBrush(QColor(0x00, 0x80, 0x80));
        p.drawRect(QRectF(s * 0.18, s * 0.17, s * 0.64, s * 0.45));
        p.setPen(QPen(Qt::yellow, 2));
        // Each bar is shorter than the one above: at size 32 they are 16, 12.16 and 8.32 pixels
        // long.
        for (int bar = 0; bar < 3; ++bar)
            p.drawLine(QPointF(s * 0.25, s * (0.27 + 0.12 * bar)), QPointF(s * (0.75 - 0.12 * bar), s * (0.27 + 0.12 * bar)));
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(0x80, 0x80, 0x80));
        p.drawRect(QRectF(s * 0.3, s * 0.75, s * 0.4, s * 0.12));
    });
}

QPixmap browserPicture(const QColor &colour, int size)
{
    // Capturing the colour by reference is fine, as drawn calls the lambda before it returns.
    return drawn(size, QColor(0xC0, 0xC0, 0xC0), [&colour](QPainter &p, qreal s) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(s * 0.15, s * 0.05, s * 0.6, s * 0.8));
        p.setBrush(colour);
        const QRectF globe(s * 0.35, s * 0.35, s * 0.6, s * 0.6);
        p.drawEllipse(globe);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::white, 1));
        // Narrowing the globe's rectangle from both sides gives a meridian: at size 32 the globe
        // is 19.2 wide and this ellipse 7.68.
        p.drawEllipse(globe.adjusted(s * 0.18, 0, -s * 0.18, 0));
        p.drawLine(QPointF(globe.left(), globe.center().y()), QPointF(globe.right(), globe.center().y()));
    });
}

QPixmap featurePicture(int index, int size)
{
    static const QColor colours[] = {QColor(0xFF, 0xFF, 0xFF), QColor(0x00, 0x80, 0x00), QColor(0x80, 0x00, 0x80),
                                     QColor(0x00, 0x00, 0xFF), QColor(0x80, 0x00, 0x00)};
    // Keeps both the colour lookup and the switch in range: -1 draws the page and 9 the arrow.
    const int kind = std::clamp(index, 0, 4);
    return drawn(size, QColor(0xC0, 0xC0, 0xC0), [&](QPainter &p, qreal s) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(colours[kind]);
        switch (kind) {
        case 0:  // page
            p.drawRect(QRectF(s * 0.2, s * 0.1, s * 0.6, s * 0.8));
            break;
        case 1:  // tag brackets
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(colours[kind], 2));
            p.drawPolyline(QPolygonF({QPointF(s * 0.4, s * 0.2), QPointF(s * 0.1, s * 0.5), QPointF(s * 0.4, s * 0.8)}));
            p.drawPolyline(QPolygonF({QPointF(s * 0.6, s * 0.2), QPointF(s * 0.9, s * 0.5), QPointF(s * 0.6, s * 0.8)}));
            break;
        case 2:  // image: a hill under the sun
            p.drawRect(QRectF(s * 0.1, s * 0.2, s * 0.8, s * 0.6));
            p.setBrush(Qt::yellow);
            p.drawEllipse(QRectF(s * 0.55, s * 0.28, s * 0.2, s * 0.2));
            break;
        case 3:  // link: two rings
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(colours[kind], 2));
            p.drawEllipse(QRectF(s * 0.1, s * 0.3, s * 0.45, s * 0.4));
            p.drawEllipse(QRectF(s * 0.45, s * 0.3, s * 0.45, s * 0.4));
            break;
        default:  // upload: an arrow going up
            p.drawPolygon(QPolygonF({QPointF(s * 0.5, s * 0.1), QPointF(s * 0.9, s * 0.5), QPointF(s * 0.65, s * 0.5),
                                     QPointF(s * 0.65, s * 0.9), QPointF(s * 0.35, s * 0.9), QPointF(s * 0.35, s * 0.5),
                                     QPointF(s * 0.1, s * 0.5)}));
            break;
        }
    });
}

}  // namespace quillst
