/*
 * Shows a small progress window during work that blocks the event loop. MeterWindowScope opens it
 * in its constructor and closes it in its destructor, and the work calls setCompleted() in
 * between.
 */
#include "dialogs/meter_window.h"

#include "components/meter.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace quillst {

TForm25 *Form25 = nullptr;

TForm25::TForm25(QWidget *parent) : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("Form25"));
    setWindowTitle(QStringLiteral("Converting to textfile"));
    setFixedSize(300, 48);
    setAttribute(Qt::WA_ShowWithoutActivating);
    NeatoMeter1 = new qs::TNeatoMeter(this);
    NeatoMeter1->setObjectName(QStringLiteral("NeatoMeter1"));
    NeatoMeter1->setCaption(QStringLiteral("Scanning file"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(NeatoMeter1);
}

void TForm25::showMeter()
{
    NeatoMeter1->setCompleted(0);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    // show() alone leaves painting to the event loop, so the first picture is forced here.
    repaint();
}

void TForm25::setCompleted(int percent)
{
    // Repeated percentages cost no repaint, so a caller may report progress as often as it likes.
    if (NeatoMeter1->Completed() == percent)
        return;
    NeatoMeter1->setCompleted(percent);
    if (isVisible())
        NeatoMeter1->repaint();
}

MeterWindowScope::MeterWindowScope(TForm25 *window) : window_(window)
{
    // A null window is accepted, and the work then runs without a meter.
    if (window_)
        window_->showMeter();
}

MeterWindowScope::~MeterWindowScope()
{
    if (window_)
        window_->close();
}

}  // namespace quillst
