#pragma once
// TmeiDragBlotter: a panel painted like a desk blotter, a dark frame with four leather corners
// around a plain field in the panel's colour. With MoveWho set, dragging it with the left button
// moves the blotter itself or the window it sits on; during the drag only an outline follows the
// mouse, and the move is made when the button is released.

#include "components/drag_blotter_geometry.h"

#include <QPointer>
#include <QWidget>

class QRubberBand;

namespace qs {

class TmeiDragBlotter : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE setColor)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)
public:
    explicit TmeiDragBlotter(QWidget *owner = nullptr);
    ~TmeiDragBlotter() override;

    // What a drag moves; mwNone paints only.
    TWhoToMove MoveWho = TWhoToMove::mwNone;

    // The field's colour value; a system colour comes from the palette.
    TColor Color() const { return color_; }
    void setColor(TColor colour);
    // The margin kept free of child controls on every side.
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);

    bool dragging() const { return drag_.dragging(); }

    // The child controls' layout within the border, and never less than the frame with its
    // four corners needs.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);
    void OnMouseMove(Qt::KeyboardModifiers shift, QPoint at);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void showOutline(const QRect &outline);

    BlotterDrag drag_;
    QPointer<QWidget> target_;
    QPointer<QRubberBand> outline_;
    TColor color_ = clBtnFace;
    int borderWidth_ = 0;
};

}  // namespace qs
