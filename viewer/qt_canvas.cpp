/*
 * Carries out the sections' drawing calls on a QPainter. Colours are resolved through the palette
 * when they are set, and each drawing call gives the painter the pen, brush or font it needs just
 * before it paints.
 */
#include "viewer/qt_canvas.h"
#include "viewer/qt_text_metrics.h"

namespace quillst {

// Values from zero up hold red in the lowest byte, so 0x0000FF is red. Negative ones name system
// colours, and unknown ones get the window's text colour.
QColor toQColor(TColor color, const QPalette &palette)
{
    if (color >= 0)
        return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    switch (color) {
    case clWindow: return palette.color(QPalette::Base);
    case clWindowText: return palette.color(QPalette::Text);
    case clWindowFrame: return palette.color(QPalette::WindowText);
    case clBtnFace: return palette.color(QPalette::Button);
    case clBtnShadow: return palette.color(QPalette::Dark);
    case clBtnText: return palette.color(QPalette::ButtonText);
    case clBtnHighlight: return palette.color(QPalette::Light);
    default: return palette.color(QPalette::WindowText);
    }
}

void QtCanvas::fillRect(const QRect &rect)
{
    painter_.fillRect(rect, brush_);
}

void QtCanvas::lineTo(int x, int y)
{
    const QPoint to(x, y);
    // From (10, 4) to (20, 4) the step is (1, 0), so pixels 10 to 19 are drawn.
    if (to != at_) {
        // The end point is left out, as the line of the sections' drawing expects.
        const QPoint step((x > at_.x()) - (x < at_.x()), (y > at_.y()) - (y < at_.y()));
        painter_.setPen(QPen(pen_, 0));
        painter_.drawLine(at_, to - step);
    }
    at_ = to;
}

void QtCanvas::ellipse(const QRect &box)
{
    painter_.setPen(QPen(pen_, 0));
    painter_.setBrush(brush_);
    // The outline adds a pixel at the right and bottom, hence the box smaller by one.
    painter_.drawEllipse(box.adjusted(0, 0, -1, -1));
}

void QtCanvas::frameRect(const QRect &rect)
{
    painter_.setPen(QPen(pen_, 0));
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(rect.adjusted(0, 0, -1, -1));
}

void QtCanvas::textOut(int x, int baseline, QStringView text, const TFont &font)
{
    painter_.setFont(toQFont(font));
    // Text takes its font's colour; pen_ plays no part here.
    painter_.setPen(toQColor(font.color, palette_));
    painter_.drawText(QPoint(x, baseline), text.toString());
}

void QtCanvas::drawImage(int x, int y, const QImage &image)
{
    painter_.drawImage(x, y, image);
}

} // namespace quillst
