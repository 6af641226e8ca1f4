// The engine against misbehaving servers: a scripted TCP server on loopback, in a thread of
// the test, that sends garbage, over-long lines, or hangs up in the middle of things.
#include "ftpclient/ftp.h"
#include "ftpclient/ftp_runner.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

using namespace qvftp;

namespace {

class FakeFtpServer {
public:
    using Script = std::function<void(FakeFtpServer &)>;

    explicit FakeFtpServer(Script script)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = loopback("127.0.0.1", 0);
        ::bind(m_listener, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::listen(m_listener, 4);
        socklen_t len = sizeof a;
        ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&a), &len);
        port = ntohs(a.sin_port);
        m_thread = std::thread([this, script] {
            m_control = ::accept(m_listener, nullptr, nullptr);
            limit(m_control);
            script(*this);
            closeControl();
        });
    }
    ~FakeFtpServer()
    {
        m_thread.join();
        ::close(m_listener);
    }

    void send(const QByteArray &bytes) { sendTo(m_control, bytes); }
    void line(const QByteArray &text) { send(text + "\r\n"); }
    QByteArray readLine()
    {
        QByteArray line;
        char c;
        while (::recv(m_control, &c, 1, 0) == 1) {
            if (c == '\n')
                return line.trimmed();
            line += c;
        }
        return line;
    }
    QByteArray reply(const QByteArray &answer)
    {
        QByteArray command = readLine();
        line(answer);
        return command;
    }
    void login()
    {
        line("220 fake server");
        reply("331 password");
        reply("230 in");
        reply("215 UNIX Type: L8");
    }
    // Connects to the client's PORT argument from the given local address.
    int connectData(const QByteArray &portCommand, const char *from = "127.0.0.1")
    {
        QList<QByteArray> n = portCommand.mid(5).split(',');
        if (n.size() != 6)
            return -1;
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in self = loopback(from, 0);
        ::bind(s, reinterpret_cast<sockaddr *>(&self), sizeof self);
        sockaddr_in to = loopback((n[0] + '.' + n[1] + '.' + n[2] + '.' + n[3]).constData(),
                                  uint16_t(n[4].toInt() * 256 + n[5].toInt()));
        if (::connect(s, reinterpret_cast<sockaddr *>(&to), sizeof to) != 0) {
            ::close(s);
            return -1;
        }
        limit(s);
        return s;
    }
    // The PORT exchange with the data connection made at once, as some servers do.
    int portAndConnect(const char *from = "127.0.0.1")
    {
        QByteArray command = readLine();
        int fd = connectData(command, from);
        line("200 PORT ok");
        return fd;
    }
    static void sendTo(int fd, const QByteArray &bytes) { ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL); }
    // True when the peer closed or reset the connection; a read that only times out is not a
    // close, and neither is a byte that arrives.
    static bool closedByPeer(int fd)
    {
        char c;
        ssize_t n = ::recv(fd, &c, 1, 0);
        return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }
    static QByteArray drain(int fd, qsizetype atMost)
    {
        QByteArray got;
        char buffer[65536];
        while (got.size() < atMost) {
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            got.append(buffer, qsizetype(n));
        }
        return got;
    }
    void closeControl()
    {
        if (m_control >= 0)
            ::close(m_control);
        m_control = -1;
    }

    uint16_t port = 0;
    std::atomic<bool> flag{false};

private:
    static sockaddr_in loopback(const char *address, uint16_t port)
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        ::inet_pton(AF_INET, address, &a.sin_addr);
        return a;
    }
    static void limit(int fd)
    {
        timeval t{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
    }

    int m_listener = -1;
    int m_control = -1;
    std::thread m_thread;
};

using qs::test::readAll;
using qs::test::writeFile;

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
    FtpRunResult download(const QString &remote, const QString &local, int waitMs)
    {
        ftp.RemoteFile = remote;
        ftp.LocalFile = local;
        return runner.run([](TFtp &f) { f.Download(); }, waitMs);
    }
    FtpRunResult upload(const QString &local, const QString &remote, int waitMs)
    {
        ftp.RemoteFile = remote;
        ftp.LocalFile = local;
        return runner.run([](TFtp &f) { f.Upload(); }, waitMs);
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
        const QString target = dir.filePath(QStringLiteral("page.htm"));
        writeFile(target, "the good copy");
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
        FtpRunResult r = client.download(QStringLiteral("page.htm"), target, 10000);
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
    FtpRunResult r = client.upload(source, QStringLiteral("big.bin"), 10000);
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
    FtpRunResult r = client.download(QStringLiteral("f.txt"), target, 30000);
    EXPECT_TRUE(r.ok) << ftpInfoName(r.error);
    const QByteArray got = readAll(target);
    EXPECT_TRUE(got == fromFirst || got == fromSecond) << got.toStdString();
    EXPECT_EQ(client.ftp.BytesTransferred(), got.size());
    EXPECT_TRUE(othersClosed);
    EXPECT_EQ(lateConnected, 0);
    client.runner.run([](TFtp &f) { f.Quit(); }, 3000);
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
    FtpRunResult r = client.upload(source, QStringLiteral("up.bin"), 30000);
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
        s.reply("257 \"/\"");
        s.reply("200 type A");
        int data = s.portAndConnect();
        s.reply("150 listing");
        FakeFtpServer::sendTo(data, junk);
        ::close(data);
        s.line("226 done");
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
