// The road of one request on the real main window: the image tool button shows the image
// dialog, OK hands its line over, and the main window's activation appends it to the active
// page; the menu shortcut reaches the same dialog from a focused document.
#include "components/message_dialog.h"
#include "dialogs/handoff.h"
#include "dialogs/image_dialog.h"
#include "dialogs/info_screen.h"
#include "editor/main_window.h"
#include "editor/tag_commands_ui.h"
#include "platform/app_paths.h"
#include "platform/widgets/file_system_controls.h"
#include "tests/support/form_globals.h"
#include "tests/support/main_window_start.h"
#include "tests/support/temp_home.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace quillst;

namespace {

using qs::test::activate;

// Gives each test its own home directory, one picture to pick, the two dialogs and a main window.
// Message boxes, hand-over requests and the current directory are process-wide, so SetUp saves or
// clears them and TearDown puts them back.
class MainWindowIntake : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        root = QDir(home.path()).canonicalPath();
        scopedHome.emplace(root);
        savedDir = QDir::currentPath();
        // Answers every box with OK at once, so no modal box can stall the test, and keeps its
        // text for the checks. The lambda holds this fixture's address, so it must be uninstalled
        // before the fixture dies.
        saved = qs::setMessageBoxRunner([this](const qs::MessageBoxRequest &r) {
            boxes.append(r.text);
            return int(qs::mrOk);
        });
        ASSERT_TRUE(qs::test::writeEmptySettings());
        ASSERT_TRUE(QDir(root).mkpath("pics"));
        QFile gif(root + "/pics/logo.gif");
        ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
        gif.close();
        // A request left pending by an earlier test would otherwise be picked up when this window
        // is activated.
        Handoff::clearAll();

        forms.create(Form29);
        forms.create(Form3);
        window = qs::test::showMainWindow();
    }
    void TearDown() override
    {
        // The window goes before the dialogs, the reverse of SetUp, and the recording runner stays
        // in place until both are gone.
        window.reset();
        forms.clear();
        qs::setMessageBoxRunner(saved);
        Handoff::clearAll();
        QDir::setCurrent(savedDir);
    }

    // Declared first and so destroyed last: the directory outlives the scoped home that points to
    // it.
    QTemporaryDir home;
    std::optional<qs::test::ScopedHome> scopedHome;
    QString root;
    QString savedDir;
    QStringList boxes;
    qs::MessageBoxRunner saved;
    qs::test::FormGlobals forms;
    std::unique_ptr<TForm1> window;
};

}  // namespace

TEST_F(MainWindowIntake, ImageButtonDialogAndActivationAppendTheLine)
{
    TForm1 &w = *window;
    // Page indexes count from 0, so 2 is document3.
    w.memopanel->setCurrentIndex(2);
    w.document3->setPlainText("abc");
    w.tagCommands->button("SpeedButton5")->click();
    ASSERT_TRUE(Form3->isVisible());
    activate(Form3);
    ASSERT_TRUE(Form3->DirectoryListBox1->setDirectory(root + "/pics"));
    // Row 0 is logo.gif, the one file in the directory.
    Form3->FileListBox1->setCurrentRow(0);
    Form3->ScrollBar3->setValue(5);  // Hspace
    Form3->BitBtn1->click();
    EXPECT_FALSE(Form3->isVisible());

    activate(window.get());
    EXPECT_EQ(w.document3->toPlainText(),
              "abc<IMG SRC=\"logo.gif\" Align=center ALT=\"Graphic should be here\" HSPACE=5><br>\n");
    // The inactive page still holds just its start-up blank.
    EXPECT_EQ(w.document1->toPlainText(), " ");
    EXPECT_FALSE(QFileInfo::exists(Handoff::filePath()));
    EXPECT_FALSE(Handoff::isPending(PendingImage));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(MainWindowIntake, ShortcutInTheDocumentShowsTheDialogAndButtonsWriteThere)
{
    TForm1 &w = *window;
    w.document1->setFocus();
    QApplication::processEvents();
    QTest::keyClick(w.document1, Qt::Key_I, Qt::ControlModifier);  // "Image (extended)"
    EXPECT_TRUE(Form3->isVisible());
    Form3->BitBtn2->click();
    activate(window.get());
    EXPECT_FALSE(Handoff::isPending(PendingImage));

    w.tagCommands->button("Button2")->click();
    w.tagCommands->button("SpeedButton9")->click();
    // The blank is followed only by what the two buttons wrote; an image line from the dismissed
    // dialog would show up here.
    EXPECT_EQ(w.document1->toPlainText(), " <B>\n");
}
