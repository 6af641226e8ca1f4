#pragma once
// TFXGraphic paints a picture onto itself part by part in one of the transition effects of
// fx_image_order.h; TFxImage adds the picture itself and automatic sizing, like an image control.
//
// The copies are played back by a timer over about half a second, so the pattern shows while
// the program stays responsive, and the last copy leaves the whole picture in place. Later
// repaints show what has been revealed; a new picture, effect or tile size, or showing the
// control again, starts the effect from its beginning.

#include "components/fx_image_order.h"

#include <QImage>
#include <QTimer>
#include <QWidget>

#include <cstddef>
#include <vector>

namespace qs {

class TFXGraphic : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Effect READ Effect WRITE setEffect)
    Q_PROPERTY(int BoxWidth READ BoxWidth WRITE setBoxWidth)
public:
    explicit TFXGraphic(QWidget *owner = nullptr);

    int Effect() const { return effect_; }
    void setEffect(int effect);
    int BoxWidth() const { return boxWidth_; }
    void setBoxWidth(int boxWidth);

    bool isRevealing() const { return timer_.isActive(); }
    // Copies what is left of the effect at once, ending the reveal with the whole picture.
    void finishReveal();
    // Copies the next `count` parts; the timer does this step by step.
    void advanceReveal(std::size_t count);

    // How many copies the running effect holds and how many are on screen.
    std::size_t revealTotal() const { return copies_.size(); }

    // The control's picture as far as the effect has shown it.
    const QImage &shownImage() const { return shown_; }

signals:
    void revealFinished();
    void OnClick();
    void OnDblClick();
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);
    void OnMouseMove(Qt::KeyboardModifiers shift, QPoint at);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);

protected:
    // The picture the effect copies from (none: nothing is painted); kept by the subclass.
    void setSource(const QImage *picture);
    void restartEffect();

    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void tick();

    const QImage *source_ = nullptr;
    QImage sourceArgb_;
    QImage shown_;
    std::vector<FxCopy> copies_;
    std::size_t done_ = 0;
    std::size_t perTick_ = 1;
    QTimer timer_;
    int boxWidth_ = 5;
    int effect_ = 0;
    bool pressed_ = false;
};

class TFxImage : public TFXGraphic {
    Q_OBJECT
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE setAutoSize)
public:
    explicit TFxImage(QWidget *owner = nullptr);

    const QImage &Picture() const { return picture_; }
    // Takes a copy of the picture; an empty image clears it.
    void setPicture(const QImage &picture);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool autoSize);

private:
    void pictureChanged();

    QImage picture_;
    bool autoSize_ = false;
};

}  // namespace qs
