/*
 * Draws a progress gauge as a bar, pie, needle or plain text. The setters store through one helper
 * that asks for a repaint when the value differs, and the range setters then bring the opposite
 * bound and the progress back into order. Painting works from the whole percentage alone, so steps
 * smaller than one percent of the range do not move the drawing.
 */
#include "platform/widgets/gauge.h"

#include <QPainter>
#include <algorithm>

namespace qs {

TGauge::TGauge(QWidget *parent) : QWidget(parent) {}

template <typename T> void TGauge::assign(T &field, const T &value)
{
    if (field == value)
        return;
    field = value;
    update();
}

void TGauge::setKind(TGaugeKind kind) { assign(kind_, kind); }
void TGauge::setForeColor(const QColor &color) { assign(fore_, color); }
void TGauge::setBackColor(const QColor &color) { assign(back_, color); }
void TGauge::setShowText(bool show) { assign(showText_, show); }

// A minimum above the maximum drags the maximum up first, because std::clamp is undefined when its
// low bound exceeds its high one. With 0 to 100 and progress 40, a minimum of 150 leaves all three
// at 150.
void TGauge::setMinValue(long value)
{
    assign(min_, value);
    if (max_ < min_)
        assign(max_, min_);
    assign(progress_, std::clamp(progress_, min_, max_));
}

void TGauge::setMaxValue(long value)
{
    assign(max_, value);
    if (min_ > max_)
        assign(min_, max_);
    assign(progress_, std::clamp(progress_, min_, max_));
}

void TGauge::setProgress(long value) { assign(progress_, std::clamp(value, min_, max_)); }

int TGauge::percentDone(long min, long max, long progress)
{
    if (max <= min)
        return 0;
    // The bounds are widened before subtracting so that the difference and the factor of 100 do
    // not overflow where long has 32 bits. Division truncates: 2 of 3 gives 66. This static form
    // does not clamp, so 150 in 0 to 100 gives 150.
    return int((static_cast<long long>(progress) - min) * 100 / (static_cast<long long>(max) - min));
}

int TGauge::PercentDone() const { return percentDone(min_, max_, progress_); }

void TGauge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // An outline drawn with a one-pixel pen extends one pixel past the rectangle's width and
    // height, so the box is shrunk to keep the right and bottom edges visible.
    const QRect box = rect().adjusted(0, 0, -1, -1);
    painter.fillRect(box, back_);
    const int percent = PercentDone();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fore_);
    switch (kind_) {
    case gkHorizontalBar:
        painter.drawRect(QRect(box.left(), box.top(), box.width() * percent / 100, box.height()));
        break;
    case gkVerticalBar: {
        const int h = box.height() * percent / 100;
        painter.drawRect(QRect(box.left(), box.bottom() - h, box.width(), h));
        break;
    }
    case gkPie:
        // Qt measures pie angles in sixteenths of a degree, counterclockwise from three o'clock.
        // The slice therefore starts at twelve and a negative span runs it clockwise: 25 percent
        // gives -1440, a quarter turn.
        painter.drawPie(box, 90 * 16, -percent * 360 * 16 / 100);
        break;
    case gkNeedle:
        painter.setPen(QPen(fore_, 2));
        painter.drawLine(box.center().x(), box.bottom(),
                         box.left() + box.width() * percent / 100, box.top());
        break;
    case gkText:
        break;
    }
    // The frame and the text come last so that the fill cannot cover them.
    painter.setPen(Qt::black);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(box);
    if (showText_)
        painter.drawText(box, Qt::AlignCenter, QString::number(percent) + u'%');
}

}  // namespace qs
