// The engine against misbehaving servers: a scripted TCP server on loopback, in a thread of
// the test, that sends garbage, over-long lines, or hangs up in the middle of things.
#include "ftpclient/ftp.h"
#include "ftpclient/ftp_runner.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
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
    static bool closedByPeer(int fd)
    {
        char c;
        return ::recv(fd, &c, 1, 0) <= 0;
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

struct Client {
    explicit Client(uint16_t port)
    {
        ftp.SetFtpServer(QStringLiteral("127.0.0.1"));
        ftp.FtpPort = port;
        ftp.UserName = QStringLiteral("u");
        ftp.UserPassword = QStringLiteral("p");
        ftp.setTimeouts({3000, 3000, 3000});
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
        {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("the good copy");
        }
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
        client.ftp.RemoteFile = QStringLiteral("page.htm");
        client.ftp.LocalFile = target;
        FtpRunResult r = client.runner.run([](TFtp &f) { f.Download(); }, 10000);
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
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8 * 1024 * 1024, 'u'));
    }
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
    client.ftp.RemoteFile = QStringLiteral("big.bin");
    client.ftp.LocalFile = source;
    FtpRunResult r = client.runner.run([](TFtp &f) { f.Upload(); }, 10000);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error, ftpNone);
}

TEST(FtpBadServer, DataConnectionOnlyFromTheServer)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("f.txt"));
    std::atomic<bool> strangerTurnedAway{false};
    FakeFtpServer server([&](FakeFtpServer &s) {
        s.login();
        s.reply("200 type I");
        QByteArray port = s.readLine();
        int stranger = s.connectData(port, "127.0.0.2");
        int data = s.connectData(port);
        s.line("200 PORT ok");
        strangerTurnedAway = stranger >= 0 && FakeFtpServer::closedByPeer(stranger);
        s.reply("150 here (3 bytes)");
        FakeFtpServer::sendTo(data, "abc");
        ::close(data);
        s.line("226 done");
        if (stranger >= 0)
            ::close(stranger);
        s.readLine();   // wait for QUIT
    });
    Client client(server.port);
    ASSERT_TRUE(client.runner.connect(10000).ok);
    client.ftp.RemoteFile = QStringLiteral("f.txt");
    client.ftp.LocalFile = target;
    FtpRunResult r = client.runner.run([](TFtp &f) { f.Download(); }, 10000);
    EXPECT_TRUE(r.ok) << ftpInfoName(r.error);
    EXPECT_EQ(readAll(target), QByteArray("abc"));
    EXPECT_TRUE(strangerTurnedAway);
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
