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
#include <QHash>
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

    // Time limits in milliseconds: connecting; a reply, from the command (or the connection,
    // or the end of the data) to its last line, however slowly its bytes come; and the data
    // connection arriving or standing still, restarted by every byte moved either way. No
    // limit runs while the host is asked for a login value.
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

    // The bytes a remote name goes to the server as: the server's own bytes for a name of the
    // last listing, else UTF-8.
    QByteArray remoteName(const QString &name) const;

private:
    enum class Transfer { None, List, Retr, Stor };
    enum class Wait { None, Connect, Reply, Data };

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
    void PostError(FtpInfo code, const QByteArray &detail = QByteArray());
    void PostReady();
    void hook(int msg, quintptr wParam);
    bool SendLine(const QByteArray &command);
    void SendCommand(const QByteArray &command, int state);
    QByteArray withName(const char *verb, const QString &name) const;
    void AbortSession(FtpInfo code, const QByteArray &detail = QByteArray());
    QByteArray failure(const QByteArray &what) const;
    void flushControl();
    bool guard();
    bool refuseArgument(const QString &argument, FtpInfo refusal);
    void startSequence(const QByteArray &command, int state);
    bool transferGuard();
    bool openSource(QFile &source);
    void startTransfer(int state);
    void HandleReply(const FtpReply &reply);
    void sendPort(int nextState);
    bool ask(TFtpInfoNeeded need, QString &value);
    void handleReplyLines();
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
    Wait currentWait() const;
    void updateWatchdog(bool restart = false);
    void timedOut();

    std::unique_ptr<FtpTransport> m_transport;
    std::unique_ptr<TSockWindow> m_window;
    Timeouts m_timeouts;
    QTimer m_watchdog;
    Wait m_wait = Wait::None;        // what the running watchdog guards
    bool m_asking = false;           // the host is being asked for a login value
    QList<QByteArray> m_heldLines;   // received reply lines not handled yet
    QList<QByteArray> m_errorTexts;  // what failed, one per posted error, in posting order
    QByteArray m_lastCommand;        // the last command as traced (secrets masked)
    QHash<QString, QByteArray> m_remoteNames;   // the last listing's names, shown and as sent

    FtpInfo m_status = ftpAvailable;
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
    int64_t m_announced = -1;         // the size the preliminary reply of a download gave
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
