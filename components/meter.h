#pragma once
// The progress meters: TMeterBase holds the progress and the text rule, TNeatoMeter draws a
// bevelled bar that fills in one of four directions (optionally with a picture as the fill),
// TPieMeter a slice that grows from 12 o'clock. Callers drive a meter by setting Completed
// after each step; a step that leaves the whole percentage unchanged is not redrawn.
//
// Colours are colour values (colour_helpers.h); the text colour is the palette's WindowText.

#include "components/colour_canvas.h"
#include "components/colour_helpers.h"
#include "components/meter_logic.h"
#include "components/store_changed.h"

#include <QImage>
#include <QWidget>

namespace qs {

class TMeterBase : public QWidget {
    Q_OBJECT
    // Linked controls (the rotary knob) write the caption by property name.
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
public:
    enum TBorderStyle { bsNone, bsSingle };

    explicit TMeterBase(QWidget *owner = nullptr);

    TColor BackColor() const { return backColor_; }
    void setBackColor(TColor value);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(TBorderStyle value);
    std::int32_t Completed() const { return progress_.completed(); }
    void setCompleted(std::int32_t value);
    TColor ForeColor() const { return foreColor_; }
    void setForeColor(TColor value);
    int Percent() const { return progress_.percent(); }
    void setPercent(int value);
    bool ShowPercent() const { return showPercent_; }
    void setShowPercent(bool value);
    std::int32_t Total() const { return progress_.total(); }
    void setTotal(std::int32_t value);
    QString Caption() const { return caption_; }
    void setCaption(const QString &value);

    // What the meter shows as text: the caption, else the percentage when shown, else nothing.
    QString shownText() const;

protected:
    // Draws the whole meter; the base class has no painting of its own.
    virtual void Paint(QPainter &canvas);
    // The immediate repaint every changed property asks for.
    virtual void redraw();
    // Paints the whole meter with Paint through the off-screen bitmap.
    void paintEvent(QPaintEvent *event) override;
    QColor colour(TColor value) const;
    QColor fontColour() const;

    template <typename T> void assign(T &field, const T &value)
    {
        if (storeChanged(field, value))
            redraw();
    }

    TColor backColor_ = clWhite;
    TColor foreColor_ = clBlue;
    // Whether the meter may paint directly where no off-screen bitmap can be had.
    DirectFallback directFallback_ = DirectFallback::None;

private:
    MeterProgress progress_;
    TBorderStyle borderStyle_ = bsNone;
    bool showPercent_ = true;
    QString caption_;
};

class TNeatoMeter : public TMeterBase {
    Q_OBJECT
public:
    enum TBevelType { btNone, btInset, btRaised };
    enum TBitmapDrawStyle { dsStretch, dsTile, dsTileInvert };
    enum TMeterDirection { mdLeftToRight, mdRightToLeft, mdTopToBottom, mdBottomToTop };
    enum TMeterStyle { msStandard };

    explicit TNeatoMeter(QWidget *owner = nullptr);

    int BevelDepth() const { return bevelDepth_; }
    void setBevelDepth(int value);   // 0..10
    TBevelType BevelType() const { return bevelType_; }
    void setBevelType(TBevelType value);
    const QImage &Bitmap() const { return picture_; }
    void setBitmap(const QImage &value);   // copied into the meter's own picture
    TBitmapDrawStyle BitmapDrawStyle() const { return drawStyle_; }
    void setBitmapDrawStyle(TBitmapDrawStyle value);
    TMeterDirection Direction() const { return direction_; }
    void setDirection(TMeterDirection value);
    TMeterStyle Style() const { return style_; }
    void setStyle(TMeterStyle value);
    bool UseFontColor() const { return useFontColor_; }
    void setUseFontColor(bool value);

    BarLayout layout() const;

    // A new meter's 180 x 25; at least the frame with "100%" inside it.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void Paint(QPainter &canvas) override;

private:
    void paintPicture(QPainter &canvas, const BarLayout &bar);
    // Text centred on the whole control, clipped to `clip`; opaque fills the clip first.
    void clippedText(QPainter &canvas, const MeterRect &clip, const QColor &text,
                     const QColor *fill);

    int bevelDepth_ = 1;
    TBevelType bevelType_ = btInset;
    QImage picture_;
    TBitmapDrawStyle drawStyle_ = dsStretch;
    TMeterDirection direction_ = mdLeftToRight;
    TMeterStyle style_ = msStandard;
    bool useFontColor_ = false;
};

class TPieMeter : public TMeterBase {
    Q_OBJECT
public:
    enum TPieDirection { pdClockwise, pdCounterClockwise };
    enum TPieShape { psCircle, psEllipse };

    explicit TPieMeter(QWidget *owner = nullptr);

    TPieDirection Direction() const { return direction_; }
    void setDirection(TPieDirection value);
    TPieShape Shape() const { return shape_; }
    void setShape(TPieShape value);

    PieSlice slice() const;

    // A new meter's 60 x 60; at least "100%" across.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void Paint(QPainter &canvas) override;

private:
    TPieDirection direction_ = pdClockwise;
    TPieShape shape_ = psCircle;
};

}  // namespace qs
