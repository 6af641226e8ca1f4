// Our Windows Sockets: a small socket API over non-blocking POSIX sockets. Readiness reaches the
// socket components as WM_SOCKET_NOTIFY messages delivered to their hidden window objects
// through the Qt event loop, as WSAAsyncSelect would deliver them.
#pragma once

#include <QEvent>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

struct sockaddr_in;

namespace qvftp {

constexpr int WM_USER = 0x400;
constexpr int WM_SOCKET_NOTIFY = WM_USER + 1;

// Socket events (low word of lParam).
constexpr int FD_READ = 1;
constexpr int FD_WRITE = 2;
constexpr int FD_OOB = 4;
constexpr int FD_ACCEPT = 8;
constexpr int FD_CONNECT = 16;
constexpr int FD_CLOSE = 32;

constexpr int WSAEWOULDBLOCK = 10035;
constexpr int WSAECONNREFUSED = 10061;

constexpr int INVALID_SOCKET = -1;
constexpr int SOCKET_ERROR = -1;

inline qintptr makeSelectLParam(int event, int error) { return (qintptr(error) << 16) | (event & 0xFFFF); }
inline int selectEvent(qintptr lParam) { return int(lParam & 0xFFFF); }
inline int selectError(qintptr lParam) { return int((lParam >> 16) & 0xFFFF); }

// A window message carried as a Qt event.
class WindowMessage : public QEvent {
public:
    static QEvent::Type eventType();
    WindowMessage(int msg, quintptr wParam, qintptr lParam)
        : QEvent(eventType()), msg(msg), wParam(wParam), lParam(lParam) {}
    int msg;
    quintptr wParam;
    qintptr lParam;
};

// The hidden window of a socket component: every message it receives goes to its procedure.
class TSockWindow : public QObject {
public:
    using Procedure = std::function<void(int msg, quintptr wParam, qintptr lParam)>;
    explicit TSockWindow(Procedure procedure) : m_procedure(std::move(procedure)) {}
    bool event(QEvent *e) override;
    void dispatch(int msg, quintptr wParam, qintptr lParam) { if (m_procedure) m_procedure(msg, wParam, lParam); }

private:
    Procedure m_procedure;
};

// Queues a message for the window (handled after the current handler returns).
void PostMessage(QObject *window, int msg, quintptr wParam, qintptr lParam);

// --- binding -------------------------------------------------------------------------------

// Ways to make binding fail, for tests: no library, an entry point missing, start-up refused.
struct WinsockLoadFault {
    bool libraryMissing = false;
    int missingOrdinal = 0;
    int startupResult = 0;
};
void setWinsockLoadFault(const WinsockLoadFault &fault);

bool LoadWinsock();
void UnloadWinsock();
bool WinsockStarted();
void SetWinsockStarted(bool value);     // True binds when not started; False only clears the flag
int WinsockOrdinalCount();               // entry points the binding takes (46)

// Symbolic name of a Windows Sockets error code, or an empty text.
QString WinsockErrorName(int code);

// Host-name lookup: the first IPv4 address in network order, or nothing. Replaceable for tests.
using HostResolver = std::function<std::optional<uint32_t>(const QString &name)>;
void setHostResolver(HostResolver resolver);   // an empty function restores the system lookup
std::optional<uint32_t> lookupHost(const QString &name);

// --- the socket functions the components call --------------------------------------------
namespace ws {
int socket(int af, int type, int protocol);
int bind(int s, const sockaddr_in &address);
int listen(int s, int backlog);
int accept(int s, sockaddr_in *address);
int connect(int s, const sockaddr_in &address);
int closesocket(int s);
int64_t send(int s, const char *buffer, int64_t length, int flags);
int64_t recv(int s, char *buffer, int64_t length, int flags);
int getsockname(int s, sockaddr_in *address);
int getpeername(int s, sockaddr_in *address);
int WSAAsyncSelect(int s, TSockWindow *window, int msg, int events);
int WSAGetLastError();
uint32_t inet_addr(const QString &dotted);     // 0xFFFFFFFF for a malformed text
QString inet_ntoa(uint32_t networkOrder);
}

}
