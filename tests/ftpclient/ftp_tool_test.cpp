// ftpcmd, the command-line driver, against the pyftpdlib server and a scripted one.
#include "tests/ftpclient/fake_ftp_server.h"
#include "tests/ftpclient/ftp_test_server.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

using namespace qvftp::test;

namespace {

struct ToolRun {
    int exitCode = -1;
    QByteArray out, err;
};

ToolRun ftpcmd(const QStringList &args, const QString &password)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QVFTP_PASSWORD"), password);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QS_FTPCMD), args);
    ToolRun r;
    if (!p.waitForFinished(30000))
        return r;
    r.exitCode = p.exitCode();
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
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

    ToolRun ok = ftpcmd({"--verbose", "connect", "127.0.0.1", port, "login", "u", "put", up, "a.txt", "mkdir", "d d",
                     "list", "rename", "a.txt", "b.txt", "get", "b.txt", down, "delete", "b.txt", "rmdir", "d d", "quit"},
                    password);
    EXPECT_EQ(ok.exitCode, 0) << ok.err.toStdString();
    EXPECT_TRUE(ok.out.contains(" a.txt")) << ok.out.toStdString();
    EXPECT_TRUE(ok.out.contains(" d d")) << ok.out.toStdString();
    EXPECT_TRUE(ok.err.contains("PASS ****"));
    EXPECT_FALSE(ok.err.contains(password.toUtf8()));
    QFile got(down);
    ASSERT_TRUE(got.open(QIODevice::ReadOnly));
    EXPECT_EQ(got.readAll(), QByteArray("tool bytes\n"));
    EXPECT_TRUE(QDir(root.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());

    ToolRun missing = ftpcmd({"connect", "127.0.0.1", port, "login", "u", "get", "nothing.txt", down}, password);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("get: ftpFileNotFound")) << missing.err.toStdString();
    EXPECT_TRUE(missing.err.contains("ftpFileNotFound: RETR nothing.txt: 550 ")) << missing.err.toStdString();

    ToolRun wrong = ftpcmd({"connect", "127.0.0.1", port, "login", "u", "list"}, QStringLiteral("wrong"));
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_TRUE(wrong.err.contains("login: ftpAccessDenied")) << wrong.err.toStdString();

    EXPECT_EQ(ftpcmd({"frobnicate"}, password).exitCode, 2);
}

// --timeout-ms sets the engine's limits, not a cap on a command: a download that takes four
// times the limit but keeps moving completes; one whose data stops ends in a time-out soon
// after, saying what stood still.
TEST(FtpTool, TimeoutIsALimitOnStandingStill)
{
    constexpr int kLimit = 150;
    QTemporaryDir local;
    const QString down = local.filePath(QStringLiteral("down.txt"));
    for (const bool stalls : {false, true}) {
        SCOPED_TRACE(stalls ? "stalls" : "keeps moving");
        FakeFtpServer server([stalls](FakeFtpServer &s) {
            int data = s.openTransfer("150 Opening (12 bytes)");
            for (int i = 0; i < 12; ++i) {
                FakeFtpServer::sendTo(data, "x");
                if (stalls && i == 5)
                    FakeFtpServer::closedByPeer(data);   // stands still until the client gives up (or 5 s)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            s.closeTransfer(data, "226 done");
        });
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
            EXPECT_LT(ms, 2000);
        }
    }
}
