/*
 * Shows a notice with two running animations that gives way to modal windows. showSaving() fills
 * the label, starts the animations and sets an application-wide event filter; closeSaving() undoes
 * this, called from outside or by the filter when a modal window appears.
 */
#include "dialogs/saving_popup.h"

#include "components/animated.h"
#include "components/animated_art.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QScreen>

namespace quillst {

TForm26 *Form26 = nullptr;

namespace {

constexpr int kFrame = 32;

qs::TAnimated *animation(QWidget *parent, const char *name, const QImage &strip, int interval, int x)
{
    auto *a = new qs::TAnimated(parent);
    a->setObjectName(QString::fromLatin1(name));
    a->resize(kFrame, kFrame);
    a->setBitMap(strip);
    a->FrameCount = 8;
    a->setTransparentColor(0xFFFFFF);  // the strips' white ground shows the window's colour
    a->setInterval(interval);
    // Centres the 32-pixel frame in the window's height of 102, at y = 35.
    a->move(x, (102 - kFrame) / 2);
    return a;
}

}  // namespace

TForm26::TForm26(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("Form26"));
    setFixedSize(200, 102);
    // Only a notice: a click on it must not take the keyboard from the page.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    Animated1 = animation(this, "Animated1", qs::pageArrowStrip(8, kFrame), 20, 8);
    Animated2 = animation(this, "Animated2", qs::diskStrip(8, kFrame), 10, 200 - 8 - kFrame);
    label1 = new QLabel(QStringLiteral("Saving : 12345678.123"), this);
    label1->setObjectName(QStringLiteral("label1"));
    label1->setAlignment(Qt::AlignCenter);
    label1->setWordWrap(true);
    // The label fills the gap between the animations: it starts at x = 44 and is 200 - 88 = 112
    // wide.
    label1->setGeometry(8 + kFrame + 4, 8, 200 - 2 * (8 + kFrame + 4), 102 - 16);
}

void TForm26::showSaving(const QString &text)
{
    label1->setText(text);
    // The label is set before this return, so its text is current even when the notice is not
    // shown.
    if (QApplication::activeModalWidget())
        return;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    raise();
    Animated1->setPlay(true);
    Animated2->setPlay(true);
    // Installing the same filter again does not double it, so repeated calls need just one
    // removal.
    qApp->installEventFilter(this);
}

void TForm26::closeSaving()
{
    // Does nothing when the filter is not installed, so closing a notice that was not shown is
    // harmless.
    qApp->removeEventFilter(this);
    Animated1->setPlay(false);
    Animated2->setPlay(false);
    close();
}

bool TForm26::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched != this) {
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && widget->isWindow() && widget->isModal())
            closeSaving();
    }
    // The filter just watches; each event still goes on to its receiver.
    return false;
}

}  // namespace quillst
