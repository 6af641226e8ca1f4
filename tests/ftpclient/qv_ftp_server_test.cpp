// The FTP client's main window against a real FTP server (pyftpdlib on loopback): a whole
// session from the site picker to the exit, and a server whose file names hold line breaks.
#include "components/common_dialogs.h"
#include "components/message_dialog.h"
#include "ftpclient/ftp_main.h"
#include "ftpclient/ftp_main_boxes.h"
#include "ftpclient/ftp_main_logic.h"
#include "ftpclient/site_picker.h"
#include "platform/secret_store.h"
#include "platform/site_list.h"
#include "platform/widgets/file_system_controls.h"
#include "tests/ftpclient/fake_ftp_server.h"
#include "tests/ftpclient/ftp_test_server.h"
#include "tests/ftpclient/ftp_window_fixture.h"
#include "tests/support/list_texts.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>

using namespace qvftp;
using namespace qvftp::test;

namespace {

using qs::test::writeFile;

using qs::test::items;

// Each test drives a real window against the suite's shared server. Every box the window could
// open is answered by a function set in SetUp, so no test waits for a person; the texts shown and
// the captions asked are recorded for the tests to check.
class QvFtpServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_suite = std::make_unique<SuiteServer>(); }
    static void TearDownTestSuite() { s_suite.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_suite->startError.isEmpty()) << s_suite->startError.toStdString();
        ASSERT_TRUE(local.isValid());
        // Two levels below the temporary directory, so a file that climbed out through ".." would
        // still land inside local, where NamesWithLineBreaksOnTheServer looks for it.
        panel = local.path() + QStringLiteral("/x/panel");
        ASSERT_TRUE(QDir().mkpath(panel));
        // Done before the window is built, because the tests expect its local panel and its
        // downloads to be in this directory.
        ASSERT_TRUE(QDir::setCurrent(panel));
        QDir().mkpath(QFileInfo(qs::siteListFile()).path());
        // Stores the suite's login as the only site, so the picker has one row and the window need
        // not ask for a name or password. An empty string means the list was written.
        ASSERT_EQ(qs::writeSiteList(qs::siteListFile(),
                                    {{QStringLiteral("127.0.0.1"), s_suite->user, s_suite->password}},
                                    qs::SecretStore::forUser()),
                  QString());

        resetFtpBoxes();
        FtpBoxes &boxes = ftpBoxes();
        // Answers yes to every message and records its text. WholeSession later compares the whole
        // list, so an unexpected error box fails it too.
        boxes.message = [this](QWidget *, const QString &text, const QString &, bool) {
            messages << text;
            return true;
        };
        // Takes the next queued answer. With an empty queue the box counts as cancelled, but its
        // caption is still recorded in asked.
        boxes.input = [this](TInputForm &, const InputRequest &request) {
            asked << request.caption;
            if (answers.empty())
                return InputAnswer{false, QString()};
            const QString text = answers.front();
            answers.pop_front();
            return InputAnswer{true, text};
        };
        // The runner refers to the member saveAnswer instead of copying it, so a test can choose
        // the file name later by setting it just before the click. TearDown puts the old runner
        // back while the member still exists.
        savedDialogs = answerSaveDialogs(saveAnswer);
        boxes.pickSite = [](TForm2 &picker) {
            picker.ListBox1->setCurrentRow(0);
            return true;
        };
        form = std::make_unique<TForm1>();
        // The stored site has no port, so it is set on the engine directly before a test connects.
        form->Ftp1->FtpPort = s_suite->server.port();
        form->Ftp1->setTimeouts({5000, 5000, 5000});
        form->show();
    }
    void TearDown() override
    {
        // The window goes first, since the next call takes away the boxes and dialogs it uses.
        // That call also moves the working directory out of the panel before local is deleted.
        form.reset();
        restoreAfterWindow(savedDialogs);
    }

    // Waits until the command the window started has ended.
    bool idle()
    {
        // qWaitFor keeps the event loop running, which the window's command needs to make
        // progress. It returns false after 15 seconds, so callers wrap it in ASSERT_TRUE.
        return QTest::qWaitFor([this] { return !form->busy(); }, 15000);
    }
    QString serverFile(const QString &name) const { return s_suite->root.path() + QLatin1Char('/') + name; }
    // Needs exactly one exact match, so a name listed twice fails as well as one that is missing.
    // The current item it sets is the one the buttons then act on.
    void select(QListWidget *list, const QString &text)
    {
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString() << " in " << items(list).join(u',').toStdString();
        list->setCurrentItem(found.first());
    }

    static inline std::unique_ptr<SuiteServer> s_suite;

    QTemporaryDir local;
    QString panel;
    std::unique_ptr<TForm1> form;
    QStringList messages, asked;
    std::deque<QString> answers;
    std::optional<QString> saveAnswer;
    qs::CommonDialogRunner savedDialogs;
};

TEST_F(QvFtpServerTest, WholeSession)
{
    // 3 MiB from a fixed seed, so the content is the same on every run.
    QByteArray content(3 << 20, Qt::Uninitialized);
    QRandomGenerator gen(7);
    for (char &c : content)
        c = char(gen.generate());
    // Put on disk before the login, so that the first listing already shows it.
    writeFile(serverFile(QStringLiteral("site.bin")), content);
    ASSERT_TRUE(QDir(s_suite->root.path()).mkpath(QStringLiteral("pages")));
    writeFile(serverFile(QStringLiteral("pages/inner.htm")), "<p>inner</p>");

    // Pick the site, log in; the lists fill.
    form->Button1->click();
    ASSERT_TRUE(idle());
    EXPECT_TRUE(form->Ftp1->Connected());
    EXPECT_EQ(form->Label2->text(), QStringLiteral("127.0.0.1"));
    EXPECT_TRUE(items(form->ListBox1).contains(QStringLiteral("pages")));
    EXPECT_EQ(items(form->ListBox1).first(), QStringLiteral(".."));
    EXPECT_TRUE(items(form->ListBox2).contains(QStringLiteral("site.bin")));
    EXPECT_TRUE(asked.isEmpty());   // the site list gave every login value

    // Download into the local panel.
    select(form->ListBox2, QStringLiteral("site.bin"));
    form->SpeedButton2->click();
    ASSERT_TRUE(idle());
    EXPECT_EQ(fileHash(panel + QStringLiteral("/site.bin")), fileHash(serverFile(QStringLiteral("site.bin"))));
    EXPECT_TRUE(items(form->FileListBox1).contains(QStringLiteral("site.bin")));

    // Upload it back under another name: renamed locally first.
    select(form->FileListBox1, QStringLiteral("site.bin"));
    // Queued before the click, because the rename box takes its answer while the click is being
    // handled.
    answers = {QStringLiteral("copy.bin")};
    form->Button8->click();
    // No idle() is needed in between: the rename is local and the list shows the new name as soon
    // as the click returns.
    select(form->FileListBox1, QStringLiteral("copy.bin"));
    form->SpeedButton1->click();
    ASSERT_TRUE(idle());
    EXPECT_EQ(fileHash(serverFile(QStringLiteral("copy.bin"))), fileHash(serverFile(QStringLiteral("site.bin"))));
    // Has the server's list read again, so the check covers what the server now reports.
    form->Button15->click();
    ASSERT_TRUE(idle());
    EXPECT_TRUE(items(form->ListBox2).contains(QStringLiteral("copy.bin")));

    // Rename and delete on the server.
    select(form->ListBox2, QStringLiteral("copy.bin"));
    answers = {QStringLiteral("moved.bin")};
    form->Button12->click();
    ASSERT_TRUE(idle());
    EXPECT_FALSE(QFile::exists(serverFile(QStringLiteral("copy.bin"))));
    EXPECT_TRUE(QFile::exists(serverFile(QStringLiteral("moved.bin"))));
    // The list must be read again before the new name can be selected. The same holds after the
    // directory is made below.
    form->Button15->click();
    ASSERT_TRUE(idle());
    select(form->ListBox2, QStringLiteral("moved.bin"));
    // The window asks before deleting; the message hook agrees and keeps the question for the
    // check further down.
    form->Button13->click();
    ASSERT_TRUE(idle());
    EXPECT_FALSE(QFile::exists(serverFile(QStringLiteral("moved.bin"))));

    // Make and remove a directory.
    answers = {QStringLiteral("made")};
    form->Button4->click();
    ASSERT_TRUE(idle());
    EXPECT_TRUE(QFileInfo(serverFile(QStringLiteral("made"))).isDir());
    form->Button15->click();
    ASSERT_TRUE(idle());
    select(form->ListBox1, QStringLiteral("made"));
    form->Button5->click();
    ASSERT_TRUE(idle());
    EXPECT_FALSE(QFileInfo::exists(serverFile(QStringLiteral("made"))));

    // Into a directory: the lists follow.
    select(form->ListBox1, QStringLiteral("pages"));
    // Emits the signal directly instead of imitating two mouse clicks, so the item has to be
    // passed along.
    emit form->ListBox1->itemDoubleClicked(form->ListBox1->currentItem());
    ASSERT_TRUE(idle());
    // The whole list is compared, so names left over from the root directory would fail the test.
    EXPECT_EQ(items(form->ListBox2), QStringList{QStringLiteral("inner.htm")});
    EXPECT_EQ(form->Ftp1->InitialDirectory, QStringLiteral("/pages"));
    // Only the two questions were asked; nothing failed.
    EXPECT_EQ(messages, (QStringList{QStringLiteral("Are you sure you want to remove moved.bin ?"),
                                     QStringLiteral("Are you sure you want to remove made ?")}));

    // Quit: QUIT first, the program ends when the server has closed.
    form->Button10->click();
    // Closing depends on the server's answer, so the end comes later than the click and has to be
    // waited for.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->ended(); }, 15000));
    EXPECT_FALSE(form->isVisible());

    // The window is hidden but not destroyed, so its log can still be read and saved after the
    // session has ended.
    const QString trace = form->logLines().join(u'\n');
    for (const char *expected : {"USER author", "PASS ****", "RETR site.bin", "STOR copy.bin", "RNFR copy.bin",
                                 "RNTO moved.bin", "DELE moved.bin", "MKD made", "RMD made", "CWD pages", "QUIT"})
        EXPECT_TRUE(trace.contains(QLatin1String(expected))) << expected;
    EXPECT_FALSE(trace.contains(s_suite->password));
    EXPECT_TRUE(trace.contains(QStringLiteral(" bytes transferred in "))) << trace.toStdString();

    // The trace file holds the same masked session.
    saveAnswer = panel + QStringLiteral("/session.LOG");
    form->Button16->click();
    QFile saved(*saveAnswer);
    // Opened without the text flag, so the CR LF line ends checked below reach the test as they
    // are on disk.
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    EXPECT_TRUE(bytes.contains("PASS ****\r\n"));
    EXPECT_FALSE(bytes.contains(s_suite->password.toUtf8()));
}

TEST_F(QvFtpServerTest, NamesWithLineBreaksOnTheServer)
{
    const QString dir = QStringLiteral("hostile");
    // These names get a directory of their own, so that the number of entries can be checked
    // exactly.
    ASSERT_TRUE(QDir(s_suite->root.path()).mkpath(dir));
    // Line breaks split a listing line; what follows one may pose as a line of its own.
    for (const char *name : {"cr\r..", "lf\n..", "tail\r", "mid\rdle.txt", "esc\x1b[31mred.txt",
                             "x\r-rw-r--r--   1 owner    group  5 Jan 01 00:00 ..", "plain.txt"})
        writeFile(serverFile(dir + QLatin1Char('/') + QLatin1String(name)), "x");

    form->Button1->click();
    ASSERT_TRUE(idle());
    select(form->ListBox1, dir);
    emit form->ListBox1->itemDoubleClicked(form->ListBox1->currentItem());
    ASSERT_TRUE(idle());
    // A copy, because the list widget is filled again whenever the loop has to log in anew.
    const QStringList names = items(form->ListBox2);
    ASSERT_TRUE(names.contains(QStringLiteral("plain.txt"))) << names.join(u',').toStdString();
    // The server sends the breaks raw inside its CR LF lines: each name is one entry, marked.
    for (const QString &marked : {QStringLiteral("cr\u240D.."), QStringLiteral("lf\u240A.."), QStringLiteral("tail\u240D"),
                                  QStringLiteral("mid\u240Ddle.txt")})
        EXPECT_TRUE(names.contains(marked)) << marked.toStdString() << " in " << names.join(u',').toStdString();
    // One entry for each of the seven files. Had a break split a line, the posing "-rw-r--r--"
    // text could have become an extra entry named "..".
    EXPECT_EQ(names.size(), 7) << names.join(u',').toStdString();
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        if (!form->Ftp1->Connected()) {   // a refused download ends the session; log in again
            form->Button1->click();
            ASSERT_TRUE(idle());
            select(form->ListBox1, dir);
            emit form->ListBox1->itemDoubleClicked(form->ListBox1->currentItem());
            ASSERT_TRUE(idle());
        }
        select(form->ListBox2, name);
        // The outcome of each download is left open here, since some are refused. What matters is
        // checked on disk after the loop.
        form->SpeedButton2->click();
        ASSERT_TRUE(idle());
    }
    // Whatever the listing held, files landed only in the panel, under plain names.
    QStringList files;
    // Starts at the temporary directory above the panel and includes hidden and special files, so
    // a stray file under an odd name or in a parent directory is found too.
    QDirIterator it(local.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        EXPECT_EQ(QFileInfo(path).path(), panel) << path.toStdString();
        EXPECT_TRUE(isPlainFileName(QFileInfo(path).fileName())) << path.toStdString();
        files << QFileInfo(path).fileName();
    }
    // Without this the loop above would also pass if nothing had been downloaded at all.
    EXPECT_TRUE(files.contains(QStringLiteral("plain.txt")));
}

}  // namespace

// Failures that show no box still leave their line in the trace: a refused connection, then a
// refused download, which ends the session. The label goes back to "[OFFLINE]" each time,
// and Exit is taken at once afterwards.
TEST_F(QvFtpServerTest, FailuresLeaveTheirLineAndTheWindowOffline)
{
    // Connecting to this port must be refused, so the failure comes before any login.
    const uint16_t refusing = closedPort();
    form->Ftp1->FtpPort = refusing;
    form->Button1->click();
    ASSERT_TRUE(idle());
    EXPECT_FALSE(form->Ftp1->Connected());
    EXPECT_EQ(form->Label2->text(), QStringLiteral("[OFFLINE]"));
    const QString refusedLine = QStringLiteral("Error ftpSocketError: cannot connect to 127.0.0.1 port %1 (WSAECONNREFUSED)")
                                    .arg(refusing);
    // The window can be idle before the engine is available again, and the second connect below
    // needs it available.
    ASSERT_TRUE(QTest::qWaitFor([this] { return form->Ftp1->Status() == ftpAvailable; }, 5000));
    // Comparing the whole filtered list also shows that the failure was logged once, not repeated.
    EXPECT_EQ(form->logLines().filter(QStringLiteral("Error ")), QStringList{refusedLine})
        << form->logLines().join(u'\n').toStdString();

    // Created before the second login, so that the listing which follows includes it.
    writeFile(serverFile(QStringLiteral("soon gone.htm")), "<p>here</p>");
    form->Ftp1->FtpPort = s_suite->server.port();
    form->Button1->click();
    ASSERT_TRUE(idle());
    ASSERT_TRUE(form->Ftp1->Connected());
    EXPECT_EQ(form->Label2->text(), QStringLiteral("127.0.0.1"));
    select(form->ListBox2, QStringLiteral("soon gone.htm"));
    // Removed behind the client's back after it was listed and selected, so the window still
    // requests it and the server answers 550.
    ASSERT_TRUE(QFile::remove(serverFile(QStringLiteral("soon gone.htm"))));
    form->SpeedButton2->click();
    ASSERT_TRUE(idle());
    // The refused download must not leave an empty or partial file in the panel.
    EXPECT_FALSE(QFileInfo::exists(panel + QStringLiteral("/soon gone.htm")));
    const QStringList lines = form->logLines();
    // Only the start of the line is compared, because the text after 550 is the server's own
    // wording.
    const auto refusal = std::find_if(lines.begin(), lines.end(), [](const QString &line) {
        return line.startsWith(QStringLiteral("Error ftpFileNotFound: RETR soon gone.htm: 550 "));
    });
    EXPECT_NE(refusal, lines.end()) << lines.join(u'\n').toStdString();
    // The session may end a little after the command does, so the disconnect is waited for before
    // the label is checked.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !form->Ftp1->Connected(); }, 5000));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("[OFFLINE]"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_FALSE(lines.join(u'\n').contains(s_suite->password));

    // With no session open there is no QUIT to wait for, so the window must be gone when the click
    // returns, unlike in WholeSession.
    form->Button10->click();
    EXPECT_FALSE(form->isVisible());
}
