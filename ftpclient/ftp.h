// TFtp: the FTP client engine. It reads reply lines and writes command lines through a
// transport, runs one command sequence at a time and reports through its four events:
// progress and trace at once, errors and readiness through messages to its own window.
#pragma once

#include "ftpclient/ftp_reply.h"
#include "ftpclient/ftp_transport.h"
#include "ftpclient/ftp_types.h"
#include "ftpclient/winsock.h"

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QSaveFile>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <memory>

namespace qvftp {

class TFtpData;

class TFtp : public QObject, private FtpTransportEvents {
public:
    // Without a transport the engine makes its own over real sockets.
    explicit TFtp(QObject *parent = nullptr, std::unique_ptr<FtpTransport> transport = nullptr);
    ~TFtp() override;

    // Time limits in milliseconds: connecting, waiting for a reply, and the data connection
    // arriving or standing still.
    struct Timeouts {
        int connectMs = 30000;
        int replyMs = 60000;
        int dataMs = 60000;
    };
    void setTimeouts(const Timeouts &timeouts) { m_timeouts = timeouts; }

    // Properties.
    QString FtpServer() const { return m_transport->server(); }
    void SetFtpServer(const QString &value) { m_transport->setServer(value); }
    uint16_t FtpPort = 21;
    QString UserName, UserPassword, UserAccount;
    QString LocalFile, RemoteFile, Ftp_URL;
    TTransferType TransferMode = BinaryTransfer;
    QStringList Listing, Files, Directories;
    QString InitialDirectory;
    TFtpInfoEvent OnFtpInfo;
    TFtpInfoNeededEvent OnFtpNeedInfo;
    TNotifyEvent OnFtpReady;
    TFtpInfoEvent OnFtpError;

    int64_t BytesTransferred() const { return m_bytes; }
    int64_t TransferTime() const;
    FtpInfo Status() const { return m_status; }
    bool Connected() const { return m_connected; }
    bool WinsockStarted() const { return m_transport->socketsStarted(); }
    void SetWinsockStarted(bool value) { m_transport->setSocketsStarted(value); }
    static QString Version() { return QStringLiteral("TFtp 1.3.2"); }
    FtpInfo LastError() const { return m_lastError; }
    QString SystemType() const { return m_systemType; }
    TFtpData *FtpData() const;   // the data listener of the socket transport, else null

    // Operations: each returns at once; results come through the events.
    void Connect();
    void Refresh();
    void ChangeDir(const QString &directory);
    void MakeDir(const QString &name);
    void RemoveDir(const QString &name);
    void DeleteRemoteFile(const QString &name);
    void RenameRemoteFile(const QString &oldName, const QString &newName);
    void Download();
    void Upload();
    void Quit();

    // The reply state, for tests of the sequences.
    int replyState() const { return m_replyState; }

private:
    enum class Transfer { None, List, Retr, Stor };

    // FtpTransportEvents
    void controlConnected() override;
    void controlClosed(int error) override;
    void controlReadable() override;
    void controlWritable() override;
    void dataAccepted() override;
    void dataReadable() override;
    void dataWritable() override;
    void dataClosed(int error) override;

    void FireInfo(FtpInfo code, const QByteArray &text = QByteArray());
    void PostError(FtpInfo code);
    void PostReady();
    void hook(int msg, quintptr wParam);
    bool SendLine(const QString &command);
    void SendCommand(const QString &command, int state);
    void AbortSession(FtpInfo code);
    void flushControl();
    bool guard();
    bool refuseArgument(const QString &argument, FtpInfo refusal);
    void startSequence(const QString &command, int state);
    bool transferGuard(QFileDevice &local, QIODevice::OpenMode mode);
    void startTransfer(int state);
    void HandleReply(const FtpReply &reply);
    void sendPort(int nextState);
    void ask(TFtpInfoNeeded need, QString &value);
    void reportFileSize(const QByteArray &line);

    // Data connection.
    void arm(Transfer kind);
    void DataAccept();
    bool readLines(bool control, FtpLineSplitter &lines, const std::function<void(const QByteArray &)> &handle);
    bool readControl();
    bool readData();
    void discardData();
    bool ListRead();
    bool RetrRead();
    void StorSend();
    void DataDone();
    void finalReply();
    void tryComplete();
    void releaseTransfer();
    void addListingLine(const QByteArray &line);
    void updateWatchdog();
    void timedOut();

    std::unique_ptr<FtpTransport> m_transport;
    std::unique_ptr<TSockWindow> m_window;
    Timeouts m_timeouts;
    QTimer m_watchdog;

    FtpInfo m_status = ftpAvailable;
    FtpInfo m_lastError = ftpNone;
    bool m_connected = false;
    bool m_connecting = false;
    bool m_quitConfirmed = false;     // QUIT was answered; the server's close is due
    int m_replyState = 0;
    unsigned m_session = 0;           // changes with every abort, so loops notice it
    QString m_systemType;
    QString m_renameTarget;
    FtpLineSplitter m_lines;
    FtpReplyAssembler m_replies;
    QByteArray m_out;                 // command bytes the control socket has not taken yet

    // The running transfer: complete once the data side is finished and the server confirmed.
    Transfer m_transfer = Transfer::None;
    bool m_listenerOpen = false;
    bool m_dataIn = false;
    bool m_dataFinished = false;
    bool m_preliminary = false;
    bool m_confirmed = false;
    bool m_writeFailed = false;
    bool m_sendStarted = false;
    int64_t m_bytes = 0;
    QElapsedTimer m_clock;
    int64_t m_elapsed = 0;
    std::unique_ptr<QSaveFile> m_target;
    std::unique_ptr<QFile> m_source;
    bool m_sourceOpen = false;
    QByteArray m_block;
    qsizetype m_blockSent = 0;
    FtpLineSplitter m_listLines;
};

}
