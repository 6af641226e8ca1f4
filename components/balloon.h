#pragma once
// Balloon hints: while on (the default from program start), every tool tip of the program is
// shown as a speech balloon whose tail points at the mouse cursor, drawn over a dotted shadow
// with the screen beneath showing around it. The second mouse move after a balloon comes up,
// any click or a key cancels it. Off, the program shows Qt's plain tool tips.
//
// The settings are one set for the whole program, whichever TBalloonHint writes them.

#include "components/balloon_geometry.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QScreen;

namespace qs {

class TBalloonHintWindow : public QWidget {
    Q_OBJECT
public:
    explicit TBalloonHintWindow(QWidget *owner = nullptr);
    ~TBalloonHintWindow() override;

    QString Caption() const { return caption_; }
    // Sets the text and sizes the window for it beside the current cursor position.
    void setCaption(const QString &text);

    // Shows the text beside the cursor; the rectangle is not used.
    void ActivateHint(const QRect &rect, const QString &text);
    // The same with the cursor at a given screen position.
    void ActivateHintAt(const QString &text, QPoint cursor);

    // The size the caption gives the balloon, as it was last sized.
    QSize sizeHint() const override { return sized_; }
    QSize minimumSizeHint() const override { return sized_; }

    // The side this balloon is shown on, which differs from the setting after a flip.
    TBalloonPosition shownPosition() const { return shown_; }

    // What lies beneath a screen rectangle, read just before the balloon shows there. The
    // default reads the screen where the platform allows it (X11) and gives a null image
    // elsewhere, where the shadow is drawn over a plain background. Tests put their own.
    using BackgroundSource = std::function<QImage(QScreen *screen, const QRect &area)>;
    static void setBackgroundSource(BackgroundSource source);

protected:
    virtual void Paint(QPainter &canvas);
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void sizeFor(QPoint cursor);

    QString caption_;
    QSize sized_;
    TBalloonPosition shown_ = bpAboveRight;
    int shownDepth_ = 8;
    TBalloonShape shownShape_ = bsRoundRect;
    QImage background_;
};

// The component the main windows carry; its properties read and write the program-wide
// balloon settings.
class TBalloonHint : public QObject {
    Q_OBJECT
public:
    explicit TBalloonHint(QObject *owner = nullptr);

    bool Active() const;
    void setActive(bool value);
    int MaxWidth() const;
    void setMaxWidth(int value);
    TBalloonPosition Position() const;
    void setPosition(TBalloonPosition value);
    int ShadowDepth() const;
    void setShadowDepth(int value);   // 0..16
    TBalloonShape Shape() const;
    void setShape(TBalloonShape value);

    // The width a balloon may take, derived from MaxWidth when it was set.
    static int effectiveMaxWidth();
    // The balloon window the hint mechanism holds at the moment (none before the first hint
    // and after Active changes).
    static TBalloonHintWindow *hintWindow();
    // Hides the balloon that is shown, as a click would.
    static void cancelHint();
};

// The balloon hint each of the programs' main windows carries: on, shown below right of the
// cursor, round, with the deep shadow and the narrow maximum width.
TBalloonHint *mainWindowBalloonHint(QObject *owner);

}  // namespace qs
