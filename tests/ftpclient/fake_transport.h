// A scripted stand-in for the network under the FTP engine: the test feeds the server's
// bytes and connection events and reads back what the engine sent.
#pragma once

#include "ftpclient/ftp.h"
#include "ftpclient/ftp_transport.h"
#include "ftpclient/starsock.h"
#include "tests/support/qt_print.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>

namespace qvftp::test {

class FakeTransport : public FtpTransport {
public:
    void setEvents(FtpTransportEvents *e) override { events = e; }
    bool startSockets() override { return started = canStart; }
    bool socketsStarted() const override { return started; }
    void setSocketsStarted(bool value) override { started = value && canStart; }

    void setServer(const QString &s) override { if (!s.isEmpty()) serverName = s; }
    QString server() const override { return serverName; }
    void openControl(uint16_t p) override
    {
        if (lookupFails)
            throw EARPError(QStringLiteral("Can't find host ") + serverName);
        port = p;
        controlOpen = true;
    }
    QString serverAddress() const override { return QStringLiteral("10.0.0.1"); }
    int64_t sendControl(const char *data, int64_t size) override
    {
        if (!controlOpen || controlSendFails)
            throw ESockError(QStringLiteral("Send error"));
        int64_t n = controlSendLimit > 0 ? std::min(size, controlSendLimit) : size;
        sent.append(data, qsizetype(n));
        return n;
    }
    int64_t receiveControl(char *data, int64_t size) override { return take(inbox, data, size); }
    void closeControl() override { controlOpen = false; }

    QString listen() override
    {
        if (listenFails)
            throw ESockError(QStringLiteral("Bind failed, "));
        listening = true;
        ++listens;
        return QStringLiteral("10,0,0,2,4,6");
    }
    void closeListener() override { listening = false; }
    int64_t sendData(const char *data, int64_t size) override
    {
        if (!dataOpen)
            throw ESockError(QStringLiteral("Send error"));
        if (onDataSend)
            onDataSend();
        int64_t n = std::min(size, dataSendLimit);
        if (queueCapacity > 0)
            n = std::min(n, queueCapacity - queued);
        queued += n;
        if (keepDataSent)
            dataSent.append(data, qsizetype(n));
        dataSentTotal += n;
        return n;
    }
    int64_t receiveData(char *data, int64_t size) override
    {
        if (!dataInbox.isEmpty() || dataStream == 0)
            return take(dataInbox, data, size);
        int64_t n = std::min(size, dataStream);
        std::fill_n(data, n, 'z');
        dataStream -= n;
        return n;
    }
    int64_t dataQueued() const override
    {
        queued = std::max<int64_t>(0, queued - (queueCapacity > 0 ? queueDrain : queued));
        return queued;
    }
    void closeData() override
    {
        if (dataOpen)
            ++dataCloses;
        queuedAtClose = queued;
        dataOpen = false;
    }

    // The server's side.
    void reply(const QByteArray &line) { inbox += line + "\r\n"; events->controlReadable(); }
    void accept() { dataOpen = true; listening = false; events->dataAccepted(); }
    void data(const QByteArray &bytes) { dataInbox += bytes; events->dataReadable(); }
    void dataClose(int error = 0) { events->dataClosed(error); dataOpen = false; }

    QStringList commands() const
    {
        QStringList lines = QString::fromUtf8(sent).split(QStringLiteral("\r\n"));
        lines.removeLast();
        return lines;
    }

    FtpTransportEvents *events = nullptr;
    bool canStart = true, started = false, lookupFails = false, listenFails = false;
    bool controlSendFails = false;
    int64_t controlSendLimit = 0;
    int64_t dataSendLimit = 1 << 20;
    bool keepDataSent = true;      // false: sent data is only counted, for transfers too big to keep
    int64_t dataSentTotal = 0;
    int64_t dataStream = 0;        // 'z' bytes the server still sends once dataInbox is empty
    std::function<void()> onDataSend;   // runs before each data send: a slow source, say
    // A send queue of queueCapacity bytes (0: none, every send leaves at once) that sends fill
    // and that drains by queueDrain bytes each time the engine looks at it.
    int64_t queueCapacity = 0, queueDrain = 0;
    mutable int64_t queued = 0;
    int64_t queuedAtClose = -1;
    QString serverName;
    uint16_t port = 0;
    bool controlOpen = false, listening = false, dataOpen = false;
    int listens = 0, dataCloses = 0;
    QByteArray sent, inbox, dataInbox, dataSent;

private:
    static int64_t take(QByteArray &from, char *data, int64_t size)
    {
        int64_t n = std::min<int64_t>(size, from.size());
        std::copy_n(from.constData(), n, data);
        from.remove(0, qsizetype(n));
        return n;
    }
};

// An engine over a fake transport with its reports written down in order.
struct ScriptedEngine {
    ScriptedEngine()
    {
        auto owned = std::make_unique<FakeTransport>();
        t = owned.get();
        ftp = std::make_unique<TFtp>(nullptr, std::move(owned));
        ftp->OnFtpInfo = [this](TFtp *, FtpInfo info, const QByteArray &text) {
            if (info == ftpTraceOut || info == ftpTraceIn)
                trace << QString::fromUtf8(text);
            else if (info == ftpDataTrace) {
                if (keepDataTraces)
                    dataBytes += text;
            }
            else
                log << QString::fromLatin1(ftpInfoName(info));
            if (info == ftpFileSize)
                fileSize = text;
        };
        ftp->OnFtpError = [this](TFtp *, FtpInfo info, const QByteArray &text) {
            log << QStringLiteral("error ") + QString::fromLatin1(ftpInfoName(info));
            errorTexts << QString::fromUtf8(text);
        };
        ftp->OnFtpReady = [this](TFtp *) { log << QStringLiteral("ready"); };
    }

    void pump() { QCoreApplication::sendPostedEvents(); }
    void server(const QByteArray &line) { t->reply(line); pump(); }

    // Connects and logs in as "u" / "p"; the log starts empty afterwards.
    void login()
    {
        ftp->SetFtpServer(QStringLiteral("10.0.0.1"));
        ftp->UserName = QStringLiteral("u");
        ftp->UserPassword = QStringLiteral("p");
        ftp->Connect();
        t->events->controlConnected();
        server("220 welcome");
        server("331 password please");
        server("230 logged in");
        server("215 UNIX Type: L8");
        log.clear();
        trace.clear();
        t->sent.clear();
    }

    FakeTransport *t = nullptr;
    std::unique_ptr<TFtp> ftp;
    QStringList log, trace;
    QStringList errorTexts;   // what each error says failed
    QByteArray fileSize;
    QByteArray dataBytes;   // what the data traces carried
    bool keepDataTraces = true;
};

}
