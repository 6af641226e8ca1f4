// ftpcmd, the command-line driver, against the pyftpdlib server and a scripted one.
#include "ftpclient/ftp.h"
#include "tests/ftpclient/fake_ftp_server.h"
#include "tests/ftpclient/ftp_test_server.h"
#include "tests/support/temp_home.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace qvftp::test;
using qs::test::readAll;

namespace {

// An exitCode of -1 with both outputs empty means the tool could not be started or was ended by a
// signal.
struct ToolRun {
    int exitCode = -1;
    QByteArray out, err;
};

// Runs ftpcmd with its arguments as bytes, as a shell would pass them, whatever their encoding.
ToolRun ftpcmdBytes(const QList<QByteArray> &args, const QString &password)
{
    // Output goes to files instead of pipes, so the tool can write any amount while this process
    // blocks in waitpid. The directory vanishes on return, so both files are read into the result
    // before that.
    QTemporaryDir dir;
    const QByteArray out = QFile::encodeName(dir.filePath(QStringLiteral("out"))),
                     err = QFile::encodeName(dir.filePath(QStringLiteral("err")));
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // These opens happen in the child, on descriptors 1 and 2, and leave the test's own output
    // alone.
    posix_spawn_file_actions_addopen(&files, 1, out.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&files, 2, err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    QList<QByteArray> words = {QByteArray(QS_FTPCMD)};
    words += args;
    // argv only points into the buffers of words, so words must be complete before this loop and
    // stay unchanged until the spawn. The same holds for envp and environment below.
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    // A password inherited from the caller is dropped first, so the tool sees exactly one
    // QVFTP_PASSWORD entry.
    QList<QByteArray> environment;
    for (char **e = environ; *e; ++e)
        if (!QByteArray(*e).startsWith("QVFTP_PASSWORD="))
            environment << QByteArray(*e);
    environment << "QVFTP_PASSWORD=" + password.toUtf8();
    std::vector<char *> envp;
    for (QByteArray &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    ToolRun r;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, QS_FTPCMD, &files, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    int status = 0;
    // posix_spawn returns an error number instead of setting errno. When it fails there is no
    // child, and the short circuit skips the wait.
    if (spawned != 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return r;
    r.exitCode = WEXITSTATUS(status);
    r.out = readAll(QFile::decodeName(out));
    r.err = readAll(QFile::decodeName(err));
    return r;
}

// Encodes the arguments as UTF-8. A test that needs other bytes calls ftpcmdBytes directly.
ToolRun ftpcmd(const QStringList &args, const QString &password)
{
    QList<QByteArray> bytes;
    for (const QString &arg : args)
        bytes << arg.toUtf8();
    return ftpcmdBytes(bytes, password);
}

}

TEST(FtpTool, RunsACommandSequence)
{
    QTemporaryDir home, root, local;
    qs::test::ScopedHome scopedHome(home.path());
    FtpTestServer server;
    const QString password = QStringLiteral("tool-secret");
    ASSERT_EQ(server.start(root.path(), QStringLiteral("u"), password), QString());
    const QString port = QString::number(server.port());
    const QString up = local.filePath(QStringLiteral("up.txt"));
    {
        QFile f(up);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("tool bytes\n");
    }
    const QString down = local.filePath(QStringLiteral("down.txt"));

    // The sequence undoes itself: a.txt becomes b.txt, which is fetched and deleted, and "d d" is
    // made and removed. That is why the server's root must be empty afterwards.
    ToolRun ok = ftpcmd({"--verbose", "connect", "127.0.0.1", port, "login", "u", "put", up, "a.txt", "mkdir", "d d",
                     "list", "rename", "a.txt", "b.txt", "get", "b.txt", down, "delete", "b.txt", "rmdir", "d d", "quit"},
                    password);
    EXPECT_EQ(ok.exitCode, 0) << ok.err.toStdString();
    EXPECT_TRUE(ok.out.contains(" a.txt")) << ok.out.toStdString();
    EXPECT_TRUE(ok.out.contains(" d d")) << ok.out.toStdString();
    // The trace goes to the error output, where the PASS line must be present but masked.
    EXPECT_TRUE(ok.err.contains("PASS ****"));
    EXPECT_FALSE(ok.err.contains(password.toUtf8()));
    QFile got(down);
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    EXPECT_EQ(got.readAll(), QByteArray("tool bytes\n"));
    EXPECT_TRUE(QDir(root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    // The failed command is reported twice over: by its name with the error code, and by the
    // engine's line quoting the request and the server's reply.
    ToolRun missing = ftpcmd({"connect", "127.0.0.1", port, "login", "u", "get", "nothing.txt", down}, password);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("get: ftpFileNotFound")) << missing.err.toStdString();
    EXPECT_TRUE(missing.err.contains("ftpFileNotFound: RETR nothing.txt: 550 ")) << missing.err.toStdString();

    // The wrong password stops the run at login, so the error names that command and not the list
    // after it.
    ToolRun wrong = ftpcmd({"connect", "127.0.0.1", port, "login", "u", "list"}, QStringLiteral("wrong"));
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.err.contains("login: ftpAccessDenied")) << wrong.err.toStdString();

    // An unknown command exits with 2, which sets a mistaken call apart from a command that
    // failed, which exits with 1.
    EXPECT_EQ(ftpcmd({"frobnicate"}, password).exitCode, 2);
}

// --timeout-ms sets the engine's limits, not a cap on a command: a download that takes four
// times the limit but keeps moving completes; one whose data stops ends in a time-out soon
// after, saying what stood still.
TEST(FtpTool, TimeoutIsALimitOnStandingStill)
{
    // Twelve bytes sent 50 ms apart take at least 600 ms, four times this limit, yet each pause
    // stays well below 150 ms.
    constexpr int kLimit = 150;
    QTemporaryDir local;
    const QString down = local.filePath(QStringLiteral("down.txt"));
    for (const bool stalls : {false, true}) {
        SCOPED_TRACE(stalls ? "stalls" : "keeps moving");
        FakeFtpServer server([stalls](FakeFtpServer &s) {
            int data = s.openTransfer("150 Opening (12 bytes)");
            for (int i = 0; i < 12; ++i) {
                FakeFtpServer::sendTo(data, "x");
                // By now six bytes have arrived, so the time-out is tested in the middle of a
                // transfer and not before its first byte.
                if (stalls && i == 5)
                    FakeFtpServer::closedByPeer(data);   // stands still until the client gives up (or 5 s)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            s.closeTransfer(data, "226 done");
        });
        // Measures the whole run of the tool, including its start and login.
        const auto start = std::chrono::steady_clock::now();
        ToolRun run = ftpcmd({"--timeout-ms", QString::number(kLimit), "connect", "127.0.0.1",
                              QString::number(server.port), "login", "u", "get", "f.txt", down, "quit"},
                             QStringLiteral("p"));
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        if (!stalls) {
            EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
            EXPECT_GT(ms, 4 * kLimit);
            QFile got(down);
            ASSERT_TRUE(got.open(QIODevice::ReadOnly));
            EXPECT_EQ(got.readAll(), QByteArray(12, 'x'));
        } else {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_TRUE(run.err.contains("get: ftpTimeOut")) << run.err.toStdString();
            EXPECT_TRUE(run.err.contains("RETR f.txt: no data moved for 150 ms")) << run.err.toStdString();
            // The data stops after about 250 ms, and the limit adds 150. The bound leaves room for
            // a slow machine but stays under the 5 seconds after which the server would give up,
            // so a pass means the client ended the wait.
            EXPECT_LT(ms, 2000);
        }
    }
}

// A name the server lists in Latin-1 comes out of `list` as the server's bytes, and `get` with
// those bytes sends them back as they came.
TEST(FtpTool, FetchesANameByTheBytesItListed)
{
    // The byte E9 is é in Latin-1 but is not valid UTF-8 before a dot, so decoding the name as
    // UTF-8 and encoding it again would change it.
    const QByteArray line = "-rw-r--r--   1 a b 8 Feb  3 09:15 caf\xE9.txt";
    QByteArray retr;
    FakeFtpServer server([&](FakeFtpServer &s) {
        s.login();
        s.answerListing(line + "\r\n");
        s.readLine();   // QUIT
        s.line("221 bye");
    });
    ToolRun list = ftpcmd({"connect", "127.0.0.1", QString::number(server.port), "login", "u", "list", "quit"},
                          QStringLiteral("p"));
    ASSERT_EQ(list.exitCode, 0) << list.err.toStdString();
    // The tool ends the line with a bare LF where the server sent CR LF; everything before that is
    // unchanged.
    EXPECT_EQ(list.out, line + "\n");
    // The name has no blank, so it starts after the last one in the line; chopped(1) removes the
    // newline.
    const QByteArray name = list.out.mid(list.out.lastIndexOf(' ') + 1).chopped(1);

    QTemporaryDir local;
    const QByteArray down = QFile::encodeName(local.filePath(QStringLiteral("down.txt")));
    // A second scripted server stands in for a later session and records the RETR line it
    // receives.
    FakeFtpServer second([&](FakeFtpServer &s) {
        s.login();
        int data = s.answerTransfer("150 Opening (8 bytes)", &retr);
        FakeFtpServer::sendTo(data, "the menu");
        s.closeTransfer(data, "226 sent");
        s.line("221 bye");
    });
    // Going through ftpcmd would encode the name as UTF-8 and turn E9 into the two bytes C3 A9.
    ToolRun get = ftpcmdBytes({"connect", "127.0.0.1", QByteArray::number(second.port), "login", "u", "get", name, down, "quit"},
                         QStringLiteral("p"));
    EXPECT_EQ(get.exitCode, 0) << get.err.toStdString();
    EXPECT_EQ(retr, "RETR caf\xE9.txt");
    EXPECT_EQ(readAll(QFile::decodeName(down)), QByteArray("the menu"));
}

// A listing past the engine's bounds prints the lines kept, and the command fails saying so:
// a script must not take the start of a directory for the whole of it.
TEST(FtpTool, ACutListingFailsSayingSo)
{
    const qsizetype kept = qvftp::TFtp::MaxListingEntries;
    QByteArray lines;
    // The loop includes kept itself, so the server sends one line more than the engine keeps, the
    // smallest listing that gets cut.
    for (qsizetype i = 0; i <= kept; ++i)
        lines += "-rw-r--r--   1 a b 8 Feb  3 09:15 f" + QByteArray::number(qlonglong(i)) + "\r\n";
    FakeFtpServer server([&](FakeFtpServer &s) {
        s.login();
        s.answerListing(lines);
        s.readLine();   // until ftpcmd leaves
    });
    ToolRun list = ftpcmd({"connect", "127.0.0.1", QString::number(server.port), "login", "u", "list"},
                          QStringLiteral("p"));
    EXPECT_EQ(list.exitCode, 1);
    EXPECT_EQ(list.out.count('\n'), kept);
    // Numbering starts at 0, so the last line kept is f(kept - 1): the start of the listing is
    // kept and its end dropped.
    EXPECT_TRUE(list.out.endsWith(" f" + QByteArray::number(qlonglong(kept - 1)) + "\n"));
    EXPECT_TRUE(list.err.contains("ftpcmd: list: the listing was cut after " + QByteArray::number(qlonglong(kept)) + " lines"))
        << list.err.toStdString();
}
