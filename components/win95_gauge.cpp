/*
 * Draws progress as a row of boxes and keeps the widget's size and its box numbers in step. This
 * runs both ways: the box setters compute a size through applyBoxSize, while a resize or repaint
 * goes through fitToSize, which works out the box count and box height from the actual size. Both
 * paths write designSize_, which sizeHint reports to layouts. Values and colours affect only the
 * painting, so their setters just ask for a repaint.
 */
#include "components/win95_gauge.h"

#include "components/colour_canvas.h"
#include "components/message_dialog.h"
#include "components/store_changed.h"
#include "components/win95_gauge_geometry.h"

#include <QGroupBox>
#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>

namespace qs {

TWin95Gauge::TWin95Gauge(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Gauge"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    resize(designSize_);
}

void TWin95Gauge::setMinValue(qint32 value)
{
    if (storeChanged(minValue_, value))
        update();
}

void TWin95Gauge::setMaxValue(qint32 value)
{
    if (storeChanged(maxValue_, value))
        update();
}

void TWin95Gauge::setProgress(qint32 value)
{
    // An out-of-range value is dropped, not clamped: with 0 to 100, a call with 120 leaves the old
    // progress standing, so set the range first. The range setters do not touch progress_, which
    // can then lie outside a narrowed range; litBoxes clamps the count for that case.
    if (value == progress_ || value < minValue_ || value > maxValue_)
        return;
    progress_ = value;
    update();
}

void TWin95Gauge::setBoxes(int value)
{
    if (value == boxes_)
        return;
    boxes_ = value < 1 ? 1 : value;
    applyBoxSize();
}

void TWin95Gauge::setBoxColor(const QColor &value)
{
    if (storeChanged(boxColor_, value))
        update();
}

bool TWin95Gauge::acceptBoxSize(int value)
{
    if (isValidBoxSize(value))
        return true;
    MessageDlg(this, QStringLiteral("Valid Range 4 ~ 256."), mtWarning, mbOK, 0);
    return false;
}

void TWin95Gauge::setBoxWidth(int value)
{
    if (!acceptBoxSize(value))
        return;
    boxWidth_ = value;
    applyBoxSize();
}

void TWin95Gauge::setBoxHeight(int value)
{
    if (!acceptBoxSize(value))
        return;
    boxHeight_ = value;
    applyBoxSize();
}

void TWin95Gauge::setColor(const QColor &value)
{
    if (storeChanged(color_, value))
        update();
}

void TWin95Gauge::setParentColor(bool value)
{
    parentColor_ = value;
    update();
}

int TWin95Gauge::litBoxCount() const
{
    return litBoxes(gaugePercent(minValue_, maxValue_, progress_), boxes_);
}

QColor TWin95Gauge::backgroundColor() const
{
    if (!parentColor_)
        return color_;
    // Only forms, panels and group boxes hand their colour down; anything else leaves the
    // off-screen bitmap's white.
    const QWidget *parent = parentWidget();
    if (parent && (parent->isWindow() || parent->inherits("qs::TPanel") || qobject_cast<const QGroupBox *>(parent)))
        return parent->palette().color(parent->backgroundRole());
    return Qt::white;
}

QSize TWin95Gauge::sizeHint() const
{
    return designSize_;
}

void TWin95Gauge::applyBoxSize()
{
    const GaugeSize size = gaugeSizeFor(boxes_, boxWidth_, boxHeight_);
    designSize_ = {size.width, size.height};
    // Needs the new designSize_ already in place, because layouts answer this by asking sizeHint
    // again.
    updateGeometry();
    resize(designSize_);
    update();
}

// Keeps whole boxes only. At 110 wide with 12-pixel boxes, (110 - 4) / 12 gives 8 boxes, and the
// widget shrinks to 8 * 12 + 4 = 100. Fitting 100 gives 100 again, so the resize event caused by
// the resize below ends the chain.
void TWin95Gauge::fitToSize()
{
    const GaugeFit fit = fitGauge(width(), height(), boxWidth_);
    boxes_ = fit.boxes;
    boxHeight_ = fit.boxHeight;
    const QSize fitted(fit.width, fit.height);
    if (fitted != designSize_) {
        designSize_ = fitted;
        updateGeometry();
    }
    if (fitted != size())
        resize(fitted);
}

void TWin95Gauge::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitToSize();
}

void TWin95Gauge::paintEvent(QPaintEvent *)
{
    fitToSize();
    QPainter painter(this);
    const int w = width();
    const int h = height();
    pixelFrame3D(painter, rect(), QColor(0x80, 0x80, 0x80), Qt::white);

    const qreal ratio = devicePixelRatioF();
    QPixmap inside(QSize(w - 2, h - 2) * ratio);
    if (inside.isNull())
        return;
    inside.setDevicePixelRatio(ratio);
    inside.fill(backgroundColor());
    {
        // The inner block ends this painter before the pixmap is drawn on the widget; a pixmap
        // should not be copied while a painter is active on it.
        QPainter boxes(&inside);
        const QColor lit = isEnabled() ? boxColor_ : QColor(0x80, 0x80, 0x80);
        const int count = litBoxCount();
        for (int i = 0; i < count; ++i) {
            const BoxRect r = boxRect(i, boxWidth_, boxHeight_);
            boxes.fillRect(r.x, r.y, r.width, r.height, lit);
        }
    }
    painter.drawPixmap(1, 1, inside);
}

}  // namespace qs
