// The socket layer on loopback: binding, connecting, accepting and their failures.
#include "ftpclient/ftp.h"
#include "ftpclient/ftp_runner.h"
#include "ftpclient/starsock.h"
#include "tests/ftpclient/fake_ftp_server.h"

#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <vector>

using namespace qvftp;
using qvftp::test::closedPort;

namespace {

bool waitUntil(const std::function<bool()> &done, int ms = 3000)
{
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    limit.start(ms);
    while (!done() && limit.isActive())
        loop.processEvents(QEventLoop::WaitForMoreEvents, 10);
    return done();
}

std::string message(const std::function<void()> &f)
{
    try {
        f();
    } catch (const std::exception &e) {
        return e.what();
    }
    return "<no exception>";
}

class SocketTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setWinsockLoadFault({});
        setHostResolver({});
        ASSERT_TRUE(LoadWinsock());
    }
    void TearDown() override { setHostResolver({}); }

    TStarSock keepAlive;   // holds the library bound while the test's own sockets come and go
};

// A listener on loopback and a way to connect clients to it.
struct Loopback {
    Loopback()
    {
        server.Address = QStringLiteral("127.0.0.1");
        server.Listen();
        port = server.ListenerPort();
    }
    std::unique_ptr<TStarSock> client()
    {
        auto c = std::make_unique<TStarSock>();
        c->SetFtpServer(QStringLiteral("127.0.0.1"));
        c->Port = port;
        c->Open();
        return c;
    }
    TServSock server;
    uint16_t port = 0;
};

}

TEST(WinsockBinding, LoadFailuresLeaveItStopped)
{
    struct Case { const char *name; WinsockLoadFault fault; };
    const Case cases[] = {
        {"no library", {true, 0, 0}},
        {"first entry point missing", {false, 1, 0}},
        {"last entry point missing", {false, 116, 0}},
        {"start-up refused", {false, 0, 10091}},
    };
    EXPECT_EQ(WinsockOrdinalCount(), 46);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        UnloadWinsock();
        setWinsockLoadFault(c.fault);
        EXPECT_FALSE(LoadWinsock());
        EXPECT_FALSE(WinsockStarted());
        TStarSock sock;
        EXPECT_EQ(message([&] { sock.Open(); }), "WINSOCK not started");
        TFtp ftp;
        ftp.SetFtpServer(QStringLiteral("127.0.0.1"));
        FtpRunner runner(ftp);
        FtpRunResult r = runner.connect(2000);
        EXPECT_EQ(r.error, ftpNoWinsock);
        EXPECT_EQ(ftp.Status(), ftpAvailable);
    }
    setWinsockLoadFault({});
    SetWinsockStarted(true);   // a later attempt binds afresh
    EXPECT_TRUE(WinsockStarted());
    SetWinsockStarted(false);
    EXPECT_FALSE(WinsockStarted());
    EXPECT_TRUE(LoadWinsock());
}

TEST(WinsockBinding, LastComponentReleasesTheLibrary)
{
    ASSERT_EQ(SocketComponentCount::alive(), 0);
    setWinsockLoadFault({});
    {
        TStarSock a;
        TServSock b;
        ASSERT_TRUE(LoadWinsock());
        EXPECT_EQ(SocketComponentCount::alive(), 2);
    }
    EXPECT_EQ(SocketComponentCount::alive(), 0);
    EXPECT_FALSE(WinsockStarted());
}

TEST_F(SocketTest, ConnectSendReceiveAndClose)
{
    Loopback net;
    int accepted = 0, closedSlot = 0;
    QByteArray received;
    net.server.OnAccept = [&](TServSock *, int slot) { accepted = slot; };
    net.server.OnRead = [&](TServSock *s, int slot) { received += s->SlotReceiveText(slot); };
    net.server.OnClientClose = [&](TServSock *, int slot) { closedSlot = slot; };
    bool connected = false;
    auto c = std::make_unique<TStarSock>();
    c->OnConnect = [&](TStarSock *) { connected = true; };
    c->SetFtpServer(QStringLiteral("127.0.0.1"));
    c->Port = net.port;
    c->Open();
    ASSERT_TRUE(waitUntil([&] { return connected && accepted == 1; }));
    EXPECT_EQ(c->LocalAddress(), QStringLiteral("127.0.0.1"));
    c->SendText("hello");
    EXPECT_EQ(c->LastCount(), 5);
    ASSERT_TRUE(waitUntil([&] { return received == "hello"; }));
    EXPECT_EQ(message([&] { c->Open(); }), "Can't open an open socket");
    c->Close();
    c->Close();   // the second close does nothing
    EXPECT_EQ(c->socket().handle, INVALID_SOCKET);
    ASSERT_TRUE(waitUntil([&] { return closedSlot == 1; }));
    EXPECT_EQ(net.server.slot(1)->handle, INVALID_SOCKET);
    EXPECT_FALSE(net.server.slot(1)->connected);
    EXPECT_EQ(message([&] { c->socket().SendBuf("x", 1); }), "Send error");
    EXPECT_EQ(message([&] { c->ReceiveText(); }), "Recv error");
}

TEST_F(SocketTest, RefusedConnectionReportsDisconnect)
{
    TStarSock c;
    bool connected = false, disconnected = false;
    c.OnConnect = [&](TStarSock *) { connected = true; };
    c.OnDisconnect = [&](TStarSock *) { disconnected = true; };
    c.SetFtpServer(QStringLiteral("127.0.0.1"));
    c.Port = closedPort();
    c.Open();
    ASSERT_TRUE(waitUntil([&] { return disconnected; }));
    EXPECT_FALSE(connected);
    EXPECT_EQ(c.socket().handle, INVALID_SOCKET);
}

TEST_F(SocketTest, EngineSeesARefusedConnectionAsAClose)
{
    TFtp ftp;
    ftp.SetFtpServer(QStringLiteral("127.0.0.1"));
    ftp.FtpPort = closedPort();
    QStringList infos;
    ftp.OnFtpInfo = [&](TFtp *, FtpInfo i, const QByteArray &) { infos << ftpInfoName(i); };
    FtpRunner runner(ftp);
    FtpRunResult r = runner.connect(3000);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(infos, (QStringList{"ftpServerDisconnected", "ftpAvailable"}));
    EXPECT_EQ(ftp.Status(), ftpAvailable);
}

TEST_F(SocketTest, SixtyFourSlotsThenTheTableIsFull)
{
    Loopback net;
    int accepts = 0;
    net.server.OnAccept = [&](TServSock *, int) { ++accepts; };
    std::vector<std::unique_ptr<TStarSock>> clients;
    for (int i = 0; i < 64; ++i) {
        clients.push_back(net.client());
        ASSERT_TRUE(waitUntil([&] { return accepts == i + 1; }));
    }
    std::vector<int> handles;
    for (int i = 1; i <= 64; ++i)
        handles.push_back(net.server.slot(i)->handle);
    bool extraClosed = false;
    clients.push_back(net.client());
    clients.back()->OnDisconnect = [&](TStarSock *) { extraClosed = true; };
    // The 65th is turned away: no report, the table unchanged.
    EXPECT_TRUE(waitUntil([&] { return extraClosed; }));
    EXPECT_EQ(accepts, 64);
    for (int i = 1; i <= 64; ++i)
        EXPECT_EQ(net.server.slot(i)->handle, handles[size_t(i - 1)]);
    EXPECT_EQ(net.server.FindSlot(handles[10]), 11);
    EXPECT_EQ(net.server.FindSlot(-5), 0);
    EXPECT_EQ(net.server.SlotCount(0), 0);
    EXPECT_EQ(net.server.SlotCount(65), 0);
}

TEST_F(SocketTest, HostNamesGoThroughTheResolverDottedAddressesDoNot)
{
    QStringList lookups;
    setHostResolver([&](const QString &name) -> std::optional<uint32_t> {
        lookups << name;
        if (name == QStringLiteral("ftp.test"))
            return htonl(INADDR_LOOPBACK);
        return std::nullopt;
    });
    Loopback net;
    TStarSock c;
    c.Port = net.port;
    c.SetFtpServer(QStringLiteral("ftp.test"));
    c.Open();
    EXPECT_EQ(lookups, QStringList{"ftp.test"});
    EXPECT_EQ(c.Address, QStringLiteral("127.0.0.1"));
    c.Close();
    c.SetFtpServer(QStringLiteral("127.0.0.1"));
    c.Open();
    EXPECT_EQ(lookups.size(), 1);
    c.Close();
    c.SetFtpServer(QString());   // keeps the previous server
    EXPECT_EQ(c.Address, QStringLiteral("127.0.0.1"));
    c.SetFtpServer(QStringLiteral("nohost"));
    EXPECT_EQ(message([&] { c.Open(); }), "Can't find host nohost");
    EXPECT_EQ(c.socket().handle, INVALID_SOCKET);
}

TEST_F(SocketTest, ListenFailuresNameTheError)
{
    struct Case { const char *address; std::string text; };
    const Case cases[] = {
        {"", "No address specified"},
        {"10.255.255.1", "Bind failed, WSAEADDRNOTAVAIL"},
    };
    for (const Case &c : cases) {
        TServSock s;
        s.Address = QString::fromLatin1(c.address);
        EXPECT_EQ(message([&] { s.Listen(); }), c.text);
        EXPECT_EQ(s.listener().handle, INVALID_SOCKET);
    }
    TServSock busy;
    busy.Address = QStringLiteral("127.0.0.1");
    busy.Listen();
    TServSock second;
    second.Address = QStringLiteral("127.0.0.1");
    second.Port = busy.ListenerPort();
    EXPECT_EQ(message([&] { second.Listen(); }), "Bind failed, WSAEADDRINUSE");
}
