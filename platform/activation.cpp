#include "platform/activation.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace qs {

namespace {

// The current and the previous active window are recorded alike.
using ActiveWindowRecord = PreviousActiveWindow;

// The form a modal window belongs to: its parent's window. Modeless windows belong to no one.
QWidget *modalBoxOwner(QWidget *window)
{
    if (window->windowModality() == Qt::NonModal || !window->parentWidget())
        return nullptr;
    return window->parentWidget()->window();
}

// Sees every window activation of the program before the window itself does, and keeps the
// last two. Deactivation (another program in front) leaves the record as it is.
class ActivationTracker : public QObject {
public:
    static ActivationTracker &instance()
    {
        static ActivationTracker *tracker = [] {
            auto *t = new ActivationTracker;
            qApp->installEventFilter(t);
            return t;
        }();
        return *tracker;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate && watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            if (!widget->isWindow())
                return false;
            repeated_ = widget == current_.window;
            if (!repeated_) {
                previous_ = current_;
                current_ = {widget, modalBoxOwner(widget), true};
            }
        }
        return false;
    }

    ActiveWindowRecord previous_;
    ActiveWindowRecord current_;
    bool repeated_ = false;  // the last activation found the window active already

private:
    ActivationTracker() : QObject(qApp) {}
};

}  // namespace

PreviousActiveWindow previousActiveWindow()
{
    return ActivationTracker::instance().previous_;
}

FormActivation *FormActivation::watch(QWidget *form, std::function<void()> handler)
{
    ActivationTracker::instance();
    return new FormActivation(form, std::move(handler));
}

FormActivation::FormActivation(QWidget *form, std::function<void()> handler)
    : QObject(form), form_(form), handler_(std::move(handler))
{
    form->installEventFilter(this);
}

bool FormActivation::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != form_ || event->type() != QEvent::WindowActivate)
        return false;
    ActivationTracker &tracker = ActivationTracker::instance();
    // The tracker, an application filter, has already recorded this activation.
    if (tracker.current_.window != form_ || tracker.repeated_)
        return false;  // back from another program, or activated again while active
    const ActiveWindowRecord &from = tracker.previous_;
    if (from.known && from.boxOwner == form_)
        return false;  // a box this form opened has closed
    QPointer<FormActivation> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->handler_)
            self->handler_();
    });
    return false;
}

}  // namespace qs
