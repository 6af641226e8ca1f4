#include "components/rotary_knob.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

namespace qs {

namespace {

QColor colourOfRgb(QRgb bgr)
{
    // Colour numbers hold red in the low byte.
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                  static_cast<int>((bgr >> 16) & 0xFF));
}

QRgb numberOf(const QColor &c)
{
    return static_cast<QRgb>(c.red()) | (static_cast<QRgb>(c.green()) << 8) | (static_cast<QRgb>(c.blue()) << 16);
}

// The palette role that stands for a system colour index (-(index + 1) as a colour number).
QPalette::ColorRole roleOfSystemColour(int index)
{
    switch (index) {
    case 5:  // window background
        return QPalette::Base;
    case 6:  // window frame
        return QPalette::Shadow;
    case 8:  // window text
        return QPalette::Text;
    case 16:  // button shadow
        return QPalette::Dark;
    case 20:  // button highlight
        return QPalette::Light;
    default:  // button face and the rest
        return QPalette::Button;
    }
}

}  // namespace

TRangeControl::TRangeControl(QWidget *owner) : QWidget(owner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TRangeControl::setMin(int value)
{
    value = clampRangeValue(value);
    if (value == values_.Min)
        return;
    values_.Min = value;
    applyRange(values_.Position);
}

void TRangeControl::setMax(int value)
{
    value = clampRangeValue(value);
    if (value == values_.Max)
        return;
    values_.Max = value;
    applyRange(values_.Position);
}

void TRangeControl::setPosition(int value)
{
    value = clampRangeValue(value);
    if (value == values_.Position)
        return;
    const int old = values_.Position;
    values_.Position = value;
    applyRange(old);
}

void TRangeControl::applyRange(int oldPosition)
{
    if (applyRangeRule(values_, oldPosition)) {
        emit OnChange(this);
        updateControl();
    }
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
    if (!control_)
        return;
    const QString text = QString::number(values_.Position);
    const QMetaObject *meta = control_->metaObject();
    if (meta->indexOfProperty("text") >= 0)
        control_->setProperty("text", text);
    else if (meta->indexOfProperty("Caption") >= 0)
        control_->setProperty("Caption", text);
}

void TRangeControl::setColor(int colour)
{
    if (colour == color_)
        return;
    color_ = colour;
    update();
}

QRgb TRangeControl::rgbOf(int colour) const
{
    if (colour >= 0)
        return static_cast<QRgb>(colour) & 0xFFFFFF;
    return numberOf(palette().color(QPalette::Active, roleOfSystemColour(-colour - 1)));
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
    QImage offscreen(size(), QImage::Format_RGB32);
    if (offscreen.isNull()) {
        // No memory for the bitmap: draw straight onto the control.
        QPainter direct(this);
        DrawOn(direct);
        return;
    }
    {
        QPainter p(&offscreen);
        DrawOn(p);
    }
    QPainter p(this);
    p.drawImage(0, 0, offscreen);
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
    if (event->buttons() == Qt::NoButton)
        captured_ = false;
}

TRotaryKnob::TRotaryKnob(QWidget *owner) : TRangeControl(owner)
{
    resize(30, 30);
}

void TRotaryKnob::setIndicatorColor(int colour)
{
    if (colour == indicatorColor_)
        return;
    indicatorColor_ = colour;
    update();
}

void TRotaryKnob::SetFromPoint(QPoint p)
{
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
    const QRgb shadow = rgbOf(clBtnShadow);

    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setPen(Qt::NoPen);
    canvas.fillRect(rect(), colourOfRgb(rgbOf(Color())));

    canvas.setBrush(colourOfRgb(knobShade(shadow, -25)));
    canvas.drawEllipse(face.translated(3, 3));
    canvas.setBrush(colourOfRgb(rgbOf(clBtnFace)));
    canvas.drawEllipse(face);

    KnobWedge wedges[4];
    knobWedges(g, shimmerPhase_, wedges);
    for (const KnobWedge &w : wedges) {
        canvas.setBrush(colourOfRgb(rgbOf(w.highlight ? clBtnHighlight : clBtnShadow)));
        canvas.drawPie(face, qRound(w.startDeg * 16), qRound(w.spanDeg * 16));
    }

    // A one-pixel outline inside the face's box, as the face fill is.
    canvas.setPen(QPen(colourOfRgb(knobShade(shadow, -50)), 0));
    canvas.setBrush(Qt::NoBrush);
    canvas.drawEllipse(face.adjusted(0, 0, -1, -1));

    const KnobDot dot = knobIndicator(g, Min(), Max(), Position());
    const QColor indicator = colourOfRgb(rgbOf(indicatorColor_));
    canvas.setPen(QPen(indicator, 0));
    canvas.setBrush(indicator);
    canvas.drawEllipse(QRect(dot.x - dot.r, dot.y - dot.r, 2 * dot.r, 2 * dot.r));
    canvas.restore();

    advanceShimmer(shimmerPhase_, shimmerStep_);
}

}  // namespace qs
