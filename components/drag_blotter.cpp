/*
 * Joins the widget's events to the geometry code. Painting replays a list of fills in order, and
 * the mouse handlers pass press, move and release to `drag_`, which decides when a drag starts and
 * ends. The target stays where it is during a drag while a rubber band shows the outline, and it
 * moves once on release. Each mouse handler emits its signal before it touches the drag state, so
 * a slot for the press can still set `MoveWho` for that same press.
 */
#include "components/drag_blotter.h"

#include "components/colour_system.h"
#include "components/store_changed.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRubberBand>

#include <algorithm>

namespace qs {

TmeiDragBlotter::TmeiDragBlotter(QWidget *owner) : QWidget(owner)
{
    // The first fill covers the whole panel, so Qt need not erase the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

TmeiDragBlotter::~TmeiDragBlotter()
{
    // For a target that is a window the band has no parent, so no parent would delete it.
    delete outline_;
}

void TmeiDragBlotter::setColor(TColor colour)
{
    if (storeChanged(color_, colour))
        update();
}

void TmeiDragBlotter::setBorderWidth(int width)
{
    borderWidth_ = std::max(0, width);
    setContentsMargins(borderWidth_, borderWidth_, borderWidth_, borderWidth_);
}

QSize TmeiDragBlotter::sizeHint() const
{
    // Without children, the size a new panel has.
    const QSize own = layout() ? QWidget::sizeHint() : QSize(185, 41);
    return own.expandedTo(minimumSizeHint());
}

QSize TmeiDragBlotter::minimumSizeHint() const
{
    // Two 15-pixel corner arms per edge: 30 pixels.
    const int side = blotterMinimumSide();
    const QSize children = layout() ? QWidget::minimumSizeHint() : QSize();
    return children.expandedTo(QSize(side, side));
}

void TmeiDragBlotter::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    for (const BlotterFill &fill : blotterPaint(width(), height(), ColorToRGB(color_, palette())))
        p.fillRect(fill.rect, toQColor(fill.rgb));
}

void TmeiDragBlotter::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    emit OnMouseDown(event->button(), event->modifiers(), at);
    if (drag_.dragging())
        return;
    QWidget *target = MoveWho == TWhoToMove::mwParent ? parentWidget() : this;
    // The mouse position is in client coordinates and the bounds in the parent's. Only differences
    // of mouse positions are added to the bounds, so the two mix: a target at (100, 50), pressed
    // at (10, 10) and released at (30, 15), goes to (120, 55).
    if (!target || !drag_.press(MoveWho, event->button(), at, QRect(target->pos(), target->size())))
        return;
    target_ = target;
    // The outline is drawn on the surface the target sits on: its parent, or the screen for a
    // window.
    delete outline_;
    outline_ = new QRubberBand(QRubberBand::Rectangle, target->parentWidget());
    showOutline(drag_.outline());
}

void TmeiDragBlotter::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    emit OnMouseMove(event->modifiers(), at);
    if (drag_.dragging())
        showOutline(drag_.move(at));
}

void TmeiDragBlotter::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    emit OnMouseUp(event->button(), event->modifiers(), at);
    // Releasing another button leaves the drag and its outline running.
    const BlotterDrag::Release r = drag_.release(event->button(), at);
    if (!r.ended)
        return;
    delete outline_;
    // `target_` turns null if the target is destroyed during the drag.
    if (r.moves && target_) {
        target_->hide();
        target_->move(r.newTopLeft);
        target_->show();
    }
    target_ = nullptr;
}

void TmeiDragBlotter::showOutline(const QRect &outline)
{
    if (!outline_)
        return;
    outline_->setGeometry(outline);
    outline_->show();
    outline_->raise();
}

}  // namespace qs
