// Every window of the three programs on the screen this run was given (ctest runs it at
// 1024x768, at 2560x1600 with scale 2, and at 1280x1024 with a 144 DPI font): each one fits,
// so its buttons lie on the screen, and a keyboard user reaches every enabled control with Tab in
// reading order, the buttons last, without typing a tab into any text box. The editor's dialogs and tool
// windows are transient for its main window; its own pages keep typing tabs.
#include "editor/form_registry.h"
#include "editor/main_window.h"
#include "editor/startup.h"
#include "editor/tip_dialog.h"
#include "editor/window_options_ui.h"
#include "ftpclient/ftp_input.h"
#include "ftpclient/ftp_main.h"
#include "ftpclient/site_picker.h"
#include "installer/install_window.h"
#include "tests/editor/modal_cancel.h"
#include "tests/editor/shown_windows.h"
#include "tests/support/main_window_start.h"
#include "tests/support/temp_home.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <set>
#include <vector>

using namespace quillst;

namespace {

QString label(const QWidget *w)
{
    return QString::fromLatin1(w->metaObject()->className()) + u' ' + w->windowTitle();
}

// Closes whatever modal box a window raises as it comes up (a question, a file chooser), as
// a user who wants nothing would; the next one is first handed to `inspect` when that is set.
class ModalCloser : public QObject {
public:
    ModalCloser()
    {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            if (inspect) {
                const auto look = std::move(inspect);
                inspect = nullptr;
                look(modal);
            }
            quillst_test::cancelModal(modal);
        });
        timer_.start();
    }
    std::function<void(QWidget *)> inspect;

private:
    QTimer timer_;
};

// The widget that takes the focus for this one.
QWidget *focusTarget(QWidget *w)
{
    while (w->focusProxy())
        w = w->focusProxy();
    return w;
}

bool insideScrollArea(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractScrollArea *>(p))
            return true;
    return false;
}

// The controls of the window a keyboard user must be able to reach with Tab.
std::vector<QWidget *> tabbable(QWidget *window)
{
    std::vector<QWidget *> controls;
    std::set<QWidget *> seen;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        QWidget *target = focusTarget(w);
        if (target->window() != window || !target->isVisible() || !target->isEnabled() ||
            !(target->focusPolicy() & Qt::TabFocus) || seen.count(target))
            continue;
        // A scroll area's own bars move with its view, which takes the focus.
        if (qobject_cast<QScrollBar *>(target) && target->parentWidget() &&
            qobject_cast<QAbstractScrollArea *>(target->parentWidget()->parentWidget()))
            continue;
        seen.insert(target);
        controls.push_back(target);
    }
    return controls;
}

// Radio buttons of one group take the focus once: Tab reaches the checked one, the arrows the rest.
QList<QAbstractButton *> groupOf(QAbstractButton *button)
{
    if (QButtonGroup *group = button->group())
        return group->exclusive() ? group->buttons() : QList<QAbstractButton *>{button};
    if (!button->autoExclusive() || !button->parentWidget())
        return {button};
    QList<QAbstractButton *> group;
    for (QAbstractButton *b : button->parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly))
        if (b->autoExclusive())
            group.append(b);
    return group;
}

bool reached(QWidget *control, const std::vector<QWidget *> &visited)
{
    const auto in = [&visited](QWidget *w) { return std::find(visited.begin(), visited.end(), w) != visited.end(); };
    if (in(control))
        return true;
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        for (QAbstractButton *b : groupOf(button))
            if (in(b))
                return true;
    return false;
}

QString textOf(QWidget *w)
{
    if (auto *line = qobject_cast<QLineEdit *>(w))
        return line->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(w))
        return plain->toPlainText();
    if (auto *rich = qobject_cast<QTextEdit *>(w))
        return rich->toPlainText();
    return {};
}

// The buttons that end a window: OK, Cancel, Close and their kin.
bool closingButton(const QWidget *w)
{
    const auto *button = qobject_cast<const QPushButton *>(w);
    if (!button)
        return false;
    const QString text = button->text().remove(u'&').trimmed().toLower();
    static const QStringList closers = {QStringLiteral("ok"),    QStringLiteral("cancel"), QStringLiteral("close"),
                                        QStringLiteral("exit"),  QStringLiteral("done"),   QStringLiteral("quit")};
    return closers.contains(text);
}

// A window as a window manager would place it on this screen: it fits, and every push button
// outside a scrolled view lies inside both the window and the screen.
void expectFitsTheScreen(QWidget *window)
{
    const QRect screen = window->screen()->availableGeometry();
    // The offscreen platform draws no frame: room is left for a window manager's title bar.
    const int titleBar = window->isMaximized() ? 0 : 32;
    EXPECT_LE(window->frameGeometry().width(), screen.width()) << label(window).toStdString();
    EXPECT_LE(window->frameGeometry().height() + titleBar, screen.height()) << label(window).toStdString();
    window->move(screen.topLeft());
    QApplication::processEvents();
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisible() || button->window() != window || insideScrollArea(button, window))
            continue;
        const QRect inWindow(button->mapTo(window, QPoint(0, 0)), button->size());
        const QRect onScreen(button->mapToGlobal(QPoint(0, 0)), button->size());
        EXPECT_TRUE(window->rect().contains(inWindow))
            << label(window).toStdString() << ": " << button->text().toStdString() << " lies outside the window";
        EXPECT_TRUE(screen.contains(onScreen))
            << label(window).toStdString() << ": " << button->text().toStdString() << " lies below the screen";
    }
}

// Tab from the first control round the window and back: every control reached, as the eye
// reads the window (never back up and to the left, never leftwards along a row), the closing
// buttons after the rest, no text box changed by it.
void expectTabReachesEverything(QWidget *window)
{
    const std::string name = label(window).toStdString();
    const std::vector<QWidget *> controls = tabbable(window);
    if (controls.empty())
        return;
    QWidget *first = nullptr;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain())
        if (std::find(controls.begin(), controls.end(), w) != controls.end()) {
            first = w;
            break;
        }
    ASSERT_NE(first, nullptr) << name;
    std::vector<QString> texts;
    for (QWidget *w : controls)
        texts.push_back(textOf(w));

    first->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    std::vector<QWidget *> visited;
    for (size_t i = 0; i < 3 * controls.size() + 3; ++i) {
        QWidget *now = QApplication::focusWidget();
        if (!now || now->window() != window || (i > 0 && now == first))
            break;
        visited.push_back(now);
        QTest::keyClick(now, Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), first) << name << ": Tab does not come round to the first control";

    for (size_t i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(reached(controls[i], visited))
            << name << ": Tab never reaches " << controls[i]->metaObject()->className() << ' '
            << controls[i]->objectName().toStdString();
        EXPECT_EQ(textOf(controls[i]), texts[i]) << name << ": Tab typed into " << controls[i]->objectName().toStdString();
    }
    for (size_t i = 1; i < visited.size(); ++i) {
        const QRect a(visited[i - 1]->mapTo(window, QPoint(0, 0)), visited[i - 1]->size());
        const QRect b(visited[i]->mapTo(window, QPoint(0, 0)), visited[i]->size());
        const bool sameRow = b.top() <= a.bottom() && a.top() <= b.bottom();
        const bool up = b.bottom() < a.top();
        if ((sameRow && b.right() < a.left()) || (up && b.right() < a.left()))
            ADD_FAILURE() << name << ": Tab goes back from " << visited[i - 1]->objectName().toStdString() << " to "
                          << visited[i]->objectName().toStdString();
    }
    QStringList order;
    for (QWidget *w : visited)
        order << w->objectName();
    bool closing = false;
    for (QWidget *w : visited) {
        if (closingButton(w))
            closing = true;
        else if (closing && !qobject_cast<QAbstractButton *>(w))
            ADD_FAILURE() << name << ": " << w->metaObject()->className() << ' ' << w->objectName().toStdString()
                          << " comes after the closing buttons in " << order.join(u' ').toStdString();
    }
}

void checkWindow(QWidget *window)
{
    static const bool told = [] {
        const QScreen *s = QGuiApplication::primaryScreen();
        std::printf("screen %dx%d, scale %g, font %g DPI\n", s->geometry().width(), s->geometry().height(),
                    s->devicePixelRatio(), s->logicalDotsPerInch());
        return true;
    }();
    (void)told;
    SCOPED_TRACE(label(window).toStdString());
    if (!window->isVisible())
        window->show();
    qs::test::activate(window);
    // A question it asks as it comes up is answered first.
    QTest::qWait(50);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000));
    qs::test::activate(window);
    if (!window->isVisible())
        return;  // it closed itself once its question was answered
    expectFitsTheScreen(window);
    expectTabReachesEverything(window);
    // Each page of a notebook in turn.
    for (QTabWidget *pages : window->findChildren<QTabWidget *>()) {
        if (!pages->isVisible())
            continue;
        for (int i = 1; i < pages->count(); ++i) {
            SCOPED_TRACE(pages->tabText(i).toStdString());
            pages->setCurrentIndex(i);
            QApplication::processEvents();
            expectFitsTheScreen(window);
            expectTabReachesEverything(window);
        }
        pages->setCurrentIndex(0);
    }
    window->hide();
    QApplication::processEvents();
}

// A new user's home and working directory with an empty settings file.
class AllWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        home = std::make_unique<qs::test::ScopedHome>(dir.path());
        cwd = std::make_unique<qs::test::ScopedCurrentDir>(dir.path());
        ASSERT_TRUE(qs::test::writeEmptySettings());
    }
    void TearDown() override
    {
        cwd.reset();
        home.reset();
    }
    QTemporaryDir dir;
    std::unique_ptr<qs::test::ScopedHome> home;
    std::unique_ptr<qs::test::ScopedCurrentDir> cwd;
    ModalCloser closer;
};

TEST_F(AllWindows, EditorWindows)
{
    startEditor();
    qs::test::activate(Form1);
    int checked = 0;
    for (QWidget *form : createdForms()) {
        if (form == Form1)
            continue;
        // A dialog or tool window stays above the main window: it is transient for it.
        if (qobject_cast<QDialog *>(form)) {
            form->show();
            QApplication::processEvents();
            ASSERT_NE(form->windowHandle(), nullptr) << label(form).toStdString();
            EXPECT_EQ(form->windowHandle()->transientParent(), Form1->windowHandle()) << label(form).toStdString();
        }
        checkWindow(form);
        ++checked;
    }
    // The windows the editor makes on demand: the search dialogs.
    for (const char *id : {"Search1", "Searchandreplace1"}) {
        QAction *item = Form1->findChild<QAction *>(QString::fromLatin1(id));
        ASSERT_NE(item, nullptr) << id;
        item->trigger();
        QApplication::processEvents();
        const auto came = quillst_test::shownWindows(Form1);
        ASSERT_EQ(came.size(), 1u) << id;
        checkWindow(came[0]);
    }
    // The tip of the day, a modal box of its own.
    bool tipSeen = false;
    closer.inspect = [&tipSeen](QWidget *tip) {
        SCOPED_TRACE(label(tip).toStdString());
        tipSeen = true;
        qs::test::activate(tip);
        expectFitsTheScreen(tip);
        expectTabReachesEverything(tip);
    };
    Form1->windowOptions->LMDTipDlg1->Execute();
    EXPECT_TRUE(tipSeen);
    EXPECT_GT(checked, 30);

    // The editor's own pages keep typing tabs.
    qs::test::activate(Form1);
    Form1->memopanel->setCurrentIndex(0);
    Form1->document1->setFocus();
    QTest::keyClick(Form1->document1, Qt::Key_Tab);
    EXPECT_TRUE(Form1->document1->toPlainText().contains(u'\t'));
    EXPECT_EQ(QApplication::focusWidget(), Form1->document1);
    destroyForms();
}

TEST_F(AllWindows, FtpClientWindows)
{
    qvftp::TForm1 main;
    main.resize(main.sizeHint());
    checkWindow(&main);
    qvftp::TForm2 sites;
    checkWindow(&sites);
    qvftp::TInputForm input;
    checkWindow(&input);
}

TEST_F(AllWindows, InstallerWindows)
{
    qsinstall::TForm1 installer;
    checkWindow(&installer);
    qsinstall::Tform2 progress;
    checkWindow(&progress);
}

}  // namespace
