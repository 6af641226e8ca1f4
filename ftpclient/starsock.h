// The socket components: TStSocket wraps one socket, TStarSock is a connecting socket and
// TServSock a listening socket with a table of accepted connections. Both report socket
// events through their hidden window.
#pragma once

#include "ftpclient/winsock.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <netinet/in.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>

namespace qvftp {

class ESockError : public std::runtime_error {
public:
    explicit ESockError(const QString &text) : std::runtime_error(text.toStdString()) {}
};

class EARPError : public std::runtime_error {
public:
    explicit EARPError(const QString &text) : std::runtime_error(text.toStdString()) {}
};

class TStSocket {
public:
    explicit TStSocket(QObject *owner);

    void Close();
    int64_t SendBuf(const char *buffer, int64_t length);
    int64_t RecvBuf(char *buffer, int64_t length);
    void SendText(const QByteArray &text);
    QByteArray ReceiveText();
    QString LocalAddress() const;
    uint16_t LocalPort() const;
    QString PeerAddress() const;    // the address the socket is connected to, empty if none

    QObject *owner;
    int handle = INVALID_SOCKET;
    sockaddr_in address{};
    bool connected = false;
    int64_t count = 0;
};

// The first address of the host, network order; EARPError when the lookup finds nothing.
uint32_t ResolveHost(const QString &name);

// Fills the socket's address from a host name (looked up; the dotted result is written back
// into address) or, with no host name, from the dotted address; then the port.
void SetSocketAddress(TStSocket &socket, const QString &hostName, QString &address, uint16_t port);

// Counts the socket components alive; the last one to go releases the sockets library.
class SocketComponentCount {
public:
    SocketComponentCount();
    ~SocketComponentCount();
    SocketComponentCount(const SocketComponentCount &) = delete;
    SocketComponentCount &operator=(const SocketComponentCount &) = delete;
    static int alive();
};

// Messages WM_USER+2 to WM_USER+20 go to the owner's message hook.
using MessageHook = std::function<void(int msg, quintptr wParam, qintptr lParam)>;

class TStarSock {
public:
    explicit TStarSock(QObject *owner = nullptr);
    virtual ~TStarSock();

    void Open();
    void Close() { m_socket->Close(); }
    void SendText(const QByteArray &text) { m_socket->SendText(text); }
    QByteArray ReceiveText() { return m_socket->ReceiveText(); }
    int64_t LastCount() const { return m_socket->count; }
    QString LocalAddress() const { return m_socket->LocalAddress(); }
    TStSocket &socket() { return *m_socket; }
    const TStSocket &socket() const { return *m_socket; }
    TSockWindow *window() { return m_window.get(); }

    void SetFtpServer(const QString &value);
    QString FtpServer;
    QString HostName;
    QString Address = QStringLiteral("0.0.0.0");
    uint16_t Port = 0;
    MessageHook hook;

    std::function<void(TStarSock *)> OnConnect, OnDisconnect, OnRead, OnWrite;
    int connectError = 0;   // the error of a connect that failed, while OnDisconnect reports it

private:
    void windowProc(int msg, quintptr wParam, qintptr lParam);
    void dispatch(qintptr lParam);

    SocketComponentCount m_alive;
    std::unique_ptr<TSockWindow> m_window;
    std::unique_ptr<TStSocket> m_socket;
};

class TServSock {
public:
    static constexpr int SlotCountMax = 64;
    using SlotEvent = std::function<void(TServSock *, int slot)>;

    explicit TServSock(QObject *owner = nullptr);
    virtual ~TServSock();

    void Listen();
    void CloseListener() { m_listener->Close(); }
    void CloseSlot(int i);
    void SlotSendText(int i, const QByteArray &text);
    QByteArray SlotReceiveText(int i);
    int64_t SlotCount(int i) const;
    QString ListenerAddress() const { return m_listener->LocalAddress(); }
    uint16_t ListenerPort() const { return m_listener->LocalPort(); }
    int AcceptIntoFreeSlot();
    int FindSlot(int handle) const;
    TStSocket *slot(int i) { return i >= 1 && i <= SlotCountMax ? m_slots[i - 1].get() : nullptr; }
    const TStSocket *slot(int i) const { return i >= 1 && i <= SlotCountMax ? m_slots[i - 1].get() : nullptr; }
    TStSocket &listener() { return *m_listener; }
    TSockWindow *window() { return m_window.get(); }

    QString HostName;
    QString Address;
    uint16_t Port = 0;
    QByteArray partialLine;
    int closeError = 0;          // error code of the FD_CLOSE being reported, 0 for an orderly close
    MessageHook hook;

    SlotEvent OnAccept, OnClientClose, OnRead, OnWrite;

private:
    void windowProc(int msg, quintptr wParam, qintptr lParam);
    void dispatch(quintptr wParam, qintptr lParam);

    SocketComponentCount m_alive;
    std::unique_ptr<TSockWindow> m_window;
    std::array<std::unique_ptr<TStSocket>, SlotCountMax> m_slots;
    std::unique_ptr<TStSocket> m_listener;
};

}
