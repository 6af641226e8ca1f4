// What the FTP engine needs of the network: a control connection to the server and one
// listener for the data connection. The engine is driven by the events and reads, writes and
// closes through the calls; the socket transport is the real one, tests script fakes.
#pragma once

#include <QString>

#include <cstdint>

namespace qvftp {

class FtpTransportEvents {
public:
    virtual ~FtpTransportEvents() = default;
    virtual void controlConnected() = 0;
    virtual void controlClosed(int error) = 0;     // the server closed, or the connection failed
    virtual void controlReadable() = 0;
    virtual void controlWritable() = 0;
    virtual void dataAccepted() = 0;               // the server's data connection is in
    virtual void dataReadable() = 0;
    virtual void dataWritable() = 0;
    virtual void dataClosed(int error) = 0;        // 0: an orderly close by the server
    // A data connection from another address than the server's was turned away.
    virtual void dataRefused(const QString &peer, const QString &server) = 0;
};

class FtpTransport {
public:
    virtual ~FtpTransport() = default;
    virtual void setEvents(FtpTransportEvents *events) = 0;

    virtual bool startSockets() = 0;               // binds the sockets library when needed
    virtual bool socketsStarted() const = 0;
    virtual void setSocketsStarted(bool value) = 0;

    // Control connection. Reads and writes return 0 when nothing can move now; failures throw
    // ESockError, a name that cannot be resolved EARPError.
    virtual void setServer(const QString &server) = 0;
    virtual QString server() const = 0;
    virtual void openControl(uint16_t port) = 0;
    virtual QString serverAddress() const = 0;
    virtual int64_t sendControl(const char *data, int64_t size) = 0;
    virtual int64_t receiveControl(char *data, int64_t size) = 0;
    virtual void closeControl() = 0;

    // Data connection: listen() opens the listener on the control connection's local address
    // and returns the PORT argument; only the server's own address is accepted.
    virtual QString listen() = 0;
    virtual void closeListener() = 0;
    virtual int64_t sendData(const char *data, int64_t size) = 0;
    virtual int64_t receiveData(char *data, int64_t size) = 0;
    // Bytes sent on the data connection that the peer has not yet acknowledged; -1 when that
    // cannot be told.
    virtual int64_t dataQueued() const = 0;
    virtual void closeData() = 0;
};

}
