/*
 * Draws progress as a bar or as a pie, with a text on top. Setters store a value and a repaint
 * calls the Paint of the concrete meter, which asks a layout function for the geometry of the
 * current size and progress and then only fills, clips and draws what it got back. Nothing of the
 * geometry is kept between paints, so a resize needs no extra step. Colours are resolved against
 * the widget's palette at paint time, so they follow a changed palette.
 */
#include "components/meter.h"

#include "components/colour_canvas.h"
#include "components/colour_system.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace qs {

namespace {

QRect toQRect(const MeterRect &r)
{
    // Passes a size rather than corners, because QRect's own right() and bottom() lie one pixel
    // short of left + width and top + height.
    return QRect(r.left, r.top, r.width(), r.height());
}

}  // namespace

// ---- TMeterBase ----

TMeterBase::TMeterBase(QWidget *owner) : QWidget(owner) {}

void TMeterBase::redraw()
{
    // repaint() draws at once, where update() would wait for the event loop; progress therefore
    // shows even while the caller is busy in a long loop.
    repaint();
}

void TMeterBase::Paint(QPainter &) {}

void TMeterBase::paintEvent(QPaintEvent *)
{
    paintOffscreen(*this, directFallback_, [this](QPainter &canvas) { Paint(canvas); });
}

QColor TMeterBase::colour(TColor value) const
{
    return toQColor(value, palette());
}

QColor TMeterBase::fontColour() const
{
    // Reads the Active group whatever the widget's state, so the text keeps its colour in an
    // inactive window or a disabled meter.
    return palette().color(QPalette::Active, QPalette::WindowText);
}

void TMeterBase::setBackColor(TColor value) { assign(backColor_, value); }
void TMeterBase::setBorderStyle(TBorderStyle value)
{
    assign(borderStyle_, value);
    // The bar's minimum size includes the border, so the enclosing layout has to ask for it again.
    updateGeometry();
}
void TMeterBase::setForeColor(TColor value) { assign(foreColor_, value); }
void TMeterBase::setShowPercent(bool value) { assign(showPercent_, value); }
void TMeterBase::setCaption(const QString &value) { assign(caption_, value); }

void TMeterBase::setCompleted(std::int32_t value)
{
    if (progress_.setCompleted(value))
        redraw();
}

void TMeterBase::setTotal(std::int32_t value)
{
    if (progress_.setTotal(value))
        redraw();
}

void TMeterBase::setPercent(int value)
{
    if (progress_.setPercent(value))
        redraw();
}

QString TMeterBase::shownText() const
{
    return QString::fromStdString(meterText(caption_.toStdString(), showPercent_, Percent()));
}

// ---- TNeatoMeter ----

TNeatoMeter::TNeatoMeter(QWidget *owner) : TMeterBase(owner)
{
    // Promises Qt that each paint covers the whole widget; the full background fill at the start
    // of Paint keeps that promise and must stay.
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(180, 25);
}

void TNeatoMeter::setBevelDepth(int value)
{
    // Depth is held to 0..10, so 12 is stored as 10. It feeds the minimum size, hence the geometry
    // update.
    assign(bevelDepth_, std::clamp(value, 0, 10));
    updateGeometry();
}

void TNeatoMeter::setBevelType(TBevelType value)
{
    assign(bevelType_, value);
    updateGeometry();
}
void TNeatoMeter::setBitmapDrawStyle(TBitmapDrawStyle value) { assign(drawStyle_, value); }
void TNeatoMeter::setDirection(TMeterDirection value) { assign(direction_, value); }
void TNeatoMeter::setStyle(TMeterStyle value) { assign(style_, value); }
void TNeatoMeter::setUseFontColor(bool value) { assign(useFontColor_, value); }

void TNeatoMeter::setBitmap(const QImage &value)
{
    // Handing the meter its own picture back changes nothing and skips the redraw; any other image
    // redraws without a comparison.
    if (&value == &picture_)
        return;
    picture_ = value;
    redraw();
}

BarLayout TNeatoMeter::layout() const
{
    // Both tables are indexed by the property's enum value, so their order has to follow the
    // enumerators of TBevelType and TMeterDirection.
    static constexpr BevelKind kinds[] = {BevelKind::None, BevelKind::Inset, BevelKind::Raised};
    static constexpr FillDirection directions[] = {FillDirection::LeftToRight, FillDirection::RightToLeft,
                                                   FillDirection::TopToBottom, FillDirection::BottomToTop};
    return layoutBar(width(), height(), BorderStyle() == bsSingle, bevelDepth_, kinds[bevelType_],
                     directions[direction_], Completed(), Total());
}

QSize TNeatoMeter::sizeHint() const
{
    return QSize(180, 25).expandedTo(minimumSizeHint());
}

QSize TNeatoMeter::minimumSizeHint() const
{
    // Border and bevel, measured where they lie on a meter large enough to hold them.
    const int frame = layoutBar(100, 100, BorderStyle() == bsSingle, bevelDepth_,
                                bevelType_ == btNone ? BevelKind::None : BevelKind::Inset,
                                FillDirection::LeftToRight, 0, 1).inner.left;
    const QFontMetrics fm(font());
    // Room is kept for "100%" inside the frame on both sides, not for the caption: a frame of 3
    // adds 6 to the text's width and height.
    return {2 * frame + fm.horizontalAdvance(QStringLiteral("100%")), 2 * frame + fm.height()};
}

// Draws the text centred on the whole widget, whatever the clip, so two calls with neighbouring
// clips show one unbroken string in two colours. At width 180 a text 30 wide starts at 90 - 15 =
// 75 in both calls. A null fill leaves what lies underneath.
void TNeatoMeter::clippedText(QPainter &canvas, const MeterRect &clip, const QColor &text,
                              const QColor *fill)
{
    const QRect area = toQRect(clip);
    // Filled before the early return, so the bar also appears when there is no text.
    if (fill)
        canvas.fillRect(area, *fill);
    const QString shown = shownText();
    if (shown.isEmpty() || area.isEmpty())
        return;
    const QFontMetrics fm(font());
    const int x = width() / 2 - fm.horizontalAdvance(shown) / 2;
    const int y = (height() - fm.height()) / 2;
    canvas.save();
    canvas.setClipRect(area);
    canvas.setFont(font());
    canvas.setPen(text);
    // drawText at a point takes the baseline, so the ascent is added to the top edge.
    canvas.drawText(QPoint(x, y + fm.ascent()), shown);
    canvas.restore();
}

void TNeatoMeter::Paint(QPainter &canvas)
{
    const BarLayout bar = layout();
    canvas.fillRect(rect(), colour(backColor_));
    if (bar.border)
        pixelFrame(canvas, rect(), colour(clWindowFrame));
    for (const BevelRun &run : bar.bevel)
        canvas.fillRect(toQRect(run.rect), colour(run.tone == BevelTone::Highlight ? clBtnHighlight : clBtnShadow));
    // Other styles end here with background, border and bevel, without bar or text.
    if (style_ != msStandard)
        return;
    if (!picture_.isNull()) {
        paintPicture(canvas, bar);
        return;
    }
    const QColor fore = colour(foreColor_);
    const QColor back = colour(backColor_);
    const QColor font = fontColour();
    // Without useFontColor_ the text takes the opposite colour of the part beneath it: background
    // on the filled part, foreground on the rest.
    clippedText(canvas, bar.filled, useFontColor_ ? font : back, &fore);
    if (Percent() < 100)
        clippedText(canvas, bar.remaining, useFontColor_ ? font : fore, &back);
}

void TNeatoMeter::paintPicture(QPainter &canvas, const BarLayout &bar)
{
    const QColor back = colour(backColor_);
    // Stretching scales the picture to the filled part alone, so it widens or grows as progress
    // does.
    if (drawStyle_ == dsStretch) {
        if (!bar.filled.empty())
            canvas.drawImage(toQRect(bar.filled), picture_);
        canvas.fillRect(toQRect(bar.remaining), back);
    } else {
        // Tiles cover the whole interior first and the unfilled part is treated afterwards, so the
        // pattern stays in place while progress moves.
        const MeterRect r = bar.inner;
        if (!r.empty()) {
            // At the canvas's pixel density; a tile drawn for a dense screen keeps its detail.
            const qreal ratio = canvas.device()->devicePixelRatioF();
            // At ratio 2 an interior of 100 by 20 gets an image of 200 by 40 pixels; setting the
            // ratio on it keeps the drawing coordinates below at 100 by 20.
            QImage tiles(QSize(r.width(), r.height()) * ratio, QImage::Format_RGB32);
            tiles.setDevicePixelRatio(ratio);
            tiles.fill(back);
            {
                // The inner block ends this painter before the image is drawn onto the canvas.
                QPainter tp(&tiles);
                // A tiny picture with a high pixel ratio can round to size 0; the floor of 1 keeps
                // the tile size passed to tileCount positive.
                const QSize tile = picture_.deviceIndependentSize().toSize().expandedTo(QSize(1, 1));
                const TileCount n = tileCount(r.width(), r.height(), tile.width(), tile.height());
                for (int row = 0; row < n.rows; ++row)
                    for (int col = 0; col < n.columns; ++col)
                        tp.drawImage(col * tile.width(), row * tile.height(), picture_);
            }
            canvas.drawImage(r.left, r.top, tiles);
        }
        if (drawStyle_ == dsTile) {
            canvas.fillRect(toQRect(bar.remaining), back);
        } else {
            canvas.save();
            // XOR with white inverts each colour channel, 0x20 becoming 0xDF, so the unfilled part
            // shows the tiles as a negative. The save and restore around it keep this mode away
            // from the text.
            canvas.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            canvas.fillRect(toQRect(bar.remaining), Qt::white);
            canvas.restore();
        }
    }
    // One pass over the interior is enough here, since the text has a single colour on a picture.
    clippedText(canvas, bar.inner, fontColour(), nullptr);
}

// ---- TPieMeter ----

TPieMeter::TPieMeter(QWidget *owner) : TMeterBase(owner)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    backColor_ = clBtnFace;
    foreColor_ = clMaroon;
    directFallback_ = DirectFallback::Allowed;
    resize(60, 60);
}

void TPieMeter::setDirection(TPieDirection value) { assign(direction_, value); }
void TPieMeter::setShape(TPieShape value) { assign(shape_, value); }

PieSlice TPieMeter::slice() const
{
    return layoutPie(width(), height(), shape_ == psCircle ? PieShape::Circle : PieShape::Ellipse,
                     direction_ == pdClockwise, Percent());
}

QSize TPieMeter::sizeHint() const
{
    return QSize(60, 60).expandedTo(minimumSizeHint());
}

QSize TPieMeter::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    // Square, so that a circle of this size spans the wider of text width and height.
    const int side = std::max(fm.horizontalAdvance(QStringLiteral("100%")), fm.height());
    return {side, side};
}

void TPieMeter::Paint(QPainter &canvas)
{
    canvas.fillRect(rect(), colour(backColor_));
    const PieSlice pie = slice();
    // An empty slice skips the pie only; the background and the text still appear.
    if (!pie.none) {
        canvas.setBrush(colour(foreColor_));
        // For the pie the border style outlines the slice itself, not the widget.
        if (BorderStyle() == bsSingle)
            canvas.setPen(colour(clWindowFrame));
        else
            canvas.setPen(Qt::NoPen);
        const QRect box = toQRect(pie.box);
        // A full turn drawn as a slice would also show its radial edge from centre to rim under
        // the border pen.
        if (pie.whole) {
            canvas.drawEllipse(box);
        } else {
            // The arc's angles are parametric on the ellipse, so the slice ends on the radial
            // through the computed point also when the pie is stretched.
            QPainterPath slice(QRectF(box).center());
            // The path starts at the centre, so arcTo adds the first radial and closeSubpath the
            // second. Qt counts angles counter-clockwise from three o'clock; a negative span runs
            // clockwise.
            slice.arcTo(QRectF(box), pie.arcStartDegrees, pie.arcSpanDegrees);
            slice.closeSubpath();
            canvas.drawPath(slice);
        }
    }
    const QString shown = shownText();
    if (!shown.isEmpty()) {
        canvas.setFont(font());
        canvas.setPen(fontColour());
        canvas.setBrush(Qt::NoBrush);
        canvas.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, shown);
    }
}

}  // namespace qs
