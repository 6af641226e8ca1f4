#include "ftpclient/winsock.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QSocketNotifier>

#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace qvftp {

QEvent::Type WindowMessage::eventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

bool TSockWindow::event(QEvent *e)
{
    if (e->type() == WindowMessage::eventType()) {
        auto *m = static_cast<WindowMessage *>(e);
        dispatch(m->msg, m->wParam, m->lParam);
        return true;
    }
    return QObject::event(e);
}

void PostMessage(QObject *window, int msg, quintptr wParam, qintptr lParam)
{
    QCoreApplication::postEvent(window, new WindowMessage(msg, wParam, lParam));
}

// --- binding -------------------------------------------------------------------------------

namespace {

// The entry points of Windows Sockets 1.1 by ordinal; every one must be present to bind.
const int kOrdinals[] = {1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  13,  14,  15, 16,
                         17,  18,  19,  20,  21,  22,  23,  51,  52,  53,  54,  55,  56,  57,  101, 102,
                         103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116};

WinsockLoadFault g_fault;
bool g_started = false;
bool g_libraryLoaded = false;
thread_local int g_lastError = 0;
HostResolver g_resolver;

}

void setWinsockLoadFault(const WinsockLoadFault &fault) { g_fault = fault; }
int WinsockOrdinalCount() { return int(std::size(kOrdinals)); }

bool LoadWinsock()
{
    if (g_started)
        return true;
    if (g_fault.libraryMissing)
        return false;
    g_libraryLoaded = true;
    for (int ordinal : kOrdinals) {
        if (ordinal == g_fault.missingOrdinal) {
            g_libraryLoaded = false;   // a failed binding frees the library at once
            return false;
        }
    }
    g_started = g_fault.startupResult == 0;
    if (!g_started)
        g_libraryLoaded = false;
    return g_started;
}

void UnloadWinsock()
{
    if (!g_started)
        return;
    g_started = false;
    g_libraryLoaded = false;
}

bool WinsockStarted() { return g_started; }

void SetWinsockStarted(bool value)
{
    if (value)
        LoadWinsock();
    else
        g_started = false;
}

QString WinsockErrorName(int code)
{
    static const QHash<int, const char *> names = {
        {10004, "WSAEINTR"},           {10009, "WSAEBADF"},          {10014, "WSAEFAULT"},
        {10022, "WSAEINVAL"},          {10024, "WSAEMFILE"},         {10035, "WSAEWOULDBLOCK"},
        {10036, "WSAEINPROGRESS"},     {10037, "WSAEALREADY"},       {10038, "WSAENOTSOCK"},
        {10039, "WSAEDESTADDRREQ"},    {10040, "WSAEMSGSIZE"},       {10041, "WSAEPROTOTYPE"},
        {10042, "WSAENOPROTOOPT"},     {10043, "WSAEPROTONOSUPPORT"}, {10044, "WSAESOCKTNOSUPPORT"},
        {10045, "WSAEOPNOTSUPP"},      {10046, "WSAEPFNOSUPPORT"},   {10047, "WSAEAFNOSUPPORT"},
        {10048, "WSAEADDRINUSE"},      {10049, "WSAEADDRNOTAVAIL"},  {10050, "WSAENETDOWN"},
        {10051, "WSAENETUNREACH"},     {10052, "WSAENETRESET"},      {10053, "WSAECONNABORTED"},
        {10054, "WSAECONNRESET"},      {10055, "WSAENOBUFS"},        {10056, "WSAEISCONN"},
        {10057, "WSAENOTCONN"},        {10058, "WSAESHUTDOWN"},      {10059, "WSAETOOMANYREFS"},
        {10060, "WSAETIMEDOUT"},       {10061, "WSAECONNREFUSED"},   {10062, "WSAELOOP"},
        {10063, "WSAENAMETOOLONG"},    {10064, "WSAEHOSTDOWN"},      {10065, "WSAEHOSTUNREACH"},
        {10066, "WSAENOTEMPTY"},       {10067, "WSAEPROCLIM"},       {10068, "WSAEUSERS"},
        {10069, "WSAEDQUOT"},          {10070, "WSAESTALE"},         {10071, "WSAEREMOTE"},
        {10091, "WSASYSNOTREADY"},     {10092, "WSAVERNOTSUPPORTED"}, {10093, "WSANOTINITIALISED"},
        {11001, "WSAHOST_NOT_FOUND"},  {11002, "WSATRY_AGAIN"},      {11003, "WSANO_RECOVERY"},
        {11004, "WSANO_DATA"},
    };
    auto it = names.constFind(code);
    return it == names.constEnd() ? QString() : QString::fromLatin1(it.value());
}

void setHostResolver(HostResolver resolver) { g_resolver = std::move(resolver); }

std::optional<uint32_t> lookupHost(const QString &name)
{
    if (g_resolver)
        return g_resolver(name);
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *result = nullptr;
    if (getaddrinfo(name.toUtf8().constData(), nullptr, &hints, &result) != 0 || !result)
        return std::nullopt;
    uint32_t address = reinterpret_cast<sockaddr_in *>(result->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(result);
    return address;
}

// --- readiness ---------------------------------------------------------------------------

namespace {

int wsaCode(int err)
{
    switch (err) {
    case EINTR: return 10004;
    case EBADF: return 10009;
    case EFAULT: return 10014;
    case EINVAL: return 10022;
    case EMFILE: case ENFILE: return 10024;
    case EAGAIN: return WSAEWOULDBLOCK;
    case EINPROGRESS: return 10036;
    case EALREADY: return 10037;
    case ENOTSOCK: return 10038;
    case EMSGSIZE: return 10040;
    case EAFNOSUPPORT: return 10047;
    case EADDRINUSE: return 10048;
    case EADDRNOTAVAIL: return 10049;
    case ENETDOWN: return 10050;
    case ENETUNREACH: return 10051;
    case ECONNABORTED: return 10053;
    case ECONNRESET: return 10054;
    case ENOBUFS: return 10055;
    case EISCONN: return 10056;
    case ENOTCONN: return 10057;
    case EPIPE: return 10058;
    case ETIMEDOUT: return 10060;
    case ECONNREFUSED: return WSAECONNREFUSED;
    case EHOSTUNREACH: return 10065;
    default: return 10000 + err;
    }
}

int fail(int err)
{
    g_lastError = wsaCode(err);
    return SOCKET_ERROR;
}

// Turns the readiness of one socket into the socket messages its window asked for. Read and
// accept readiness is level-triggered; FD_WRITE comes once after connecting and again after a
// send that would have blocked, as Windows Sockets gives it.
class Watcher : public QObject {
public:
    enum State { Idle, Listening, Connecting, Connected, Closed };

    Watcher(int fd, TSockWindow *window, int msg, int events)
        : m_fd(fd), m_window(window), m_msg(msg), m_events(events),
          m_read(fd, QSocketNotifier::Read), m_write(fd, QSocketNotifier::Write)
    {
        m_read.setEnabled(false);
        m_write.setEnabled(false);
        QObject::connect(&m_read, &QSocketNotifier::activated, this, [this] { onReadable(); });
        QObject::connect(&m_write, &QSocketNotifier::activated, this, [this] { onWritable(); });
    }

    void setState(State state)
    {
        m_state = state;
        m_read.setEnabled(state == Listening || state == Connected || state == Connecting);
        m_write.setEnabled(state == Connecting || state == Connected);
    }
    void armWrite() { if (m_state == Connected) m_write.setEnabled(true); }
    void stop()
    {
        m_state = Closed;
        m_read.setEnabled(false);
        m_write.setEnabled(false);
    }
    TSockWindow *window() const { return m_window; }
    int msg() const { return m_msg; }
    int events() const { return m_events; }

private:
    void deliver(int event, int error)
    {
        if (!(m_events & event) || !m_window)
            return;
        QPointer<TSockWindow> window(m_window);
        window->dispatch(m_msg, quintptr(m_fd), makeSelectLParam(event, error));
    }
    void finishConnect()
    {
        int err = 0;
        socklen_t len = sizeof err;
        if (::getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0)
            err = errno;
        if (err == EINPROGRESS)
            return;
        if (err != 0) {
            stop();
            deliver(FD_CONNECT, wsaCode(err));
            return;
        }
        setState(Connected);
        deliver(FD_CONNECT, 0);
    }
    void onReadable()
    {
        if (m_state == Connecting) {
            finishConnect();
        } else if (m_state == Listening) {
            deliver(FD_ACCEPT, 0);
        } else if (m_state == Connected) {
            char c;
            ssize_t n = ::recv(m_fd, &c, 1, MSG_PEEK | MSG_DONTWAIT);
            if (n > 0) {
                deliver(FD_READ, 0);
            } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                int error = n == 0 ? 0 : wsaCode(errno);
                stop();
                deliver(FD_CLOSE, error);
            }
        }
    }
    void onWritable()
    {
        if (m_state == Connecting) {
            finishConnect();
            return;
        }
        m_write.setEnabled(false);
        if (m_state == Connected)
            deliver(FD_WRITE, 0);
    }

    int m_fd;
    QPointer<TSockWindow> m_window;
    int m_msg;
    int m_events;
    State m_state = Idle;
    QSocketNotifier m_read;
    QSocketNotifier m_write;
};

QHash<int, Watcher *> &watchers()
{
    static QHash<int, Watcher *> table;
    return table;
}

Watcher *watcherOf(int s) { return watchers().value(s, nullptr); }

void dropWatcher(int s)
{
    if (Watcher *w = watchers().take(s)) {
        w->stop();
        w->deleteLater();   // it may be inside its own notification right now
    }
}

Watcher *addWatcher(int s, TSockWindow *window, int msg, int events)
{
    dropWatcher(s);
    auto *w = new Watcher(s, window, msg, events);
    watchers().insert(s, w);
    return w;
}

}

namespace ws {

int socket(int af, int type, int protocol)
{
    int s = ::socket(af, type | SOCK_NONBLOCK | SOCK_CLOEXEC, protocol);
    return s < 0 ? fail(errno) : s;
}

int bind(int s, const sockaddr_in &address)
{
    return ::bind(s, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 ? 0 : fail(errno);
}

int listen(int s, int backlog)
{
    if (::listen(s, backlog) != 0)
        return fail(errno);
    if (Watcher *w = watcherOf(s))
        w->setState(Watcher::Listening);
    return 0;
}

int accept(int s, sockaddr_in *address)
{
    socklen_t len = sizeof *address;
    int c = ::accept4(s, reinterpret_cast<sockaddr *>(address), &len, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (c < 0)
        return fail(errno);
    // Accepted sockets inherit the listener's event selection.
    if (Watcher *w = watcherOf(s))
        addWatcher(c, w->window(), w->msg(), w->events())->setState(Watcher::Connected);
    return c;
}

int connect(int s, const sockaddr_in &address)
{
    int r = ::connect(s, reinterpret_cast<const sockaddr *>(&address), sizeof address);
    if (r != 0 && errno != EINPROGRESS)
        return fail(errno);
    if (Watcher *w = watcherOf(s))
        w->setState(Watcher::Connecting);   // the outcome arrives as FD_CONNECT, even when immediate
    if (r != 0) {
        g_lastError = WSAEWOULDBLOCK;
        return SOCKET_ERROR;
    }
    return 0;
}

int closesocket(int s)
{
    dropWatcher(s);
    return ::close(s) == 0 ? 0 : fail(errno);
}

int64_t send(int s, const char *buffer, int64_t length, int flags)
{
    ssize_t n = ::send(s, buffer, size_t(length), flags | MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n < 0) {
        if (errno == EAGAIN)
            if (Watcher *w = watcherOf(s))
                w->armWrite();
        return fail(errno);
    }
    return n;
}

int64_t recv(int s, char *buffer, int64_t length, int flags)
{
    ssize_t n = ::recv(s, buffer, size_t(length), flags | MSG_DONTWAIT);
    return n < 0 ? fail(errno) : n;
}

int getsockname(int s, sockaddr_in *address)
{
    socklen_t len = sizeof *address;
    return ::getsockname(s, reinterpret_cast<sockaddr *>(address), &len) == 0 ? 0 : fail(errno);
}

int getpeername(int s, sockaddr_in *address)
{
    socklen_t len = sizeof *address;
    return ::getpeername(s, reinterpret_cast<sockaddr *>(address), &len) == 0 ? 0 : fail(errno);
}

int WSAAsyncSelect(int s, TSockWindow *window, int msg, int events)
{
    if (s < 0)
        return fail(EBADF);
    addWatcher(s, window, msg, events);
    return 0;
}

int WSAGetLastError() { return g_lastError; }

uint32_t inet_addr(const QString &dotted)
{
    in_addr a{};
    if (::inet_pton(AF_INET, dotted.trimmed().toLatin1().constData(), &a) != 1)
        return 0xFFFFFFFFu;
    return a.s_addr;
}

QString inet_ntoa(uint32_t networkOrder)
{
    in_addr a{};
    a.s_addr = networkOrder;
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &a, text, sizeof text);
    return QString::fromLatin1(text);
}

}

}
