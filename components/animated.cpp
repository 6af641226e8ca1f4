/*
 * Shows one frame of a picture strip at a time and advances it from a timer. Tick takes the next
 * frame from stepFrame and hands it to setFrame, which notifies and repaints. A timer exists only
 * while play is on and the interval is above zero; setPlay, setInterval and Tick keep that rule
 * through startTimer and releaseTimer.
 */
#include "components/animated.h"

#include "components/animated_frames.h"
#include "components/store_changed.h"

#include <QPainter>
#include <QTimer>

namespace qs {

namespace {
constexpr int kDefaultSize = 30;
}

TAnimated::TAnimated(QWidget *parent) : QWidget(parent)
{
    resize(kDefaultSize, kDefaultSize);
    setAttribute(Qt::WA_OpaquePaintEvent);  // paints its whole area
}

TAnimated::~TAnimated()
{
    releaseTimer();
}

void TAnimated::setBitMap(const QImage &picture)
{
    picture_ = picture.convertToFormat(QImage::Format_RGB32);
    // Height counts in logical pixels: a strip 60 pixels high with ratio 2 makes the control 30
    // high. The width, which is also the frame width, stays as it was.
    const int high = qRound(picture_.deviceIndependentSize().height());
    resize(width(), high > 0 ? high : kDefaultSize);
}

void TAnimated::setFrame(int frame)
{
    const int next = normaliseFrame(frame, FrameCount);
    if (!storeChanged(frame_, next))
        return;
    if (OnChangeFrame)
        OnChangeFrame(this);
    update();
}

// Zero or less stops the ticking but leaves play_ set, so a later positive interval resumes the
// run.
void TAnimated::setInterval(int ms)
{
    if (ms == interval_)
        return;
    releaseTimer();
    interval_ = ms;
    if (play_ && interval_ > 0)
        startTimer();
}

void TAnimated::setPlay(bool play)
{
    if (!storeChanged(play_, play))
        return;
    if (!play_)
        releaseTimer();
    else if (interval_ > 0)
        startTimer();
}

void TAnimated::setTransparentColor(TColor color)
{
    if (storeChanged(transparent_, color))
        update();
}

void TAnimated::Tick()
{
    const FrameStep step = stepFrame(frame_, FrameCount, Reverse, Loop);
    setFrame(step.frame);
    // A handler called from setFrame above still sees Play() as true on the final frame.
    if (step.stop) {
        play_ = false;
        releaseTimer();
    }
}

// Callers must have released any earlier timer, since timer_ is overwritten.
void TAnimated::startTimer()
{
    timer_ = new QTimer(this);
    timer_->setInterval(interval_);
    connect(timer_, &QTimer::timeout, this, &TAnimated::Tick);
    timer_->start();
}

void TAnimated::releaseTimer()
{
    if (!timer_)
        return;
    timer_->stop();
    // The tick that stops a run is the timer's own signal: delete it once that has returned.
    timer_->deleteLater();
    timer_ = nullptr;
}

void TAnimated::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect target(0, 0, width(), height());
    if (picture_.height() == 0) {
        painter.fillRect(target, Qt::white);
        return;
    }
    // A strip drawn for a dense screen is cut in its own pixels.
    const qreal ratio = picture_.devicePixelRatio();
    // With width 30, frame 2 and ratio 2 the cut starts at pixel 120 and is 60 wide.
    const QRect source(qRound(width() * frame_ * ratio), 0, qRound(width() * ratio), qRound(height() * ratio));
    if (!picture_.rect().contains(source))
        painter.fillRect(target, Qt::white);  // a frame past the strip's end shows nothing
    if (isSystemColor(transparent_)) {
        painter.drawImage(target, picture_, source);
        return;
    }
    // The transparent colour's pixels take the colour the control shows through.
    QImage frame = picture_.copy(source);
    const QRgb key = qRgb(GetRValue(transparent_), GetGValue(transparent_), GetBValue(transparent_));
    const QRgb back = palette().color(backgroundRole()).rgb();
    for (int y = 0; y < frame.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(frame.scanLine(y));
        // The mask drops the top byte, so only red, green and blue are compared.
        for (int x = 0; x < frame.width(); ++x)
            if ((line[x] & 0xffffff) == (key & 0xffffff))
                line[x] = back;
    }
    painter.drawImage(target, frame);
}

}  // namespace qs
