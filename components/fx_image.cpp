/*
 * Plays a picture into `shown_` by copying rectangles from `sourceArgb_` in the order held in
 * `copies_`. Changes of picture, effect or tile size meet in `restartEffect`, which rebuilds the
 * list and sets `done_` back to 0. Timer ticks then advance `done_`, and painting just draws
 * `shown_` as it stands, so a repaint never advances the effect.
 */
#include "components/fx_image.h"

#include "components/store_changed.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace qs {

namespace {

// The whole effect takes this many timer steps, whatever the number of parts.
constexpr std::size_t kRevealTicks = 25;
constexpr int kTickMs = 20;

QRect toQRect(const FxRect &r)
{
    return {r.x, r.y, r.w, r.h};
}

}  // namespace

TFXGraphic::TFXGraphic(QWidget *owner) : QWidget(owner)
{
    // Without tracking, Qt reports mouse moves only while a button is held.
    setMouseTracking(true);
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &TFXGraphic::tick);
}

void TFXGraphic::setEffect(int effect)
{
    effect = clampFxEffect(effect);
    if (storeChanged(effect_, effect))
        restartEffect();
}

void TFXGraphic::setBoxWidth(int boxWidth)
{
    boxWidth = clampFxBoxWidth(boxWidth);
    if (storeChanged(boxWidth_, boxWidth))
        restartEffect();
}

void TFXGraphic::setSource(const QImage *picture)
{
    // Only the pointer is kept, so the image must outlive its use here; a null image counts as no
    // picture.
    source_ = (picture && !picture->isNull()) ? picture : nullptr;
    restartEffect();
}

void TFXGraphic::restartEffect()
{
    timer_.stop();
    copies_.clear();
    done_ = 0;
    if (!source_) {
        sourceArgb_ = QImage();
        shown_ = QImage();
        update();
        return;
    }
    sourceArgb_ = source_->convertToFormat(QImage::Format_ARGB32_Premultiplied);
    shown_ = QImage(sourceArgb_.size(), QImage::Format_ARGB32_Premultiplied);
    // `copies_` is still empty here, so no reveal runs and `revealFinished` is not emitted.
    if (sourceArgb_.isNull() || shown_.isNull()) {
        // No memory for the working copies: show the picture as it is, without an effect.
        shown_ = *source_;
        update();
        return;
    }
    shown_.fill(Qt::transparent);
    copies_ = fxCopies(effect_, sourceArgb_.width(), sourceArgb_.height(), boxWidth_, fxDefaultRandom());
    // Rounded up, so the list is done within 25 ticks: 60 copies give 84 / 25 = 3 a tick and
    // finish in 20, while 10 copies go one at a time.
    perTick_ = std::max<std::size_t>(1, (copies_.size() + kRevealTicks - 1) / kRevealTicks);
    // A hidden control needs no timer, since showing it restarts the effect.
    if (isVisible())
        timer_.start();
    update();
}

void TFXGraphic::advanceReveal(std::size_t count)
{
    // Also keeps `revealFinished` from being emitted twice for one reveal.
    if (done_ >= copies_.size())
        return;
    const std::size_t end = std::min(copies_.size(), done_ + count);
    {
        // The inner block ends the painter before the signal goes out, because a slot may set a
        // new picture and so replace `shown_`.
        QPainter p(&shown_);
        // Source mode overwrites instead of blending, so translucent pixels arrive exactly as they
        // are in the picture.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        for (; done_ < end; ++done_) {
            const FxCopy &copy = copies_[done_];
            p.drawImage(toQRect(copy.to), sourceArgb_, toQRect(copy.from));
        }
    }
    update();
    if (done_ >= copies_.size()) {
        timer_.stop();
        emit revealFinished();
    }
}

void TFXGraphic::finishReveal()
{
    advanceReveal(copies_.size());
}

void TFXGraphic::tick()
{
    advanceReveal(perTick_);
}

void TFXGraphic::paintEvent(QPaintEvent *)
{
    if (shown_.isNull())
        return;
    QPainter p(this);
    p.drawImage(0, 0, shown_);
}

void TFXGraphic::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    restartEffect();
}

void TFXGraphic::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    timer_.stop();
}

void TFXGraphic::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        pressed_ = true;
    emit OnMouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TFXGraphic::mouseMoveEvent(QMouseEvent *event)
{
    emit OnMouseMove(event->modifiers(), event->position().toPoint());
}

void TFXGraphic::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    emit OnMouseUp(event->button(), event->modifiers(), at);
    // A click needs the left press and its release both inside the control; a release outside just
    // clears `pressed_`.
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        if (rect().contains(at))
            emit OnClick();
    }
}

// `pressed_` is not set here, so the release that follows emits `OnMouseUp` but no second
// `OnClick`.
void TFXGraphic::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double click is no click of its own.
    emit OnMouseDown(event->button(), event->modifiers(), event->position().toPoint());
    if (event->button() == Qt::LeftButton)
        emit OnDblClick();
}

TFxImage::TFxImage(QWidget *owner) : TFXGraphic(owner)
{
    resize(105, 105);
    setSource(nullptr);
}

void TFxImage::setPicture(const QImage &picture)
{
    picture_ = picture;
    pictureChanged();
}

void TFxImage::setAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    pictureChanged();
}

void TFxImage::pictureChanged()
{
    // An empty picture leaves the control at its present size.
    if (autoSize_ && picture_.width() >= 1 && picture_.height() >= 1)
        resize(picture_.size());
    setAttribute(Qt::WA_OpaquePaintEvent, size() == picture_.size());
    // The pointer is the same each time, but the call is still needed: it restarts the effect,
    // which converts the new contents.
    setSource(&picture_);
}

}  // namespace qs
