#pragma once
// The modal windows a test runs into (message boxes, input boxes, file dialogs, the program's
// own dialogs), answered as a user would: one after another with the next step of a script,
// or cancelled as a user who wants nothing does.

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <utility>
#include <vector>

namespace qs::test {

// Closes a modal window as a user who wants nothing would: a message box by its Escape button
// (or its last button), a dialog by Cancel, any other window by closing it.
inline void cancelModal(QWidget *modal)
{
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        QAbstractButton *button = box->escapeButton();
        if (!button && !box->buttons().isEmpty())
            button = box->buttons().constLast();
        if (button) {
            button->click();
            return;
        }
    }
    if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
}

// Answers the modal windows that come up, one after another, with the next step of a script,
// and records each as it comes (by default its text, in `seen`). A window is answered once it
// is ready: by default a file dialog once it has had the time to read its directory and fill
// in its name field, as a user types after that. A window still up after its step (a busy
// machine) gets the step again a little later, and is cancelled after 200 tries; one that
// comes with no step left gets the default step, which cancels it, so a test fails on what it
// saw instead of hanging. A window shown again after it was answered and hidden comes anew.
class ModalScript : public QObject {
public:
    using Step = std::function<void(QWidget *)>;
    // Whether the modal window, up for `shownMs` milliseconds, may be answered now.
    using Ready = std::function<bool(QWidget *modal, qint64 shownMs)>;

    explicit ModalScript(int intervalMs = 5)
    {
        timer_.setInterval(intervalMs);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
        timer_.start();
    }
    void then(Step step) { steps_.push_back(std::move(step)); }
    // The step of the windows that come when the script has none left.
    void otherwise(Step step) { otherwise_ = std::move(step); }
    // What is recorded of each window as it comes up; by default its text in `seen`.
    void onShown(std::function<void(QWidget *)> record) { record_ = std::move(record); }
    void readyWhen(Ready ready) { ready_ = std::move(ready); }

    std::vector<QString> seen;

    static QString describe(QWidget *modal)
    {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            return box->text();
        if (auto *input = qobject_cast<QInputDialog *>(modal))
            return QStringLiteral("input: ") + input->windowTitle();
        return QStringLiteral("dialog: ") + modal->windowTitle();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide)
            answered_.remove(watched);
        return false;
    }

private:
    void tick()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (modal != current_ && answered_.contains(modal)) {
            // Up again after a box its step opened has gone: the user gives up on it.
            current_ = modal;
            tries_ = 0;
            step_ = cancelModal;
        }
        if (!answered_.contains(modal)) {
            answered_.insert(modal);
            modal->installEventFilter(this);
            QObject::connect(modal, &QObject::destroyed, this, [this](QObject *gone) { answered_.remove(gone); });
            if (record_)
                record_(modal);
            else
                seen.push_back(describe(modal));
            current_ = modal;
            tries_ = 0;
            shown_.start();
            if (steps_.empty()) {
                step_ = otherwise_;
            } else {
                step_ = std::move(steps_.front());
                steps_.pop_front();
            }
        }
        if (running_.contains(modal) || !ready_(modal, shown_.elapsed()))
            return;
        if (tries_++ >= 200) {
            ADD_FAILURE() << "the step did not close: " << describe(modal).toStdString();
            cancelModal(modal);
            return;
        }
        // Run apart from the tick: a timer does not fire again inside its own handler, and a
        // box the step opens inside itself must be answered by a later tick.
        running_.insert(modal);
        QTimer::singleShot(0, &timer_, [this, target = QPointer<QWidget>(modal), raw = modal, step = step_] {
            if (target)
                step(target);
            running_.remove(raw);
        });
    }

    QTimer timer_;
    std::deque<Step> steps_;
    Step otherwise_ = cancelModal;
    std::function<void(QWidget *)> record_;
    Ready ready_ = [](QWidget *modal, qint64 shownMs) { return !qobject_cast<QFileDialog *>(modal) || shownMs >= 100; };
    QPointer<QWidget> current_;
    Step step_;
    QElapsedTimer shown_;
    int tries_ = 0;
    QSet<QObject *> answered_;
    QSet<QWidget *> running_;
};

}  // namespace qs::test
