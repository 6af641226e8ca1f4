// The engine against a real FTP server (pyftpdlib) on loopback, active mode.
#include "ftpclient/ftp.h"
#include "ftpclient/ftp_runner.h"
#include "tests/ftpclient/ftp_test_server.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace qvftp;
using namespace qvftp::test;

namespace {

// Seeds the generator with the size itself, so a given size yields the same bytes on every run and
// a failing round can be repeated. Each byte is the low eight bits of one generated number.
QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator gen(size);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(gen.generate());
    return bytes;
}

using qs::test::readAll;
using qs::test::writeFile;

// One server serves the whole suite, while each test gets its own logged-in client and local
// directory. Files made on the server stay there for later tests, so the tests use names or
// directories of their own.
class FtpServerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_suite = std::make_unique<SuiteServer>(); }
    static void TearDownTestSuite() { s_suite.reset(); }

    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, but TearDown still runs, with ftp
        // still null.
        ASSERT_TRUE(s_suite->startError.isEmpty()) << s_suite->startError.toStdString();
        ftp = std::make_unique<TFtp>();
        ftp->SetFtpServer(QStringLiteral("127.0.0.1"));
        ftp->FtpPort = s_suite->server.port();
        ftp->UserName = s_suite->user;
        ftp->UserPassword = s_suite->password;
        ftp->setTimeouts({5000, 5000, 5000});
        // Installed before connect, so the trace also holds the login exchange that
        // LoginListAndQuit searches for the password.
        ftp->OnFtpInfo = [this](TFtp *, FtpInfo info, const QByteArray &text) {
            if (info == ftpTraceOut || info == ftpTraceIn)
                trace << QString::fromUtf8(text);
            if (info == ftpTransferDone)
                ++transfersDone;
        };
        runner = std::make_unique<FtpRunner>(*ftp);
        FtpRunResult login = runner->connect(10000);
        ASSERT_TRUE(login.ok) << ftpInfoName(login.error);
    }
    void TearDown() override
    {
        // The null check covers a SetUp that stopped before making the client. A test that has
        // already quit is not connected, so no second QUIT is sent.
        if (ftp && ftp->Connected()) {
            runner->run([](TFtp &f) { f.Quit(); }, 5000);
            runner->waitAvailable(5000);
        }
    }

    QString remotePath(const QString &name) const { return s_suite->root.filePath(name); }
    // The names reach the engine through its fields, not through the command, so both must be set
    // before run(). The result is returned unasserted because some tests expect a refusal.
    FtpRunResult upload(const QString &local, const QString &remote)
    {
        ftp->LocalFile = local;
        ftp->RemoteFile = remote;
        return runner->run([](TFtp &f) { f.Upload(); }, 60000);
    }
    FtpRunResult download(const QString &remote, const QString &local)
    {
        ftp->LocalFile = local;
        ftp->RemoteFile = remote;
        return runner->run([](TFtp &f) { f.Download(); }, 60000);
    }

    static inline std::unique_ptr<SuiteServer> s_suite;

    std::unique_ptr<TFtp> ftp;
    // Declared after ftp and therefore destroyed before the client it was built on.
    std::unique_ptr<FtpRunner> runner;
    QStringList trace;
    // Counts listings as well as file transfers, since both report ftpTransferDone.
    int transfersDone = 0;
    QTemporaryDir local;
};

}

TEST_F(FtpServerTest, LoginListAndQuit)
{
    EXPECT_EQ(ftp->SystemType(), QStringLiteral("UNIX"));
    EXPECT_FALSE(trace.join(QLatin1Char('\n')).contains(s_suite->password));
    QDir(s_suite->root.path()).mkdir(QStringLiteral("list dir"));
    writeFile(remotePath(QStringLiteral("list dir/name with blanks.txt")), "x");
    writeFile(remotePath(QStringLiteral("list dir/plain")), "");
    QDir(s_suite->root.path()).mkdir(QStringLiteral("list dir/sub dir"));
    // The link target is relative, so it resolves beside the link whatever the temporary root is
    // called.
    ASSERT_TRUE(QFile::link(QStringLiteral("plain"), remotePath(QStringLiteral("list dir/link to plain"))));
    ASSERT_TRUE(runner->run([](TFtp &f) { f.ChangeDir(QStringLiteral("list dir")); }).ok);
    FtpRunResult listed = runner->run([](TFtp &f) { f.Refresh(); });
    ASSERT_TRUE(listed.ok) << ftpInfoName(listed.error);
    // ChangeDir was given a relative name, but the field holds the absolute path on the server.
    EXPECT_EQ(ftp->InitialDirectory, QStringLiteral("/list dir"));
    EXPECT_EQ(ftp->Directories, (QStringList{"..", "sub dir"}));
    QStringList files = ftp->Files;
    // Sorted so that the test does not depend on the order in which the server lists names.
    files.sort();
    EXPECT_EQ(files, (QStringList{"link to plain", "name with blanks.txt", "plain"}));
    // The one transfer is the listing; neither the login nor the directory change reports any.
    EXPECT_EQ(transfersDone, 1);

    ASSERT_TRUE(runner->run([](TFtp &f) { f.Quit(); }).ok);
    // The QUIT command ending is not yet the end of the session, so wait for the client to become
    // available before checking Connected().
    EXPECT_TRUE(runner->waitAvailable());
    EXPECT_FALSE(ftp->Connected());
}

TEST_F(FtpServerTest, UploadAndDownloadKeepEveryByte)
{
    // Size 0 passes only if an empty file really arrives: fileHash gives an empty string for a
    // missing file, but 64 hex digits for an empty one.
    for (qsizetype size : {qsizetype(0), qsizetype(255), qsizetype(256), qsizetype(8 * 1024 * 1024)}) {
        SCOPED_TRACE(size);
        const QString name = QStringLiteral("round%1.bin").arg(size);
        const QString source = local.filePath(QStringLiteral("up-") + name);
        writeFile(source, randomBytes(size));
        const int doneBefore = transfersDone;
        FtpRunResult up = upload(source, name);
        ASSERT_TRUE(up.ok) << ftpInfoName(up.error);
        EXPECT_EQ(ftp->BytesTransferred(), size);
        EXPECT_EQ(fileHash(remotePath(name)), fileHash(source));

        const QString back = local.filePath(QStringLiteral("down-") + name);
        // The download has to replace this file completely. At size 0, for example, none of these
        // 26 bytes may remain.
        writeFile(back, "an older file of that name");
        FtpRunResult down = download(name, back);
        ASSERT_TRUE(down.ok) << ftpInfoName(down.error);
        EXPECT_EQ(ftp->BytesTransferred(), size);
        EXPECT_EQ(fileHash(back), fileHash(source));
        EXPECT_EQ(transfersDone, doneBefore + 2);
    }
    // Only the files themselves: no temporary file stays behind.
    EXPECT_EQ(QDir(local.path()).entryList(QDir::Files).size(), 8);
}

TEST_F(FtpServerTest, ListingAfterBinaryTransferStillWorks)
{
    writeFile(remotePath(QStringLiteral("a.htm")), "<p>");
    ASSERT_TRUE(download(QStringLiteral("a.htm"), local.filePath(QStringLiteral("a.htm"))).ok);
    // A listing between two downloads on the same connection shows that what one transfer sets up
    // does not spoil the next.
    ASSERT_TRUE(runner->run([](TFtp &f) { f.Refresh(); }).ok);
    EXPECT_TRUE(ftp->Files.contains(QStringLiteral("a.htm")));
    // The content has no line break, so a text transfer has nothing to convert and the same three
    // bytes are expected.
    ftp->TransferMode = AsciiTransfer;
    ASSERT_TRUE(download(QStringLiteral("a.htm"), local.filePath(QStringLiteral("b.htm"))).ok);
    EXPECT_EQ(readAll(local.filePath(QStringLiteral("b.htm"))), QByteArray("<p>"));
}

TEST_F(FtpServerTest, FileAndDirectoryCommands)
{
    writeFile(remotePath(QStringLiteral("old name.txt")), "content");
    writeFile(remotePath(QStringLiteral("doomed.txt")), "x");
    // One command, whether it should succeed, and a check that looks at the server's directory on
    // disk instead of asking over FTP.
    struct Step {
        const char *name;
        std::function<void(TFtp &)> op;
        bool ok;
        std::function<bool()> check;
    };
    // The order matters, because each step builds on those before it: "delete missing" repeats the
    // delete once the file is gone, and "rmdir" removes what "mkdir" made.
    const Step steps[] = {
        {"rename", [](TFtp &f) { f.RenameRemoteFile(QStringLiteral("old name.txt"), QStringLiteral("new name.txt")); }, true,
         [&] { return !QFile::exists(remotePath("old name.txt")) && readAll(remotePath("new name.txt")) == "content"; }},
        {"rename missing", [](TFtp &f) { f.RenameRemoteFile(QStringLiteral("nothing"), QStringLiteral("b")); }, false,
         [&] { return !QFile::exists(remotePath("b")); }},
        {"delete", [](TFtp &f) { f.DeleteRemoteFile(QStringLiteral("doomed.txt")); }, true,
         [&] { return !QFile::exists(remotePath("doomed.txt")); }},
        {"delete missing", [](TFtp &f) { f.DeleteRemoteFile(QStringLiteral("doomed.txt")); }, false, [] { return true; }},
        {"mkdir", [](TFtp &f) { f.MakeDir(QStringLiteral("new dir")); }, true,
         [&] { return QFileInfo(remotePath("new dir")).isDir(); }},
        {"rmdir", [](TFtp &f) { f.RemoveDir(QStringLiteral("new dir")); }, true,
         [&] { return !QFileInfo::exists(remotePath("new dir")); }},
        {"rmdir missing", [](TFtp &f) { f.RemoveDir(QStringLiteral("new dir")); }, false, [] { return true; }},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        FtpRunResult r = runner->run(s.op);
        EXPECT_EQ(r.ok, s.ok) << ftpInfoName(r.error);
        // The refused steps all expect ftpPermissionDenied, even for a missing name, whereas a
        // refused download reports ftpFileNotFound.
        if (!s.ok) {
            EXPECT_EQ(r.error, ftpPermissionDenied);
        }
        EXPECT_TRUE(s.check());
        // A refusal must leave the session ready, since the next step runs on the same connection.
        EXPECT_EQ(ftp->Status(), ftpReady);
    }
}

TEST_F(FtpServerTest, RefusedDownloadLeavesTheLocalFile)
{
    const QString target = local.filePath(QStringLiteral("keep.txt"));
    writeFile(target, "keep me");
    FtpRunResult r = download(QStringLiteral("no such file.txt"), target);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, ftpFileNotFound);
    EXPECT_EQ(readAll(target), QByteArray("keep me"));
    // The directory is new for this test, so a partial or temporary file left by the refused
    // download would show up here.
    EXPECT_EQ(QDir(local.path()).entryList(QDir::Files), QStringList{"keep.txt"});
}

TEST_F(FtpServerTest, RefusedUploadIsAnError)
{
    const QString source = local.filePath(QStringLiteral("up.txt"));
    writeFile(source, "data");
    FtpRunResult r = upload(source, QStringLiteral("no such dir/up.txt"));
    EXPECT_FALSE(r.ok);
    // ftpTransferDone stands for success, so a refused upload must not raise the count.
    EXPECT_EQ(transfersDone, 0);
}

TEST_F(FtpServerTest, WrongPasswordIsRefused)
{
    // A second client is needed because the fixture's own is already logged in with the right
    // password.
    TFtp other;
    other.SetFtpServer(QStringLiteral("127.0.0.1"));
    other.FtpPort = s_suite->server.port();
    other.UserName = s_suite->user;
    other.UserPassword = QStringLiteral("wrong");
    FtpRunner r(other);
    FtpRunResult result = r.connect(10000);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, ftpAccessDenied);
    // After the refusal the client must be free for another connect, not left half logged in.
    EXPECT_EQ(other.Status(), ftpAvailable);
}
