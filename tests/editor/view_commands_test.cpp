// The view and launch commands on the real main window: the preview shows the file as saved,
// the browser conversation and the external browser get the page's file name, placeholders
// run nothing, and the FTP command starts the program beside the editor.
#include "components/message_dialog.h"
#include "dialogs/info_screen.h"
#include "editor/main_window.h"
#include "editor/view_commands.h"
#include "platform/app_paths.h"
#include "platform/dde_client.h"
#include "platform/view_request.h"
#include "viewer/html_viewer.h"
#include "viewer/viewer_windows.h"
#include "tests/support/form_globals.h"
#include "tests/support/main_window_start.h"
#include "tests/support/temp_home.h"
#include "tests/support/test_files.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>
#include <optional>

using namespace quillst;

namespace {

// Path of a helper program, set at build time. It stands in for the browser and the FTP client,
// and recorded() reads back the arguments it was given.
const QString kRecorder = QStringLiteral(QS_RECORD_ARGS);

// Stands in for the browser end of the conversation: it notes each request with its timeout and
// answers "1", so a test can compare exactly what was sent.
class RecordingBrowser : public qs::DdeService {
public:
    struct Call { QString topic, item; int timeout; };
    std::vector<Call> calls;
    bool acceptsTopic(const QString &topic) const override { return topic == "WWW_OpenURL"; }
    std::optional<QString> request(const QString &topic, const QString &item, int timeoutMs) override
    {
        calls.push_back({topic, item, timeoutMs});
        return QStringLiteral("1");
    }
    bool execute(const QString &, const QString &) override { return false; }
};

using qs::test::writeFile;

// Sets up a main window with its global forms, a recording browser and a message box runner that
// answers OK. The registry, the runner and the program directory belong to the whole process, so
// TearDown sets them again for the next test.
class ViewCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // Resolved once, because the tests compare whole path strings and a temporary directory
        // reached through a symbolic link would have two spellings.
        root = QDir(home.path()).canonicalPath();
        scopedHome.emplace(root);
        record = root + "/args.bin";
        // Put into the test's own environment, which the programs started by the editor inherit;
        // this is how the helper learns where to write.
        qputenv("QS_RECORD_FILE", record.toUtf8());
        // The call returns the runner that was in place before, and TearDown puts it back.
        saved = qs::setMessageBoxRunner([this](const qs::MessageBoxRequest &r) {
            boxes.append(r.text);
            return int(qs::mrOk);
        });
        ASSERT_TRUE(qs::test::writeEmptySettings());
        browser = std::make_shared<RecordingBrowser>();
        qs::DdeRegistry::instance().registerService("Netscape", browser);

        forms.create(Form29);
        forms.create(Form7);
        forms.create(Form8);
        forms.create(Form16);
        window = qs::test::showMainWindow();
        boxes.clear();  // the information window's note about a missing readme
    }
    void TearDown() override
    {
        // The window goes first, while the forms still exist and the runner still catches any box
        // raised on closing.
        window.reset();
        forms.clear();
        qs::setMessageBoxRunner(saved);
        qs::DdeRegistry::instance().registerService("Netscape", std::make_shared<qs::NetscapeService>());
        qs::AppPaths::setProgramDir(QString());
    }

    // Looks through all descendants by object name and gives null when no action matches.
    QAction *item(const char *name) { return window->findChild<QAction *>(QString::fromLatin1(name)); }

    // The recorder's arguments once it has run; nullopt when it never ran.
    std::optional<QStringList> recorded(int waitMs = 3000)
    {
        QElapsedTimer clock;
        clock.start();
        // The commands need not wait for the program they start, so the file is polled every 20 ms
        // until it appears or the time is up.
        while (!QFile::exists(record) && clock.elapsed() < waitMs)
            QThread::msleep(20);
        // The file can exist before its contents are complete; the short pause lets the helper
        // finish writing.
        QThread::msleep(50);
        QFile f(record);
        if (!f.open(QIODevice::ReadOnly))
            return std::nullopt;
        QStringList args;
        for (const QByteArray &a : f.readAll().split('\0'))
            args << QString::fromUtf8(a);
        // Each argument ends with a zero byte, so splitting leaves one empty piece at the end:
        // "a\0b\0" gives "a", "b" and "". An empty file gives that one piece alone, and the result
        // is an empty list: the program ran without arguments.
        args.removeLast();
        return args;
    }

    QTemporaryDir home;
    // Declared after home and so destroyed before it, while the directory still exists.
    std::optional<qs::test::ScopedHome> scopedHome;
    QString root, record;
    QStringList boxes;
    qs::MessageBoxRunner saved;
    std::shared_ptr<RecordingBrowser> browser;
    qs::test::FormGlobals forms;
    std::unique_ptr<TForm1> window;
};

TEST_F(ViewCommandsTest, F10ShowsTheFileAsSavedNotThePageText)
{
    // "#" in a directory or file name is part of the name, not an anchor.
    for (const QString name : {"saved page.htm", "c#dir/page.htm", "c#dir/a#b.htm"}) {
        const QString file = root + '/' + name;
        QDir().mkpath(QFileInfo(file).path());
        // The title on disk differs in each pass and from the unsaved text below, so the title
        // check can't pass on a page left from the previous round or on the editor's contents.
        writeFile(file, "<HTML><HEAD><TITLE>On disk " + name.toUtf8() + "</TITLE></HEAD><BODY>saved</BODY></HTML>");
        window->setPageFileName(window->activePage(), file);
        window->document1->setPlainText("<TITLE>Unsaved</TITLE>");
        window->document1->setFocus();
        // The previous pass left the preview active; the key press needs the main window in front
        // again.
        qs::test::activate(window.get());
        QTest::keyClick(window->document1, Qt::Key_F10);
        QApplication::processEvents();
        QApplication::processEvents();

        // The request holds the plain path, with "#" neither escaped nor cut off.
        EXPECT_EQ(qs::readViewRequest(), file);
        ASSERT_TRUE(Form7->isVisible());
        qs::test::activate(Form7);
        EXPECT_EQ(Form7->HTMLViewer1->Title(), "On disk " + name);
    }
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

TEST_F(ViewCommandsTest, NetscapeRequestCarriesTheExactItemEachTime)
{
    // The comma is deliberate: the item separates its fields with commas, yet the name is expected
    // to go in unchanged and unquoted.
    const QString file = root + "/a,b.htm";
    window->setPageFileName(window->activePage(), file);
    item("Viewdocumentvianetscape1")->trigger();
    // Once through the menu and once directly, with the same page: both calls must send a request,
    // so a repeated one is not swallowed.
    window->viewCommands->ViewNetscape();
    ASSERT_EQ(browser->calls.size(), 2u);
    for (const auto &call : browser->calls) {
        EXPECT_EQ(call.topic, "WWW_OpenURL");
        EXPECT_EQ(call.item, file + ",,0xFFFFFFFF,0x3,,,");
        EXPECT_EQ(call.timeout, 1000);
    }
    qs::DdeRegistry::instance().registerService("Netscape", nullptr);
    window->viewCommands->ViewNetscape();  // no service: nothing sent, nothing shown
    // The test still owns its browser object after it left the registry, so the count of 2 can be
    // read and must not have grown.
    EXPECT_EQ(browser->calls.size(), 2u);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

TEST_F(ViewCommandsTest, ExternalBrowserGetsTheFileAsOneArgumentAndPlaceholdersRunNothing)
{
    // Spaces, both kinds of quotes, a semicolon and $(x) would be split or expanded by a shell.
    // The name arrives as one unchanged argument only if it is passed on directly. No such file is
    // written, as only the name matters here.
    const QString file = root + "/it's \"my\" page; $(x).htm";
    window->setPageFileName(window->activePage(), file);
    window->BrowserPath = kRecorder;
    item("Viewdocumentviaexternalbrowser1")->trigger();
    EXPECT_EQ(recorded(), QStringList{file});

    for (const char *placeholder : {"error", "not defined", "", "  "}) {
        // Removes the record of the earlier run, which recorded() would otherwise take for a new
        // one.
        QFile::remove(record);
        window->BrowserPath = QString::fromLatin1(placeholder);
        window->viewCommands->ViewExternal();
        // When nothing runs, the whole wait is spent, so it is cut from 3000 to 300 ms for each
        // placeholder.
        EXPECT_FALSE(recorded(300).has_value()) << placeholder;
    }
}

TEST_F(ViewCommandsTest, FtpCommandStartsTheClientBesideTheEditor)
{
    const QString dir = root + "/dist";
    QDir().mkpath(dir);
    // The helper takes the client's file name, so a start of qv_ftp leaves a record.
    ASSERT_TRUE(QFile::copy(kRecorder, dir + "/qv_ftp"));
    QFile::setPermissions(dir + "/qv_ftp", QFile::ReadOwner | QFile::ExeOwner);
    qs::AppPaths::setProgramDir(dir);
    // The current directory is deliberately not the one holding qv_ftp, so the program has to be
    // found through the program directory.
    QDir::setCurrent(root);
    item("StartFTPsession1")->trigger();
    EXPECT_EQ(window->Exec1->Returncode(), 0);
    // An empty list, not nullopt: the client was started, and without arguments.
    EXPECT_EQ(recorded(), QStringList{});
}

TEST_F(ViewCommandsTest, HelpInformationAndPrintCommandsShowTheirWindows)
{
    int prints = 0, setups = 0;
    // Replacing both hooks keeps real print dialogs from opening and waiting for a user. The
    // lambdas refer to local counters, so these commands must not be triggered once the test body
    // has ended.
    window->viewCommands->runPrintDialog = [&] { ++prints; };
    window->viewCommands->runPrinterSetupDialog = [&] { ++setups; };
    item("OnlineHelp1")->trigger();
    EXPECT_TRUE(Form8->isVisible());
    item("Information1")->trigger();
    EXPECT_TRUE(Form16->isVisible());
    item("Printdocument1")->trigger();
    item("Setupprinter1")->trigger();
    EXPECT_EQ(prints, 1);
    EXPECT_EQ(setups, 1);
    EXPECT_EQ(item("Viewcurrentdocument1")->shortcut(), QKeySequence(Qt::Key_F10));
    EXPECT_EQ(item("StartFTPsession1")->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F));
}

// Alt+I belongs to "Index page wizard", which comes first in menu order; "Help > Information"
// shows the key unbound, and the key runs the wizard's item only.
TEST_F(ViewCommandsTest, InformationShowsAltIUnbound)
{
    QAction *information = item("Information1");
    QAction *wizard = item("Indexpagewizard1");
    ASSERT_NE(information, nullptr);
    ASSERT_NE(wizard, nullptr);
    EXPECT_EQ(wizard->shortcut(), QKeySequence(Qt::ALT | Qt::Key_I));
    // If both items held the key, Qt would treat it as ambiguous and trigger neither.
    EXPECT_TRUE(information->shortcut().isEmpty());
    // Qt menus draw the text after a tab in the shortcut column, which shows the key without
    // binding it.
    EXPECT_EQ(information->text(), "Information\t" + QKeySequence(Qt::ALT | Qt::Key_I).toString(QKeySequence::NativeText));

    int wizardRuns = 0, informationRuns = 0;
    QObject::connect(wizard, &QAction::triggered, [&] { ++wizardRuns; });
    QObject::connect(information, &QAction::triggered, [&] { ++informationRuns; });
    window->document1->setFocus();
    // Sent to the editor widget because that is where the focus normally is; the shortcut has to
    // win over typing there.
    QTest::keyClick(window->document1, Qt::Key_I, Qt::AltModifier);
    EXPECT_EQ(wizardRuns, 1);
    EXPECT_EQ(informationRuns, 0);
}

}  // namespace
