#pragma once
// TRangeControl keeps an integer range (Min, Max, Position), reports changes through OnChange
// and writes the position as text into a linked control; it turns mouse presses and drags into
// positions through operations its descendant supplies. TRotaryKnob is the shaded knob with a
// coloured dot on a 290-degree scale whose dead zone lies around 6 o'clock.
//
// Colours are colour values (colour_helpers.h); system colours come from the control's palette.

#include "components/colour_helpers.h"
#include "components/rotary_knob_math.h"

#include <QPointer>
#include <QWidget>

class QPainter;

namespace qs {

class TRangeControl : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Min READ Min WRITE setMin)
    Q_PROPERTY(int Max READ Max WRITE setMax)
    Q_PROPERTY(int Position READ Position WRITE setPosition)
    Q_PROPERTY(int Color READ Color WRITE setColor)
public:
    explicit TRangeControl(QWidget *owner = nullptr);

    int Min() const { return values_.Min; }
    void setMin(int value);
    int Max() const { return values_.Max; }
    void setMax(int value);
    int Position() const { return values_.Position; }
    void setPosition(int value);
    // The control that shows the position as decimal text (a label, an edit, or any widget
    // with a text or Caption property); none by default.
    QWidget *Control() const { return control_; }
    void setControl(QWidget *control);
    TColor Color() const { return color_; }
    void setColor(TColor colour);

    // Sets the position from a point in client coordinates.
    virtual void SetFromPoint(QPoint p) = 0;
    // Whether a press at the point grabs the control.
    virtual bool HitTest(QPoint p) = 0;
    // Draws the whole control.
    virtual void DrawOn(QPainter &canvas) = 0;

signals:
    void OnChange(qs::TRangeControl *Sender);

protected:
    virtual void RangeMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    virtual void RangeMouseMove(Qt::KeyboardModifiers shift, int x, int y);

    void paintEvent(QPaintEvent *event) override;
    // The arrows move one step, Page Up and Page Down a tenth of the range, Home and End to
    // the ends; the linked control follows as it does a drag.
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void applyRange(int oldPosition);
    void updateControl();

    RangeValues values_;
    QPointer<QWidget> control_;
    TColor color_ = clBtnFace;
    bool captured_ = false;
};

class TRotaryKnob : public TRangeControl {
    Q_OBJECT
    Q_PROPERTY(int IndicatorColor READ IndicatorColor WRITE setIndicatorColor)
public:
    explicit TRotaryKnob(QWidget *owner = nullptr);

    TColor IndicatorColor() const { return indicatorColor_; }
    void setIndicatorColor(TColor colour);

    // Where the glint stands; every paint moves it one step.
    int shimmerPhase() const { return shimmerPhase_; }

    // A new knob's 30 x 30; no smaller than a face that still has room for its dot.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    void SetFromPoint(QPoint p) override;
    bool HitTest(QPoint p) override;
    void DrawOn(QPainter &canvas) override;

private:
    TColor indicatorColor_ = clRed;
    int shimmerPhase_ = 0;
    int shimmerStep_ = 2;
};

}  // namespace qs
