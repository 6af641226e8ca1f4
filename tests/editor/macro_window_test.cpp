// Macros, the user-tag list and stamp insertion on the real main window (offscreen): keys,
// the context item and tool buttons, the automatic run's error box, files in a temporary home.
#include "components/common_dialogs.h"
#include "components/message_dialog.h"
#include "components/status_bar.h"
#include "dialogs/info_screen.h"
#include "editor/macros_ui.h"
#include "editor/main_window.h"
#include "editor/tag_commands_ui.h"
#include "editor/user_tags_ui.h"
#include "platform/app_paths.h"
#include "platform/clock.h"
#include "tests/platform/platform_test_env.h"
#include "tests/support/form_globals.h"
#include "tests/support/main_window_start.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>

using namespace quillst;

namespace {

// Runs each test on a fresh main window over a temporary home, with message boxes and file dialogs
// replaced by the two lambdas of SetUp. A test queues dialog answers in files, acts on the window,
// then reads boxes and dialogs to see what was asked.
class MacroWindow : public qs::test::TempHome {
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        root = QDir(home()).canonicalPath();
        currentDir.emplace(root);
        QLocale::setDefault(QLocale::c());
        // The settings and macro.dat are written before the window is shown, so it starts over
        // them. Userinfo gives the values the tests expect for {AUTHOR} and {EMAIL}, Stampfile
        // names the file behind {STAMP}, and macrocheck=ON is why the timer already runs when a
        // test begins.
        writeRaw(qs::AppPaths::windowsDir() + "/QUILLST.INI",
              "[Userinfo]\r\nname=Ann\r\nemail=ann@example.org\r\nStampfile=my.stp\r\n"
              "[extra options]\r\nmacrocheck=ON\r\n");
        writeRaw(qs::AppPaths::rootFile("macro.dat"), "{BR}\r\n0\r\n<BR>\r\n");
        // Each box is answered with OK at once. Its text is recorded before onBox runs, so a hook
        // sees a count that includes its own box: 1 for the first.
        savedBox = qs::setMessageBoxRunner([this](const qs::MessageBoxRequest &r) {
            boxes.append(r.text);
            if (onBox)
                onBox();
            return int(qs::mrOk);
        });
        savedFiles = qs::setCommonDialogRunner([this](const qs::CommonDialogRequest &r) {
            dialogs.push_back(r);
            // An empty queue stands for Cancel, so a test that queues nothing dismisses the
            // dialog. Answers are used up in order, one per dialog.
            if (files.empty())
                return std::optional<qs::CommonDialogAnswer>{};
            std::optional<qs::CommonDialogAnswer> a = files.front();
            files.pop_front();
            return a;
        });
        forms.create(Form29);
        window = qs::test::showMainWindow();
    }
    void TearDown() override
    {
        // The window goes first, while the forms and both runners are still there for it. The
        // runners are put back because their lambdas hold this fixture's pointer and must not be
        // called after it is gone.
        window.reset();
        forms.clear();
        qs::setMessageBoxRunner(savedBox);
        qs::setCommonDialogRunner(savedFiles);
        currentDir.reset();
        TempHome::TearDown();
    }

    QString root;
    std::optional<qs::test::ScopedCurrentDir> currentDir;
    QStringList boxes;
    std::function<void()> onBox;
    std::vector<qs::CommonDialogRequest> dialogs;
    std::deque<std::optional<qs::CommonDialogAnswer>> files;
    qs::MessageBoxRunner savedBox;
    qs::CommonDialogRunner savedFiles;
    // Members are built in this order, so clock must stand before scopedClock, which takes it. Its
    // date is what {DATE} becomes: 7 Mar 2026.
    qs::FixedClock clock{QDateTime(QDate(2026, 3, 7), QTime(9, 30, 0))};
    qs::ScopedClock scopedClock{clock};
    qs::test::FormGlobals forms;
    std::unique_ptr<TForm1> window;
};

}  // namespace

TEST_F(MacroWindow, AltOneReplacesTheTokensKeepingCaretAndSoftWraps)
{
    TForm1 &w = *window;
    const QString filler(200, QLatin1Char('w'));  // wraps at the memo's edge
    w.document1->setPlainText("{DATE} {AUTHOR} tail " + filler + " {BR}");
    QTextCursor c = w.document1->textCursor();
    // The caret goes behind two tokens whose values differ from them in length: position 16 before
    // the run (6 + 1 + 8 + 1), 15 after it (10 + 1 + 3 + 1), the same place in the text.
    c.setPosition(int(QStringLiteral("{DATE} {AUTHOR} ").size()));
    w.document1->setTextCursor(c);
    w.pbUtilStatusBar1->setCenterMessage("before");
    w.document1->setFocus();
    QTest::keyClick(w.document1, Qt::Key_1, Qt::AltModifier);

    EXPECT_EQ(w.document1->toPlainText(), "7 Mar 2026 Ann tail " + filler + " <BR>");
    EXPECT_EQ(w.document1->document()->blockCount(), 1);
    EXPECT_EQ(w.document1->textCursor().position(), int(QStringLiteral("7 Mar 2026 Ann ").size()));
    EXPECT_EQ(w.pbUtilStatusBar1->CenterMessage(), "before");
    EXPECT_EQ(w.pbUtilStatusBar1->GaugeProgress(), 0);
    EXPECT_TRUE(boxes.isEmpty());

    // A caret right before a token stays before its value.
    w.document1->setPlainText("{AUTHOR}!");
    w.document1->moveCursor(QTextCursor::Start);
    QTest::keyClick(w.document1, Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(w.document1->toPlainText(), "Ann!");
    EXPECT_EQ(w.document1->textCursor().position(), 0);

    // A selection keeps its text, values included, and typing replaces it as usual.
    w.document1->setPlainText("{AUTHOR} and {EMAIL}");
    c = w.document1->textCursor();
    // Position 9 is the first letter after "{AUTHOR} ". One value is shorter than its token and
    // the other longer, so both ends have to move: the selection goes from 9..20 to 4..23.
    c.setPosition(9);
    c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    w.document1->setTextCursor(c);
    QTest::keyClick(w.document1, Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(w.document1->textCursor().selectedText(), "and ann@example.org");
    QTest::keyClicks(w.document1, "is");
    EXPECT_EQ(w.document1->toPlainText(), "Ann is");
}

// Each way a user starts a run, then typing on: the page's cursor must come out of a run as a
// plain cursor, or each typed character stays selected and the next one replaces it.
TEST_F(MacroWindow, TypingAfterARunByEveryRouteGoesOnWhereTheCaretIs)
{
    TForm1 &w = *window;
    // The timer's route stands last because it leaves macrotimer ticking every 5 ms until the stop
    // after the loops; a route placed behind it would have automatic runs mixed into its own.
    const std::pair<const char *, std::function<void()>> routes[] = {
        {"Alt+1", [&] { QTest::keyClick(w.document1, Qt::Key_1, Qt::AltModifier); }},
        {"the {M} button",
         [&] {
             QAbstractButton *m = w.tagCommands->button("SpeedButton13");
             ASSERT_TRUE(m->isVisible());
             QTest::mouseClick(m, Qt::LeftButton);
         }},
        {"the context item",
         [&] {
             const QPoint at = w.document1->viewport()->rect().center();
             QContextMenuEvent request(QContextMenuEvent::Mouse, at, w.document1->viewport()->mapToGlobal(at));
             QApplication::sendEvent(w.document1->viewport(), &request);
             ASSERT_TRUE(w.PopupMenu1->isVisible());
             QAction *item = w.tagCommands->action("Processmacros1");
             QTest::mouseClick(w.PopupMenu1, Qt::LeftButton, {}, w.PopupMenu1->actionGeometry(item).center());
             EXPECT_FALSE(w.PopupMenu1->isVisible());
         }},
        {"the macro timer",
         [&] {
             // Two ticks with no user action at all; the run is the window's first handler.
             int ticks = 0;
             // Qt calls slots in the order they were connected, so with the window's handler
             // connected first, a tick is counted after the window has dealt with it.
             const auto counting = QObject::connect(w.macrotimer, &QTimer::timeout, [&] { ++ticks; });
             w.macrotimer->setInterval(5);
             w.macrotimer->start();
             EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2; }, 2000));
             // The timer goes on after this lambda returns, so the counter, which refers to the
             // local ticks, has to be disconnected here.
             QObject::disconnect(counting);
         }},
    };
    // left is how many times the Left key is pressed from the end of before. In the second row 7
    // presses put the caret at 15, in front of {EMAIL}; the run moves it to 10, and typing three
    // characters ends at 13.
    struct Typing { const char *before; int left; const char *after; const char *expected; int caret; };
    const Typing typings[] = {
        {"hello {AUTHOR} ", 0, "world", "hello Ann world", 15},
        {"{AUTHOR} wrote {EMAIL}", 7, "to ", "Ann wrote to ann@example.org", 13},  // caret before a token
        {"no token here ", 0, "at all", "no token here at all", 20},
    };
    w.document1->setFocus();
    for (const auto &[route, run] : routes) {
        for (const Typing &t : typings) {
            SCOPED_TRACE(std::string(route) + ": " + t.before);
            w.document1->clear();
            QTest::keyClicks(w.document1, t.before);
            for (int i = 0; i < t.left; ++i)
                QTest::keyClick(w.document1, Qt::Key_Left);
            run();
            // After the timer's route it goes on ticking between the keys.
            QTest::keyClicks(w.document1, t.after, Qt::NoModifier, w.macrotimer->interval() < 100 ? 10 : -1);
            EXPECT_EQ(w.document1->toPlainText(), QString::fromUtf8(t.expected));
            const QTextCursor caret = w.document1->textCursor();
            EXPECT_FALSE(caret.hasSelection());
            EXPECT_EQ(caret.position(), t.caret);
        }
    }
    w.macrotimer->stop();
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(MacroWindow, ContextItemAndButtonRunOnTheActivePage)
{
    TForm1 &w = *window;
    // The panel counts from 0, so index 1 brings up document2, and a run works on the page brought
    // up.
    w.memopanel->setCurrentIndex(1);
    w.document2->setPlainText("{EMAIL}");
    w.tagCommands->action("Processmacros1")->trigger();
    EXPECT_EQ(w.document2->toPlainText(), "ann@example.org");
    EXPECT_TRUE(w.PopupMenu1->actions().contains(w.tagCommands->action("Processmacros1")));

    w.memopanel->setCurrentIndex(2);
    w.document3->setPlainText("{(C)}");
    w.tagCommands->button("SpeedButton13")->click();
    EXPECT_EQ(w.document3->toPlainText(), "Ann");
    EXPECT_EQ(w.document1->toPlainText(), " ");
}

TEST_F(MacroWindow, AutoCheckingButtonSwitchesTheTimer)
{
    TForm1 &w = *window;
    ASSERT_TRUE(w.MacroCheckOn);
    EXPECT_TRUE(w.macrotimer->isActive());
    QAbstractButton *button = w.tagCommands->button("SpeedButton12");
    // Until the first click the tip only names the button; after that it tells what the next click
    // will do.
    EXPECT_EQ(button->toolTip(), "Auto macro-checking button");
    button->click();
    EXPECT_FALSE(w.MacroCheckOn);
    EXPECT_FALSE(w.macrotimer->isActive());
    EXPECT_EQ(button->toolTip(), "Turn on auto macro-checking");
    button->click();
    EXPECT_TRUE(w.MacroCheckOn);
    EXPECT_TRUE(w.macrotimer->isActive());
    EXPECT_EQ(button->toolTip(), "Turn off auto macro-checking");
}

TEST_F(MacroWindow, TickWhileTheErrorBoxIsOpenDoesNothing)
{
    TForm1 &w = *window;
    QFile::remove(qs::AppPaths::rootFile("macro.dat"));
    QFile::remove(qs::AppPaths::programFile("macro.dat"));
    w.document1->setPlainText("{AUTHOR} {AUTHOR}");
    // The box's own loop lets the timer tick again; that tick must not stack a second box.
    onBox = [&] {
        if (boxes.size() > 1)
            return;  // a stacked box: reported below, without looping for ever
        // A token is put back so that a nested run would give itself away by turning it into Ann.
        w.document1->setPlainText("{AUTHOR}");
        w.macrotimerTimer();
    };
    w.macrotimerTimer();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("File not found: ")) << boxes[0].toStdString();
    EXPECT_EQ(w.document1->toPlainText(), "{AUTHOR}");
    EXPECT_EQ(w.pbUtilStatusBar1->CenterMessage(), "MACRO-CHECK");

    // A later tick runs again and reports again.
    onBox = nullptr;
    w.macrotimerTimer();
    EXPECT_EQ(boxes.size(), 2);
    // macro.dat is still missing, yet {AUTHOR} gets its value: that token does not depend on the
    // file.
    EXPECT_EQ(w.document1->toPlainText(), "Ann");
}

TEST_F(MacroWindow, StampFileOfTheSettingsReplacesTheStampToken)
{
    TForm1 &w = *window;
    writeRaw(root + "/MY.STP", "Page created by : {AUTHOR}\r\n");  // found without regard to case
    // The value of {STAMP} starts with a line break and drops the file's last one, otherwise an
    // empty line would stand before "end". The {AUTHOR} inside it is replaced in the same run.
    w.document1->setPlainText("{STAMP}\nend");
    w.tagCommands->action("Processmacrosindocument1")->trigger();
    EXPECT_EQ(w.document1->toPlainText(), "\nPage created by : Ann\nend");

    // A bare name missing from the current directory: the copy shipped beside the program.
    QFile::remove(root + "/MY.STP");
    ASSERT_TRUE(QDir(root).mkpath("prog"));
    writeRaw(root + "/prog/my.stp", "shipped\r\n");
    qs::AppPaths::setProgramDir(root + "/prog");
    w.document1->setPlainText("{STAMP}");
    w.tagCommands->action("Processmacrosindocument1")->trigger();
    qs::AppPaths::setProgramDir(QString());
    EXPECT_EQ(w.document1->toPlainText(), "\nshipped");
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(MacroWindow, CtrlInsInsertsAStampFileAsAComment)
{
    TForm1 &w = *window;
    writeRaw(root + "/author.stp", "Page created by : {AUTHOR}\r\nEmail adress    : me\r\n");
    w.document1->setPlainText("X");
    files.push_back(qs::CommonDialogAnswer{root + "/author.stp", {}, {}});
    w.document1->setFocus();
    QTest::keyClick(w.document1, Qt::Key_Insert, Qt::ControlModifier);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].title, "Load stampfile");
    EXPECT_EQ(dialogs[0].filter, "Quillstead stampfile|*.STP");
    EXPECT_EQ(dialogs[0].defaultExtension, "STP");
    // Each text goes through AppendToDocument; tokens stay for a later run.
    EXPECT_EQ(w.document1->toPlainText(), "X<!--Page created by : {AUTHOR}\nEmail adress    : me\n-->\n\n");

    // Cancel, and a file that cannot be read, insert nothing.
    w.document1->setPlainText("Y");
    // The queue is empty again, so this dialog is cancelled. That must raise no box, as the single
    // box counted below belongs to the folder.
    w.tagCommands->action("Insertstampinformation1")->trigger();
    // A directory exists under that name but cannot be read as a file, which brings on the error
    // without any change of permissions.
    ASSERT_TRUE(QDir(root).mkpath("folder.stp"));
    files.push_back(qs::CommonDialogAnswer{root + "/folder.stp", {}, {}});
    w.tagCommands->action("Insertstampinformation1")->trigger();
    EXPECT_EQ(w.document1->toPlainText(), "Y");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("Unable to read ")) << boxes[0].toStdString();
}

TEST_F(MacroWindow, UserTagListInsertsTheClickedEntryAndHidesOnAKey)
{
    TForm1 &w = *window;
    QListWidget *list = w.ListBox1;
    // The first line of each three is the one listed. The list is sorted and keeps duplicates, and
    // the last entry counts although the file ends after its first line.
    writeRaw(qs::AppPaths::rootFile("usertag.dat"), "<ZED>\r\nz\r\nzz\r\n<ABC>\r\na\r\naa\r\n<ABC>\r\n");
    w.document1->setPlainText("text\n");
    w.document1->setFocus();
    QTest::keyClick(w.document1, Qt::Key_F1, Qt::AltModifier);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->geometry(), QRect(264, 48, 193, 353));
    QStringList shown;
    for (int i = 0; i < list->count(); ++i)
        shown << list->item(i)->text();
    EXPECT_EQ(shown, QStringList({"<ABC>", "<ABC>", "<ZED>"}));

    QListWidgetItem *zed = list->item(2);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(zed).center());
    EXPECT_FALSE(list->isVisible());
    // The caret stood at the start of the page, yet the tag goes to the end of the last line,
    // before the final break.
    EXPECT_EQ(w.document1->toPlainText(), "text<ZED>\n");

    w.tagCommands->action("Showuserdefinedtags1")->trigger();
    ASSERT_TRUE(list->isVisible());
    QTest::keyClick(list, Qt::Key_A);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(w.document1->toPlainText(), "text<ZED>\n");

    // Without the file: the error box, and the list keeps what it held.
    QFile::remove(qs::AppPaths::rootFile("usertag.dat"));
    // The action shows the list even when loading fails; the 3 entries are those loaded the time
    // before.
    w.tagCommands->action("Showuserdefinedtags1")->trigger();
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->count(), 3);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("File not found: ")) << boxes[0].toStdString();
}
