/*
 * Paints bevelled panels and builds a status bar of two message panels and a gauge from them. The
 * bevel and border setters store a value and go through updateMargins, which insets the layout so
 * that children sit inside the rings paintEvent draws; the two must count the same widths. The
 * status bar creates its children in the constructor and places them through the base class's
 * right and client alignment. Its property writers skip an unchanged value and pass a changed one
 * to the child that shows it.
 */
#include "components/status_bar.h"

#include "components/colour_canvas.h"
#include "components/store_changed.h"
#include "components/win95_gauge.h"

#include <QHBoxLayout>
#include <QPainter>

namespace qs {

namespace {

const QColor kHighlight(0xFF, 0xFF, 0xFF);
const QColor kShadow(0x80, 0x80, 0x80);
const QColor kFrame(0x00, 0x00, 0x00);

// Draws `width` nested rings, top and left in one colour, bottom and right in the other,
// and shrinks the rectangle by them.
void frame3D(QPainter &painter, QRect &rect, const QColor &topLeft, const QColor &bottomRight, int width)
{
    for (int i = 0; i < width; ++i) {
        pixelFrame3D(painter, rect, topLeft, bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
}

// bvNone matches neither branch and leaves the rectangle as it was, so an absent bevel takes no
// room, just as updateMargins adds nothing for it.
void bevel(QPainter &painter, QRect &rect, TBevelCut cut, int width)
{
    if (cut == bvRaised)
        frame3D(painter, rect, kHighlight, kShadow, width);
    else if (cut == bvLowered)
        frame3D(painter, rect, kShadow, kHighlight, width);
}

void setPaletteColor(QWidget &widget, QPalette::ColorRole role, const QColor &color)
{
    QPalette pal = widget.palette();
    pal.setColor(role, color);
    widget.setPalette(pal);
    widget.update();
}

// A sunken, left-aligned message panel of the utility status bar.
TPanel *messagePanel(QWidget *parent, const QString &name)
{
    auto *panel = new TPanel(parent);
    panel->setObjectName(name);
    panel->setAlignment(Qt::AlignLeft);
    panel->setBevelOuter(bvLowered);
    return panel;
}

}  // namespace

TCustomPanel::TCustomPanel(QWidget *parent) : QWidget(parent)
{
    // The layout must exist before updateMargins, and so before a bevel or border setter, writes
    // to it. The stretch at index 0 holds the client child's place and keeps right-aligned
    // children at the right edge until setClientChild takes it out.
    layout_ = new QHBoxLayout(this);
    layout_->setSpacing(0);
    layout_->addStretch(1);
    updateMargins();
}

void TCustomPanel::setCaption(const QString &text)
{
    if (storeChanged(caption_, text))
        update();
}

void TCustomPanel::setAlignment(Qt::Alignment alignment)
{
    alignment_ = alignment;
    update();
}

void TCustomPanel::setBevelInner(TBevelCut cut)
{
    bevelInner_ = cut;
    updateMargins();
}

void TCustomPanel::setBevelOuter(TBevelCut cut)
{
    bevelOuter_ = cut;
    updateMargins();
}

void TCustomPanel::setBevelWidth(int width)
{
    bevelWidth_ = width;
    updateMargins();
}

void TCustomPanel::setBorderStyle(TBorderStyle style)
{
    borderStyle_ = style;
    updateMargins();
}

void TCustomPanel::setBorderWidth(int width)
{
    borderWidth_ = width;
    updateMargins();
}

QColor TCustomPanel::Color() const
{
    return palette().color(QPalette::Window);
}

void TCustomPanel::setColor(const QColor &color)
{
    setPaletteColor(*this, QPalette::Window, color);
}

void TCustomPanel::setFontColor(const QColor &color)
{
    setPaletteColor(*this, QPalette::WindowText, color);
}

void TCustomPanel::addAlignedRight(QWidget *child)
{
    // Inserts before the right-aligned children already there, so a new one lands to their left.
    // From [stretch], count 1 less 0 puts the first child at index 1; count 2 less 1 puts the
    // second at index 1 too, giving [stretch, second, first].
    layout_->insertWidget(layout_->count() - rightChildren_, child);
    ++rightChildren_;
}

void TCustomPanel::setClientChild(QWidget *child)
{
    // Index 0 is the stretch only until the first call. removeItem hands the item back to the
    // caller, hence the delete. On a further call a widget stands there, stays, and shares the
    // free width with the new child put before it.
    QLayoutItem *spacer = layout_->itemAt(0);
    if (spacer && spacer->spacerItem()) {
        layout_->removeItem(spacer);
        delete spacer;
    }
    layout_->insertWidget(0, child, 1);
}

void TCustomPanel::updateMargins()
{
    // With the status bar's settings, border width 1 plus 1 for bsSingle and no bevels make an
    // inset of 2, so a bar 19 pixels high leaves its children 15.
    int inset = borderWidth_;
    if (borderStyle_ == bsSingle)
        inset += 1;
    if (bevelOuter_ != bvNone)
        inset += bevelWidth_;
    if (bevelInner_ != bvNone)
        inset += bevelWidth_;
    layout_->setContentsMargins(inset, inset, inset, inset);
    update();
}

void TCustomPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QRect rect = this->rect();
    const QColor color = Color();
    // Works from the outside inwards: the frame calls shrink rect, so their order fixes the
    // nesting of the rings, and what is left is the face that holds the caption.
    if (borderStyle_ == bsSingle)
        frame3D(painter, rect, kFrame, kFrame, 1);
    bevel(painter, rect, bevelOuter_, bevelWidth_);
    frame3D(painter, rect, color, color, borderWidth_);
    bevel(painter, rect, bevelInner_, bevelWidth_);
    painter.fillRect(rect, color);
    if (caption_.isEmpty())
        return;
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    painter.drawText(rect, int(alignment_ | Qt::AlignVCenter) | Qt::TextSingleLine, caption_);
}

TPanel::TPanel(QWidget *parent) : TCustomPanel(parent) {}

TpbCustomStatusBar::TpbCustomStatusBar(QWidget *parent) : TCustomPanel(parent)
{
    setBevelInner(bvNone);
    setBevelOuter(bvNone);
    setBevelWidth(1);
    setBorderStyle(bsSingle);
    setBorderWidth(1);
    setCaption(QString());
    setFontColor(Qt::black);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    setFont(f);
    setFixedHeight(19);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

TpbUtilStatusBar::TpbUtilStatusBar(QWidget *parent) : TpbCustomStatusBar(parent)
{
    // The gauge is aligned right first, so it ends up rightmost: left, centre, gauge.
    Gauge = new TWin95Gauge(this);
    Gauge->setParentColor(true);
    Gauge->resize(100, Gauge->height());
    addAlignedRight(Gauge);

    PnlCenter = messagePanel(this, QStringLiteral("PnlCenter"));
    PnlCenter->setFixedWidth(100);
    addAlignedRight(PnlCenter);

    PnlLeft = messagePanel(this, QStringLiteral("PnlLeft"));
    setClientChild(PnlLeft);
}

template <typename T, typename Apply>
void TpbUtilStatusBar::write(T &stored, const T &value, Apply apply)
{
    // storeChanged has already taken the new value when apply runs, so the getter and the child
    // agree by the time of the repaint.
    if (!storeChanged(stored, value))
        return;
    apply(value);
    repaint();
}

void TpbUtilStatusBar::setCenterHint(const QString &value)
{
    write(centerHint_, value, [this](const QString &v) { PnlCenter->setToolTip(v); });
}

void TpbUtilStatusBar::setCenterMessage(const QString &value)
{
    write(centerMessage_, value, [this](const QString &v) { PnlCenter->setCaption(v); });
}

void TpbUtilStatusBar::setGaugeBoxColor(const QColor &value)
{
    write(gaugeBoxColor_, value, [this](const QColor &v) { Gauge->setBoxColor(v); });
}

void TpbUtilStatusBar::setGaugeHint(const QString &value)
{
    write(gaugeHint_, value, [this](const QString &v) { Gauge->setToolTip(v); });
}

void TpbUtilStatusBar::setGaugeMax(qint32 value)
{
    write(gaugeMax_, value, [this](qint32 v) { Gauge->setMaxValue(v); });
}

void TpbUtilStatusBar::setGaugeMin(qint32 value)
{
    write(gaugeMin_, value, [this](qint32 v) { Gauge->setMinValue(v); });
}

void TpbUtilStatusBar::setGaugeProgress(qint32 value)
{
    // A long command steps the gauge once per item, thousands of times; painting the bar at
    // each step would freeze the window. The bar is painted at once only when a box lights or
    // goes out, which is all the gauge shows of a step.
    if (value == gaugeProgress_)
        return;
    gaugeProgress_ = value;
    // Read before setProgress, since afterwards the gauge can only report the new count.
    const int lit = Gauge->litBoxCount();
    Gauge->setProgress(value);
    if (Gauge->litBoxCount() != lit)
        repaint();
}

void TpbUtilStatusBar::setLeftHint(const QString &value)
{
    write(leftHint_, value, [this](const QString &v) { PnlLeft->setToolTip(v); });
}

void TpbUtilStatusBar::setLeftMessage(const QString &value)
{
    write(leftMessage_, value, [this](const QString &v) { PnlLeft->setCaption(v); });
}

}  // namespace qs
