#pragma once
// TWin95Gauge: a progress gauge drawn as a row of separate filled boxes in a sunken frame.
// Its box count follows the width it is given; the arithmetic is in win95_gauge_geometry.h.

#include <QColor>
#include <QWidget>

namespace qs {

class TWin95Gauge : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qint32 MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(qint32 MaxValue READ MaxValue WRITE setMaxValue)
    Q_PROPERTY(qint32 Progress READ Progress WRITE setProgress)
    Q_PROPERTY(int Boxes READ Boxes WRITE setBoxes)
    Q_PROPERTY(QColor BoxColor READ BoxColor WRITE setBoxColor)
    Q_PROPERTY(int BoxWidth READ BoxWidth WRITE setBoxWidth)
    Q_PROPERTY(int BoxHeight READ BoxHeight WRITE setBoxHeight)
    Q_PROPERTY(QColor Color READ Color WRITE setColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE setParentColor)

public:
    explicit TWin95Gauge(QWidget *parent = nullptr);

    qint32 MinValue() const { return minValue_; }
    qint32 MaxValue() const { return maxValue_; }
    qint32 Progress() const { return progress_; }
    int Boxes() const { return boxes_; }
    QColor BoxColor() const { return boxColor_; }
    int BoxWidth() const { return boxWidth_; }
    int BoxHeight() const { return boxHeight_; }
    QColor Color() const { return color_; }
    bool ParentColor() const { return parentColor_; }

    void setMinValue(qint32 value);
    void setMaxValue(qint32 value);
    void setProgress(qint32 value);        // values outside MinValue..MaxValue are ignored
    void setBoxes(int value);              // 0 is taken as 1; resizes the gauge
    void setBoxColor(const QColor &value);
    void setBoxWidth(int value);           // outside 4..256: a warning box, nothing changes
    void setBoxHeight(int value);          // the same
    void setColor(const QColor &value);
    void setParentColor(bool value);

    // Boxes lit at the current values.
    int litBoxCount() const;
    // The colour shown between and behind the boxes.
    QColor backgroundColor() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool acceptBoxSize(int value);
    void applyBoxSize();
    void fitToSize();

    qint32 minValue_ = 0;
    qint32 maxValue_ = 100;
    qint32 progress_ = 0;
    int boxes_ = 15;
    QColor boxColor_{0x00, 0x00, 0x80};
    int boxWidth_ = 12;
    int boxHeight_ = 18;
    QColor color_{0xC0, 0xC0, 0xC0};
    bool parentColor_ = true;
    QSize designSize_{100, 30};
};

}  // namespace qs
