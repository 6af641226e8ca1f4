// The data connection listener and the socket transport that joins it to the control socket.
#pragma once

#include "ftpclient/ftp_transport.h"
#include "ftpclient/starsock.h"

namespace qvftp {

// "h1,h2,h3,h4,p1,p2" for a dotted address and a port.
QString FormatPortArgument(const QString &dottedAddress, uint16_t port);

class TFtpData : public TServSock {
public:
    explicit TFtpData(QObject *owner = nullptr) : TServSock(owner) {}
    static QString Version() { return QStringLiteral("TFtpData 1.3.2"); }

    // Opens the listener on localAddress with a port of the system's choice; returns the
    // PORT argument. Throws what Listen throws.
    QString BuildPortArgument(const QString &localAddress);
};

// The real transport: a TStarSock for the control connection, a TFtpData for data.
class SocketTransport : public FtpTransport {
public:
    SocketTransport();
    ~SocketTransport() override;

    void setEvents(FtpTransportEvents *events) override { m_events = events; }
    bool startSockets() override;
    bool socketsStarted() const override;
    void setSocketsStarted(bool value) override;

    void setServer(const QString &server) override { m_control.SetFtpServer(server); }
    QString server() const override { return m_control.FtpServer; }
    void openControl(uint16_t port) override;
    QString serverAddress() const override { return m_control.Address; }
    int64_t sendControl(const char *data, int64_t size) override;
    int64_t receiveControl(char *data, int64_t size) override;
    void closeControl() override { m_control.Close(); }

    QString listen() override;
    void closeListener() override { m_data.CloseListener(); }
    int64_t sendData(const char *data, int64_t size) override;
    int64_t receiveData(char *data, int64_t size) override;
    int64_t dataQueued() const override;
    void closeData() override;

    TStarSock &control() { return m_control; }
    TFtpData &data() { return m_data; }

private:
    void accepted(int slot);
    TStSocket &dataSocket();

    TStarSock m_control;
    TFtpData m_data;
    FtpTransportEvents *m_events = nullptr;
    int m_slot = 0;
    QString m_peer;
};

}
