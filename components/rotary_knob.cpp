/*
 * Connects the range rules and knob arithmetic of rotary_knob_math.h to a Qt widget. Mouse and key
 * events end in setPosition, which stores the value and lets applyRange restore the limits, signal
 * a change, refresh the linked control and repaint. TRangeControl leaves hit testing, point
 * conversion and drawing to its descendant; TRotaryKnob answers all three from a geometry computed
 * afresh from the current size, so presses match what is drawn.
 */
#include "components/rotary_knob.h"

#include "components/colour_canvas.h"
#include "components/colour_system.h"
#include "components/store_changed.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace qs {

TRangeControl::TRangeControl(QWidget *owner) : QWidget(owner)
{
    // Tells Qt not to erase the background first, so DrawOn has to cover the whole rectangle, as
    // the knob's opening fillRect does.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void TRangeControl::setMin(int value)
{
    // Max wins when the two collide: with 0 to 10, a Min of 20 becomes 9. To move the range up to
    // 20 to 30, set Max first; otherwise the result is 9 to 30.
    if (storeChanged(values_.Min, clampRangeValue(value)))
        applyRange(values_.Position);
}

void TRangeControl::setMax(int value)
{
    if (storeChanged(values_.Max, clampRangeValue(value)))
        applyRange(values_.Position);
}

void TRangeControl::setPosition(int value)
{
    value = clampRangeValue(value);
    if (value == values_.Position)
        return;
    const int old = values_.Position;
    values_.Position = value;
    // The limits are applied after storing, and the comparison is with the old value: asking for
    // 20 while at a Max of 10 falls back to 10 and emits no OnChange.
    applyRange(old);
}

void TRangeControl::applyRange(int oldPosition)
{
    // updateControl reads Position after the signal, so if a slot sets another position, the
    // linked text still ends up with the final one.
    if (applyRangeRule(values_, oldPosition)) {
        emit OnChange(this);
        updateControl();
    }
    // Runs even when Position stayed put, because a changed Min or Max moves the dot along the
    // scale.
    repaint();
}

void TRangeControl::setControl(QWidget *control)
{
    if (control == control_)
        return;
    control_ = control;
    updateControl();
}

void TRangeControl::updateControl()
{
    // control_ is a QPointer and becomes null when the linked widget is destroyed, so this test
    // also covers a control that has gone.
    if (!control_)
        return;
    const QString text = QString::number(values_.Position);
    const QMetaObject *meta = control_->metaObject();
    // The property is looked up first because setProperty with an undeclared name would merely add
    // a dynamic property that shows nothing.
    if (meta->indexOfProperty("text") >= 0)
        control_->setProperty("text", text);
    else if (meta->indexOfProperty("Caption") >= 0)
        control_->setProperty("Caption", text);
}

void TRangeControl::setColor(TColor colour)
{
    if (storeChanged(color_, colour))
        update();
}

void TRangeControl::RangeMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y)
{
    if (button == Qt::LeftButton && HitTest(QPoint(x, y)))
        SetFromPoint(QPoint(x, y));
}

void TRangeControl::RangeMouseMove(Qt::KeyboardModifiers, int x, int y)
{
    if (captured_)
        SetFromPoint(QPoint(x, y));
}

void TRangeControl::paintEvent(QPaintEvent *)
{
    paintOffscreen(*this, DirectFallback::Allowed, [this](QPainter &canvas) { DrawOn(canvas); });
}

void TRangeControl::keyPressEvent(QKeyEvent *event)
{
    // At least one step, so the page keys still work on short ranges: 0 to 255 pages by 25, 0 to 5
    // by 1.
    const int page = qMax(1, (Max() - Min()) / 10);
    switch (event->key()) {
    case Qt::Key_Right:
    case Qt::Key_Up: setPosition(qMin(Max(), Position() + 1)); break;
    case Qt::Key_Left:
    case Qt::Key_Down: setPosition(qMax(Min(), Position() - 1)); break;
    case Qt::Key_PageUp: setPosition(qMin(Max(), Position() + page)); break;
    case Qt::Key_PageDown: setPosition(qMax(Min(), Position() - page)); break;
    case Qt::Key_Home: setPosition(Min()); break;
    case Qt::Key_End: setPosition(Max()); break;
    // Returns before accept, so a key the control does not use can travel on to the parent.
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

void TRangeControl::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // The dotted focus frame is part of DrawOn, so gaining or losing focus needs a new paint.
    update();
}

void TRangeControl::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    update();
}

void TRangeControl::mousePressEvent(QMouseEvent *event)
{
    captured_ = true;
    const QPoint at = event->position().toPoint();
    RangeMouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void TRangeControl::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    RangeMouseMove(event->modifiers(), at.x(), at.y());
}

void TRangeControl::mouseReleaseEvent(QMouseEvent *event)
{
    // buttons() lists those still held after this release, so with two buttons down the drag lasts
    // until the second one goes up.
    if (event->buttons() == Qt::NoButton)
        captured_ = false;
}

TRotaryKnob::TRotaryKnob(QWidget *owner) : TRangeControl(owner)
{
    resize(30, 30);
}

QSize TRotaryKnob::sizeHint() const
{
    return {30, 30};
}

QSize TRotaryKnob::minimumSizeHint() const
{
    // A face of radius 6 (a dot of radius 1, four pixels from the centre) and its 3-pixel shadow.
    return {15, 15};
}

void TRotaryKnob::setIndicatorColor(TColor colour)
{
    if (storeChanged(indicatorColor_, colour))
        update();
}

void TRotaryKnob::SetFromPoint(QPoint p)
{
    // Only the direction from the centre counts, so a drag may leave the face and still turn the
    // knob.
    setPosition(knobValueAtPoint(knobGeometry(width(), height()), Min(), Max(), p.x(), p.y()));
}

bool TRotaryKnob::HitTest(QPoint p)
{
    return knobHitTest(knobGeometry(width(), height()), p.x(), p.y());
}

void TRotaryKnob::DrawOn(QPainter &canvas)
{
    const KnobGeometry g = knobGeometry(width(), height());
    const QRectF face(g.x0, g.y0, g.x1 - g.x0, g.y1 - g.y0);
    const QPalette &pal = palette();
    const auto colour = [&pal](TColor c) { return toQColor(c, pal); };
    const TColor shadow = ColorToRGB(clBtnShadow, pal);

    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setPen(Qt::NoPen);
    canvas.fillRect(rect(), colour(Color()));

    canvas.setBrush(colour(Shade(shadow, -25)));
    // Drawn before the face, which then hides all but the lower right rim; the offset of 3 fits in
    // the margin that knobGeometry keeps free.
    canvas.drawEllipse(face.translated(3, 3));
    canvas.setBrush(colour(clBtnFace));
    canvas.drawEllipse(face);

    KnobWedge wedges[4];
    knobWedges(g, shimmerPhase_, wedges);
    for (const KnobWedge &w : wedges) {
        canvas.setBrush(colour(w.highlight ? clBtnHighlight : clBtnShadow));
        // Qt takes pie angles in sixteenths of a degree, counter-clockwise from 3 o'clock, the
        // same origin and direction as KnobWedge.
        canvas.drawPie(face, qRound(w.startDeg * 16), qRound(w.spanDeg * 16));
    }

    // A one-pixel outline inside the face's box, as the face fill is.
    canvas.setPen(QPen(colour(Shade(shadow, -50)), 0));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawEllipse(face.adjusted(0, 0, -1, -1));

    const KnobDot dot = knobIndicator(g, Min(), Max(), Position());
    const QColor indicator = colour(indicatorColor_);
    canvas.setPen(QPen(indicator, 0));
    canvas.setBrush(indicator);
    canvas.drawEllipse(QRect(dot.x - dot.r, dot.y - dot.r, 2 * dot.r, 2 * dot.r));
    if (hasFocus()) {
        canvas.setPen(QPen(pal.color(QPalette::WindowText), 0, Qt::DotLine));
        canvas.setBrush(Qt::NoBrush);
        canvas.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    canvas.restore();

    // Drawing changes state: each paint, whatever caused it, leaves the glint one step further for
    // the next one.
    advanceShimmer(shimmerPhase_, shimmerStep_);
}

}  // namespace qs
