#pragma once
// When a form's activation handler runs. A form is activated when it becomes the program's
// active window coming from another window of the program, at start included. Closing a
// modal box that the form itself opened (message box, input box, common dialog) does not
// count, nor does the program coming back to the front from another program: either would
// run the handler again for nothing, and a handler that shows a box would never end.

#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace qs {

class FormActivation : public QObject {
    Q_OBJECT
public:
    // Calls `handler` after each activation of `form` (queued, once the activation is done, so
    // the handler may open boxes of its own). The watch belongs to the form.
    static FormActivation *watch(QWidget *form, std::function<void()> handler);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FormActivation(QWidget *form, std::function<void()> handler);

    QWidget *form_;
    std::function<void()> handler_;
};

// The window that was the program's active window before the current one, as it was when it
// left: a modal box is remembered by the form that opened it. Null before the second window.
struct PreviousActiveWindow {
    QPointer<QWidget> window;
    QPointer<QWidget> boxOwner;  // the form whose modal box it was, else null
    bool known = false;
};
PreviousActiveWindow previousActiveWindow();

}  // namespace qs
