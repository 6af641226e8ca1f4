#include "ftpclient/starsock.h"

#include <arpa/inet.h>
#include <sys/socket.h>

namespace qvftp {

namespace {

int g_alive = 0;

constexpr int kReceiveTextMax = 255;

sockaddr_in emptyAddress()
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    return a;
}

// One send or receive on a connected socket: what moved, or 0 when it would block or moved
// nothing; any other failure closes the socket. Either failure throws `error`.
template <typename Transfer>
int64_t transferOnce(TStSocket &socket, const QString &error, Transfer transfer)
{
    if (socket.handle == INVALID_SOCKET || !socket.connected)
        throw ESockError(error);
    const int64_t n = transfer(socket.handle);
    if (n > 0)
        return n;
    if (n == 0 || ws::WSAGetLastError() == WSAEWOULDBLOCK)
        return 0;
    socket.Close();
    throw ESockError(error);
}

}

// --- TStSocket -----------------------------------------------------------------------------

TStSocket::TStSocket(QObject *owner) : owner(owner), address(emptyAddress()) {}

void TStSocket::Close()
{
    if (!WinsockStarted() || handle == INVALID_SOCKET)
        return;
    ws::closesocket(handle);
    connected = false;
    handle = INVALID_SOCKET;
    count = 0;
}

int64_t TStSocket::SendBuf(const char *buffer, int64_t length)
{
    return transferOnce(*this, QStringLiteral("Send error"),
                        [&](int socket) -> int64_t { return ws::send(socket, buffer, length, 0); });
}

int64_t TStSocket::RecvBuf(char *buffer, int64_t length)
{
    return transferOnce(*this, QStringLiteral("Recv error"),
                        [&](int socket) -> int64_t { return ws::recv(socket, buffer, length, 0); });
}

void TStSocket::SendText(const QByteArray &text) { count = SendBuf(text.constData(), text.size()); }

QByteArray TStSocket::ReceiveText()
{
    char buffer[kReceiveTextMax];
    int64_t n = RecvBuf(buffer, sizeof buffer);
    return QByteArray(buffer, int(n));
}

QString TStSocket::LocalAddress() const
{
    sockaddr_in a{};
    if (handle == INVALID_SOCKET || ws::getsockname(handle, &a) != 0)
        return QString();
    return ws::inet_ntoa(a.sin_addr.s_addr);
}

uint16_t TStSocket::LocalPort() const
{
    sockaddr_in a{};
    if (handle == INVALID_SOCKET || ws::getsockname(handle, &a) != 0)
        return 0;
    return ntohs(a.sin_port);
}

QString TStSocket::PeerAddress() const
{
    sockaddr_in a{};
    if (handle == INVALID_SOCKET || ws::getpeername(handle, &a) != 0)
        return QString();
    return ws::inet_ntoa(a.sin_addr.s_addr);
}

// --- address helpers -------------------------------------------------------------------------

uint32_t ResolveHost(const QString &name)
{
    std::optional<uint32_t> address = lookupHost(name);
    if (!address)
        throw EARPError(QStringLiteral("Can't find host ") + name);
    return *address;
}

void SetSocketAddress(TStSocket &socket, const QString &hostName, QString &address, uint16_t port)
{
    if (!hostName.isEmpty()) {
        socket.address.sin_addr.s_addr = ResolveHost(hostName);
        address = ws::inet_ntoa(socket.address.sin_addr.s_addr);
    } else {
        if (address.isEmpty())
            throw ESockError(QStringLiteral("No address specified"));
        socket.address.sin_addr.s_addr = ws::inet_addr(address);
    }
    socket.address.sin_port = htons(port);
}

// A new stream socket in the socket object with its address filled in; nothing stays open
// when the address cannot be had.
static int createAddressedSocket(TStSocket &socket, const QString &hostName, QString &address, uint16_t port)
{
    int s = ws::socket(AF_INET, SOCK_STREAM, 0);
    if (s == INVALID_SOCKET)
        throw ESockError(QStringLiteral("Can't create new socket"));
    socket.handle = s;
    try {
        SetSocketAddress(socket, hostName, address, port);
    } catch (...) {
        socket.Close();
        throw;
    }
    return s;
}

// --- component counter -----------------------------------------------------------------------

SocketComponentCount::SocketComponentCount() { ++g_alive; }

SocketComponentCount::~SocketComponentCount()
{
    if (--g_alive < 1)
        UnloadWinsock();
}

int SocketComponentCount::alive() { return g_alive; }

namespace {

bool isHookMessage(int msg) { return msg >= WM_USER + 2 && msg <= WM_USER + 20; }

}

// --- TStarSock -------------------------------------------------------------------------------

TStarSock::TStarSock(QObject *owner)
    : m_window(std::make_unique<TSockWindow>([this](int m, quintptr w, qintptr l) { windowProc(m, w, l); })),
      m_socket(std::make_unique<TStSocket>(owner))
{
}

TStarSock::~TStarSock() { m_socket->Close(); }

void TStarSock::SetFtpServer(const QString &value)
{
    FtpServer = value;
    if (value.isEmpty())
        return;
    if (value.at(0) >= QLatin1Char('0') && value.at(0) <= QLatin1Char('9')) {
        Address = value;
        HostName.clear();
    } else {
        HostName = value;
    }
}

void TStarSock::Open()
{
    if (!WinsockStarted())
        throw ESockError(QStringLiteral("WINSOCK not started"));
    if (m_socket->connected)
        throw ESockError(QStringLiteral("Can't open an open socket"));
    m_socket->Close();   // a connect still under way is given up, not leaked
    int s = createAddressedSocket(*m_socket, HostName, Address, Port);
    ws::WSAAsyncSelect(s, m_window.get(), WM_SOCKET_NOTIFY, FD_READ | FD_WRITE | FD_CONNECT | FD_CLOSE);
    if (ws::connect(s, m_socket->address) != 0 && ws::WSAGetLastError() != WSAEWOULDBLOCK) {
        m_socket->Close();
        throw ESockError(QStringLiteral("Open failed"));
    }
}

void TStarSock::windowProc(int msg, quintptr, qintptr lParam)
{
    if (msg == WM_SOCKET_NOTIFY)
        dispatch(lParam);
    else if (isHookMessage(msg) && hook)
        hook(msg, 0, lParam);
}

void TStarSock::dispatch(qintptr lParam)
{
    TStSocket &s = *m_socket;
    switch (selectEvent(lParam)) {
    case FD_CONNECT:
        if (selectError(lParam) == 0) {
            s.connected = true;
            if (OnConnect)
                OnConnect(this);
        } else {
            connectError = selectError(lParam);
            if (OnDisconnect)
                OnDisconnect(this);
            connectError = 0;
            if (s.handle != INVALID_SOCKET)
                ws::closesocket(s.handle);
            s.handle = INVALID_SOCKET;
        }
        break;
    case FD_CLOSE:
        if (OnDisconnect)
            OnDisconnect(this);
        if (s.connected && s.handle != INVALID_SOCKET)
            ws::closesocket(s.handle);
        s.connected = false;
        s.handle = INVALID_SOCKET;
        break;
    case FD_READ:
        if (OnRead)
            OnRead(this);
        break;
    case FD_WRITE:
        if (OnWrite)
            OnWrite(this);
        break;
    default:
        break;
    }
}

// --- TServSock -------------------------------------------------------------------------------

TServSock::TServSock(QObject *owner)
    : m_window(std::make_unique<TSockWindow>([this](int m, quintptr w, qintptr l) { windowProc(m, w, l); })),
      m_listener(std::make_unique<TStSocket>(owner))
{
    for (auto &slot : m_slots)
        slot = std::make_unique<TStSocket>(owner);
}

TServSock::~TServSock()
{
    for (auto &slot : m_slots)
        slot->Close();
    m_listener->Close();
}

void TServSock::Listen()
{
    if (!WinsockStarted())
        throw ESockError(QStringLiteral("WINSOCK not started"));
    int s = createAddressedSocket(*m_listener, HostName, Address, Port);
    QString message;
    if (ws::bind(s, m_listener->address) != 0) {
        message = QStringLiteral("Bind failed, ");
    } else {
        ws::WSAAsyncSelect(s, m_window.get(), WM_SOCKET_NOTIFY, FD_READ | FD_WRITE | FD_ACCEPT | FD_CLOSE);
        if (ws::listen(s, 2) == 0)
            return;
        message = QStringLiteral("Listen failed, ");
    }
    int code = ws::WSAGetLastError();
    m_listener->Close();
    throw ESockError(message + WinsockErrorName(code));
}

void TServSock::CloseSlot(int i)
{
    if (TStSocket *s = slot(i))
        s->Close();
}

void TServSock::SlotSendText(int i, const QByteArray &text)
{
    if (TStSocket *s = slot(i))
        s->SendText(text);
}

QByteArray TServSock::SlotReceiveText(int i)
{
    TStSocket *s = slot(i);
    return s ? s->ReceiveText() : QByteArray();
}

int64_t TServSock::SlotCount(int i) const
{
    return i >= 1 && i <= SlotCountMax ? m_slots[i - 1]->count : 0;
}

int TServSock::AcceptIntoFreeSlot()
{
    for (int i = 1; i <= SlotCountMax; ++i) {
        TStSocket &s = *m_slots[i - 1];
        if (s.handle != INVALID_SOCKET)
            continue;
        s.handle = ws::accept(m_listener->handle, &s.address);
        if (s.handle == INVALID_SOCKET)
            return 0;
        s.connected = true;
        return i;
    }
    // A full table turns the newcomer away, so its pending connection cannot keep the
    // listener signalling for ever.
    sockaddr_in unused{};
    int extra = ws::accept(m_listener->handle, &unused);
    if (extra != INVALID_SOCKET)
        ws::closesocket(extra);
    return 0;
}

int TServSock::FindSlot(int handle) const
{
    for (int i = 1; i <= SlotCountMax; ++i)
        if (m_slots[i - 1]->handle == handle)
            return i;
    return 0;
}

void TServSock::windowProc(int msg, quintptr wParam, qintptr lParam)
{
    if (msg == WM_SOCKET_NOTIFY)
        dispatch(wParam, lParam);
    else if (isHookMessage(msg) && hook)
        hook(msg, wParam, lParam);
}

void TServSock::dispatch(quintptr wParam, qintptr lParam)
{
    int handle = int(wParam);
    switch (selectEvent(lParam)) {
    case FD_ACCEPT: {
        int i = AcceptIntoFreeSlot();
        if (i > 0 && OnAccept)
            OnAccept(this, i);
        break;
    }
    case FD_CLOSE: {
        int i = FindSlot(handle);
        if (i < 1)
            break;
        closeError = selectError(lParam);
        if (OnClientClose)
            OnClientClose(this, i);
        closeError = 0;
        TStSocket &s = *m_slots[i - 1];
        if (s.connected && s.handle == handle)
            ws::closesocket(s.handle);
        s.connected = false;
        if (s.handle == handle)
            s.handle = INVALID_SOCKET;
        break;
    }
    case FD_READ:
    case FD_WRITE: {
        int i = FindSlot(handle);
        if (i < 1)
            break;
        const SlotEvent &handler = selectEvent(lParam) == FD_READ ? OnRead : OnWrite;
        if (handler)
            handler(this, i);
        break;
    }
    default:
        break;
    }
}

}
