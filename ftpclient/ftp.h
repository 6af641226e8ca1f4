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
    // The last listing: its lines as the server sent them, and its entries shown (Files,
    // Directories, ".." first) with the server's bytes for each at the same index (FileNames,
    // DirectoryNames), so an entry is named by its own bytes whatever another one shows.
    QList<QByteArray> Listing;
    QStringList Files, Directories;
    QList<QByteArray> FileNames, DirectoryNames;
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

    // Operations: each returns at once; results come through the events. A remote name given
    // as bytes goes to the server as it stands (an entry's bytes from the listing); one given
    // as text goes as UTF-8. Download and Upload name the remote file by RemoteFile; given
    // bytes they set RemoteFile to the text shown for them.
    void Connect();
    void Refresh();
    void ChangeDir(const QByteArray &directory);
    void ChangeDir(const QString &directory) { ChangeDir(directory.toUtf8()); }
    void MakeDir(const QByteArray &name);
    void MakeDir(const QString &name) { MakeDir(name.toUtf8()); }
    void RemoveDir(const QByteArray &name);
    void RemoveDir(const QString &name) { RemoveDir(name.toUtf8()); }
    void DeleteRemoteFile(const QByteArray &name);
    void DeleteRemoteFile(const QString &name) { DeleteRemoteFile(name.toUtf8()); }
    void RenameRemoteFile(const QByteArray &oldName, const QByteArray &newName);
    void RenameRemoteFile(const QString &oldName, const QString &newName)
    {
        RenameRemoteFile(oldName.toUtf8(), newName.toUtf8());
    }
    void Download();
    void Download(const QByteArray &remoteName);
    void Upload();
    void Upload(const QByteArray &remoteName);
    void Quit();

    // A listing keeps at most this many entries and bytes of lines; the rest is not read.
    static constexpr qsizetype MaxListingEntries = 200000;
    static constexpr qsizetype MaxListingBytes = 32 * 1024 * 1024;
    // Whether the last listing reached those bounds, so Listing holds only its start.
    bool ListingCut() const { return m_listingCut; }

    // Where the running command sequence stands: the reply it awaits.
    enum class ReplyState {
        Greeting = 0, User = 1, Password = 2, Account = 3, System = 5,
        Pwd = 7, ListType = 8, ListPort = 10, List = 12,
        RetrType = 20, RetrPort = 21, Retr = 22,
        StorType = 30, StorPort = 31, Stor = 32,
        RenameFrom = 40, RenameTo = 41, Simple = 50, Quit = 60, Idle = 100,
    };
    // The reply state, for tests of the sequences.
    ReplyState replyState() const { return m_replyState; }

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
    void dataRefused(const QString &peer, const QString &server) override;

    void FireInfo(FtpInfo code, const QByteArray &text = QByteArray());
    void PostError(FtpInfo code, const QByteArray &detail = QByteArray());
    void PostReady();
    void hook(int msg, quintptr wParam);
    bool SendLine(const QByteArray &command);
    void SendCommand(const QByteArray &command, ReplyState state);

    void AbortSession(FtpInfo code, const QByteArray &detail = QByteArray());
    QByteArray failure(const QByteArray &what) const;
    QByteArray withDataNote(const QByteArray &detail);
    void flushControl();
    bool guard();
    bool refuseArgument(const QByteArray &argument, FtpInfo refusal);
    void startSequence(const QByteArray &command, ReplyState state);
    bool transferGuard(const QByteArray &remoteName);
    bool openSource(QFile &source);
    void startTransfer(ReplyState state);
    void HandleReply(const FtpReply &reply);
    QByteArray refused(const FtpReply &reply) const;
    void sendLoginValue(TFtpInfoNeeded need, QString &value, const char *verb, ReplyState next);
    void handleLoginReply(const FtpReply &reply);
    bool stepAccepted(const FtpReply &reply);
    bool preparationReply(const FtpReply &reply, Transfer kind, const QByteArray &command);
    void handleListReply(const FtpReply &reply);
    void handleRetrieveReply(const FtpReply &reply);
    void handleStoreReply(const FtpReply &reply);
    void handleRenameReply(const FtpReply &reply);
    void endCommand(const FtpReply &reply, bool ok);
    void handleQuitReply(const FtpReply &reply);
    void sendPort(Transfer kind, ReplyState next);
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
    int queuePollMs() const;
    void pollSendQueue();
    void endUpload();
    void endListingEarly();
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

    FtpInfo m_status = ftpAvailable;
    bool m_connected = false;
    bool m_connecting = false;
    bool m_quitConfirmed = false;     // QUIT was answered; the server's close is due
    ReplyState m_replyState = ReplyState::Greeting;
    unsigned m_session = 0;           // changes with every abort, so loops notice it
    QString m_systemType;
    QByteArray m_renameTarget;
    QByteArray m_remoteFile;          // the running transfer's remote name as sent
    QByteArray m_dataNote;            // a data connection refused during this transfer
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
    QByteArray m_writeError;          // why the local file could not be written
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
    FtpLineSplitter m_listLines{FtpLineSplitter::Breaks::Listing};
    qsizetype m_listingBytes = 0;
    bool m_listingCut = false;        // the entry or byte bound was reached
    // The upload's bytes the transport has taken but not yet delivered: while they drain the
    // data connection moves, and it closes only once they are gone.
    QTimer m_queuePoll;
    int64_t m_queued = 0;
    int m_drainPollMs = 1;            // the next look at the queue once the whole file is in it
};

}
