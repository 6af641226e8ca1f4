#pragma once
// The fixture of the window tests of page files: the main window started over a temporary
// home, and a script that answers its modal windows one after another as a user would.
#include "components/status_bar.h"
#include "dialogs/info_screen.h"
#include "dialogs/saving_popup.h"
#include "editor/file_commands.h"
#include "editor/main_window.h"
#include "platform/text_codec.h"
#include "tests/editor/modal_cancel.h"
#include "tests/support/form_globals.h"
#include "tests/support/main_window_start.h"
#include "tests/support/temp_home.h"
#include "tests/support/test_files.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <optional>

// Failures name the texts, not their UTF-16 units.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace quillst_test {

using quillst::TForm1;

// Answers the modal windows that come up, one after another, with the next step of a script,
// and records the text of each. A file dialog is answered once it has had the time to read
// its directory and fill in its name field, as a user types after that. A window still up
// after its step (a busy machine) gets the step again a little later, and is cancelled after
// 200 tries; one that comes with no step left is cancelled, so a test fails on what it saw
// instead of hanging.
class ModalScript {
public:
    using Step = std::function<void(QWidget *)>;

    ModalScript()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
    }
    void then(Step step) { steps_.push_back(std::move(step)); }

    std::vector<QString> seen;

private:
    void tick()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        if (modal != current_ && modal->property("qsAnswered").toBool()) {
            // Up again after a box its step opened has gone: the user gives up on it.
            current_ = modal;
            tries_ = 0;
            step_ = [](QWidget *m) { quillst_test::cancelModal(m); };
        }
        if (modal != current_) {
            modal->setProperty("qsAnswered", true);
            seen.push_back(describe(modal));
            current_ = modal;
            tries_ = 0;
            shown_.start();
            if (steps_.empty()) {
                step_ = [](QWidget *m) { quillst_test::cancelModal(m); };
            } else {
                step_ = std::move(steps_.front());
                steps_.pop_front();
            }
        }
        if (running_.contains(modal) || (qobject_cast<QFileDialog *>(modal) && shown_.elapsed() < 100))
            return;
        if (tries_++ >= 200) {
            ADD_FAILURE() << "the step did not close: " << seen.back().toStdString();
            quillst_test::cancelModal(modal);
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
    static QString describe(QWidget *modal)
    {
        if (auto *box = qobject_cast<QMessageBox *>(modal))
            return box->text();
        if (auto *input = qobject_cast<QInputDialog *>(modal))
            return QStringLiteral("input: ") + input->windowTitle();
        return QStringLiteral("dialog: ") + modal->windowTitle();
    }

    QTimer timer_;
    std::deque<Step> steps_;
    QPointer<QWidget> current_;
    Step step_;
    QElapsedTimer shown_;
    int tries_ = 0;
    QSet<QWidget *> running_;
};

// A path typed into a file dialog's name field, then Return.
inline ModalScript::Step typePath(const QString &path)
{
    return [path](QWidget *modal) {
        auto *name = modal->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr) << "not a file dialog: " << modal->windowTitle().toStdString();
        name->setFocus();
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    };
}

// Text typed into an input box, then Return.
inline ModalScript::Step typeText(const QString &text)
{
    return [text](QWidget *modal) {
        auto *line = modal->findChild<QLineEdit *>();
        ASSERT_NE(line, nullptr);
        line->selectAll();
        QTest::keyClicks(line, text);
        QTest::keyClick(line, Qt::Key_Return);
    };
}

inline ModalScript::Step escape()
{
    return [](QWidget *modal) { QTest::keyClick(modal, Qt::Key_Escape); };
}

// A click on one of a message box's buttons.
inline ModalScript::Step press(QMessageBox::StandardButton which)
{
    return [which](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr) << "not a message box";
        QAbstractButton *button = box->button(which);
        ASSERT_NE(button, nullptr) << "no such button on: " << box->text().toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    };
}

class PageFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        scopedHome.emplace(home.path());
        currentDir.emplace(home.path());
        forms.create(quillst::Form29);
        forms.create(quillst::Form26);
    }
    void TearDown() override
    {
        window.reset();
        forms.clear();
        currentDir.reset();
    }

    // QUILLST.INI with the given lines, then the main window as the program starts it.
    TForm1 &start(const QByteArray &settings = QByteArray())
    {
        QDir().mkpath(home.filePath(QStringLiteral("config/quillstead")));
        qs::test::writeFile(home.filePath(QStringLiteral("config/quillstead/QUILLST.INI")), settings);
        window = qs::test::showMainWindow();
        window->document1->setFocus();
        return *window;
    }
    TForm1 &w() { return *window; }
    QString path(const QString &name) const { return home.filePath(name); }
    QByteArray read(const QString &name) const { return qs::test::readAll(path(name)); }
    void write(const QString &name, const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        qs::test::writeFile(path(name), bytes);
    }
    QPlainTextEdit *memo(int page) const { return window->pageMemo(page); }

    // A key of the window as the user presses it in the active page. The window is made the
    // active one first, as the window manager does once a dialog has closed.
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        qs::test::activate(window.get());
        memo(w().activePage())->setFocus();
        QTest::keyClick(memo(w().activePage()), k, mods);
        QApplication::processEvents();
    }
    // Text typed at the end of the active page.
    void typeAtEnd(const QString &text)
    {
        QPlainTextEdit *m = memo(w().activePage());
        m->moveCursor(QTextCursor::End);
        QTest::keyClicks(m, text);
    }
    void clickTab(int page)
    {
        QTabBar *bar = w().memopanel->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(page).center());
        QApplication::processEvents();
        memo(page)->setFocus();
    }
    // Alt+O on an unnamed page: the open dialog, answered with the path.
    void openByKeys(const QString &name)
    {
        script.then(typePath(path(name)));
        key(Qt::Key_O, Qt::AltModifier);
    }
    QString status() const { return window->pbUtilStatusBar1->LeftMessage(); }

    QTemporaryDir home;
    std::optional<qs::test::ScopedHome> scopedHome;
    std::optional<qs::test::ScopedCurrentDir> currentDir;
    qs::test::FormGlobals forms;
    std::unique_ptr<TForm1> window;
    ModalScript script;
};

}  // namespace quillst_test
