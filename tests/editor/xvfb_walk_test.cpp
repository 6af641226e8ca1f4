// The editor on a real X server (a private Xvfb this program starts and stops by pid), as a
// new user meets it: an empty home and working directory, no settings file. First the
// installed program itself starts and stays up; then, in this process under the xcb
// platform, every menu and submenu is opened and every dialog shown once, with every modal box
// that comes up photographed and closed as a user would close it.
//
// Screenshots (PNG, the whole screen) go to $QS_SCREENSHOT_DIR, or else to
// <build>/Testing/screenshots/editor_walk; each run first removes the PNGs of the run before.
#include "dialogs/image_mapper.h"
#include "dialogs/link_dialog.h"
#include "editor/form_registry.h"
#include "editor/main_window.h"
#include "editor/startup.h"
#include "editor/tag_commands_table.h"
#include "editor/tag_commands_ui.h"
#include "editor/tip_dialog.h"
#include "editor/window_options_ui.h"
#include "tests/editor/modal_cancel.h"
#include "tests/editor/shown_windows.h"
#include "tests/support/modal_script.h"
#include "tests/support/xvfb_server.h"
#include "tests/support/temp_home.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <iostream>
#include <set>

using namespace quillst;

namespace {

// How long a busy machine may take to show or paint a window before the test gives up.
constexpr int kPatience = 30000;

QString outputDir()
{
    QString dir = qEnvironmentVariable("QS_SCREENSHOT_DIR");
    if (dir.isEmpty())
        dir = QStringLiteral(QS_SCREENSHOT_DEFAULT);
    QDir().mkpath(dir);
    return dir;
}

QImage grabScreen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

// The screen as it is, saved under a running number and a name made of the label.
class Screenshots {
public:
    Screenshots() : dir_(outputDir())
    {
        QDir dir(dir_);
        for (const QString &old : dir.entryList({QStringLiteral("*.png")}, QDir::Files))
            dir.remove(old);
    }
    QImage take(const QString &label) { return save(grabScreen(), label); }
    QImage save(const QImage &screen, const QString &label)
    {
        QString name = label;
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
        const QString path = QStringLiteral("%1/%2-%3.png").arg(dir_).arg(++count_, 3, 10, QChar(u'0')).arg(name);
        EXPECT_TRUE(screen.save(path)) << path.toStdString();
        return screen;
    }
    int count() const { return count_; }

private:
    QString dir_;
    int count_ = 0;
};

Screenshots &shots()
{
    static Screenshots s;
    return s;
}

// Whether the area of the screen holds more than one colour: something was painted there.
bool painted(const QImage &screen, const QRect &area)
{
    const QRect inside = area.intersected(screen.rect());
    if (inside.width() < 2 || inside.height() < 2)
        return false;
    const QRgb first = screen.pixel(inside.topLeft());
    for (int y = inside.top(); y <= inside.bottom(); y += 3)
        for (int x = inside.left(); x <= inside.right(); x += 3)
            if (screen.pixel(x, y) != first)
                return true;
    return false;
}

// Waits until the window is on the screen and has painted its place there (a busy machine
// may take a while), then saves the screen.
QImage shootWhenPainted(QWidget *w, const QString &label)
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w, kPatience)) << label.toStdString();
    QImage screen;
    QDeadlineTimer deadline(kPatience);
    do {
        QTest::qWait(30);
        screen = grabScreen();
    } while (!painted(screen, w->frameGeometry()) && !deadline.hasExpired());
    EXPECT_TRUE(painted(screen, w->frameGeometry())) << label.toStdString();
    return shots().save(screen, label);
}

QString label(const QWidget *w)
{
    return QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1) + u' ' +
           w->windowTitle();
}

// Photographs each modal box once it is on the screen and closes it the way a user who wants
// nothing would: Escape's button of a message box, Cancel of a dialog.
class ModalCloser {
public:
    ModalCloser() : script_(40)
    {
        script_.onShown([](QWidget *) {});
        // Photographed once it is on the screen and painted, or after two seconds at most.
        script_.readyWhen(
            [](QWidget *modal, qint64 shownMs) { return shownMs >= 2000 || onScreen(modal, grabScreen()); });
        script_.otherwise([this](QWidget *modal) {
            const QImage screen = grabScreen();
            shots().save(screen, QStringLiteral("modal ") + label(modal));
            EXPECT_TRUE(onScreen(modal, screen)) << label(modal).toStdString();
            seen.append(label(modal));
            quillst_test::cancelModal(modal);
        });
    }
    QStringList seen;

private:
    static bool onScreen(QWidget *modal, const QImage &screen)
    {
        const bool exposed = modal->windowHandle() && modal->windowHandle()->isExposed();
        return exposed && painted(screen, modal->frameGeometry());
    }

    qs::test::ModalScript script_;
};

// A new user's home and working directory for as long as the object lives.
struct NewUser {
    QTemporaryDir dir;
    qs::test::ScopedHome home{dir.path()};
    qs::test::ScopedCurrentDir current{dir.path()};
};

// The program as installed, started by a new user: it comes up, paints its window and stays
// up until it is stopped.
TEST(EditorOnX, TheInstalledProgramStartsForANewUser)
{
    NewUser user;
    const QString program = qEnvironmentVariable("QS_DIST_DIR") + QStringLiteral("/quillst");
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    QProcess editor;
    editor.setProgram(program);
    editor.setWorkingDirectory(user.dir.path());
    editor.setProcessChannelMode(QProcess::ForwardedChannels);
    editor.start();
    ASSERT_TRUE(editor.waitForStarted(10000));
    // The bare server's screen is one colour until a window paints on it. (Not the middle of the
    // screen: once the splash has gone, the main window's empty page fills it with one colour.)
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    bool shown = false;
    QDeadlineTimer deadline(kPatience);
    while (!shown && !deadline.hasExpired() && editor.state() == QProcess::Running) {
        QTest::qWait(100);
        shown = painted(QGuiApplication::primaryScreen()->grabWindow(0).toImage(), screen);
    }
    QTest::qWait(500);
    shots().take(QStringLiteral("program started"));
    EXPECT_TRUE(shown);
    EXPECT_EQ(editor.state(), QProcess::Running);
    editor.terminate();
    if (!editor.waitForFinished(10000)) {
        editor.kill();
        editor.waitForFinished(10000);
    }
    EXPECT_EQ(editor.exitStatus(), QProcess::CrashExit);  // ended by our signal, not by itself
}

class EditorWalk : public ::testing::Test {
protected:
    static std::vector<QWidget *> shownWindows() { return quillst_test::shownWindows(Form1); }
    static void hideAllButTheMainWindow()
    {
        for (QWidget *w : shownWindows())
            w->hide();
        QApplication::processEvents();
    }
    // Runs a command and photographs each window it brings up; returns those windows.
    std::vector<QWidget *> runAndShoot(const std::function<void()> &command, const QString &what)
    {
        hideAllButTheMainWindow();
        command();
        QApplication::processEvents();
        std::vector<QWidget *> came = shownWindows();
        for (QWidget *w : came) {
            shootWhenPainted(w, what + u' ' + label(w));
            photographed.insert(w);
        }
        return came;
    }
    void walkMenu(QMenu *menu, const QPoint &at, const QString &path)
    {
        menu->popup(at);
        shootWhenPainted(menu, QStringLiteral("menu ") + path);
        ++menusOpened;
        for (QAction *a : menu->actions()) {
            if (!a->menu() || !a->isEnabled() || a->menu()->isEmpty())
                continue;
            const QRect item = menu->actionGeometry(a);
            walkMenu(a->menu(), menu->mapToGlobal(item.topRight()), path + QStringLiteral(" > ") + a->menu()->title());
            a->menu()->hide();
        }
    }

    std::set<QWidget *> photographed;
    int menusOpened = 0;
};

TEST_F(EditorWalk, EveryMenuOpensAndEveryDialogShowsOnce)
{
    NewUser user;
    ModalCloser closer;
    startEditor();
    shootWhenPainted(Form1, QStringLiteral("main window"));
    // A bare X server has no window manager to activate the window as a desktop would: do it
    // here. The first activation warns that there is no settings file yet.
    Form1->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&closer] { return closer.seen.contains(QStringLiteral("QMessageBox Warning")); },
                                kPatience))
        << closer.seen.join(u',').toStdString();

    // Every menu of the menu bar with its submenus, then the two popups.
    QMenuBar *bar = Form1->menuBar();
    for (QAction *top : bar->actions()) {
        if (!top->menu())
            continue;
        walkMenu(top->menu(), bar->mapToGlobal(bar->actionGeometry(top).bottomLeft()), top->menu()->title());
        top->menu()->hide();
    }
    walkMenu(Form1->PopupMenu1, Form1->mapToGlobal(QPoint(200, 200)), QStringLiteral("context menu"));
    Form1->PopupMenu1->hide();
    walkMenu(Form1->PopupMenu2, Form1->mapToGlobal(QPoint(10, 40)), QStringLiteral("heading menu"));
    Form1->PopupMenu2->hide();
    EXPECT_GE(menusOpened, 30);

    // Every form by the first item or button that opens it; each comes up alone.
    QSet<QString> opened;
    for (const TagCommand &row : tagCommands()) {
        if (row.kind != TagCommand::ShowForm || opened.contains(row.form))
            continue;
        opened.insert(row.form);
        SCOPED_TRACE(row.id.toStdString());
        const auto came = runAndShoot(
            [&row] {
                if (row.menu.isEmpty())
                    Form1->tagCommands->button(row.id)->click();
                else
                    Form1->tagCommands->action(row.id)->trigger();
            },
            row.id);
        ASSERT_EQ(came.size(), 1u);
        EXPECT_EQ(QString::fromLatin1(came[0]->metaObject()->className()), QStringLiteral("quillst::") + row.form);
    }

    // The image mapper: its warning, then the mapper with its own picture question.
    closer.seen.clear();
    const auto mapper = runAndShoot([] { Form1->tagCommands->action(QStringLiteral("Imagemapper1"))->trigger(); },
                                    QStringLiteral("Imagemapper1"));
    ASSERT_FALSE(closer.seen.isEmpty());
    EXPECT_TRUE(closer.seen[0].startsWith(QStringLiteral("QMessageBox"))) << closer.seen[0].toStdString();
    ASSERT_EQ(mapper.size(), 1u);
    EXPECT_EQ(mapper[0], imagemap);

    // The Edit menu's search dialogs, the tip of the day and its question.
    for (const char *id : {"Search1", "Searchandreplace1"}) {
        QAction *item = Form1->findChild<QAction *>(QString::fromLatin1(id));
        ASSERT_NE(item, nullptr) << id;
        EXPECT_EQ(runAndShoot([item] { item->trigger(); }, QString::fromLatin1(id)).size(), 1u) << id;
    }
    hideAllButTheMainWindow();
    closer.seen.clear();
    Form1->windowOptions->Usedidyouknowfeature1->trigger();  // the closer answers No
    Form1->windowOptions->LMDTipDlg1->Execute();
    EXPECT_EQ(closer.seen.size(), 2);

    // The forms that no item of their own opens (viewers, meters, lists): shown directly.
    for (QWidget *form : createdForms()) {
        if (form == Form1 || photographed.count(form))
            continue;
        // Raised as well: without a window manager a window shown before stays under the others.
        runAndShoot([form] { form->show(); form->raise(); }, QStringLiteral("form"));
        EXPECT_TRUE(photographed.count(form)) << label(form).toStdString();
    }

    // Under X as well, the text editor's own Ctrl+K goes to "Create external links".
    hideAllButTheMainWindow();
    Form1->activateWindow();
    Form1->memopanel->setCurrentIndex(0);
    Form1->document1->setFocus();
    QApplication::processEvents();
    const QString text = Form1->document1->toPlainText();
    QTest::keyClick(Form1->document1, Qt::Key_K, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_TRUE(Form11->isVisible());
    EXPECT_EQ(Form1->document1->toPlainText(), text);

    hideAllButTheMainWindow();
    std::cout << shots().count() << " screenshots in " << outputDir().toStdString() << std::endl;
    destroyForms();
}

}  // namespace

int main(int argc, char **argv)
{
    qs::test::XvfbServer server;
    if (server.display().empty()) {
        std::fprintf(stderr, "%s\n", server.error().c_str());
        return 1;
    }
    setenv("DISPLAY", server.display().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    unsetenv("WAYLAND_DISPLAY");
    int result = 1;
    {
        QApplication app(argc, argv);
        QApplication::setQuitOnLastWindowClosed(false);
        ::testing::InitGoogleTest(&argc, argv);
        result = RUN_ALL_TESTS();
    }
    server.stop();
    return result;
}
