#pragma once
// TAnimated: plays a horizontal strip of equally wide frames, the first at the left. A timer
// of its own steps the frame forwards or backwards; one colour of the picture can be drawn
// as the control's background.

#include "components/colour_helpers.h"

#include <QImage>
#include <QWidget>
#include <functional>

class QTimer;

namespace qs {

class TAnimated : public QWidget {
    Q_OBJECT
public:
    explicit TAnimated(QWidget *parent = nullptr);
    ~TAnimated() override;

    // The picture is copied; the control takes its height (30 when the picture is empty).
    // Every frame is as wide as the control.
    const QImage &BitMap() const { return picture_; }
    void setBitMap(const QImage &picture);

    int FrameCount = 1;  // at least 1
    bool Loop = true;
    bool Reverse = false;

    int Frame() const { return frame_; }
    void setFrame(int frame);  // negative: the last frame; otherwise modulo FrameCount
    int Interval() const { return interval_; }
    void setInterval(int ms);  // replaces a running timer at once
    bool Play() const { return play_; }
    void setPlay(bool play);   // runs only while Interval is above 0
    TColor TransparentColor() const { return transparent_; }
    void setTransparentColor(TColor color);  // negative (none or a system colour): drawn as is

    std::function<void(QObject *Sender)> OnChangeFrame;

    // One timer step; the timer's handler.
    void Tick();

    // The timer while one runs (tests look at it), else null.
    QTimer *timer() const { return timer_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void startTimer();
    void releaseTimer();

    QImage picture_;
    int frame_ = 0;
    QTimer *timer_ = nullptr;
    int interval_ = 0;
    bool play_ = false;
    TColor transparent_ = -1;
};

}  // namespace qs
