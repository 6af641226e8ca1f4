/*
 * Joins the listening data socket to the control socket behind the transport interface, and turns
 * both sockets' callbacks into calls on one events object. A transfer starts with listen, whose
 * result is the argument for the PORT command; accepted then admits one connection and keeps its
 * slot in m_slot. Sending, receiving and queue queries go through that slot, and zero means no
 * data connection.
 */
#include "ftpclient/ftp_data.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>

namespace qvftp {

QString FormatPortArgument(const QString &dottedAddress, uint16_t port)
{
    QString text = dottedAddress;
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text + QLatin1Char(',') + QString::number(port / 256) + QLatin1Char(',') + QString::number(port % 256);
}

QString TFtpData::BuildPortArgument(const QString &localAddress)
{
    HostName.clear();
    Address = localAddress;
    Port = 0;
    partialLine.clear();
    Listen();
    // Port 0 leaves the choice to the system, so the real port can be read only after Listen.
    return FormatPortArgument(ListenerAddress(), ListenerPort());
}

SocketTransport::SocketTransport()
{
    m_control.OnConnect = [this](TStarSock *) { if (m_events) m_events->controlConnected(); };
    m_control.OnRead = [this](TStarSock *) { if (m_events) m_events->controlReadable(); };
    m_control.OnWrite = [this](TStarSock *) { if (m_events) m_events->controlWritable(); };
    m_control.OnDisconnect = [this](TStarSock *) {
        // A close while up is an orderly one; a connect that failed gives its error.
        if (m_events)
            m_events->controlClosed(m_control.socket().connected ? 0 : m_control.connectError ? m_control.connectError : 1);
    };
    m_data.OnAccept = [this](TServSock *, int slot) { accepted(slot); };
    m_data.OnRead = [this](TServSock *, int slot) {
        // Events of a slot other than the admitted one, such as a connection being turned away,
        // are not passed on.
        if (slot == m_slot && m_events) m_events->dataReadable();
    };
    m_data.OnWrite = [this](TServSock *, int slot) {
        if (slot == m_slot && m_events) m_events->dataWritable();
    };
    m_data.OnClientClose = [this](TServSock *, int slot) {
        if (slot != m_slot)
            return;
        // m_slot is cleared only after this call, so the handler can still reach the slot through
        // receiveData.
        if (m_events) m_events->dataClosed(m_data.closeError);
        m_slot = 0;
    };
}

// The sockets are destroyed after this body runs; with m_events null, callbacks they raise then do
// nothing.
SocketTransport::~SocketTransport() { m_events = nullptr; }

bool SocketTransport::startSockets()
{
    SetWinsockStarted(true);
    return WinsockStarted();
}

bool SocketTransport::socketsStarted() const { return WinsockStarted(); }
void SocketTransport::setSocketsStarted(bool value) { SetWinsockStarted(value); }

void SocketTransport::openControl(uint16_t port)
{
    m_control.Port = port;
    m_control.Open();
}

int64_t SocketTransport::sendControl(const char *data, int64_t size) { return m_control.socket().SendBuf(data, size); }
int64_t SocketTransport::receiveControl(char *data, int64_t size) { return m_control.socket().RecvBuf(data, size); }

QString SocketTransport::listen()
{
    closeData();
    // The peer is noted before the listener opens, because accepted compares each caller's address
    // with it.
    m_peer = m_control.socket().PeerAddress();
    return m_data.BuildPortArgument(m_control.LocalAddress());
}

// Only the control connection's server may connect, and only once: anyone else is turned
// away (and named, since a server behind another address never gets its data through), and
// the listener closes as soon as the server is in.
void SocketTransport::accepted(int slot)
{
    TStSocket *s = m_data.slot(slot);
    const QString peer = s ? s->PeerAddress() : QString();
    if (m_slot != 0 || !s || peer != m_peer) {
        m_data.CloseSlot(slot);
        // Strangers arriving while a transfer already has its connection are dropped without a
        // report.
        if (m_slot == 0 && s && m_events)
            m_events->dataRefused(peer, m_peer);
        return;
    }
    // Set before dataAccepted is raised, so the handler can send or receive at once.
    m_slot = slot;
    m_data.CloseListener();
    if (m_events)
        m_events->dataAccepted();
}

TStSocket &SocketTransport::dataSocket()
{
    if (TStSocket *s = m_data.slot(m_slot))
        return *s;
    throw ESockError(QStringLiteral("Recv error"));
}

int64_t SocketTransport::sendData(const char *data, int64_t size)
{
    if (m_slot == 0)
        throw ESockError(QStringLiteral("Send error"));
    return dataSocket().SendBuf(data, size);
}

int64_t SocketTransport::receiveData(char *data, int64_t size) { return dataSocket().RecvBuf(data, size); }

int64_t SocketTransport::dataQueued() const
{
    const TStSocket *s = m_slot != 0 ? m_data.slot(m_slot) : nullptr;
    int queued = 0;
    // For a TCP socket, SIOCOUTQ counts the bytes the peer has not acknowledged yet. The result -1
    // means the count is unknown, which differs from an empty queue.
    if (!s || ::ioctl(s->handle, SIOCOUTQ, &queued) != 0)
        return -1;
    return queued;
}

void SocketTransport::closeData()
{
    if (m_slot != 0)
        m_data.CloseSlot(m_slot);
    m_slot = 0;
}

}
