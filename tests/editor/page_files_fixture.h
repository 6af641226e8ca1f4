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
#include "tests/support/modal_steps.h"
#include "tests/support/temp_home.h"
#include "tests/support/test_files.h"
#include "tests/support/qt_print.h"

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

namespace quillst_test {

using quillst::TForm1;

using qs::test::escape;
using qs::test::ModalScript;
using qs::test::press;
using qs::test::typePath;
using qs::test::typeText;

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
