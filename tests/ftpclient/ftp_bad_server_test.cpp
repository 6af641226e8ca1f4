// The engine against misbehaving servers: a scripted TCP server on loopback, in a thread of
// the test, that sends garbage, over-long lines, or hangs up in the middle of things.
#include "ftpclient/ftp.h"
#include "ftpclient/ftp_runner.h"
#include "tests/ftpclient/fake_ftp_server.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using namespace qvftp;
using qvftp::test::FakeFtpServer;

namespace {

using qs::test::readAll;
using qs::test::writeFile;

// A local file a failed download must leave as it is.
QString goodCopy(const QTemporaryDir &dir, const QString &name)
{
    const QString path = dir.filePath(name);
    writeFile(path, "the good copy");
    return path;
}

struct Client {
    // limitMs bounds each wait of the engine; a scripted server that waits for the client
    // itself wants a wide one.
    explicit Client(uint16_t port, int limitMs = 3000)
    {
        ftp.SetFtpServer(QStringLiteral("127.0.0.1"));
        ftp.FtpPort = port;
        ftp.UserName = QStringLiteral("u");
        ftp.UserPassword = QStringLiteral("p");
        ftp.setTimeouts({limitMs, limitMs, limitMs});
    }
    // The remote name as the server's bytes.
    FtpRunResult download(const QByteArray &remote, const QString &local, int waitMs)
    {
        ftp.LocalFile = local;
        return runner.run([&remote](TFtp &f) { f.Download(remote); }, waitMs);
    }
    FtpRunResult upload(const QString &local, const QByteArray &remote, int waitMs)
    {
        ftp.LocalFile = local;
        return runner.run([&remote](TFtp &f) { f.Upload(remote); }, waitMs);
    }
    TFtp ftp;
    FtpRunner runner{ftp};
};

}

TEST(FtpBadServer, BrokenGreetingsEndInAnError)
{
    struct Case { const char *name; std::function<void(FakeFtpServer &)> script; FtpInfo error; };
    const Case cases[] = {
        {"garbage", [](FakeFtpServer &s) { s.send(QByteArray("\x01\x02\xff garbage\r\n", 14)); }, ftpServerDown},
        {"binary noise", [](FakeFtpServer &s) { s.send(QByteArray(4000, '\0') + "\r\n"); }, ftpServerDown},
        {"over-long line", [](FakeFtpServer &s) { s.send(QByteArray(200000, 'A')); s.readLine(); }, ftpProtocolError},
        {"closes mid-reply", [](FakeFtpServer &s) { s.send("220-Welcome\r\n22"); }, ftpServerDisconnected},
        {"closes after login", [](FakeFtpServer &s) { s.line("220 hi"); s.readLine(); }, ftpServerDisconnected},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeFtpServer server(c.script);
        Client client(server.port);
        FtpRunResult r = client.runner.connect(10000);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, c.error) << ftpInfoName(r.error);
        EXPECT_TRUE(client.runner.waitAvailable());
        EXPECT_FALSE(client.ftp.Connected());
    }
}

TEST(FtpBadServer, HangUpDuringADownloadKeepsTheLocalFile)
{
    struct Case { const char *name; bool reset; };
    const Case cases[] = {{"server hangs up", false}, {"data reset, then a refusal", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString target = goodCopy(dir, QStringLiteral("page.htm"));
        const bool reset = c.reset;
        FakeFtpServer server([reset](FakeFtpServer &s) {
            s.login();
            s.reply("200 type I");
            int data = s.portAndConnect();
            s.reply("150 Opening (100000 bytes)");
            FakeFtpServer::sendTo(data, QByteArray(30000, 'x'));
            if (reset) {
                linger hard{1, 0};
                ::setsockopt(data, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
            }
            ::close(data);
            if (reset) {
                s.line("426 Connection closed; transfer aborted");
                s.readLine();
            }
        });
        Client client(server.port);
        ASSERT_TRUE(client.runner.connect(10000).ok);
        FtpRunResult r = client.download("page.htm", target, 10000);
        EXPECT_FALSE(r.ok);
        EXPECT_NE(r.error, ftpNone);
        EXPECT_EQ(readAll(target), QByteArray("the good copy"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"page.htm"});
        EXPECT_TRUE(client.runner.waitAvailable());
    }
}

TEST(FtpBadServer, HangUpDuringAnUploadIsAnError)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("big.bin"));
    writeFile(source, QByteArray(8 * 1024 * 1024, 'u'));
    FakeFtpServer server([](FakeFtpServer &s) {
        s.login();
        s.reply("200 type I");
        int data = s.portAndConnect();
        s.reply("150 send it");
        FakeFtpServer::drain(data, 100000);
        ::close(data);
    });
    Client client(server.port);
    ASSERT_TRUE(client.runner.connect(10000).ok);
    FtpRunResult r = client.upload(source, "big.bin", 10000);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error, ftpNone);
}

namespace {

// Waits, bounded, until the flag is up; a client that never raises it fails its own checks.
void waitForFlag(const std::atomic<int> &flag)
{
    for (int i = 0; i < 2000 && flag == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

}

// While the listener is open after PORT, three connections come in at once: a stranger from
// another address and two from the server's own address, each sending its bytes straight
// away (the later ones may already find the listener closed). Once the client is reading the
// data, two more try (from both addresses) and must be refused: the listener is gone. The file
// holds exactly one connection's bytes, and one from the server's address; every other
// connection is refused or closed unread.
TEST(FtpBadServer, DownloadDataComesFromOneConnectionOfTheServer)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("f.txt"));
    const QByteArray fromStranger = "S: not from the server";
    const QByteArray fromFirst = "A: the server's data";
    const QByteArray fromSecond = "B: the server's address, a second time";
    std::atomic<int> taken{0};    // the first letter of the data the client reported
    std::atomic<bool> othersClosed{false};
    std::atomic<int> lateConnected{0};
    FakeFtpServer server([&](FakeFtpServer &s) {
        s.login();
        s.reply("200 type I");
        QByteArray port = s.readLine();
        int stranger = s.connectData(port, "127.0.0.2");
        int first = s.connectData(port);
        int second = s.connectData(port);
        FakeFtpServer::sendTo(stranger, fromStranger);
        FakeFtpServer::sendTo(first, fromFirst);
        FakeFtpServer::sendTo(second, fromSecond);
        s.line("200 PORT ok");
        s.reply("150 here");
        waitForFlag(taken);
        for (const char *from : {"127.0.0.1", "127.0.0.2"}) {
            int late = s.connectData(port, from);
            if (late >= 0) {
                ++lateConnected;
                FakeFtpServer::sendTo(late, "L: too late");
                ::close(late);
            }
        }
        int loser = taken == 'A' ? second : first;
        // A connection refused outright (the listener already gone) is turned away too.
        auto turnedAway = [](int fd) { return fd < 0 || FakeFtpServer::closedByPeer(fd); };
        othersClosed = turnedAway(stranger) && turnedAway(loser);
        for (int fd : {stranger, first, second})
            if (fd >= 0)
                ::close(fd);
        s.line("226 done");
        s.readLine();   // wait for QUIT
    });
    Client client(server.port, 10000);
    client.ftp.OnFtpInfo = [&](TFtp *, FtpInfo info, const QByteArray &text) {
        if (info == ftpDataTrace && taken == 0 && !text.isEmpty())
            taken = text.at(0);
    };
    ASSERT_TRUE(client.runner.connect(10000).ok);
    FtpRunResult r = client.download("f.txt", target, 30000);
    EXPECT_TRUE(r.ok) << ftpInfoName(r.error);
    const QByteArray got = readAll(target);
    EXPECT_TRUE(got == fromFirst || got == fromSecond) << got.toStdString();
    EXPECT_EQ(client.ftp.BytesTransferred(), got.size());
    EXPECT_TRUE(othersClosed);
    EXPECT_EQ(lateConnected, 0);
    client.runner.run([](TFtp &f) { f.Quit(); }, 3000);
}

// A server whose data connection comes from another address than its control connection is
// turned away; the trace says so the moment it happens, and the error that ends the command
// (the data limit here) says so too.
TEST(FtpBadServer, DataConnectionFromAnotherAddressIsNamed)
{
    constexpr int kLimit = 300;
    QTemporaryDir dir;
    std::atomic<bool> connected{false};
    FakeFtpServer server([&](FakeFtpServer &s) {
        s.login();
        s.reply("200 type I");
        QByteArray port = s.readLine();
        int other = s.connectData(port, "127.0.0.2");
        connected = other >= 0;
        s.line("200 PORT ok");
        s.reply("150 here");
        s.readLine();   // until the client gives up and closes
        if (other >= 0)
            ::close(other);
    });
    Client client(server.port, kLimit);
    QList<QByteArray> events;   // the trace's notes and the errors, in their order
    client.ftp.OnFtpInfo = [&](TFtp *, FtpInfo info, const QByteArray &text) {
        if (info == ftpTraceIn && text.startsWith("refused"))
            events << text;
    };
    client.ftp.OnFtpError = [&](TFtp *, FtpInfo, const QByteArray &text) { events << "error: " + text; };
    FtpRunner runner(client.ftp);
    ASSERT_TRUE(runner.connect(5000).ok);
    client.ftp.LocalFile = dir.filePath(QStringLiteral("f.txt"));
    FtpRunResult r = runner.run([](TFtp &f) { f.Download(QByteArray("f.txt")); }, 10000);
    EXPECT_EQ(r.error, ftpTimeOut);
    ASSERT_TRUE(connected);
    const QByteArray note = "refused a data connection from 127.0.0.2: the server is 127.0.0.1";
    EXPECT_EQ(events, (QList<QByteArray>{note, "error: RETR f.txt: no data moved for 300 ms (" + note + ")"}));
}

// An upload goes to the server's connection only: a stranger that came first reads nothing.
TEST(FtpBadServer, UploadGoesOnlyToTheServer)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("up.bin"));
    QByteArray content;
    for (int i = 0; i < 300000; ++i)
        content += char(i * 13 + i / 256);
    writeFile(source, content);
    QByteArray received, leaked;
    std::atomic<bool> strangerClosed{false};
    FakeFtpServer server([&](FakeFtpServer &s) {
        s.login();
        s.reply("200 type I");
        QByteArray port = s.readLine();
        int stranger = s.connectData(port, "127.0.0.2");
        int data = s.connectData(port);
        s.line("200 PORT ok");
        s.reply("150 send it");
        received = FakeFtpServer::drain(data, content.size() + 1);
        if (stranger >= 0) {
            leaked = FakeFtpServer::drain(stranger, content.size());
            strangerClosed = FakeFtpServer::closedByPeer(stranger);
            ::close(stranger);
        }
        if (data >= 0)
            ::close(data);
        s.line("226 stored");
        s.readLine();   // wait for QUIT
    });
    Client client(server.port, 10000);
    ASSERT_TRUE(client.runner.connect(10000).ok);
    FtpRunResult r = client.upload(source, "up.bin", 30000);
    EXPECT_TRUE(r.ok) << ftpInfoName(r.error);
    EXPECT_EQ(received, content);
    EXPECT_TRUE(leaked.isEmpty()) << leaked.size() << " bytes went to the stranger";
    EXPECT_TRUE(strangerClosed);
    client.runner.run([](TFtp &f) { f.Quit(); }, 3000);
}

TEST(FtpBadServer, GarbageListingDoesNoHarm)
{
    QByteArray junk;
    for (int i = 0; i < 20000; ++i)
        junk += char((i * 37) % 256);
    junk += "\r\n-rw-r--r--   1 a b 10 Feb  3 09:15 real file.txt\r\n";
    FakeFtpServer server([&](FakeFtpServer &s) {
        s.login();
        s.answerListing(junk);
        s.readLine();
    });
    Client client(server.port);
    ASSERT_TRUE(client.runner.connect(10000).ok);
    FtpRunResult r = client.runner.run([](TFtp &f) { f.Refresh(); }, 10000);
    EXPECT_TRUE(r.ok) << ftpInfoName(r.error);
    EXPECT_TRUE(client.ftp.Files.contains(QStringLiteral("real file.txt")));
    EXPECT_EQ(client.ftp.BytesTransferred(), junk.size());
    client.runner.run([](TFtp &f) { f.Quit(); }, 3000);
}

// --- time limits that follow progress ------------------------------------------------------

namespace {

using Clock = std::chrono::steady_clock;

int64_t msSince(Clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Runs a transfer that must succeed; gives the milliseconds it took.
int64_t timedRun(const std::function<FtpRunResult()> &transfer)
{
    const auto start = Clock::now();
    const FtpRunResult r = transfer();
    EXPECT_TRUE(r.ok) << ftpInfoName(r.error);
    return msSince(start);
}

// Waits in the event loop, as a dialog would while the user types.
void holdEventLoop(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}

// The data moves slower than the stall limit's window lasts but never stops: both ways the
// transfer completes, byte for byte. The server keeps the data coming, or takes it, in small
// pieces for several times the limit.
TEST(FtpBadServer, SlowTransfersThatKeepMovingComplete)
{
    constexpr int kLimit = 150;
    constexpr int kPieces = 10;
    constexpr int kPause = 40;   // kPieces * kPause = 400 ms, well past the limit
    QByteArray content;
    for (int i = 0; i < kPieces * 1000; ++i)
        content += char('a' + i % 26);
    QTemporaryDir dir;
    {
        SCOPED_TRACE("download");
        const QString target = dir.filePath(QStringLiteral("slow.txt"));
        FakeFtpServer server([&](FakeFtpServer &s) {
            int data = s.openTransfer("150 Opening (" + QByteArray::number(content.size()) + " bytes)");
            for (int i = 0; i < kPieces; ++i) {
                FakeFtpServer::sendTo(data, content.mid(i * 1000, 1000));
                sleepMs(kPause);
            }
            s.closeTransfer(data, "226 done");
        });
        Client client(server.port, kLimit);
        ASSERT_TRUE(client.runner.connect(5000).ok);
        EXPECT_GT(timedRun([&] { return client.download("slow.txt", target, 10000); }), 2 * kLimit);
        EXPECT_EQ(readAll(target), content);
        client.runner.run([](TFtp &f) { f.Quit(); }, 3000);
    }
    {
        SCOPED_TRACE("upload");
        const QString source = dir.filePath(QStringLiteral("up.txt"));
        // The server takes the data at about 50 MB/s: 24 MB last several times the limit, and
        // the client gets room again well within it (the sender hears of room only once half
        // its buffer is free, up to 2 MB).
        QByteArray big;
        while (big.size() < 24 * 1024 * 1024)
            big += content;
        writeFile(source, big);
        QByteArray received;
        FakeFtpServer server([&](FakeFtpServer &s) {
            int data = s.openTransfer("150 send it");
            QByteArray buffer(256 * 1024, Qt::Uninitialized);
            for (;;) {
                const ssize_t n = ::recv(data, buffer.data(), size_t(buffer.size()), 0);
                if (n <= 0)
                    break;
                received.append(buffer.constData(), qsizetype(n));
                sleepMs(5);
            }
            s.closeTransfer(data, "226 stored");
        });
        Client client(server.port, kLimit);
        ASSERT_TRUE(client.runner.connect(5000).ok);
        EXPECT_GT(timedRun([&] { return client.upload(source, "up.txt", 10000); }), 2 * kLimit);
        EXPECT_TRUE(received == big) << received.size() << " of " << big.size() << " bytes";
        client.runner.run([](TFtp &f) { f.Quit(); }, 3000);
    }
}

// Over a real socket an upload's last bytes wait in the client's send queue while a server with a
// small receive buffer reads them slowly, for several times the limit after the client has
// handed over the whole file. The queue draining counts as progress, and the wait for the final
// reply starts only once it is empty.
TEST(FtpBadServer, UploadWhoseSendQueueDrainsSlowlyCompletes)
{
    constexpr int kLimit = 150;
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("up.bin"));
    const QByteArray content = qs::test::patternedBytes(48 * 1024);
    writeFile(source, content);
    QByteArray received;
    FakeFtpServer server([&](FakeFtpServer &s) {
        s.login();
        s.reply("200 type set");
        int data = s.connectData(s.readLine(), "127.0.0.1", 4096);
        s.line("200 PORT ok");
        s.reply("150 send it");
        char buffer[1024];   // about 50 KB/s: a second for the file, whatever the client has sent
        for (ssize_t n; (n = ::recv(data, buffer, sizeof buffer, 0)) > 0; sleepMs(20))
            received.append(buffer, qsizetype(n));
        s.closeTransfer(data, "226 stored");
    });
    Client client(server.port, kLimit);
    ASSERT_TRUE(client.runner.connect(5000).ok);
    EXPECT_GT(timedRun([&] { return client.upload(source, "up.bin", 10000); }), 4 * kLimit);
    EXPECT_TRUE(received == content) << received.size() << " of " << content.size() << " bytes";
    client.runner.run([](TFtp &f) { f.Quit(); }, 3000);
}

// A login prompt held open longer than the reply limit: the time is the user's, not the
// server's, so the login goes on with what was typed. A server that hangs up meanwhile gets
// no password, and the trace shows none sent.
TEST(FtpBadServer, LoginPromptHeldLongerThanTheReplyLimit)
{
    constexpr int kLimit = 100;
    for (const bool hangUp : {false, true}) {
        SCOPED_TRACE(hangUp ? "server hangs up meanwhile" : "server waits");
        QByteArray passLine;
        FakeFtpServer server([&](FakeFtpServer &s) {
            s.line("220 fake server");
            s.reply("331 password");
            if (hangUp)
                return;
            passLine = s.reply("230 in");
            s.reply("215 UNIX Type: L8");
            s.readLine();   // QUIT
        });
        Client client(server.port, kLimit);
        client.ftp.UserPassword.clear();
        QStringList trace;
        client.ftp.OnFtpInfo = [&](TFtp *, FtpInfo info, const QByteArray &text) {
            if (info == ftpTraceOut)
                trace << QString::fromUtf8(text);
        };
        client.ftp.OnFtpNeedInfo = [&](TFtp *, TFtpInfoNeeded need, QString &value) {
            holdEventLoop(4 * kLimit);
            if (need == needPassword)
                value = QStringLiteral("typed");
        };
        FtpRunResult r = client.runner.connect(5000);
        if (!hangUp) {
            EXPECT_TRUE(r.ok) << ftpInfoName(r.error);
            EXPECT_EQ(passLine, QByteArray("PASS typed"));
            EXPECT_TRUE(trace.contains(QStringLiteral("PASS ****")));
            EXPECT_EQ(client.ftp.Status(), ftpReady);
            client.runner.run([](TFtp &f) { f.Quit(); }, 3000);
        } else {
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.error, ftpServerDisconnected) << ftpInfoName(r.error);
            EXPECT_FALSE(trace.join(u',').contains(QStringLiteral("PASS"))) << trace.join(u',').toStdString();
            EXPECT_TRUE(client.runner.waitAvailable());
        }
    }
}

// A reply that trickles in, a line of a multi-line reply every 40 ms without end, cannot hold
// the client: the reply has its deadline from the moment it is awaited, and the session ends
// in a time-out soon after it.
TEST(FtpBadServer, TricklingReplyEndsInATimeOut)
{
    constexpr int kLimit = 200;
    struct Case { const char *name; bool greeting; };
    for (const Case &c : {Case{"greeting", true}, Case{"reply to a command", false}}) {
        SCOPED_TRACE(c.name);
        const bool greeting = c.greeting;
        FakeFtpServer server([greeting](FakeFtpServer &s) {
            if (!greeting) {
                s.login();
                s.readLine();   // CWD
            }
            s.line(greeting ? "220-Welcome" : "250-Changing");
            // Until the client hangs up (a send fails), or 5 s have passed.
            const auto start = Clock::now();
            for (int i = 0; msSince(start) < 5000 && s.trySend(" still talking " + QByteArray::number(i) + "\r\n"); ++i)
                sleepMs(40);
        });
        Client client(server.port, kLimit);
        const auto start = Clock::now();
        FtpRunResult r = greeting ? client.runner.connect(10000) : client.runner.connect(5000);
        if (!greeting) {
            ASSERT_TRUE(r.ok) << ftpInfoName(r.error);
            r = client.runner.run([](TFtp &f) { f.ChangeDir(QStringLiteral("pub")); }, 10000);
        }
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, ftpTimeOut) << ftpInfoName(r.error);
        EXPECT_LT(msSince(start), 5 * kLimit);
        EXPECT_TRUE(client.runner.waitAvailable());
        EXPECT_FALSE(client.ftp.Connected());
    }
}

// --- honest results ------------------------------------------------------------------------

// A name in Latin-1 on the server: listed, shown decoded, downloaded and uploaded back; the
// server sees its own bytes in RETR and STOR, and the local file takes the name as shown.
TEST(FtpBadServer, NonUtf8NamesGoBackAsTheServersBytes)
{
    const QByteArray latin1 = "caf\xE9.txt";
    const QByteArray utf8 = "na\xC3\xAFve.txt";
    const QByteArray content = "the menu";
    QTemporaryDir dir;
    QByteArray retr, stor, uploaded, utf8Retr;
    FakeFtpServer server([&](FakeFtpServer &s) {
        s.login();
        s.answerListing("-rw-r--r--   1 a b 8 Feb  3 09:15 " + latin1 + "\r\n"
                        "-rw-r--r--   1 a b 8 Feb  3 09:15 " + utf8 + "\r\n");
        for (QByteArray *command : {&retr, &utf8Retr}) {
            int data = s.answerTransfer("150 Opening (8 bytes)", command);
            FakeFtpServer::sendTo(data, content);
            ::close(data);
            s.line("226 sent");
        }
        int data = s.answerTransfer("150 send it", &stor);
        uploaded = FakeFtpServer::drain(data, 1000);
        s.closeTransfer(data, "226 stored");
    });
    Client client(server.port);
    ASSERT_TRUE(client.runner.connect(5000).ok);
    ASSERT_TRUE(client.runner.run([](TFtp &f) { f.Refresh(); }, 5000).ok);
    const QString shown = QStringLiteral("caf\u00E9.txt");
    const QString shownUtf8 = QStringLiteral("na\u00EFve.txt");
    EXPECT_EQ(client.ftp.Files, (QStringList{shown, shownUtf8}));
    const QString local = dir.filePath(shown);
    EXPECT_EQ(client.ftp.FileNames, (QList<QByteArray>{latin1, utf8}));
    EXPECT_TRUE(client.download(client.ftp.FileNames[0], local, 5000).ok);
    EXPECT_TRUE(client.download(client.ftp.FileNames[1], dir.filePath(shownUtf8), 5000).ok);
    EXPECT_EQ(readAll(local), content);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).contains(shown));
    EXPECT_TRUE(client.upload(local, latin1, 5000).ok);
    EXPECT_EQ(retr, "RETR " + latin1);
    EXPECT_EQ(utf8Retr, "RETR " + utf8);
    EXPECT_EQ(stor, "STOR " + latin1);
    EXPECT_EQ(uploaded, content);
    client.runner.run([](TFtp &f) { f.Quit(); }, 3000);
}

// A download that ends with another byte count than the preliminary reply announced is cut
// short (or padded) on the way, even when the server confirms it: it fails, and the old file
// stays with no partial one beside it. The session goes on.
TEST(FtpBadServer, DownloadOfAnotherSizeThanAnnouncedFails)
{
    struct Case { const char *name; qsizetype sent; FtpInfo error; };
    const Case cases[] = {{"half of it", 524288, ftpReadError}, {"more than announced", 1048577, ftpReadError},
                          {"all of it", 1048576, ftpNone}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString target = goodCopy(dir, QStringLiteral("big.bin"));
        const qsizetype sent = c.sent;
        FakeFtpServer server([sent](FakeFtpServer &s) {
            int data = s.openTransfer("150 Opening BINARY mode data connection for big.bin (1048576 bytes)");
            FakeFtpServer::sendTo(data, QByteArray(sent, 'b'));
            s.closeTransfer(data, "226 Transfer complete");
        });
        Client client(server.port);
        ASSERT_TRUE(client.runner.connect(5000).ok);
        QByteArray detail;
        client.ftp.OnFtpError = [&](TFtp *, FtpInfo, const QByteArray &text) { detail = text; };
        FtpRunner runner(client.ftp);
        client.ftp.RemoteFile = QStringLiteral("big.bin");
        client.ftp.LocalFile = target;
        FtpRunResult r = runner.run([](TFtp &f) { f.Download(); }, 5000);
        EXPECT_EQ(r.error, c.error) << ftpInfoName(r.error);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"big.bin"});
        if (c.error == ftpNone) {
            EXPECT_EQ(readAll(target).size(), sent);
        } else {
            EXPECT_EQ(readAll(target), QByteArray("the good copy"));
            EXPECT_EQ(detail, "RETR big.bin: " + QByteArray::number(sent) + " bytes arrived of the 1048576 announced");
        }
        EXPECT_TRUE(client.ftp.Connected());
        runner.run([](TFtp &f) { f.Quit(); }, 3000);
    }
}

// Only a regular file is uploaded: a FIFO with no writer would block the open for ever, a
// device would never end. Both are refused at once, before any command goes to the server.
TEST(FtpBadServer, UploadOfAFifoOrADeviceIsRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Should the client open the FIFO after all, a writer turns up after 3 s so the test ends.
    std::atomic<bool> done{false};
    std::thread rescue([&] {
        for (int i = 0; i < 300 && !done; ++i)
            sleepMs(10);
        if (!done) {
            int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    });
    QByteArray next;
    FakeFtpServer server([&](FakeFtpServer &s) {
        s.login();
        next = s.readLine();   // the first command after the refusals
        s.line("221 bye");
    });
    Client client(server.port);
    ASSERT_TRUE(client.runner.connect(5000).ok);
    for (const QString &source : {fifo, QStringLiteral("/dev/null")}) {
        SCOPED_TRACE(source.toStdString());
        QByteArray detail;
        client.ftp.OnFtpError = [&](TFtp *, FtpInfo, const QByteArray &text) { detail = text; };
        FtpRunner runner(client.ftp);
        const auto start = Clock::now();
        client.ftp.LocalFile = source;
        client.ftp.RemoteFile = QStringLiteral("x");
        FtpRunResult r = runner.run([](TFtp &f) { f.Upload(); }, 5000);
        EXPECT_LT(msSince(start), 1000);
        EXPECT_EQ(r.error, ftpFileOpen) << ftpInfoName(r.error);
        EXPECT_EQ(detail, source.toUtf8() + ": not a regular file");
        EXPECT_EQ(client.ftp.Status(), ftpReady);
    }
    done = true;
    rescue.join();
    client.runner.run([](TFtp &f) { f.Quit(); }, 3000);
    EXPECT_EQ(next, QByteArray("QUIT"));
}
