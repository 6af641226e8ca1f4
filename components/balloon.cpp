#include "components/balloon.h"

#include "components/colour_helpers.h"
#include "components/colour_system.h"

#include <QCoreApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPolygon>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

namespace qs {

namespace {

// The program-wide balloon settings.
struct BalloonSettings {
    TBalloonPosition position = bpAboveRight;
    int shadowDepth = 8;
    TBalloonShape shape = bsRoundRect;
    int maxWidth = -4;
    int effectiveMaxWidth = 0;
    bool effectivePending = true;   // no screen was known when MaxWidth was set
};

BalloonSettings &settings()
{
    static BalloonSettings s;
    return s;
}

QRect screenRectAt(QPoint p)
{
    QScreen *screen = QGuiApplication::screenAt(p);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry() : QRect(0, 0, 640, 480);
}

void applyMaxWidth(int value)
{
    BalloonSettings &s = settings();
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        s.maxWidth = value;
        s.effectivePending = true;
        return;
    }
    const int screenWidth = screen->geometry().width();
    s.maxWidth = storedMaxWidth(value, screenWidth);
    s.effectiveMaxWidth = qs::effectiveMaxWidth(s.maxWidth, screenWidth);
    s.effectivePending = false;
}

int currentMaxWidth()
{
    if (settings().effectivePending)
        applyMaxWidth(settings().maxWidth);
    return settings().effectiveMaxWidth;
}

QImage readScreen(QScreen *screen, const QRect &area)
{
    // Only X11 lets a program read the screen beneath its own windows.
    if (!screen || QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    const QRect g = screen->geometry();
    return screen->grabWindow(0, area.x() - g.x(), area.y() - g.y(), area.width(), area.height()).toImage();
}

TBalloonHintWindow::BackgroundSource &backgroundSource()
{
    static TBalloonHintWindow::BackgroundSource source = readScreen;
    return source;
}

// The message hook of a shown balloon: sees the program's input as it arrives at its windows
// and cancels the balloon on the second move or any click.
class BalloonHook : public QObject {
public:
    BalloonCancelRule rule;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Input reaches the window first and then its widgets; count it once, at the window.
        if (!watched->isWindowType())
            return false;
        switch (event->type()) {
        case QEvent::MouseMove:
            if (rule.mouseMove())
                TBalloonHint::cancelHint();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::NonClientAreaMouseButtonPress:
            TBalloonHint::cancelHint();
            break;
        default:
            break;
        }
        return false;
    }
};

BalloonHook *&hook()
{
    static BalloonHook *h = nullptr;
    return h;
}

void removeHook()
{
    // The hook may be the one reporting the move that hides the balloon: let it return first.
    if (hook()) {
        QCoreApplication::instance()->removeEventFilter(hook());
        hook()->deleteLater();
        hook() = nullptr;
    }
}

// The program's hint mechanism: shows tool tips as balloons while they are on, holds the one
// balloon window, and hides it after a while, on a key or when the program loses the focus.
// Qt asks for the tip again a moment after every move while tips are awake: a balloon already
// shown for the control is left as it is (so its moves keep counting), and one cancelled stays
// away until the mouse leaves the control.
class HintMechanism : public QObject {
public:
    bool balloons = false;
    QPointer<TBalloonHintWindow> window;
    QTimer hideTimer;
    QPointer<QWidget> shownFor;       // the control the balloon was raised for
    QPointer<QWidget> cancelledFor;   // the control whose balloon was cancelled, until the mouse leaves it

    HintMechanism()
    {
        hideTimer.setSingleShot(true);
        connect(&hideTimer, &QTimer::timeout, this, [this] { cancel(); });
    }

    void cancel()
    {
        hideTimer.stop();
        if (window && window->isVisible())
            cancelledFor = shownFor;
        if (window)
            window->hide();
    }

    void dropWindow()
    {
        cancel();
        cancelledFor = nullptr;
        delete window.data();
        window = nullptr;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::ToolTip:
            return balloons && watched->isWidgetType() && showFor(static_cast<QWidget *>(watched),
                                                                   static_cast<QHelpEvent *>(event));
        case QEvent::KeyPress:
        case QEvent::ApplicationDeactivate:
            if (window && window->isVisible())
                cancel();
            return false;
        case QEvent::Leave:
            if (watched == cancelledFor)
                cancelledFor = nullptr;
            return false;
        default:
            return false;
        }
    }

    bool showFor(QWidget *widget, QHelpEvent *help)
    {
        const QString text = widget->toolTip();
        if (text.isEmpty())
            return false;   // the parent's tip, if any, is asked for next
        if (widget == cancelledFor)
            return true;    // neither the balloon nor Qt's own tip comes back
        if (window && window->isVisible() && widget == shownFor && window->Caption() == text)
            return true;    // shown already: it stays put, and its moves go on counting
        cancelledFor = nullptr;
        shownFor = widget;
        if (!window)
            window = new TBalloonHintWindow;
        QToolTip::hideText();
        window->ActivateHintAt(text, help->globalPos());
        // Qt's tool-tip timing: ten seconds and a little more for long texts.
        hideTimer.start(10000 + 40 * int(text.size()));
        return true;
    }
};

HintMechanism &mechanism()
{
    static HintMechanism *m = [] {
        auto *created = new HintMechanism;
        created->setParent(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(created);
        return created;
    }();
    return *m;
}

// Balloon hints are on from the start of the program with the settings above.
void balloonUnitStart()
{
    settings() = BalloonSettings{};
    applyMaxWidth(-4);
    mechanism().balloons = true;
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(balloonUnitStart)

// ---- TBalloonHintWindow ----

TBalloonHintWindow::TBalloonHintWindow(QWidget *owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput)
{
    // A popup that never takes input or focus, and never erases what it covers.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setFont(QToolTip::font());
    setPalette(QToolTip::palette());
}

TBalloonHintWindow::~TBalloonHintWindow()
{
    if (isVisible())
        removeHook();
}

void TBalloonHintWindow::setBackgroundSource(BackgroundSource source)
{
    backgroundSource() = source ? std::move(source) : BackgroundSource(readScreen);
}

void TBalloonHintWindow::setCaption(const QString &text)
{
    caption_ = text;
    sizeFor(QCursor::pos());
}

void TBalloonHintWindow::sizeFor(QPoint cursor)
{
    const QRect screen = screenRectAt(cursor);
    const int depth = settings().shadowDepth;
    const int wrap = balloonWrapWidth(currentMaxWidth(), depth, cursor.x() - screen.x(), screen.width());
    const QRect text = QFontMetrics(font()).boundingRect(QRect(0, 0, std::max(wrap, 1), 1 << 16),
                                                         Qt::TextWordWrap, caption_);
    const BalloonSize size = balloonSize(text.width(), text.height(), depth);
    sized_ = QSize(size.width, size.height);
    resize(sized_);
}

void TBalloonHintWindow::ActivateHint(const QRect &, const QString &text)
{
    ActivateHintAt(text, QCursor::pos());
}

void TBalloonHintWindow::ActivateHintAt(const QString &text, QPoint cursor)
{
    caption_ = text;
    sizeFor(cursor);
    const BalloonSettings &s = settings();
    shownDepth_ = s.shadowDepth;
    shownShape_ = s.shape;
    const QRect screen = screenRectAt(cursor);
    const BalloonPlacement place =
        placeBalloon(s.position, {cursor.x() - screen.x(), cursor.y() - screen.y()}, {width(), height()},
                     screen.width(), screen.height());
    shown_ = place.position;
    const QPoint at(place.rect.left + screen.x(), place.rect.top + screen.y());

    // What is beneath is read with the balloon out of the way.
    if (isVisible())
        hide();
    background_ = backgroundSource()(QGuiApplication::screenAt(cursor), QRect(at, size()));
    move(at);
    show();
    raise();
    update();

    if (!hook()) {
        hook() = new BalloonHook;
        QCoreApplication::instance()->installEventFilter(hook());
    }
    hook()->rule.shown();
}

void TBalloonHintWindow::hideEvent(QHideEvent *event)
{
    removeHook();
    QWidget::hideEvent(event);
}

void TBalloonHintWindow::paintEvent(QPaintEvent *)
{
    QPainter screen(this);
    Paint(screen);
}

namespace {

void drawBalloon(QPainter &canvas, const BalloonShapeGeometry &g, TBalloonShape shape, const QColor &brush,
                 const QColor &pen)
{
    canvas.setBrush(brush);
    canvas.setPen(pen);
    const QRect body(g.body.left, g.body.top, g.body.width() - 1, g.body.height() - 1);
    if (shape == bsRoundRect)
        canvas.drawRoundedRect(body, 10, 10);
    else
        canvas.drawRect(body);
    canvas.drawPolygon(QPolygon({QPoint(g.tip.x, g.tip.y), QPoint(g.base1.x, g.base1.y),
                                 QPoint(g.base2.x, g.base2.y)}));
    // Over the body's outline between the tail's base points, so both make one outline.
    canvas.fillRect(QRect(g.gap.left, g.gap.top, g.gap.width(), g.gap.height()), brush);
}

}  // namespace

void TBalloonHintWindow::Paint(QPainter &canvas)
{
    const BalloonShapeGeometry g = balloonGeometry(shown_, width(), height(), shownDepth_);
    // Drawn at the screen's pixel density; the shadow's dots stay one unscaled pixel apart.
    const qreal ratio = devicePixelRatioF();
    QImage picture(size() * ratio, QImage::Format_RGB32);
    if (picture.isNull())
        return;
    picture.setDevicePixelRatio(ratio);
    picture.fill(palette().color(QPalette::Active, QPalette::Window));
    if (!background_.isNull()) {
        QPainter copy(&picture);
        copy.drawImage(0, 0, background_);
    }
    if (shownDepth_ > 0) {
        QImage mask(picture.size(), QImage::Format_RGB32);
        mask.setDevicePixelRatio(ratio);
        mask.fill(Qt::white);
        {
            QPainter m(&mask);
            drawBalloon(m, g, shownShape_, Qt::black, Qt::black);
            drawBalloon(m, g.offset(shownDepth_), shownShape_, Qt::black, Qt::black);
        }
        // Under both shapes every other pixel turns black: the screen shows through the dots.
        for (int y = 0; y < picture.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
            const auto *inside = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
            for (int x = 0; x < picture.width(); ++x)
                if (qRed(inside[x]) == 0 && shadowDot(int(x / ratio), int(y / ratio)))
                    line[x] = qRgb(0, 0, 0);
        }
    }
    {
        QPainter p(&picture);
        drawBalloon(p, g, shownShape_, palette().color(QPalette::Active, QPalette::ToolTipBase),
                    toQColor(clWindowFrame));
        p.setFont(font());
        p.setPen(palette().color(QPalette::Active, QPalette::ToolTipText));
        p.setBrush(Qt::NoBrush);
        p.drawText(QRect(g.text.left, g.text.top, g.text.width(), g.text.height()), Qt::TextWordWrap, caption_);
    }
    canvas.drawImage(0, 0, picture);
}

// ---- TBalloonHint ----

TBalloonHint::TBalloonHint(QObject *owner) : QObject(owner)
{
    settings().shape = bsRoundRect;
}

bool TBalloonHint::Active() const
{
    return mechanism().balloons;
}

void TBalloonHint::setActive(bool value)
{
    HintMechanism &m = mechanism();
    if (value == m.balloons)
        return;
    // The hint window in use is dropped; the next hint makes one of the new kind.
    QToolTip::hideText();
    m.dropWindow();
    m.balloons = value;
}

int TBalloonHint::MaxWidth() const
{
    return settings().maxWidth;
}

void TBalloonHint::setMaxWidth(int value)
{
    applyMaxWidth(value);
}

TBalloonPosition TBalloonHint::Position() const
{
    return settings().position;
}

void TBalloonHint::setPosition(TBalloonPosition value)
{
    settings().position = value;
}

int TBalloonHint::ShadowDepth() const
{
    return settings().shadowDepth;
}

void TBalloonHint::setShadowDepth(int value)
{
    settings().shadowDepth = std::clamp(value, 0, kMaxShadowDepth);
}

TBalloonShape TBalloonHint::Shape() const
{
    return settings().shape;
}

void TBalloonHint::setShape(TBalloonShape value)
{
    settings().shape = value;
}

int TBalloonHint::effectiveMaxWidth()
{
    return currentMaxWidth();
}

TBalloonHintWindow *TBalloonHint::hintWindow()
{
    return mechanism().window.data();
}

void TBalloonHint::cancelHint()
{
    mechanism().cancel();
}

TBalloonHint *mainWindowBalloonHint(QObject *owner)
{
    auto *hint = new TBalloonHint(owner);
    hint->setActive(true);
    hint->setMaxWidth(-4);
    hint->setPosition(bpBelowRight);
    hint->setShadowDepth(8);
    hint->setShape(bsRoundRect);
    return hint;
}

}  // namespace qs
