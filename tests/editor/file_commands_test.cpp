// The file commands end to end on the main window (offscreen): message boxes, input boxes and
// file dialogs are answered by injected runners; files live in a temporary home.
#include "components/animated.h"
#include "components/common_dialogs.h"
#include "components/input_dialog.h"
#include "components/lzh_codec.h"
#include "components/message_dialog.h"
#include "components/status_bar.h"
#include "dialogs/info_screen.h"
#include "dialogs/saving_popup.h"
#include "editor/file_commands.h"
#include "editor/main_window.h"
#include "editor/page_lines.h"
#include "platform/clock.h"
#include "tests/support/form_globals.h"
#include "tests/support/main_window_start.h"
#include "tests/support/temp_home.h"
#include "tests/support/test_files.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <deque>
#include <optional>

namespace {

using quillst::FileCommands;
using quillst::TForm1;

// Drives the file commands through the real main window and compares pages, captions, questions
// and files on disc. SetUp replaces the message box, input box and file dialog runners with ones
// that record each request and take the next answer from a queue. A test therefore queues its
// answers first, in the order the command will ask, and then triggers the command. With an empty
// queue a message box answers Yes, while the other two act as cancelled. Leftover answers would
// reach the next command, so each queue must match the questions exactly.
class FileCommandsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        scopedHome.emplace(home.path());
        currentDir.emplace(home.path());
        savedBox = qs::setMessageBoxRunner([this](const qs::MessageBoxRequest &r) {
            boxes.push_back(r.text);
            return pop(answers, int(qs::mrYes));
        });
        savedInput = qs::setInputBoxRunner([this](const qs::InputBoxRequest &r) {
            inputTitles.push_back(r.caption);
            return pop(inputs, qs::InputBoxAnswer{});
        });
        savedFiles = qs::setCommonDialogRunner([this](const qs::CommonDialogRequest &r) {
            dialogs.push_back(r);
            return pop(files, std::optional<qs::CommonDialogAnswer>{});
        });
        // The tests read Form29 and Form26 through global pointers, so both forms have to exist
        // before any command runs.
        forms.create(quillst::Form29);
        forms.create(quillst::Form26);
        window = qs::test::showInactiveMainWindow();
    }
    // The window goes first, while the forms and runners that it may still reach are in place. The
    // injected runners capture this fixture, so the saved ones must be back before the fixture is
    // destroyed.
    void TearDown() override
    {
        window.reset();
        forms.clear();
        qs::setMessageBoxRunner(savedBox);
        qs::setInputBoxRunner(savedInput);
        qs::setCommonDialogRunner(savedFiles);
        currentDir.reset();
    }

    // T is deduced from both arguments, so the fallback must have exactly the queue's element
    // type; that is why SetUp converts mrYes to int. The front is copied before it is removed,
    // since removing it ends the reference's life.
    template <typename T>
    static T pop(std::deque<T> &queue, T fallback)
    {
        if (queue.empty())
            return fallback;
        T front = queue.front();
        queue.pop_front();
        return front;
    }
    QString path(const QString &name) const { return home.filePath(name); }
    // Queues an accepted file dialog with a whole path inside the temporary home. To cancel a
    // dialog, a test queues nothing.
    void choose(const QString &name) { files.push_back(qs::CommonDialogAnswer{path(name), {}, {}}); }
    void typeIn(const QString &text) { inputs.push_back({true, text}); }
    FileCommands &fc() { return *window->fileCommands; }
    TForm1 &w() { return *window; }
    QString text(int page) { return w().pageBuffer(page).text(); }
    // Opens a file on the active page through the open button.
    void openAsText(const QString &name)
    {
        choose(name);
        fc().SpeedButton1->click();
    }

    // Declared first and so destroyed last: the directory outlives the members below that were
    // built from its path.
    QTemporaryDir home;
    std::optional<qs::test::ScopedHome> scopedHome;
    std::optional<qs::test::ScopedCurrentDir> currentDir;
    qs::test::FormGlobals forms;
    std::unique_ptr<TForm1> window;
    std::deque<int> answers;
    std::deque<qs::InputBoxAnswer> inputs;
    std::deque<std::optional<qs::CommonDialogAnswer>> files;
    // These three lists only grow unless a test clears them, so counts such as boxes.size() cover
    // everything since the test began.
    std::vector<QString> boxes;
    std::vector<QString> inputTitles;
    std::vector<qs::CommonDialogRequest> dialogs;
    qs::MessageBoxRunner savedBox;
    qs::InputBoxRunner savedInput;
    qs::CommonDialogRunner savedFiles;
};

TEST_F(FileCommandsWindow, MenuItemsAndButtons)
{
    struct Case {
        QAction *action;
        const char *text;
        QKeySequence shortcut;
    };
    const Case cases[] = {
        {fc().Newfile1, "&New file", QKeySequence(Qt::ALT | Qt::Key_N)},
        {fc().Openfile1, "&Open file", QKeySequence(Qt::ALT | Qt::Key_O)},
        {fc().Loadtemplates1, "Open templates", QKeySequence(Qt::SHIFT | Qt::Key_F1)},
        {fc().Savefile1, "&Save file", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {fc().Savefileas1, "Save file as", QKeySequence(Qt::CTRL | Qt::Key_1)},
        {fc().Saveascompressed1, "Save file as (compressed)", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C)},
        {fc().Closecurrentfile1, "&Close current file", QKeySequence(Qt::ALT | Qt::Key_C)},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(c.action->text(), QString::fromLatin1(c.text));
        EXPECT_EQ(c.action->shortcut(), c.shortcut) << c.text;
        EXPECT_TRUE(w().FileMenu->actions().contains(c.action)) << c.text;
    }
    // The file commands have to go in above the exit item, which stays at the bottom of the menu.
    EXPECT_EQ(w().FileMenu->actions().last(), w().Exittowindows1);
    EXPECT_EQ(fc().SpeedButton1->toolTip(), QStringLiteral("Open existing html file"));
    EXPECT_EQ(fc().NewFileButton->toolTip(), QStringLiteral("Create new html file"));
    EXPECT_EQ(fc().SaveFileButton->toolTip(), QStringLiteral("Save current html file"));
}

TEST_F(FileCommandsWindow, NewFileWritesTheSkeletonAtTheChosenName)
{
    // The clock must be fixed before the command runs, because the skeleton carries the date and
    // time. The expected text is then built from the same instant with the same formatting
    // functions.
    qs::FixedClock clock(QDateTime(QDate(2026, 12, 31), QTime(10, 11, 12)));
    qs::ScopedClock scope(clock);
    w().UserName = QStringLiteral("Ann");
    w().UserEmail = QStringLiteral("ann@example.org");
    typeIn(QStringLiteral("Home"));
    // The save dialog's answer points into this directory, and it has to exist for the page to be
    // written there.
    QDir(home.path()).mkdir(QStringLiteral("site"));
    choose(QStringLiteral("site/new.htm"));
    fc().Newfile1->trigger();

    const QString date = qs::Clock::shortDateText(clock.now());
    const QString time = qs::Clock::longTimeText(clock.now());
    const QStringList lines = {
        "<! Form created by Quillstead version 1.0 build 19.0 at " + date + ">",
        "<!-- Form created by Quillstead version 1.0 build 19.0 at " + date + " " + time,
        " This page is copyrighted by : Ann",
        " Anyone who wishes to contact me can reach me at : ann@example.org",
        "-->",
        "",
        "<HTML>",
        "<HEAD>Home </HEAD>",
        "<TITLE>Home </TITLE>",
        "",
        "<HR>",
        "<NOTE>Page last modified at - " + date + " on " + time + "</NOTE><BR>",
        "<HR>",
        "</HTML>",
    };
    // The typed name goes into the HEAD and TITLE lines only. The file's name comes from the
    // dialog, so a single input box is expected.
    EXPECT_EQ(inputTitles, std::vector<QString>{"State name of page"});
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0].kind, qs::CommonDialogRequest::SaveFile);
    EXPECT_EQ(dialogs[0].title, QStringLiteral("Save html file(s)"));
    // The dialog leaves its directory current; the page keeps the whole path, and shows the name.
    EXPECT_EQ(QDir::currentPath(), path(QStringLiteral("site")));
    EXPECT_EQ(w().PageFileName(0), path(QStringLiteral("site/new.htm")));
    EXPECT_EQ(w().memopanel->tabText(0), QStringLiteral("new.htm"));
    EXPECT_EQ(quillst::Form29->fileName(), QStringLiteral("new.htm"));
    // Fourteen lines are joined by thirteen breaks and two more follow, so the file ends in one
    // blank line. The breaks on disc are CR LF.
    EXPECT_EQ(qs::test::readAll(path(QStringLiteral("site/new.htm"))), (lines.join("\r\n") + "\r\n\r\n").toUtf8());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(FileCommandsWindow, CancelInASaveDialogWritesNothing)
{
    qs::test::writeFile(path("OLD.HTM"), "old page\r\n");
    openAsText(QStringLiteral("OLD.HTM"));
    fc().Newfile1->trigger();  // name box and save dialog cancelled
    EXPECT_EQ(qs::test::readAll(path("OLD.HTM")), QByteArray("old page\r\n"));
    // The page holds the new skeleton: it no longer names the old file, which nothing may
    // overwrite with it now.
    EXPECT_EQ(w().PageFileName(0), QString());
    EXPECT_EQ(w().memopanel->tabText(0), QStringLiteral("Untitled [1]"));
    // Autosave is the path that writes without asking. If the page still named OLD.HTM, this tick
    // would put the skeleton over it.
    w().AutoSaveOn = true;
    fc().Timer1Timer();
    fc().Savefile1->trigger();  // asks for a name: cancelled
    EXPECT_EQ(qs::test::readAll(path("OLD.HTM")), QByteArray("old page\r\n"));
    EXPECT_FALSE(QFile::exists(path("OLD.BAK")));
    w().AutoSaveOn = false;

    w().memopanel->setCurrentIndex(1);
    // The input box is accepted this time, so the command gets as far as the save dialog.
    // Cancelling there must leave the page unnamed although a name was typed.
    typeIn(QStringLiteral("other"));
    fc().Savefile1->trigger();  // save dialog cancelled
    fc().Savefileas1->trigger();
    EXPECT_FALSE(QFile::exists(path("OTHER.HTM")));
    EXPECT_EQ(w().PageFileName(1), QString());
    // Listing the whole directory also catches a stray backup or temporary file under a name the
    // checks above do not try.
    EXPECT_EQ(QDir(home.path()).entryList(QDir::Files), QStringList{"OLD.HTM"});
}

TEST_F(FileCommandsWindow, SaveKeepsAByteCopyOfTheOldFile)
{
    const QByteArray old("caf\xe9 old\r\nsecond line", 21);
    qs::test::writeFile(path("INDEX.HTM"), old);
    openAsText(QStringLiteral("INDEX.HTM"));
    // The opened text has no final break, so the addition continues its last line: "second line"
    // becomes "second line more", and the CR ends that line.
    w().AppendToDocument(QStringLiteral(" more\r"), 0);
    fc().SaveFileButton->click();
    EXPECT_EQ(qs::test::readAll(path("INDEX.BAK")), old);
    // Byte E9 comes back unchanged after being loaded, edited and saved, so the page's text must
    // keep single bytes above 7F. The length is given in full: 21 old bytes, 5 for the added word
    // and its space, 2 for the break.
    EXPECT_EQ(qs::test::readAll(path("INDEX.HTM")), QByteArray("caf\xe9 old\r\nsecond line more\r\n", 28));
    // The popup stays until the next tick of Timer4 that finds the page named.
    EXPECT_TRUE(quillst::Form26->isVisible());
    EXPECT_EQ(quillst::Form26->label1->text(), QStringLiteral("Saving : INDEX.HTM"));
    EXPECT_TRUE(quillst::Form26->Animated1->Play());
    EXPECT_TRUE(w().Timer4->isActive());
    EXPECT_EQ(w().cursor().shape(), Qt::WaitCursor);
    // Called directly, so the test does not have to wait for the timer. One call hides the popup,
    // stops both animation and timer, and restores the cursor.
    w().Timer4Timer();
    EXPECT_FALSE(quillst::Form26->isVisible());
    EXPECT_FALSE(quillst::Form26->Animated2->Play());
    EXPECT_FALSE(w().Timer4->isActive());
    EXPECT_EQ(w().cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(boxes.empty());
}

// While a save shows the popup, both animations run on their own timers and their frames
// move on; the label sits between them; once Timer4 closes the popup both stand still.
TEST_F(FileCommandsWindow, SavingPopupPlaysBothAnimationsWhileShown)
{
    struct Case {
        const char *name;
        std::function<void()> save;
        QString label;
    };
    // Both ways of saving end in the same popup and differ only in the label's prefix. The
    // autosave entry must switch AutoSaveOn on first, or the tick would write nothing.
    const Case cases[] = {
        {"save button", [this] { fc().SaveFileButton->click(); }, QStringLiteral("Saving : PLAY.HTM")},
        {"autosave",
         [this] {
             w().AutoSaveOn = true;
             fc().Timer1Timer();
         },
         QStringLiteral("A-Saving : PLAY.HTM")},
    };
    quillst::TForm26 &popup = *quillst::Form26;
    qs::TAnimated *const animations[] = {popup.Animated1, popup.Animated2};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // This names the page without opening or writing a file, and the popup's label shows the
        // last part of that name.
        w().setPageFileName(0, path(QStringLiteral("PLAY.HTM")));
        w().AppendToDocument(QStringLiteral("x"), 0);
        c.save();
        ASSERT_TRUE(w().Timer4->isActive());
        w().Timer4->stop();  // the test closes the popup itself, however slow the machine
        ASSERT_TRUE(popup.isVisible());
        EXPECT_EQ(popup.label1->text(), c.label);
        const QRect label = popup.label1->geometry();
        // QRect's right is the last column inside the rectangle, so widgets that merely touch
        // still pass, while a wider overlap fails.
        EXPECT_LE(popup.Animated1->geometry().right(), label.left());
        EXPECT_LE(label.right(), popup.Animated2->geometry().left());

        int steps[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            qs::TAnimated *a = animations[i];
            EXPECT_TRUE(a->isVisible());
            EXPECT_TRUE(a->Play());
            // An assertion that stops the test, because the next line and the interval checks use
            // the pointer.
            ASSERT_NE(a->timer(), nullptr);
            EXPECT_TRUE(a->timer()->isActive());
            // The index is captured by value, since the loop variable changes, and the counters by
            // reference. The handler must therefore be removed before the counters go out of scope
            // at the end of this pass.
            a->OnChangeFrame = [&steps, i](QObject *) { ++steps[i]; };
        }
        EXPECT_EQ(popup.Animated1->timer()->interval(), 20);
        EXPECT_EQ(popup.Animated2->timer()->interval(), 10);
        // Both go round more than once: every frame is shown, the last one wraps to the first.
        EXPECT_TRUE(QTest::qWaitFor([&] { return steps[0] > 8 && steps[1] > 8; }, 20000))
            << steps[0] << " " << steps[1];

        w().Timer4Timer();
        EXPECT_FALSE(popup.isVisible());
        // The counts are copied after the popup closes, so a later difference can only come from
        // an animation that still runs.
        const int stepsAtClose[2] = {steps[0], steps[1]};
        for (qs::TAnimated *a : animations) {
            EXPECT_FALSE(a->Play());
            EXPECT_EQ(a->timer(), nullptr);
        }
        // Long enough for two ticks at 20 ms and about five at 10 ms, so a timer still running
        // would show up in the counts.
        QTest::qWait(50);
        EXPECT_EQ(steps[0], stepsAtClose[0]);
        EXPECT_EQ(steps[1], stepsAtClose[1]);
        for (qs::TAnimated *a : animations)
            a->OnChangeFrame = nullptr;
    }
    // Each frame of both strips is a picture of its own, so the turning shows.
    for (qs::TAnimated *a : animations) {
        SCOPED_TRACE(a->objectName().toStdString());
        a->setFrame(0);
        const QImage first = a->grab().toImage();
        // Each later frame is compared with frame 0 only. The popup is hidden by now, but grab
        // renders a widget whether or not it is on screen.
        for (int frame = 1; frame < a->FrameCount; ++frame) {
            a->setFrame(frame);
            EXPECT_NE(a->grab().toImage(), first) << "frame " << frame;
        }
    }
}

TEST_F(FileCommandsWindow, SavingAnUnnamedPageNamesItFromTheTypedName)
{
    w().AppendToDocument(QStringLiteral("<P>typed\r"), 0);
    typeIn(QStringLiteral("page"));
    files.push_back(qs::CommonDialogAnswer{path(QStringLiteral("PAGE.HTM")), {}, {}});
    fc().Savefile1->trigger();
    EXPECT_EQ(inputTitles, std::vector<QString>{"State new filename "});
    ASSERT_EQ(dialogs.size(), 1u);
    // The typed "page" has already gone through the naming rule when the dialog opens, so the
    // dialog offers PAGE.HTM.
    EXPECT_EQ(dialogs[0].initialFile, QStringLiteral("PAGE.HTM"));
    EXPECT_EQ(w().PageFileName(0), path(QStringLiteral("PAGE.HTM")));
    // Text appended to a page that was still empty comes out with one space in front. Other tests
    // in this file expect the same, as in " draft".
    EXPECT_EQ(qs::test::readAll(path("PAGE.HTM")), QByteArray(" <P>typed\r\n"));
    // Written, copied to the backup, written again.
    EXPECT_EQ(qs::test::readAll(path("PAGE.BAK")), QByteArray(" <P>typed\r\n"));
}

TEST_F(FileCommandsWindow, SaveAsWritesTheActivePage)
{
    w().AppendToDocument(QStringLiteral("first page\r"), 0);
    w().memopanel->setCurrentIndex(2);
    w().pageBuffer(2).setText(QStringLiteral("third page\n"));
    choose(QStringLiteral("copy.htm"));
    fc().Savefileas1->trigger();
    EXPECT_EQ(dialogs.at(0).title, QStringLiteral("Save file as.."));
    EXPECT_EQ(qs::test::readAll(path("copy.htm")), QByteArray("third page\r\n"));
    // Save as writes a copy and leaves the page's name and caption alone, so a later Save on this
    // page would still ask for a name.
    EXPECT_EQ(w().PageFileName(2), QString());
    EXPECT_EQ(w().memopanel->tabText(2), QStringLiteral("Untitled [3]"));
    // Save on an unnamed page writes twice and so leaves a backup of its first writing. Save as
    // leaves none for a new file.
    EXPECT_FALSE(QFile::exists(path("copy.BAK")));
}

TEST_F(FileCommandsWindow, SaveCompressedAndOpenAgain)
{
    QByteArray page;
    for (int i = 0; i < 300; ++i)
        page += "<LI>item " + QByteArray::number(i) + "\r\n";
    qs::test::writeFile(path("A.HTM"), page);
    openAsText(QStringLiteral("A.HTM"));
    w().AppendToDocument(QStringLiteral("not saved\r"), 0);
    // No dialog answer is queued, so the target must come from the page's own name: A.HTM gives
    // A.CMP. A dialog here would count as cancelled and no file would appear.
    fc().Saveascompressed1->trigger();
    ASSERT_TRUE(QFile::exists(path("A.CMP")));
    const QByteArray stream = qs::test::readAll(path("A.CMP"));
    // The file on disc was compressed, not the page's unsaved text.
    const auto back = qs::lzhDecompress(reinterpret_cast<const std::uint8_t *>(stream.constData()), stream.size());
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(back.data()), qsizetype(back.size())), page);

    qs::test::writeFile(path("A.HTM"), "changed on disc");
    // The order matters: the first answer is for replacing the page, the second for replacing the
    // file that the stream expands into.
    answers = {qs::mrYes, qs::mrNo};  // open over the named page; keep the existing A.HTM
    choose(QStringLiteral("A.CMP"));
    fc().Openfile1->trigger();
    // Exactly two boxes since the test began also shows that opening onto an unnamed page and
    // saving compressed raised no question.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0], QStringLiteral("Are you sure you want this? Opening now destroys current file "));
    EXPECT_EQ(boxes[1], QStringLiteral("A.HTM already exists, overwrite?"));
    EXPECT_EQ(qs::test::readAll(path("A.HTM")), QByteArray("changed on disc"));

    answers = {qs::mrYes, qs::mrYes};
    choose(QStringLiteral("A.CMP"));
    fc().Openfile1->trigger();
    EXPECT_EQ(qs::test::readAll(path("A.HTM")), page);
    // The page takes the name of the expanded file, not of the .CMP that was chosen, so the next
    // Save writes plain HTML.
    EXPECT_EQ(w().PageFileName(0), path("A.HTM"));
    EXPECT_EQ(w().memopanel->tabText(0), QStringLiteral("A.HTM"));
    EXPECT_EQ(quillst::Form29->fileName(), QStringLiteral("A.HTM"));
    // Pages hold LF breaks in memory, and CR LF exists only on disc.
    EXPECT_EQ(text(0), QString::fromLatin1(page).replace("\r\n", "\n"));
}

TEST_F(FileCommandsWindow, CompressedFileProblemsLeaveFilesAlone)
{
    const auto full = qs::lzhCompress(reinterpret_cast<const std::uint8_t *>("<HTML>hello</HTML>"), 18);
    const QByteArray stream(reinterpret_cast<const char *>(full.data()), qsizetype(full.size()));
    qs::test::writeFile(path("X.CMP"), stream);
    // The stream without its last byte stands for a damaged file, while X.CMP holds the whole one.
    qs::test::writeFile(path("D.CMP"), stream.left(stream.size() - 1));

    // A damaged stream: reported, and no half-written D.HTM.
    choose(QStringLiteral("D.CMP"));
    fc().Openfile1->trigger();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FALSE(QFile::exists(path("D.HTM")));
    EXPECT_EQ(w().PageFileName(0), QString());

    // A page read from X.CMP as text is not compressed into X.CMP.
    openAsText(QStringLiteral("X.CMP"));
    fc().Saveascompressed1->trigger();
    // One box for the damaged stream and one for this refusal. No question came up about replacing
    // the page, because the failed open had left it unnamed.
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(qs::test::readAll(path("X.CMP")), stream);

    // Nothing to compress on an unnamed page.
    w().memopanel->setCurrentIndex(1);
    fc().Saveascompressed1->trigger();
    EXPECT_EQ(boxes.back(), QStringLiteral(" There is no active document\r Open a document first! "));
}

TEST_F(FileCommandsWindow, CloseEmptiesANamedPage)
{
    w().memopanel->setCurrentIndex(1);
    fc().Closecurrentfile1->trigger();
    EXPECT_TRUE(boxes.empty());  // unnamed: nothing happens

    qs::test::writeFile(path("B.HTM"), "bee\r\n");
    openAsText(QStringLiteral("B.HTM"));
    // The first close is answered No and must leave the name in place. The second finds the queue
    // empty and so gets Yes.
    answers = {qs::mrNo};
    fc().Closecurrentfile1->trigger();
    EXPECT_EQ(boxes.back(), QStringLiteral("Are you sure you want this? Closing now destroys current file "));
    EXPECT_EQ(w().PageFileName(1), path("B.HTM"));
    fc().Closecurrentfile1->trigger();
    EXPECT_EQ(w().PageFileName(1), QString());
    EXPECT_EQ(text(1), QString());
    // Captions count pages from one, so page index 1 goes back to Untitled [2].
    EXPECT_EQ(w().memopanel->tabText(1), QStringLiteral("Untitled [2]"));
    EXPECT_EQ(w().pbUtilStatusBar1->LeftMessage(), QStringLiteral("Current filename : none"));
    EXPECT_EQ(quillst::Form29->fileName(), QStringLiteral("None"));
    EXPECT_EQ(quillst::Form29->linesInUndoBuffer(), QStringLiteral("None"));
    // Closing empties the page in the window only; the file on disc keeps its bytes.
    EXPECT_EQ(qs::test::readAll(path("B.HTM")), QByteArray("bee\r\n"));
}

TEST_F(FileCommandsWindow, AutosaveOnlyForNamedPagesWithAutosaveOn)
{
    w().AppendToDocument(QStringLiteral("draft"), 0);
    w().AutoSaveOn = true;
    fc().Timer1Timer();  // unnamed
    // AutoSaveOn alone is not enough. An unnamed page has no target, and a timer tick must not ask
    // for one, so the directory stays empty.
    EXPECT_TRUE(QDir(home.path()).entryList(QDir::Files).isEmpty());

    w().setPageFileName(0, path("AUTO.HTM"));
    w().AutoSaveOn = false;
    fc().Timer1Timer();
    EXPECT_FALSE(QFile::exists(path("AUTO.HTM")));

    w().AutoSaveOn = true;
    // This tick goes through the window's own Timer1Timer, which has to pass it on to the file
    // commands. The other ticks call them directly.
    w().Timer1Timer();
    // The page's text has no final break, and saving adds none.
    EXPECT_EQ(qs::test::readAll(path("AUTO.HTM")), QByteArray(" draft"));
    EXPECT_EQ(quillst::Form26->label1->text(), QStringLiteral("A-Saving : AUTO.HTM"));
    EXPECT_EQ(w().memopanel->tabText(0), QStringLiteral("Untitled [1]"));  // caption untouched
    w().AppendToDocument(QStringLiteral(" two"), 0);
    fc().Timer1Timer();
    // The first autosave found no file to keep. The second copies what the first wrote, so the
    // backup is one save behind the page.
    EXPECT_EQ(qs::test::readAll(path("AUTO.BAK")), QByteArray(" draft"));
    EXPECT_EQ(qs::test::readAll(path("AUTO.HTM")), QByteArray(" draft two"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(FileCommandsWindow, OpenTemplatesNamesThePageWithoutWriting)
{
    qs::test::writeFile(path("START.TPL"), "<!-- qv-html template file -->\r\n<HTML>\r\n</HTML>\r\n");
    choose(QStringLiteral("START.TPL"));
    // The first answer is accepted but empty, which names nothing, so the command has to ask
    // again. The second gives MYPAGE.HTM.
    inputs = {{true, QString()}, {true, QStringLiteral("mypage")}};
    fc().Loadtemplates1->trigger();
    EXPECT_EQ(inputTitles, (std::vector<QString>{"Filename ? ", "Filename ? "}));
    EXPECT_EQ(text(0), QStringLiteral("<!-- qv-html template file -->\n<HTML>\n</HTML>\n"));
    // A bare name is taken from the current directory when it is given.
    EXPECT_EQ(w().PageFileName(0), path(QStringLiteral("MYPAGE.HTM")));
    EXPECT_EQ(w().memopanel->tabText(0), QStringLiteral("Untitled [1]"));
    // The page has its name now, but the file appears only with a later save.
    EXPECT_FALSE(QFile::exists(path("MYPAGE.HTM")));

    // Named now: the question comes first, and No ends the command.
    answers = {qs::mrNo};
    fc().Loadtemplates1->trigger();
    // Still one dialog in total, so the answer No came before the file dialog could open.
    EXPECT_EQ(dialogs.size(), 1u);
    // Yes, and Cancel in the name box: the page holds the template now and names no file, so
    // nothing writes the template over MYPAGE.HTM.
    qs::test::writeFile(path("MYPAGE.HTM"), "mine\r\n");
    choose(QStringLiteral("START.TPL"));
    // Both the answer and input queues are empty here: the question about replacing the page gets
    // Yes and the name box counts as cancelled.
    fc().Loadtemplates1->trigger();
    EXPECT_EQ(w().PageFileName(0), QString());
    EXPECT_EQ(qs::test::readAll(path("MYPAGE.HTM")), QByteArray("mine\r\n"));
    // A name that is taken is asked about: No asks for a name again, Yes names the page.
    boxes.clear();
    w().memopanel->setCurrentIndex(1);
    choose(QStringLiteral("START.TPL"));
    // The same name is typed twice because the question about the taken file is first answered No,
    // which leads back to the name box, and then Yes.
    inputs = {{true, QStringLiteral("mypage")}, {true, QStringLiteral("mypage")}};
    answers = {qs::mrNo, qs::mrYes};
    fc().Loadtemplates1->trigger();
    EXPECT_EQ(boxes, (std::vector<QString>{"MYPAGE.HTM already exists, overwrite?", "MYPAGE.HTM already exists, overwrite?"}));
    EXPECT_EQ(w().PageFileName(1), path(QStringLiteral("MYPAGE.HTM")));
    // Yes to overwriting only lets the page take the name. The existing file keeps its content
    // until the page is saved.
    EXPECT_EQ(qs::test::readAll(path("MYPAGE.HTM")), QByteArray("mine\r\n"));
    // Cancel in the name box ends the command instead of asking for ever.
    w().memopanel->setCurrentIndex(2);
    // No name is queued, so a loop that treated Cancel like an empty name would never return from
    // the trigger below.
    choose(QStringLiteral("START.TPL"));
    fc().Loadtemplates1->trigger();
    EXPECT_EQ(w().PageFileName(2), QString());
}

TEST_F(FileCommandsWindow, ExitAsksAboutEveryOtherChangedPage)
{
    qs::test::writeFile(path("MAIN.HTM"), "main\r\n");
    qs::test::writeFile(path("SIDE.HTM"), "side\r\n");
    openAsText(QStringLiteral("MAIN.HTM"));
    w().memopanel->setCurrentIndex(2);
    openAsText(QStringLiteral("SIDE.HTM"));
    w().memopanel->setCurrentIndex(0);
    // All three pages now differ from what is on disc: two have files, the middle one has no name.
    // Page 0 is active and is saved without a question.
    w().AppendToDocument(QStringLiteral(" edited"), 0);
    w().AppendToDocument(QStringLiteral("unnamed text"), 1);
    w().AppendToDocument(QStringLiteral(" edited"), 2);

    // Cancel at the first question stops the whole exit. Page 2 is not asked about, so just one
    // box is recorded and the window stays open.
    answers = {qs::mrCancel};
    w().Exittowindows1->trigger();
    EXPECT_TRUE(w().isVisible());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], QStringLiteral("Page Untitled [2] has changes that are not saved. Save them?"));
    // The active named page was saved as the exit always does, with its backup.
    EXPECT_EQ(qs::test::readAll(path("MAIN.HTM")), QByteArray("main edited\r\n"));
    EXPECT_EQ(qs::test::readAll(path("MAIN.BAK")), QByteArray("main\r\n"));
    EXPECT_EQ(qs::test::readAll(path("SIDE.HTM")), QByteArray("side\r\n"));

    // Yes is for the unnamed page, whose file name then comes from the dialog answer below, and No
    // is for SIDE.HTM. MAIN.HTM was saved by the first attempt, so it raises no question: one old
    // box and two new ones make three.
    answers = {qs::mrYes, qs::mrNo};
    choose(QStringLiteral("second.htm"));
    w().close();  // the window manager's close is the exit
    EXPECT_FALSE(w().isVisible());
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[2], QStringLiteral("Page SIDE.HTM has changes that are not saved. Save them?"));
    EXPECT_EQ(qs::test::readAll(path("second.htm")), QByteArray(" unnamed text"));
    EXPECT_EQ(qs::test::readAll(path("SIDE.HTM")), QByteArray("side\r\n"));
    EXPECT_TRUE(QFile::exists(home.filePath(QStringLiteral("config/quillstead/QUILLST.INI"))));
}

// A changed page whose file cannot be written keeps nobody in: Retry tries again, Ignore
// leaves without it.
TEST_F(FileCommandsWindow, ExitLeavesWithoutAPageThatCannotBeSaved)
{
    // A plain file stands where the page's path needs a directory, so each write to plain/page.htm
    // must fail, whatever the user's rights are.
    qs::test::writeFile(path("plain"), "a file, not a directory");
    w().memopanel->setCurrentIndex(1);
    w().setPageFileName(1, path("plain/page.htm"));
    w().AppendToDocument(QStringLiteral("typed"), 1);
    w().memopanel->setCurrentIndex(0);
    // Yes starts the save, which fails. Retry tries again and fails the same way, and Ignore then
    // gives the page up. That makes one question and two error boxes.
    answers = {qs::mrYes, qs::mrRetry, qs::mrIgnore};
    w().Exittowindows1->trigger();
    EXPECT_FALSE(w().isVisible());
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0], QStringLiteral("Page page.htm has changes that are not saved. Save them?"));
    for (const QString &box : {boxes[1], boxes[2]}) {
        // Both error boxes must name the whole path, although the question before them showed only
        // the file's name.
        EXPECT_TRUE(box.startsWith(QStringLiteral("Unable to write to ") + path("plain/page.htm"))) << box.toStdString();
        EXPECT_TRUE(box.endsWith(QStringLiteral("Cancel keeps the program running."))) << box.toStdString();
    }
    EXPECT_EQ(qs::test::readAll(path("plain")), QByteArray("a file, not a directory"));
}

TEST_F(FileCommandsWindow, ExitWithNothingChangedAsksNothing)
{
    w().memopanel->setCurrentIndex(1);
    // The button is another way to the same exit as the menu item and the window's close.
    w().BackToWindowsButton->click();
    EXPECT_FALSE(w().isVisible());
    // A question would have been answered Yes by default and the window would still close, so the
    // empty list is what shows that nothing was asked.
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(QFile::exists(home.filePath(QStringLiteral("config/quillstead/QUILLST.INI"))));
}

}  // namespace
