#pragma once
// The status line of the editor's main window: a panel with the class library's bevels and
// caption (TCustomPanel, TPanel), the bottom-aligned status bar look (TpbCustomStatusBar) and
// the bar with a left message, a centre message and a box gauge (TpbUtilStatusBar).

#include <QColor>
#include <QString>
#include <QWidget>

class QHBoxLayout;

namespace qs {

class TWin95Gauge;

enum TBevelCut { bvNone, bvLowered, bvRaised };
enum TBorderStyle { bsNone, bsSingle };

// A panel in the class library's manner: an optional 1-pixel border, an outer bevel, a border
// of its own colour, an inner bevel, and a caption drawn on one line, vertically centred.
// Children laid into it (alignment right/client) sit inside all of these.
class TCustomPanel : public QWidget {
    Q_OBJECT
public:
    explicit TCustomPanel(QWidget *parent = nullptr);

    QString Caption() const { return caption_; }
    void setCaption(const QString &text);
    Qt::Alignment Alignment() const { return alignment_; }
    void setAlignment(Qt::Alignment alignment);
    TBevelCut BevelInner() const { return bevelInner_; }
    void setBevelInner(TBevelCut cut);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void setBevelOuter(TBevelCut cut);
    int BevelWidth() const { return bevelWidth_; }
    void setBevelWidth(int width);
    TBorderStyle BorderStyle() const { return borderStyle_; }
    void setBorderStyle(TBorderStyle style);
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int width);

    // Background and font colour; a panel that was never given a colour takes its parent's.
    QColor Color() const;
    void setColor(const QColor &color);
    void setFontColor(const QColor &color);

    // Right-aligned children are added from the right edge inwards; the client child takes the
    // rest. This is all the alignment the editor's bars need.
    void addAlignedRight(QWidget *child);
    void setClientChild(QWidget *child);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateMargins();

    QString caption_;
    Qt::Alignment alignment_ = Qt::AlignHCenter;
    TBevelCut bevelInner_ = bvNone;
    TBevelCut bevelOuter_ = bvRaised;
    int bevelWidth_ = 1;
    TBorderStyle borderStyle_ = bsNone;
    int borderWidth_ = 0;
    QHBoxLayout *layout_ = nullptr;
    int rightChildren_ = 0;
};

// The class library's plain panel (tool bars, the status bar's text panels). The box gauge
// takes its background from panels of this class.
class TPanel : public TCustomPanel {
    Q_OBJECT
public:
    explicit TPanel(QWidget *parent = nullptr);
};

class TpbCustomStatusBar : public TCustomPanel {
    Q_OBJECT
public:
    explicit TpbCustomStatusBar(QWidget *parent = nullptr);
};

class TpbUtilStatusBar : public TpbCustomStatusBar {
    Q_OBJECT
    Q_PROPERTY(QString CenterHint READ CenterHint WRITE setCenterHint)
    Q_PROPERTY(QString CenterMessage READ CenterMessage WRITE setCenterMessage)
    Q_PROPERTY(QColor GaugeBoxColor READ GaugeBoxColor WRITE setGaugeBoxColor)
    Q_PROPERTY(QString GaugeHint READ GaugeHint WRITE setGaugeHint)
    Q_PROPERTY(qint32 GaugeMax READ GaugeMax WRITE setGaugeMax)
    Q_PROPERTY(qint32 GaugeMin READ GaugeMin WRITE setGaugeMin)
    Q_PROPERTY(qint32 GaugeProgress READ GaugeProgress WRITE setGaugeProgress)
    Q_PROPERTY(QString LeftHint READ LeftHint WRITE setLeftHint)
    Q_PROPERTY(QString LeftMessage READ LeftMessage WRITE setLeftMessage)

public:
    explicit TpbUtilStatusBar(QWidget *parent = nullptr);

    TPanel *PnlLeft = nullptr;
    TPanel *PnlCenter = nullptr;
    TWin95Gauge *Gauge = nullptr;

    // The stored values; they reach the children only through a writer that changes them.
    QString CenterHint() const { return centerHint_; }
    QString CenterMessage() const { return centerMessage_; }
    QColor GaugeBoxColor() const { return gaugeBoxColor_; }
    QString GaugeHint() const { return gaugeHint_; }
    qint32 GaugeMax() const { return gaugeMax_; }
    qint32 GaugeMin() const { return gaugeMin_; }
    qint32 GaugeProgress() const { return gaugeProgress_; }
    QString LeftHint() const { return leftHint_; }
    QString LeftMessage() const { return leftMessage_; }

    void setCenterHint(const QString &value);
    void setCenterMessage(const QString &value);
    void setGaugeBoxColor(const QColor &value);
    void setGaugeHint(const QString &value);
    void setGaugeMax(qint32 value);
    void setGaugeMin(qint32 value);
    void setGaugeProgress(qint32 value);
    void setLeftHint(const QString &value);
    void setLeftMessage(const QString &value);

private:
    // Stores a changed value, passes it on and repaints the bar; an unchanged one does nothing.
    // GaugeProgress repaints only when the lit boxes change (see setGaugeProgress).
    template <typename T, typename Apply>
    void write(T &stored, const T &value, Apply apply);

    QString centerHint_;
    QString centerMessage_;
    QColor gaugeBoxColor_{0x00, 0x00, 0x80};
    QString gaugeHint_;
    qint32 gaugeMax_ = 100;
    qint32 gaugeMin_ = 1;
    qint32 gaugeProgress_ = 0;
    QString leftHint_;
    QString leftMessage_;
};

}  // namespace qs
