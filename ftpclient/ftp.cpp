#include "ftpclient/ftp.h"

#include "ftpclient/ftp_data.h"
#include "ftpclient/ftp_listing.h"
#include "ftpclient/starsock.h"
#include "platform/atomic_file.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qvftp {

namespace {

constexpr int64_t kChunk = 256 * 1024;
// Reads per readiness report: a peer that never stops sending cannot starve the event loop;
// what is left raises the next report.
constexpr int kReadsPerReport = 16;
const QByteArray kMask = QByteArrayLiteral("****");

// Lines a server may send while the host is asked for a login value; more is no FTP server.
constexpr qsizetype kHeldLinesMax = 1000;

QByteArray number(int64_t n) { return QByteArray::number(qlonglong(n)); }

// A write the file takes only in part is tried again for the rest, so that a full disk gives
// its own error rather than a short count.
bool writeWhole(QIODevice &file, const QByteArray &bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0)
            return false;
        done += qsizetype(n);
    }
    return true;
}

// The size a preliminary reply announces, "(1234 bytes)"; -1 when it gives none.
int64_t announcedSize(const QByteArray &line)
{
    static const QRegularExpression re(QStringLiteral(R"(\((\d{1,18}) bytes\))"),
                                       QRegularExpression::CaseInsensitiveOption);
    int64_t size = -1;
    for (auto it = re.globalMatch(QString::fromLatin1(line)); it.hasNext();)
        size = it.next().captured(1).toLongLong();
    return size;
}

}

const char *ftpInfoName(FtpInfo code)
{
    static const char *const names[] = {
        "ftpAvailable",     "ftpServerConnected", "ftpServerDisconnected", "ftpServerDown",
        "ftpTraceIn",       "ftpTraceOut",        "ftpInvalidServer",      "ftpBusy",
        "ftpAlreadyBusy",   "ftpNoWinsock",       "ftpNoServer",           "ftpSocketError",
        "ftpReadError",     "ftpWriteError",      "ftpProtocolError",      "ftpAccessDenied",
        "ftpFileOpen",      "ftpFileWrite",       "ftpFileRead",           "ftpBadURL",
        "ftpFileNotFound",  "ftpDataTrace",       "ftpReady",              "ftpTransferDone",
        "ftpDirectoryRefresh", "ftpLoggedIn",     "ftpFileSize",           "ftpTimeOut",
        "ftpPermissionDenied", "ftpNone",         "ftpCancel",
    };
    return code >= 0 && code <= ftpCancel ? names[code] : "?";
}

TFtp::TFtp(QObject *parent, std::unique_ptr<FtpTransport> transport)
    : QObject(parent), m_transport(transport ? std::move(transport) : std::make_unique<SocketTransport>()),
      m_window(std::make_unique<TSockWindow>([this](int msg, quintptr w, qintptr) { hook(msg, w); }))
{
    m_transport->setEvents(this);
    m_watchdog.setSingleShot(true);
    connect(&m_watchdog, &QTimer::timeout, this, [this] { timedOut(); });
    m_queuePoll.setSingleShot(true);
    connect(&m_queuePoll, &QTimer::timeout, this, [this] { pollSendQueue(); });
}

TFtp::~TFtp()
{
    m_transport->setEvents(nullptr);
    if (m_target)
        m_target->cancelWriting();
}

TFtpData *TFtp::FtpData() const
{
    auto *sockets = dynamic_cast<SocketTransport *>(m_transport.get());
    return sockets ? &sockets->data() : nullptr;
}

int64_t TFtp::TransferTime() const
{
    return m_transfer != Transfer::None && m_clock.isValid() ? m_clock.elapsed() : m_elapsed;
}

// --- reports -------------------------------------------------------------------------------

void TFtp::FireInfo(FtpInfo code, const QByteArray &text)
{
    if (OnFtpInfo)
        OnFtpInfo(this, code, text);
}

void TFtp::PostError(FtpInfo code, const QByteArray &detail)
{
    m_errorTexts.append(detail);
    PostMessage(m_window.get(), WM_FTP_ERROR, quintptr(code), 0);
}

void TFtp::PostReady() { PostMessage(m_window.get(), WM_FTP_READY, 0, 0); }

void TFtp::hook(int msg, quintptr wParam)
{
    switch (msg) {
    case WM_FTP_AVAILABLE:
        m_status = ftpAvailable;
        FireInfo(ftpAvailable);
        break;
    case WM_FTP_ERROR: {
        // The error's text says what failed: the command (as traced) and the server's reply,
        // or the local or network fault.
        const QByteArray detail = m_errorTexts.isEmpty() ? QByteArray() : m_errorTexts.takeFirst();
        if (OnFtpError)
            OnFtpError(this, FtpInfo(wParam), detail);
        break;
    }
    case WM_FTP_READY:
        m_status = ftpReady;
        if (OnFtpReady)
            OnFtpReady(this);
        break;
    default:
        break;
    }
}

// --- sending -------------------------------------------------------------------------------

bool TFtp::SendLine(const QByteArray &bytes)
{
    QByteArray traced = bytes;
    if (bytes.startsWith("PASS ") || bytes.startsWith("ACCT "))
        traced = bytes.left(5) + kMask;
    m_lastCommand = traced;
    FireInfo(ftpTraceOut, traced);
    m_out += bytes + "\r\n";
    unsigned session = m_session;
    flushControl();
    return session == m_session;
}

// Sends what the socket takes now; the rest goes when it reports room again.
void TFtp::flushControl()
{
    try {
        while (!m_out.isEmpty()) {
            int64_t n = m_transport->sendControl(m_out.constData(), m_out.size());
            if (n <= 0)
                return;
            m_out.remove(0, qsizetype(n));
        }
    } catch (const ESockError &e) {
        m_out.clear();
        FireInfo(ftpWriteError);
        m_status = ftpWriteError;
        AbortSession(ftpWriteError, failure(e.what()));
    }
}

// A command sent starts the wait for its reply afresh.
void TFtp::SendCommand(const QByteArray &command, ReplyState state)
{
    m_replyState = state;
    if (SendLine(command))
        updateWatchdog(true);
}

// A transfer that fails after a data connection was turned away says so: that is often why.
QByteArray TFtp::withDataNote(const QByteArray &detail)
{
    return m_dataNote.isEmpty() ? detail : detail + " (" + std::exchange(m_dataNote, QByteArray()) + ")";
}

// What failed, for an error's text: the command it answers (as traced) and what came.
QByteArray TFtp::failure(const QByteArray &what) const
{
    return m_lastCommand.isEmpty() ? what : m_lastCommand + ": " + what;
}

void TFtp::AbortSession(FtpInfo code, const QByteArray &detail)
{
    ++m_session;
    m_transport->closeControl();
    m_connected = false;
    m_connecting = false;
    m_out.clear();
    releaseTransfer();
    m_replyState = ReplyState::Idle;
    m_heldLines.clear();
    updateWatchdog();
    PostError(code, withDataNote(detail));
    PostReady();
    PostMessage(m_window.get(), WM_FTP_AVAILABLE, 0, 0);
}

// --- operations ----------------------------------------------------------------------------

void TFtp::Connect()
{
    if (m_status != ftpAvailable) {
        PostError(ftpAlreadyBusy);
        return;
    }
    if (!m_transport->startSockets()) {
        PostError(ftpNoWinsock, "the sockets library cannot be started");
        return;
    }
    if (FtpServer().isEmpty()) {
        QString value;
        if (OnFtpNeedInfo)
            OnFtpNeedInfo(this, needHostName, value);
        if (value.isEmpty()) {
            PostError(ftpNoServer, "no server given");
            return;
        }
        SetFtpServer(value);
    }
    if (FtpPort == 0)
        FtpPort = 21;
    m_replies.reset();
    m_lines.reset();
    m_replyState = ReplyState::Greeting;
    m_quitConfirmed = false;
    m_out.clear();
    m_lastCommand.clear();
    m_heldLines.clear();
    m_dataNote.clear();
    try {
        m_transport->openControl(FtpPort);
    } catch (const EARPError &e) {
        PostError(ftpInvalidServer, e.what());
        return;
    } catch (const ESockError &e) {
        m_transport->closeControl();
        PostError(ftpSocketError, e.what());
        return;
    }
    ++m_session;
    m_status = ftpBusy;
    m_connecting = true;
    updateWatchdog(true);
}

bool TFtp::guard()
{
    if (!m_connected) {
        PostError(ftpServerDisconnected, "not connected");
        return false;
    }
    if (m_status != ftpReady) {
        PostError(ftpAlreadyBusy, "another command is running");
        return false;
    }
    return true;
}

// A name holding a line break would smuggle a second command onto the control connection.
bool TFtp::refuseArgument(const QByteArray &argument, FtpInfo refusal)
{
    if (!holdsLineBreak(argument))
        return false;
    PostError(refusal, "a name holding a line break is not sent");
    return true;
}

void TFtp::startSequence(const QByteArray &command, ReplyState state)
{
    m_status = ftpBusy;
    SendCommand(command, state);
}

void TFtp::Refresh()
{
    if (guard())
        startSequence("PWD", ReplyState::Pwd);
}

void TFtp::ChangeDir(const QByteArray &directory)
{
    if (!guard() || refuseArgument(directory, ftpPermissionDenied))
        return;
    InitialDirectory = decodeServerText(directory);
    startSequence("CWD " + directory, ReplyState::Simple);
}

void TFtp::MakeDir(const QByteArray &name)
{
    if (guard() && !refuseArgument(name, ftpPermissionDenied))
        startSequence("MKD " + name, ReplyState::Simple);
}

void TFtp::RemoveDir(const QByteArray &name)
{
    if (guard() && !refuseArgument(name, ftpPermissionDenied))
        startSequence("RMD " + name, ReplyState::Simple);
}

void TFtp::DeleteRemoteFile(const QByteArray &name)
{
    if (guard() && !refuseArgument(name, ftpPermissionDenied))
        startSequence("DELE " + name, ReplyState::Simple);
}

void TFtp::RenameRemoteFile(const QByteArray &oldName, const QByteArray &newName)
{
    if (!guard() || refuseArgument(oldName + newName, ftpPermissionDenied))
        return;
    m_renameTarget = newName;
    startSequence("RNFR " + oldName, ReplyState::RenameFrom);
}

// The checks Download and Upload share before their local file is opened.
bool TFtp::transferGuard(const QByteArray &remoteName)
{
    if (!guard())
        return false;
    if (remoteName.isEmpty() || holdsLineBreak(remoteName)) {
        PostError(ftpFileNotFound, remoteName.isEmpty() ? "no remote file named" : "a name holding a line break is not sent");
        return false;
    }
    if (LocalFile.isEmpty() || QFileInfo(LocalFile).isDir()) {
        PostError(ftpFileOpen, LocalFile.isEmpty() ? QByteArray("no local file named")
                                                   : LocalFile.toUtf8() + " is a directory");
        return false;
    }
    return true;
}

// Only a regular file is sent: a FIFO without a writer or a device would block the open or
// the reads beyond every time limit. It is looked at before it is opened, and opened without
// waiting, so one swapped in meanwhile is refused too.
bool TFtp::openSource(QFile &source)
{
    const QByteArray path = QFile::encodeName(LocalFile);
    auto refuse = [this](const QByteArray &why) {
        PostError(ftpFileOpen, LocalFile.toUtf8() + ": " + why);
        return false;
    };
    struct stat st {};
    if (::stat(path.constData(), &st) != 0)
        return refuse(std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return refuse("not a regular file");
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refuse(std::strerror(errno));
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return refuse("not a regular file");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!source.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(source.errorString().toUtf8());
    }
    return true;
}

void TFtp::startTransfer(ReplyState state)
{
    startSequence(TransferMode == AsciiTransfer ? "TYPE A" : "TYPE I", state);
}

void TFtp::Download() { Download(RemoteFile.toUtf8()); }

void TFtp::Download(const QByteArray &remoteName)
{
    // The download goes to a temporary file beside the target, which replaces the target
    // only when the whole file has arrived; a failure leaves the old file as it was.
    RemoteFile = decodeServerText(remoteName);
    if (!transferGuard(remoteName))
        return;
    // A file the user may not write is refused, as by every writer of the user's files;
    // replacing it would also drop its read-only mode.
    if (const QString refusal = qs::userFileRefusal(LocalFile); !refusal.isEmpty()) {
        PostError(ftpFileOpen, LocalFile.toUtf8() + ": " + refusal.toUtf8());
        return;
    }
    auto target = std::make_unique<QSaveFile>(LocalFile);
    target->setDirectWriteFallback(false);
    if (!target->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        PostError(ftpFileOpen, LocalFile.toUtf8() + ": " + target->errorString().toUtf8());
        return;
    }
    m_target = std::move(target);
    m_writeFailed = false;
    m_remoteFile = remoteName;
    startTransfer(ReplyState::RetrType);
}

void TFtp::Upload() { Upload(RemoteFile.toUtf8()); }

void TFtp::Upload(const QByteArray &remoteName)
{
    RemoteFile = decodeServerText(remoteName);
    if (!transferGuard(remoteName))
        return;
    auto source = std::make_unique<QFile>();
    if (!openSource(*source))
        return;
    m_source = std::move(source);
    m_sourceOpen = true;
    m_remoteFile = remoteName;
    startTransfer(ReplyState::StorType);
}

void TFtp::Quit()
{
    if (guard())
        startSequence("QUIT", ReplyState::Quit);
}

// --- control connection --------------------------------------------------------------------

void TFtp::controlConnected()
{
    m_replyState = ReplyState::Greeting;
    m_connecting = false;
    FireInfo(ftpServerConnected, m_transport->serverAddress().toLatin1());
    m_connected = true;
    m_lines.reset();
    updateWatchdog(true);   // the greeting's wait starts now
}

void TFtp::controlClosed(int error)
{
    unsigned session = m_session;
    while (m_connected && session == m_session && readControl()) {
    }
    if (session != m_session)
        return;
    // Every close the user did not ask for is an error: a connection that never came up, one
    // in the middle of a command, and one the server drops while idle.
    const bool refused = m_connecting && !m_connected;
    const bool expected = m_quitConfirmed || m_replyState == ReplyState::Quit;
    const bool midCommand = m_connected && m_replyState != ReplyState::Idle;
    QByteArray detail;
    if (refused) {
        detail = "cannot connect to " + FtpServer().toUtf8() + " port " + number(FtpPort);
        const QString name = WinsockErrorName(error);
        if (!name.isEmpty())
            detail += " (" + name.toLatin1() + ")";
    } else if (!expected) {
        detail = midCommand ? failure("the server closed the connection")
                            : QByteArray("the server closed the connection");
    }
    ++m_session;
    m_connecting = false;
    m_out.clear();
    m_heldLines.clear();
    releaseTransfer();
    m_connected = false;
    m_replyState = ReplyState::Idle;
    updateWatchdog();
    FireInfo(ftpServerDisconnected);
    if (refused)
        PostError(ftpSocketError, detail);
    else if (!expected)
        PostError(ftpServerDisconnected, detail);
    PostReady();
    PostMessage(m_window.get(), WM_FTP_AVAILABLE, 0, 0);
}

void TFtp::controlReadable() { readControl(); }

// Reads and handles lines until nothing waits or the session ends (false), or the read limit
// is reached with more possibly waiting (true).
bool TFtp::readLines(bool control, FtpLineSplitter &lines, const std::function<void(const QByteArray &)> &handle)
{
    unsigned session = m_session;
    char buffer[16384];
    for (int reads = 0; reads < kReadsPerReport; ++reads) {
        int64_t n = 0;
        try {
            n = control ? m_transport->receiveControl(buffer, sizeof buffer)
                        : m_transport->receiveData(buffer, sizeof buffer);
        } catch (const ESockError &e) {
            if (control) {
                FireInfo(ftpReadError);
                m_status = ftpReadError;
            }
            AbortSession(ftpReadError, failure(e.what()));
            return false;
        }
        if (n <= 0)
            return false;
        if (!control)
            m_bytes += n;
        for (const QByteArray &line : lines.feed(buffer, qsizetype(n))) {
            handle(line);
            if (session != m_session)
                return false;
        }
        if (control) {
            handleReplyLines();
            if (session != m_session)
                return false;
        }
        if (lines.overflowed()) {
            AbortSession(ftpProtocolError, failure("a line longer than " + number(FtpLineSplitter::MaxLine) + " bytes"));
            return false;
        }
    }
    return true;
}

// Received bytes do not restart the reply's limit: a reply has until its deadline to end,
// however slowly it comes.
bool TFtp::readControl()
{
    unsigned session = m_session;
    return readLines(true, m_lines, [this, session](const QByteArray &line) {
        FireInfo(ftpTraceIn, line);
        if (session != m_session)
            return;
        m_heldLines.append(line);
        if (m_asking && m_heldLines.size() > kHeldLinesMax)
            AbortSession(ftpProtocolError, failure("too many lines while waiting for an answer"));
    });
}

// Handles the received lines in their order. While the host is asked for a login value the
// reply that asked is still being handled, so the lines that come meanwhile wait for it.
void TFtp::handleReplyLines()
{
    const unsigned session = m_session;
    while (session == m_session && !m_asking && !m_heldLines.isEmpty())
        if (std::optional<FtpReply> reply = m_replies.feed(m_heldLines.takeFirst()))
            HandleReply(*reply);
}

void TFtp::controlWritable() { flushControl(); }

// Asks the host for a missing login value; no limit runs while it is asked. False when the
// session ended meanwhile (the server went away), so nothing may be sent.
bool TFtp::ask(TFtpInfoNeeded need, QString &value)
{
    if (!value.isEmpty() || !OnFtpNeedInfo)
        return true;
    const unsigned session = m_session;
    m_asking = true;
    updateWatchdog();
    OnFtpNeedInfo(this, need, value);
    m_asking = false;
    return session == m_session;
}

void TFtp::sendPort(Transfer kind, ReplyState next)
{
    // Armed before PORT: some servers connect as soon as they take it.
    arm(kind);
    QString argument;
    try {
        m_listenerOpen = true;
        argument = m_transport->listen();
    } catch (const EARPError &e) {
        m_status = ftpInvalidServer;
        AbortSession(ftpInvalidServer, failure(QByteArray("no data listener: ") + e.what()));
        return;
    } catch (const ESockError &e) {
        m_status = ftpSocketError;
        AbortSession(ftpSocketError, failure(QByteArray("no data listener: ") + e.what()));
        return;
    }
    SendCommand("PORT " + argument.toLatin1(), next);
}

void TFtp::reportFileSize(const QByteArray &line)
{
    qsizetype open = line.indexOf('(');
    qsizetype from = open < 0 ? 0 : open + 1;
    qsizetype blank = line.indexOf(' ', open < 0 ? 0 : open);
    if (blank >= 0)
        FireInfo(ftpFileSize, line.mid(from, blank - from));
}

// Each reply goes to the handler of the sequence that awaits it.
void TFtp::HandleReply(const FtpReply &reply)
{
    const unsigned session = m_session;
    switch (m_replyState) {
    case ReplyState::Greeting:
    case ReplyState::User:
    case ReplyState::Password:
    case ReplyState::Account:
    case ReplyState::System: handleLoginReply(reply); break;
    case ReplyState::Pwd:
    case ReplyState::ListType:
    case ReplyState::ListPort:
    case ReplyState::List: handleListReply(reply); break;
    case ReplyState::RetrType:
    case ReplyState::RetrPort:
    case ReplyState::Retr: handleRetrieveReply(reply); break;
    case ReplyState::StorType:
    case ReplyState::StorPort:
    case ReplyState::Stor: handleStoreReply(reply); break;
    case ReplyState::RenameFrom:
    case ReplyState::RenameTo: handleRenameReply(reply); break;
    case ReplyState::Simple: endCommand(reply, reply.kind == 2); break;
    case ReplyState::Quit: handleQuitReply(reply); break;
    case ReplyState::Idle: break;
    }
    if (session == m_session)
        updateWatchdog();
}

// A failure's text: the command as traced and the server's reply to it.
QByteArray TFtp::refused(const FtpReply &reply) const { return failure(reply.line); }

// A login value, asked of the host when missing, then sent.
void TFtp::sendLoginValue(TFtpInfoNeeded need, QString &value, const char *verb, ReplyState next)
{
    if (!ask(need, value))
        return;   // the session ended while the host was asked: nothing is sent
    if (holdsLineBreak(value.toUtf8())) {
        AbortSession(ftpAccessDenied, QByteArray(verb).trimmed() + ": a value holding a line break is not sent");
        return;
    }
    SendCommand(QByteArray(verb) + value.toUtf8(), next);
}

void TFtp::handleLoginReply(const FtpReply &reply)
{
    const int k = reply.kind;
    switch (m_replyState) {
    case ReplyState::Greeting:
        if (k == 1)   // "120 ready in a minute" before the greeting
            return;
        if (k == 2)
            sendLoginValue(needUserName, UserName, "USER ", ReplyState::User);
        else
            AbortSession(ftpServerDown, refused(reply));
        return;
    case ReplyState::System: {
        FireInfo(ftpLoggedIn);
        if (k != 5) {
            QByteArray rest = reply.line.mid(4).trimmed();
            qsizetype blank = rest.indexOf(' ');
            m_systemType = QString::fromUtf8(blank < 0 ? rest : rest.left(blank)).left(99);
        }
        m_replyState = ReplyState::Idle;
        PostReady();
        return;
    }
    default:   // USER, PASS or ACCT answered
        if (k == 2)
            SendCommand("SYST", ReplyState::System);
        else if (k == 3 && m_replyState == ReplyState::User)
            sendLoginValue(needPassword, UserPassword, "PASS ", ReplyState::Password);
        else if (k == 3 && m_replyState == ReplyState::Password)
            sendLoginValue(needAccount, UserAccount, "ACCT ", ReplyState::Account);
        else
            AbortSession(ftpAccessDenied, refused(reply));
        return;
    }
}

// A step before the transfer (PWD, TYPE, PORT) that the server must accept for the next to go.
bool TFtp::stepAccepted(const FtpReply &reply)
{
    if (reply.kind == 2)
        return true;
    AbortSession(ftpProtocolError, refused(reply));
    return false;
}

// TYPE and PORT of a transfer, each accepted before the next goes, then its own command; false
// for the replies to that command.
bool TFtp::preparationReply(const FtpReply &reply, Transfer kind, const QByteArray &command)
{
    struct States { ReplyState type, port, command; };
    const States states = kind == Transfer::List   ? States{ReplyState::ListType, ReplyState::ListPort, ReplyState::List}
                          : kind == Transfer::Retr ? States{ReplyState::RetrType, ReplyState::RetrPort, ReplyState::Retr}
                                                   : States{ReplyState::StorType, ReplyState::StorPort, ReplyState::Stor};
    if (m_replyState == states.type) {
        if (stepAccepted(reply))
            sendPort(kind, states.port);
        return true;
    }
    if (m_replyState == states.port) {
        if (stepAccepted(reply))
            SendCommand(command, states.command);
        return true;
    }
    return false;
}

void TFtp::handleListReply(const FtpReply &reply)
{
    if (m_replyState == ReplyState::Pwd) {
        if (stepAccepted(reply)) {
            qsizetype a = reply.line.indexOf('"');
            qsizetype b = a < 0 ? -1 : reply.line.indexOf('"', a + 1);
            InitialDirectory = b < 0 ? QString() : decodeServerText(reply.line.mid(a + 1, b - a - 1));
            SendCommand("TYPE A", ReplyState::ListType);
        }
        return;
    }
    if (preparationReply(reply, Transfer::List, "LIST"))
        return;
    if (reply.kind == 1)
        m_preliminary = true;
    else if (reply.kind == 2 || m_listingCut)
        finalReply();   // a cut listing closed its data connection, which the server may call a failure
    else
        AbortSession(ftpProtocolError, refused(reply));
}

void TFtp::handleRetrieveReply(const FtpReply &reply)
{
    if (preparationReply(reply, Transfer::Retr, "RETR " + m_remoteFile))
        return;
    if (reply.kind == 1) {
        m_preliminary = true;
        m_announced = announcedSize(reply.line);
        reportFileSize(reply.line);
    } else if (reply.kind == 2) {
        finalReply();
    } else {
        AbortSession(ftpFileNotFound, refused(reply));
    }
}

void TFtp::handleStoreReply(const FtpReply &reply)
{
    if (preparationReply(reply, Transfer::Stor, "STOR " + m_remoteFile))
        return;
    if (reply.kind == 1) {
        m_preliminary = true;
        if (m_dataIn)
            StorSend();
    } else if (reply.kind == 2) {
        finalReply();
    } else {
        AbortSession(ftpPermissionDenied, refused(reply));
    }
}

void TFtp::handleRenameReply(const FtpReply &reply)
{
    if (m_replyState == ReplyState::RenameFrom && reply.kind == 3)
        SendCommand("RNTO " + m_renameTarget, ReplyState::RenameTo);
    else
        endCommand(reply, m_replyState == ReplyState::RenameTo && reply.kind == 2);
}

// The end of a command without data (CWD, MKD, RMD, DELE, RNFR and RNTO): a refusal is an
// error, and the session goes on.
void TFtp::endCommand(const FtpReply &reply, bool ok)
{
    m_replyState = ReplyState::Idle;
    if (!ok)
        PostError(ftpPermissionDenied, refused(reply));
    PostReady();
}

void TFtp::handleQuitReply(const FtpReply &reply)
{
    if (reply.kind == 2) {
        m_replyState = ReplyState::Idle;
        m_quitConfirmed = true;
        PostReady();
        updateWatchdog(true);   // now the server's close is awaited
    } else {
        AbortSession(ftpNone, refused(reply));
    }
}

// --- data connection -----------------------------------------------------------------------

void TFtp::arm(Transfer kind)
{
    m_transfer = kind;
    m_preliminary = false;
    m_confirmed = false;
    m_dataIn = false;
    m_dataFinished = false;
    m_sendStarted = false;
    m_listLines.reset();
    m_listingBytes = 0;
    m_listingCut = false;
    m_dataNote.clear();
    m_queued = 0;
    m_bytes = 0;
    m_announced = -1;
    m_elapsed = 0;
    m_clock.invalidate();
    if (kind == Transfer::List) {
        Listing.clear();
        Files.clear();
        FileNames.clear();
        Directories = {QStringLiteral("..")};
        DirectoryNames = {QByteArrayLiteral("..")};
    }
}

void TFtp::dataAccepted()
{
    if (m_transfer == Transfer::None)
        return;
    m_dataIn = true;
    m_listenerOpen = false;
    DataAccept();
    updateWatchdog(true);
}

void TFtp::DataAccept()
{
    m_bytes = 0;
    m_clock.start();
    m_listLines.reset();
    if (m_transfer == Transfer::Stor && m_preliminary)
        StorSend();
}

void TFtp::dataReadable() { readData(); }

// Every byte that arrives restarts the stall limit.
bool TFtp::readData()
{
    const unsigned session = m_session;
    const int64_t before = m_bytes;
    bool more = false;
    if (m_transfer == Transfer::List)
        more = ListRead();
    else if (m_transfer == Transfer::Retr)
        more = RetrRead();
    else
        discardData();
    if (session == m_session)
        updateWatchdog(m_bytes != before);
    return more;
}

// Bytes a server sends the wrong way (during an upload) are dropped, so they cannot keep
// the readiness report coming.
void TFtp::discardData()
{
    char buffer[16384];
    try {
        for (int reads = 0; reads < kReadsPerReport; ++reads)
            if (m_transport->receiveData(buffer, sizeof buffer) <= 0)
                return;
    } catch (const ESockError &) {
    }
}

void TFtp::dataWritable()
{
    if (m_transfer == Transfer::Stor && m_preliminary && m_sourceOpen)
        StorSend();
}

// An entry is shown decoded and kept with the server's bytes for it, which the commands that
// name it send back. A listing past its bounds is cut: the rest is not kept, nor read.
void TFtp::addListingLine(const QByteArray &line)
{
    FireInfo(ftpDataTrace, line);
    if (m_listingCut)
        return;
    if (Listing.size() == MaxListingEntries || m_listingBytes + line.size() > MaxListingBytes) {
        m_listingCut = true;
        FireInfo(ftpTraceIn, "the listing was cut after " + number(Listing.size()) + " lines ("
                                 + number(m_listingBytes) + " bytes): at most " + number(MaxListingEntries)
                                 + " entries or " + number(MaxListingBytes) + " bytes are kept");
        return;
    }
    m_listingBytes += line.size();
    Listing.append(line);
    bool utf8 = true;
    const ListEntry entry = parseListLine(decodeServerText(line, &utf8));
    if (entry.name.isEmpty() || entry.name == QLatin1String(".") || entry.name == QLatin1String(".."))
        return;
    (entry.isDirectory ? Directories : Files).append(entry.name);
    (entry.isDirectory ? DirectoryNames : FileNames).append(encodeServerText(entry.name, utf8));
}

bool TFtp::ListRead()
{
    const unsigned session = m_session;
    const bool more = readLines(false, m_listLines, [this](const QByteArray &line) { addListingLine(line); });
    if (session == m_session && m_listingCut && m_dataIn) {
        endListingEarly();
        return false;
    }
    return more;
}

// The data connection of a cut listing closes now; the listing ends with the server's reply.
void TFtp::endListingEarly()
{
    m_elapsed = m_clock.isValid() ? m_clock.elapsed() : 0;
    m_transport->closeData();
    m_dataIn = false;
    m_dataFinished = true;
    tryComplete();
}

bool TFtp::RetrRead()
{
    unsigned session = m_session;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (int reads = 0; reads < kReadsPerReport; ++reads) {
        int64_t n = 0;
        try {
            n = m_transport->receiveData(buffer.data(), buffer.size());
        } catch (const ESockError &e) {
            AbortSession(ftpReadError, failure(QByteArray("data connection: ") + e.what()));
            return false;
        }
        if (n <= 0)
            return false;
        m_bytes += n;
        buffer.resize(qsizetype(n));   // the report may keep it; then the next read gets a fresh one
        FireInfo(ftpDataTrace, buffer);
        if (session != m_session)
            return false;
        bool shortWrite = m_target && !m_writeFailed && !writeWhole(*m_target, buffer);
        buffer.resize(kChunk);
        if (shortWrite) {
            // The rest is still received and counted, but the target stays as it was. The
            // write's own error says why (a full disk, say), not the cancel that follows.
            m_writeFailed = true;
            m_writeError = m_target->errorString().toUtf8();
            m_target->cancelWriting();
            FireInfo(ftpFileWrite);
            m_status = ftpFileWrite;
        }
    }
    return true;
}

// Sends the local file while the data connection takes it; the rest goes on the next report
// of room. The server reads the data only after it has taken STOR, so sending waits for the
// preliminary reply.
void TFtp::StorSend()
{
    if (!m_sourceOpen || !m_dataIn)
        return;
    unsigned session = m_session;
    if (!m_sendStarted) {
        m_sendStarted = true;
        m_bytes = 0;
        m_clock.start();
        FireInfo(ftpFileSize, QByteArray::number(m_source->size()));
        if (session != m_session)
            return;
    }
    if (!m_queuePoll.isActive())
        m_queuePoll.start(queuePollMs());
    for (int blocks = 0;; ++blocks) {
        if (blocks == kReadsPerReport) {
            // A peer that takes everything at once would keep the event loop out for the
            // whole file: carry on from the queue.
            QMetaObject::invokeMethod(this, [this, session] {
                if (session == m_session && m_transfer == Transfer::Stor)
                    StorSend();
            }, Qt::QueuedConnection);
            return;
        }
        if (m_blockSent == m_block.size()) {
            m_block.resize(kChunk);
            qint64 n = m_source->read(m_block.data(), kChunk);
            if (n < 0) {
                FireInfo(ftpFileRead);
                m_status = ftpFileRead;
                AbortSession(ftpFileRead, LocalFile.toUtf8() + ": " + m_source->errorString().toUtf8());
                return;
            }
            m_block.resize(qsizetype(n));
            m_blockSent = 0;
            if (n == 0) {
                m_source->close();
                m_sourceOpen = false;
                m_drainPollMs = 1;
                pollSendQueue();
                return;
            }
        }
        int64_t sent = 0;
        try {
            sent = m_transport->sendData(m_block.constData() + m_blockSent, m_block.size() - m_blockSent);
        } catch (const ESockError &e) {
            FireInfo(ftpWriteError);
            AbortSession(ftpWriteError, failure(QByteArray("data connection: ") + e.what()));
            return;
        }
        if (sent <= 0)
            return;   // the next report of room goes on
        // Every byte the server takes restarts the stall limit.
        updateWatchdog(true);
        m_blockSent += qsizetype(sent);
        m_bytes += sent;
        if (m_blockSent == m_block.size()) {
            FireInfo(ftpDataTrace, m_block);
            if (session != m_session)
                return;
        }
    }
}

// How often the send queue is looked at: several times within the data limit.
int TFtp::queuePollMs() const { return std::clamp(m_timeouts.dataMs / 4, 1, 250); }

// The kernel takes an upload's bytes long before they leave: they count as progress while its
// send queue drains, polled since no event tells. Room that appears meanwhile is used at once.
// Once the whole file is out of the queue, closing the data connection tells the server the
// file is complete, and only then does the wait for its final reply begin. The last drain is
// looked at soon and then less often, so a fast link's upload ends without a poll's delay.
void TFtp::pollSendQueue()
{
    if (m_transfer != Transfer::Stor || !m_dataIn)
        return;
    const int64_t queued = m_transport->dataQueued();
    if (queued >= 0 && queued < m_queued)
        updateWatchdog(true);
    m_queued = queued;
    if (!m_sourceOpen && queued <= 0) {
        endUpload();
        return;
    }
    if (m_sourceOpen) {
        m_queuePoll.start(queuePollMs());
        StorSend();
        return;
    }
    m_queuePoll.start(m_drainPollMs);
    m_drainPollMs = std::min(2 * m_drainPollMs, queuePollMs());
}

void TFtp::endUpload()
{
    m_queuePoll.stop();
    m_transport->closeData();
    m_dataIn = false;
    m_dataFinished = true;
    m_elapsed = m_clock.elapsed();
    tryComplete();
}

void TFtp::dataRefused(const QString &peer, const QString &server)
{
    if (m_transfer == Transfer::None)
        return;
    m_dataNote = "refused a data connection from " + peer.toLatin1() + ": the server is " + server.toLatin1();
    FireInfo(ftpTraceIn, m_dataNote);
}

void TFtp::dataClosed(int error)
{
    if (m_transfer == Transfer::Stor) {
        // The server hung up before it had the whole file.
        AbortSession(ftpWriteError, failure("the server closed the data connection after " + number(m_bytes) + " bytes"));
        return;
    }
    if (m_transfer == Transfer::None)
        return;
    unsigned session = m_session;
    while (session == m_session && readData()) {
    }
    if (session != m_session || m_transfer == Transfer::None || m_dataFinished)
        return;   // ended meanwhile, or a cut listing that had closed its side already
    if (error != 0) {
        QByteArray what = "the data connection failed after " + number(m_bytes) + " bytes";
        const QString name = WinsockErrorName(error);
        if (!name.isEmpty())
            what += " (" + name.toLatin1() + ")";
        AbortSession(ftpReadError, failure(what));
        return;
    }
    DataDone();
}

void TFtp::DataDone()
{
    if (m_transfer == Transfer::List) {
        const unsigned session = m_session;
        for (const QByteArray &line : m_listLines.finish()) {   // the last one may lack its break
            addListingLine(line);
            if (session != m_session)
                return;
        }
    }
    m_elapsed = m_clock.isValid() ? m_clock.elapsed() : 0;
    m_transport->closeData();
    m_dataIn = false;
    m_dataFinished = true;
    tryComplete();
}

void TFtp::finalReply()
{
    m_confirmed = true;
    if (m_transfer == Transfer::Stor && !m_dataFinished) {
        // Confirmed before it has all the data: the file on the server is not ours.
        AbortSession(ftpProtocolError, failure("confirmed after " + number(m_bytes) + " bytes, before the whole file was sent"));
        return;
    }
    tryComplete();
}

// One completion per transfer, whatever the order of the data connection's end and the
// server's final reply.
void TFtp::tryComplete()
{
    if (m_transfer == Transfer::None || !m_dataFinished || !m_confirmed) {
        updateWatchdog();   // the data side may have ended: the final reply is awaited now
        return;
    }
    Transfer kind = m_transfer;
    FtpInfo failed = ftpNone;
    QByteArray detail;
    if (kind == Transfer::Retr) {
        // A file of another size than the server announced is not the file: cut short (or
        // padded) on the way, whatever the final reply says. Text mode may change line breaks.
        if (m_announced >= 0 && TransferMode == BinaryTransfer && m_bytes != m_announced) {
            failed = ftpReadError;
            detail = failure(number(m_bytes) + " bytes arrived of the " + number(m_announced) + " announced");
        } else if (m_writeFailed || !m_target || !m_target->commit()) {
            failed = ftpFileWrite;
            detail = LocalFile.toUtf8() + ": "
                     + (m_writeFailed ? m_writeError : m_target ? m_target->errorString().toUtf8() : QByteArray("not written"));
        }
        if (m_target && failed != ftpNone)
            m_target->cancelWriting();
        m_target.reset();
    }
    m_clock.invalidate();   // the time was taken when the data side ended
    detail = withDataNote(detail);
    releaseTransfer();
    m_replyState = ReplyState::Idle;
    updateWatchdog();
    if (failed != ftpNone) {
        PostError(failed, detail);
        PostReady();
        return;
    }
    if (kind == Transfer::List)
        FireInfo(ftpDirectoryRefresh);
    FireInfo(ftpTransferDone);
    PostReady();
}

void TFtp::releaseTransfer()
{
    if (m_listenerOpen || m_dataIn || m_transfer != Transfer::None) {
        m_transport->closeData();
        m_transport->closeListener();
    }
    m_listenerOpen = false;
    m_dataIn = false;
    m_transfer = Transfer::None;
    if (m_target) {
        m_target->cancelWriting();
        m_target.reset();
    }
    if (m_source) {
        m_source->close();
        m_source.reset();
    }
    m_sourceOpen = false;
    m_queuePoll.stop();
    m_block.clear();
    m_blockSent = 0;
    m_writeFailed = false;
    m_writeError.clear();
    if (m_clock.isValid())
        m_elapsed = m_clock.elapsed();
    m_clock.invalidate();
}

// --- time limits ---------------------------------------------------------------------------

// What the engine waits for now, which one timer guards: the connection, a reply, or the data
// connection (its arrival or its next byte). Nothing while the host is asked.
TFtp::Wait TFtp::currentWait() const
{
    if (m_asking)
        return Wait::None;
    if (m_connecting)
        return Wait::Connect;
    if (!m_connected)
        return Wait::None;
    if (m_transfer != Transfer::None && !m_dataFinished && (m_preliminary || m_dataIn))
        return Wait::Data;
    if (m_replyState != ReplyState::Idle || m_listenerOpen || m_quitConfirmed)
        return Wait::Reply;
    return Wait::None;
}

// The limit starts when a new wait begins; restart says the same wait begins afresh (a
// command sent, data moved). Anything else keeps the deadline already running.
void TFtp::updateWatchdog(bool restart)
{
    const Wait wait = currentWait();
    if (wait == Wait::None) {
        m_watchdog.stop();
        m_wait = Wait::None;
        return;
    }
    if (wait == m_wait && !restart && m_watchdog.isActive())
        return;
    m_wait = wait;
    m_watchdog.start(wait == Wait::Connect ? m_timeouts.connectMs
                     : wait == Wait::Data  ? m_timeouts.dataMs
                                           : m_timeouts.replyMs);
}

void TFtp::timedOut()
{
    const Wait wait = m_wait;
    m_wait = Wait::None;
    if (m_quitConfirmed && m_connected) {
        // The server said goodbye but keeps the line open: end the session as its close would.
        controlClosed(0);
        m_transport->closeControl();
        return;
    }
    if (!m_connecting && !m_connected)
        return;
    QByteArray detail;
    if (wait == Wait::Connect)
        detail = "no connection to " + FtpServer().toUtf8() + " within " + number(m_timeouts.connectMs) + " ms";
    else if (wait == Wait::Data)
        detail = failure("no data moved for " + number(m_timeouts.dataMs) + " ms");
    else if (m_lastCommand.isEmpty())
        detail = "no greeting within " + number(m_timeouts.replyMs) + " ms";
    else
        detail = failure("no whole reply within " + number(m_timeouts.replyMs) + " ms");
    AbortSession(ftpTimeOut, detail);
}

}
