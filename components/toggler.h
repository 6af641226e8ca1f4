#pragma once
// Check boxes that draw themselves: TLEDCheckBox shows a lamp (round or square) in a lit or
// unlit colour, TChiselCheckBox a small raised box with a drawn tick. Both take the mouse,
// Space and the caption's accelerator ("&" marks it) through TTogglerBase, and keep their
// check state in TCheckBoxBase; OnClick follows every change of the state.

#include "components/colour_helpers.h"
#include "components/toggler_logic.h"

#include <QWidget>

namespace qs {

class TTogglerBase : public QWidget {
    Q_OBJECT
public:
    explicit TTogglerBase(QWidget *owner = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString &value);
    bool TabStop() const { return focusPolicy() == Qt::StrongFocus; }
    void setTabStop(bool value);
    bool Pressed() const { return press_.pressed(); }

    virtual void Toggle() = 0;

    // The caption on one line beside the box; layouts give the control no less.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void OnClick();
    void OnEnter();
    void OnExit();
    void OnKeyDown(int key, Qt::KeyboardModifiers shift);
    void OnKeyPress(QChar key);
    void OnKeyUp(int key, Qt::KeyboardModifiers shift);
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);
    void OnMouseMove(Qt::KeyboardModifiers shift, QPoint at);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);

protected:
    // Draws the control; subclasses paint caption and indicator.
    virtual void Paint(QPainter &canvas);
    bool canFocus() const;
    void leftPress(QMouseEvent *event);

    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    // Repaints when the pressed look changed from `before`.
    void applyPress(bool before);

    TogglerPress press_;
    QString caption_;
    int shortcutId_ = 0;
};

class TRadioCheckBase : public TTogglerBase {
    Q_OBJECT
public:
    using TTogglerBase::TTogglerBase;

    bool Checked() const { return GetChecked(); }
    void setChecked(bool value) { SetChecked(value); }

    virtual bool GetChecked() const = 0;
    virtual void SetChecked(bool value) = 0;
};

class TCheckBoxBase : public TRadioCheckBase {
    Q_OBJECT
public:
    explicit TCheckBoxBase(QWidget *owner = nullptr);

    TCheckBoxState State() const { return state_; }
    void setState(TCheckBoxState value);

    void Toggle() override;
    bool GetChecked() const override;
    void SetChecked(bool value) override;

    // The background colour; while ParentColor is on it follows the parent's background.
    TColor Color() const { return color_; }
    void setColor(TColor value);
    bool ParentColor() const { return parentColor_; }
    void setParentColor(bool value);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void Paint(QPainter &canvas) override;
    // Caption and focus mark; the indicator box is left to the subclass.
    void paintCaption(QPainter &canvas, bool greyText);
    virtual void paintIndicator(QPainter &canvas, const TogglerRect &box) = 0;
    QColor colour(TColor value) const;
    QColor fontColour() const;
    // The invalidation a property writer asks for.
    virtual void invalidate();

private:
    TCheckBoxState state_ = cbUnchecked;
    TColor color_ = clBtnFace;
    bool parentColor_ = true;
};

class TLEDCheckBox : public TCheckBoxBase {
    Q_OBJECT
public:
    enum TLEDShape { shCircle, shSquare };

    explicit TLEDCheckBox(QWidget *owner = nullptr);

    bool IgnoreEnabled() const { return ignoreEnabled_; }
    void setIgnoreEnabled(bool value);
    TColor LitColor() const { return litColor_; }
    void setLitColor(TColor value);
    TLEDShape Shape() const { return shape_; }
    void setShape(TLEDShape value);
    TColor UnlitColor() const { return unlitColor_; }
    void setUnlitColor(TColor value);

protected:
    void Paint(QPainter &canvas) override;
    void paintIndicator(QPainter &canvas, const TogglerRect &box) override;

private:
    bool ignoreEnabled_ = false;
    TColor litColor_ = clRed;
    TLEDShape shape_ = shSquare;
    TColor unlitColor_ = clMaroon;
};

class TChiselCheckBox : public TCheckBoxBase {
    Q_OBJECT
public:
    explicit TChiselCheckBox(QWidget *owner = nullptr);

    TColor CheckColor() const { return checkColor_; }
    void setCheckColor(TColor value);

protected:
    void paintIndicator(QPainter &canvas, const TogglerRect &box) override;

private:
    TColor checkColor_ = clWindowText;
};

}  // namespace qs
