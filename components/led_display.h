#pragma once
// TLEDGadget draws its caption as a segmented LED display: each cell shows up to 16 segments
// plus two colon dots, lit or unlit, on a background. TLEDLabel publishes caption, columns
// and rows; the FTP client's byte counter is one.

#include "components/colour_helpers.h"
#include "components/led_layout.h"

#include <QWidget>

namespace qs {

class TLEDGadget : public QWidget {
    Q_OBJECT
public:
    enum TLEDDrawMode { dmPolygon, dmLine };

    explicit TLEDGadget(QWidget *owner = nullptr);

    TColor BackColor() const { return backColor_; }
    void setBackColor(TColor value);
    TLEDDrawMode DrawMode() const { return drawMode_; }
    void setDrawMode(TLEDDrawMode value);
    bool DrawOnScreen() const { return drawOnScreen_; }
    void setDrawOnScreen(bool value);
    TColor UnlitColor() const { return unlitColor_; }
    void setUnlitColor(TColor value);
    TColor LitColor() const { return litColor_; }
    void setLitColor(TColor value);
    int SegmentSize() const { return segmentSize_; }
    void setSegmentSize(int value);   // 1..16

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    QString Caption() const { return caption_; }

    LedGeometry geometry() const;

    // The size the cells take: the control is always exactly that.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void OnClick();
    void OnDblClick();
    void OnMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);
    void OnMouseMove(Qt::KeyboardModifiers shift, QPoint at);
    void OnMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, QPoint at);

protected:
    void setColumns(int value);
    void setRows(int value);
    void setCaption(const QString &value);

    // Draws the whole display on the canvas.
    virtual void Paint(QPainter &canvas);
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

    // Takes the size the segment size, mode, columns and rows give; keeps left and top.
    void fitSize();

private:

    TColor backColor_ = clBlack;
    TLEDDrawMode drawMode_ = dmPolygon;
    bool drawOnScreen_ = false;
    TColor unlitColor_ = RGB(0, 64, 0);
    TColor litColor_ = RGB(0, 255, 0);
    int segmentSize_ = 2;
    int columns_ = 4;
    int rows_ = 1;
    QString caption_;
    bool pressed_ = false;
};

class TLEDLabel : public TLEDGadget {
    Q_OBJECT
public:
    using TLEDGadget::TLEDGadget;
    using TLEDGadget::setColumns;
    using TLEDGadget::setRows;

    // Like the columns and rows, a new caption also gives the control its fitting size.
    void setCaption(const QString &value)
    {
        if (value == Caption())
            return;
        TLEDGadget::setCaption(value);
        fitSize();
    }
};

}  // namespace qs
