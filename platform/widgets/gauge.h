#pragma once
// TGauge: the class library's sample gauge, a bar (or pie) that fills with the progress
// between its minimum and maximum and shows the percentage done.

#include <QColor>
#include <QWidget>

namespace qs {

class TGauge : public QWidget {
    Q_OBJECT
public:
    enum TGaugeKind { gkText, gkHorizontalBar, gkVerticalBar, gkPie, gkNeedle };

    explicit TGauge(QWidget *parent = nullptr);

    TGaugeKind Kind() const { return kind_; }
    void setKind(TGaugeKind kind);
    long MinValue() const { return min_; }
    void setMinValue(long value);
    long MaxValue() const { return max_; }
    void setMaxValue(long value);
    // Kept within MinValue and MaxValue.
    long Progress() const { return progress_; }
    void setProgress(long value);
    QColor ForeColor() const { return fore_; }
    void setForeColor(const QColor &color);
    QColor BackColor() const { return back_; }
    void setBackColor(const QColor &color);
    bool ShowText() const { return showText_; }
    void setShowText(bool show);

    // Whole percent of the range that the progress covers (0 for an empty range).
    int PercentDone() const;
    static int percentDone(long min, long max, long progress);

    QSize sizeHint() const override { return {100, 20}; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    template <typename T> void assign(T &field, const T &value);

    TGaugeKind kind_ = gkHorizontalBar;
    long min_ = 0;
    long max_ = 100;
    long progress_ = 0;
    QColor fore_ = Qt::black;
    QColor back_ = Qt::white;
    bool showText_ = true;
};

}  // namespace qs
