/*
 * Paints a caption as LED segments and keeps the control at the size its cells need. Setters for
 * colours and caption only repaint, while those for mode, segment size, columns and rows go
 * through fitSize, which takes its numbers from geometry(). Painting uses the same geometry(), so
 * the size and the drawing agree. The mouse handlers turn Qt events into signals and share
 * pressed_ to recognise a click.
 */
#include "components/led_display.h"

#include "components/colour_canvas.h"
#include "components/colour_system.h"
#include "components/store_changed.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include <algorithm>

namespace qs {

TLEDGadget::TLEDGadget(QWidget *owner) : QWidget(owner)
{
    // Qt then no longer clears the background, so Paint has to cover the whole control itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(75, 31);
}

LedGeometry TLEDGadget::geometry() const
{
    return ledGeometry(drawMode_ == dmLine ? LedDrawMode::Line : LedDrawMode::Polygon, segmentSize_, columns_,
                       rows_);
}

void TLEDGadget::fitSize()
{
    const LedGeometry g = geometry();
    // A negative size from the layout is raised to 0, here and in sizeHint.
    resize(std::max(g.width, 0), std::max(g.height, 0));
    updateGeometry();
    update();
}

QSize TLEDGadget::sizeHint() const
{
    const LedGeometry g = geometry();
    return {std::max(g.width, 0), std::max(g.height, 0)};
}

QSize TLEDGadget::minimumSizeHint() const
{
    // Every cell is drawn at its full size; a smaller control would cut cells off.
    return sizeHint();
}

void TLEDGadget::setBackColor(TColor value)
{
    if (storeChanged(backColor_, value))
        update();
}

void TLEDGadget::setUnlitColor(TColor value)
{
    if (storeChanged(unlitColor_, value))
        update();
}

void TLEDGadget::setLitColor(TColor value)
{
    if (storeChanged(litColor_, value))
        update();
}

void TLEDGadget::setCaption(const QString &value)
{
    if (storeChanged(caption_, value))
        update();
}

void TLEDGadget::setDrawOnScreen(bool value)
{
    // Repaints even for an unchanged value.
    drawOnScreen_ = value;
    update();
}

// The setters that change the cells' size or number also resize the control.
void TLEDGadget::setDrawMode(TLEDDrawMode value)
{
    if (storeChanged(drawMode_, value))
        fitSize();
}

void TLEDGadget::setSegmentSize(int value)
{
    // Limited before the comparison, so 20 counts as 16 and does not resize a control already at
    // 16.
    if (storeChanged(segmentSize_, std::clamp(value, 1, 16)))
        fitSize();
}

void TLEDGadget::setColumns(int value)
{
    if (storeChanged(columns_, std::clamp(value, 0, 32767)))
        fitSize();
}

void TLEDGadget::setRows(int value)
{
    if (storeChanged(rows_, std::clamp(value, 0, 32767)))
        fitSize();
}

void TLEDGadget::paintEvent(QPaintEvent *)
{
    auto paint = [this](QPainter &canvas) { Paint(canvas); };
    if (drawOnScreen_) {
        QPainter screen(this);
        paint(screen);
        return;
    }
    // The same painting code serves both ways; only the canvas it receives differs.
    paintOffscreen(*this, DirectFallback::Allowed, paint);
}

void TLEDGadget::Paint(QPainter &canvas)
{
    const LedGeometry g = geometry();
    // Scaled once per paint. The shapes are relative to a cell, so cell.x and cell.y are added to
    // each point below.
    const auto segments = scaledSegments(g.scale);
    // Resolved against the palette first, so that the comparison with the background below works
    // on actual colours.
    const TColor back = ColorToRGB(backColor_, palette());
    const TColor lit = ColorToRGB(litColor_, palette());
    const TColor unlit = ColorToRGB(unlitColor_, palette());
    canvas.fillRect(rect(), toQColor(back));
    canvas.setBrush(Qt::NoBrush);
    for (const LedCell &cell : layoutLed(caption_.toStdU32String(), columns_, rows_, segmentSize_, g)) {
        for (const LedSegmentDraw &d : cellSegments(cell.mask)) {
            const TColor c = d.lit ? lit : unlit;
            // A segment in the background colour would not show; it is left out.
            if (c == back)
                continue;
            const LedSegmentShape &seg = segments[d.index];
            if (g.lineTable) {
                QPen pen(toQColor(c), segmentSize_);
                pen.setCapStyle(segmentSize_ > 1 ? Qt::RoundCap : Qt::SquareCap);
                canvas.setPen(pen);
                canvas.setBrush(Qt::NoBrush);
                canvas.drawLine(cell.x + seg.line[0].x, cell.y + seg.line[0].y, cell.x + seg.line[1].x,
                                cell.y + seg.line[1].y);
            } else {
                QPolygon poly;
                for (int k = 0; k < seg.count; ++k)
                    poly << QPoint(cell.x + seg.polygon[k].x, cell.y + seg.polygon[k].y);
                // Without a pen no outline is added around the filled shape.
                canvas.setPen(Qt::NoPen);
                canvas.setBrush(toQColor(c));
                canvas.drawPolygon(poly);
            }
        }
    }
}

void TLEDGadget::mousePressEvent(QMouseEvent *event)
{
    // Another button pressed while the left one is held clears the flag, and the release then
    // gives no click.
    pressed_ = event->button() == Qt::LeftButton;
    emit OnMouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TLEDGadget::mouseMoveEvent(QMouseEvent *event)
{
    emit OnMouseMove(event->modifiers(), event->position().toPoint());
}

void TLEDGadget::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs a left press and a left release inside the control. OnClick is emitted before
    // OnMouseUp.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit OnClick();
    emit OnMouseUp(event->button(), event->modifiers(), event->position().toPoint());
}

void TLEDGadget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit OnDblClick();
    // Qt sends this event in place of the second press. Passing it on emits OnMouseDown and sets
    // pressed_, so the second release emits OnClick again after OnDblClick.
    mousePressEvent(event);
}

}  // namespace qs
