// The intake on a window, end to end: the real image dialog hands its line over, the main
// window's activation takes it; results of two dialogs both arrive; files planted in the
// private directory insert nothing; the missing-settings warning never comes back in a loop.
// On the real main window: the image tool button shows the image dialog, OK hands its line
// over, and the activation appends it to the active page; the menu shortcut reaches the same
// dialog from a focused document.
#include "editor/intake_ui.h"

#include "components/input_dialog.h"
#include "components/message_dialog.h"
#include "dialogs/handoff.h"
#include "dialogs/image_dialog.h"
#include "dialogs/info_screen.h"
#include "editor/main_window.h"
#include "editor/page_buffer.h"
#include "editor/tag_commands_ui.h"
#include "platform/activation.h"
#include "platform/app_paths.h"
#include "platform/widgets/file_system_controls.h"
#include "tests/support/form_globals.h"
#include "tests/support/fake_editor_shell.h"
#include "tests/support/main_window_start.h"
#include "tests/support/temp_home.h"
#include "tests/support/test_files.h"
#include "tests/support/qt_print.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

using namespace quillst;

namespace {

using qs::test::activate;
using qs::test::readAll;

// A new user's home holding pics/logo.gif; the current directory is put back at the end.
class IntakeHome : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        ASSERT_TRUE(QDir(root).mkpath("pics"));
        QFile gif(root + "/pics/logo.gif");
        ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
        gif.close();
    }

    qs::test::UserHome home;
    QString root = home.path();
};

class IntakeWindowTest : public IntakeHome {
protected:
    void SetUp() override
    {
        IntakeHome::SetUp();
        if (HasFatalFailure())
            return;
        Handoff::clearAll();
        writeSettings();

        main.setActivePage(1);
        intake = new IntakeUi(main, &main);
        qs::FormActivation::watch(&main, [this] {
            ++activations;
            intake->FormActivate();
        });
        main.show();
        form3.show();
        activate(&main);  // start-up: nothing pending
        form3.hide();
        ASSERT_TRUE(form3.DirectoryListBox1->setDirectory(root + "/pics"));
    }
    void TearDown() override
    {
        qs::setMessageBoxRunner({});
        qs::setInputBoxRunner({});
        Handoff::clearAll();
    }

    void writeSettings()
    {
        QFile ini(qs::AppPaths::windowsDir() + "/QUILLST.INI");
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    }

    // The author picks logo.gif in the image dialog and presses OK.
    void imageDialogOk()
    {
        form3.show();
        activate(&form3);
        form3.FileListBox1->setCurrentRow(0);
        form3.BitBtn1->click();
        ASSERT_FALSE(form3.isVisible());
    }

    const QString imgLine = R"(<IMG SRC="logo.gif" Align=center ALT="Graphic should be here" ><br>)";
    qs::test::FakeEditorShell main;
    QPlainTextEdit *(&memos)[3] = main.memos;
    PlainPageBuffer (&pages)[3] = main.buffers;
    IntakeUi *intake = nullptr;
    int activations = 0;  // runs of the main window's activation handler
    TForm3 form3;
};

}  // namespace

TEST_F(IntakeWindowTest, ImageDialogResultArrivesAtTheEndOfTheActivePage)
{
    pages[1].setText("<HTML>\nbody text");
    imageDialogOk();
    EXPECT_TRUE(Handoff::isPending(PendingImage));
    EXPECT_EQ(pages[1].text(), "<HTML>\nbody text");  // nothing before the window is activated

    activate(&main);
    EXPECT_EQ(pages[1].text(), "<HTML>\nbody text" + imgLine + "\n");
    EXPECT_FALSE(QFileInfo::exists(Handoff::filePath()));
    EXPECT_FALSE(Handoff::isPending(PendingImage));
    EXPECT_EQ(pages[0].text(), "");

    activate(&form3);  // a later activation takes nothing again
    activate(&main);
    EXPECT_EQ(pages[1].text(), "<HTML>\nbody text" + imgLine + "\n");
}

TEST_F(IntakeWindowTest, TwoDialogsFinishedBeforeActivationEachInsertTheirOwn)
{
    imageDialogOk();
    ASSERT_EQ(Handoff::handOverFile(PendingLink, {"<A HREF=\"b.htm\">b</A>"}), "");  // the link dialog, later
    Handoff::handOverClipboardText(PendingUrl, "http://example.org/");
    activate(&main);
    EXPECT_EQ(pages[1].text(), imgLine + "<A HREF=\"b.htm\">b</A>\n\n");
    EXPECT_EQ(memos[1]->toPlainText(), "http://example.org/");  // pasted from what the dialog copied
}

TEST_F(IntakeWindowTest, PlantedFilesInsertNothingAndTakeNoWrite)
{
    QFile planted(Handoff::filePath());
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("<SCRIPT>planted</SCRIPT>\r\n");
    planted.close();
    activate(&form3);
    activate(&main);
    EXPECT_EQ(pages[1].text(), "");

    // A link in the file's place: the dialog's write replaces the link and goes nowhere else.
    ASSERT_TRUE(QFile::remove(Handoff::filePath()));
    const QString outside = root + "/outside.htm";
    QFile target(outside);
    ASSERT_TRUE(target.open(QIODevice::WriteOnly));
    target.write("keep me");
    target.close();
    ASSERT_TRUE(QFile::link(outside, Handoff::filePath()));
    imageDialogOk();
    EXPECT_EQ(readAll(outside), "keep me");
    activate(&main);
    EXPECT_EQ(pages[1].text(), imgLine + "\n");
    EXPECT_FALSE(QFileInfo(Handoff::filePath()).exists());
    EXPECT_EQ(readAll(outside), "keep me");
}

TEST_F(IntakeWindowTest, MissingSettingsWarningComesOncePerActivation)
{
    ASSERT_TRUE(QFile::remove(qs::AppPaths::settingsFile()));
    int boxes = 0;
    QString shown;
    // The real box; it is closed as a user would, and the window manager then activates the
    // main window again.
    std::function<void()> closeBox = [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (!box) {
            QTimer::singleShot(0, closeBox);
            return;
        }
        ++boxes;
        shown = static_cast<QMessageBox *>(box)->text();
        activate(box);
        box->close();
        activate(&main);
    };
    QTimer::singleShot(0, closeBox);
    activate(&form3);
    activate(&main);
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(shown, "Quillstead could not find a ini file\r\nplease run setup to correct this problem\r\n"
                     "use shortcut alt+f9\r\n");
    EXPECT_EQ(intake->MessageDialog1->MsgType, qs::mtWarning);

    writeSettings();
    activate(&form3);
    activate(&main);
    EXPECT_EQ(boxes, 1);
}

// A box opened in the middle of the intake (the missing-settings warning, or a question asked
// while a result is pasted into a page) belongs to no form of the main window, so the window
// manager's activation of the main window when it closes is a new activation. The intake that
// is running goes on by itself: each result arrives once, in flag order, and a table result
// still ends the intake and leaves the later results for the next activation.
TEST_F(IntakeWindowTest, BoxesInsideTheIntakeActivatingTheWindowDoNotRunItAgain)
{
    struct Case {
        const char *name;
        bool settings;
        QList<QPair<PendingFlag, QString>> copied;  // clipboard-route results, pasted into page 1
        QString pageAfterFirst;
        int boxesAfterFirst;  // the warning and one question per paste
        QString pageAfterSecond;
    };
    const Case cases[] = {
        {"a table result ends the intake", true,
         {{PendingTable, "<TABLE>"}, {PendingUrl, "http://example.org/"}},
         "<TABLE>", 1, "<TABLE>http://example.org/"},
        {"warning and two pastes", false,
         {{PendingFontColor, "#FF0000"}, {PendingUrl, "http://example.org/"}},
         "#FF0000http://example.org/", 3, "#FF0000http://example.org/"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        memos[1]->clear();
        pages[1].setText("");
        if (c.settings)
            writeSettings();
        else
            ASSERT_TRUE(QFile::remove(qs::AppPaths::settingsFile()));
        QStringList boxes;
        // Each box, once answered, hands the activation to the main window from another form;
        // past ten boxes they stop doing so, so a loop of boxes fails the test instead of
        // overflowing the stack.
        const auto closeBox = [&](const QString &what) {
            boxes.append(what);
            if (boxes.size() > 10)
                return;
            activate(&form3);
            activate(&main);
        };
        qs::setMessageBoxRunner([&](const qs::MessageBoxRequest &r) {
            closeBox(r.text);
            return int(qs::mrOk);
        });
        qs::setInputBoxRunner([&](const qs::InputBoxRequest &r) {
            closeBox(r.caption);
            return qs::InputBoxAnswer{};
        });
        const QMetaObject::Connection question = QObject::connect(memos[1], &QPlainTextEdit::textChanged, [&] {
            if (!memos[1]->toPlainText().isEmpty())
                qs::InputBox(nullptr, "Pasted", "Keep it?", "");
        });

        imageDialogOk();
        for (const auto &[flag, text] : c.copied)
            Handoff::handOverClipboardText(flag, text);
        const int before = activations;
        activate(&form3);
        activate(&main);
        EXPECT_GE(activations - before, 2);  // the boxes did activate the window again
        EXPECT_EQ(boxes.size(), c.boxesAfterFirst) << boxes.join(" | ").toStdString();
        EXPECT_EQ(memos[1]->toPlainText(), c.pageAfterFirst);
        EXPECT_EQ(pages[1].text(), imgLine + "\n");

        writeSettings();
        activate(&form3);
        activate(&main);
        EXPECT_EQ(memos[1]->toPlainText(), c.pageAfterSecond);
        EXPECT_EQ(pages[1].text(), imgLine + "\n");
        for (int f = 0; f < PendingFlagCount; ++f)
            EXPECT_FALSE(Handoff::isPending(PendingFlag(f))) << pendingFlagName(PendingFlag(f)).toStdString();
        QObject::disconnect(question);
        qs::setMessageBoxRunner({});
        qs::setInputBoxRunner({});
    }
}

namespace {

class MainWindowIntake : public IntakeHome {
protected:
    void SetUp() override
    {
        IntakeHome::SetUp();
        if (HasFatalFailure())
            return;
        saved = qs::setMessageBoxRunner([this](const qs::MessageBoxRequest &r) {
            boxes.append(r.text);
            return int(qs::mrOk);
        });
        ASSERT_TRUE(qs::test::writeEmptySettings());
        Handoff::clearAll();

        forms.create(Form29);
        forms.create(Form3);
        window = qs::test::showMainWindow();
    }
    void TearDown() override
    {
        window.reset();
        forms.clear();
        qs::setMessageBoxRunner(saved);
        Handoff::clearAll();
    }

    QStringList boxes;
    qs::MessageBoxRunner saved;
    qs::test::FormGlobals forms;
    std::unique_ptr<TForm1> window;
};

}  // namespace

TEST_F(MainWindowIntake, ImageButtonDialogAndActivationAppendTheLine)
{
    TForm1 &w = *window;
    w.memopanel->setCurrentIndex(2);
    w.document3->setPlainText("abc");
    w.tagCommands->button("SpeedButton5")->click();
    ASSERT_TRUE(Form3->isVisible());
    activate(Form3);
    ASSERT_TRUE(Form3->DirectoryListBox1->setDirectory(root + "/pics"));
    Form3->FileListBox1->setCurrentRow(0);
    Form3->ScrollBar3->setValue(5);  // Hspace
    Form3->BitBtn1->click();
    EXPECT_FALSE(Form3->isVisible());

    activate(window.get());
    EXPECT_EQ(w.document3->toPlainText(),
              "abc<IMG SRC=\"logo.gif\" Align=center ALT=\"Graphic should be here\" HSPACE=5><br>\n");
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
    EXPECT_EQ(w.document1->toPlainText(), " <B>\n");
}
