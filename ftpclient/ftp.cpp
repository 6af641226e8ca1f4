#include "ftpclient/ftp.h"

#include "ftpclient/ftp_data.h"
#include "ftpclient/ftp_listing.h"
#include "ftpclient/starsock.h"

#include <QFileInfo>

namespace qvftp {

namespace {

constexpr int64_t kChunk = 256 * 1024;
// Reads per readiness report: a peer that never stops sending cannot starve the event loop;
// what is left raises the next report.
constexpr int kReadsPerReport = 16;
const QByteArray kMask = QByteArrayLiteral("****");

bool holdsLineBreak(const QString &text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')) || text.contains(QChar(0));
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

void TFtp::PostError(FtpInfo code)
{
    m_lastError = code;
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
    case WM_FTP_ERROR:
        if (OnFtpError)
            OnFtpError(this, FtpInfo(wParam), QByteArray());
        break;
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

bool TFtp::SendLine(const QString &command)
{
    QByteArray bytes = command.toUtf8();
    QByteArray traced = bytes;
    if (bytes.startsWith("PASS ") || bytes.startsWith("ACCT "))
        traced = bytes.left(5) + kMask;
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
    } catch (const ESockError &) {
        m_out.clear();
        FireInfo(ftpWriteError);
        m_status = ftpWriteError;
        AbortSession(ftpWriteError);
    }
}

void TFtp::SendCommand(const QString &command, int state)
{
    m_replyState = state;
    if (SendLine(command))
        updateWatchdog();
}

void TFtp::AbortSession(FtpInfo code)
{
    ++m_session;
    m_transport->closeControl();
    m_connected = false;
    m_connecting = false;
    m_out.clear();
    releaseTransfer();
    m_replyState = 100;
    m_watchdog.stop();
    PostError(code);
    PostReady();
    PostMessage(m_window.get(), WM_FTP_AVAILABLE, 0, 0);
}

// --- operations ----------------------------------------------------------------------------

void TFtp::Connect()
{
    m_lastError = ftpNone;
    if (m_status != ftpAvailable) {
        PostError(ftpAlreadyBusy);
        return;
    }
    if (!m_transport->startSockets()) {
        PostError(ftpNoWinsock);
        return;
    }
    if (FtpServer().isEmpty()) {
        QString value;
        if (OnFtpNeedInfo)
            OnFtpNeedInfo(this, needHostName, value);
        if (value.isEmpty()) {
            PostError(ftpNoServer);
            return;
        }
        SetFtpServer(value);
    }
    if (FtpPort == 0)
        FtpPort = 21;
    m_replies.reset();
    m_lines.reset();
    m_replyState = 0;
    m_quitConfirmed = false;
    m_out.clear();
    try {
        m_transport->openControl(FtpPort);
    } catch (const EARPError &) {
        PostError(ftpInvalidServer);
        return;
    } catch (const ESockError &) {
        m_transport->closeControl();
        PostError(ftpSocketError);
        return;
    }
    ++m_session;
    m_status = ftpBusy;
    m_connecting = true;
    updateWatchdog();
}

bool TFtp::guard()
{
    if (!m_connected) {
        PostError(ftpServerDisconnected);
        return false;
    }
    if (m_status != ftpReady) {
        PostError(ftpAlreadyBusy);
        return false;
    }
    return true;
}

// A name holding a line break would smuggle a second command onto the control connection.
bool TFtp::refuseArgument(const QString &argument, FtpInfo refusal)
{
    if (!holdsLineBreak(argument))
        return false;
    PostError(refusal);
    return true;
}

void TFtp::startSequence(const QString &command, int state)
{
    m_lastError = ftpNone;
    m_status = ftpBusy;
    SendCommand(command, state);
}

void TFtp::Refresh()
{
    if (guard())
        startSequence(QStringLiteral("PWD"), 7);
}

void TFtp::ChangeDir(const QString &directory)
{
    if (!guard() || refuseArgument(directory, ftpPermissionDenied))
        return;
    InitialDirectory = directory;
    startSequence(QStringLiteral("CWD ") + directory, 50);
}

void TFtp::MakeDir(const QString &name)
{
    if (guard() && !refuseArgument(name, ftpPermissionDenied))
        startSequence(QStringLiteral("MKD ") + name, 50);
}

void TFtp::RemoveDir(const QString &name)
{
    if (guard() && !refuseArgument(name, ftpPermissionDenied))
        startSequence(QStringLiteral("RMD ") + name, 50);
}

void TFtp::DeleteRemoteFile(const QString &name)
{
    if (guard() && !refuseArgument(name, ftpPermissionDenied))
        startSequence(QStringLiteral("DELE ") + name, 50);
}

void TFtp::RenameRemoteFile(const QString &oldName, const QString &newName)
{
    if (!guard() || refuseArgument(oldName + newName, ftpPermissionDenied))
        return;
    m_renameTarget = newName;
    startSequence(QStringLiteral("RNFR ") + oldName, 40);
}

// The checks Download and Upload share; opening the local file is theirs.
bool TFtp::transferGuard(QFileDevice &local, QIODevice::OpenMode mode)
{
    if (!guard())
        return false;
    if (RemoteFile.isEmpty() || holdsLineBreak(RemoteFile)) {
        PostError(ftpFileNotFound);
        return false;
    }
    if (LocalFile.isEmpty() || QFileInfo(LocalFile).isDir() || !local.open(mode)) {
        PostError(ftpFileOpen);
        return false;
    }
    return true;
}

void TFtp::startTransfer(int state)
{
    startSequence(TransferMode == AsciiTransfer ? QStringLiteral("TYPE A") : QStringLiteral("TYPE I"), state);
}

void TFtp::Download()
{
    // The download goes to a temporary file beside the target, which replaces the target
    // only when the whole file has arrived; a failure leaves the old file as it was.
    auto target = std::make_unique<QSaveFile>(LocalFile);
    target->setDirectWriteFallback(false);
    if (!transferGuard(*target, QIODevice::WriteOnly | QIODevice::Unbuffered))
        return;
    m_target = std::move(target);
    m_writeFailed = false;
    startTransfer(20);
}

void TFtp::Upload()
{
    auto source = std::make_unique<QFile>(LocalFile);
    if (!transferGuard(*source, QIODevice::ReadOnly | QIODevice::Unbuffered))
        return;
    m_source = std::move(source);
    m_sourceOpen = true;
    startTransfer(30);
}

void TFtp::Quit()
{
    if (guard())
        startSequence(QStringLiteral("QUIT"), 60);
}

// --- control connection --------------------------------------------------------------------

void TFtp::controlConnected()
{
    m_replyState = 0;
    m_connecting = false;
    FireInfo(ftpServerConnected, m_transport->serverAddress().toLatin1());
    m_connected = true;
    m_lines.reset();
    updateWatchdog();
}

void TFtp::controlClosed(int)
{
    unsigned session = m_session;
    while (m_connected && session == m_session && readControl()) {
    }
    if (session != m_session)
        return;
    bool interrupted = m_connected && m_replyState != 100 && m_replyState != 60;
    ++m_session;
    m_connecting = false;
    m_out.clear();
    releaseTransfer();
    m_watchdog.stop();
    FireInfo(ftpServerDisconnected);
    // A close in the middle of a command is that command's failure.
    if (interrupted)
        PostError(ftpServerDisconnected);
    PostReady();
    PostMessage(m_window.get(), WM_FTP_AVAILABLE, 0, 0);
    m_connected = false;
    m_replyState = 100;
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
        } catch (const ESockError &) {
            if (control) {
                FireInfo(ftpReadError);
                m_status = ftpReadError;
            }
            AbortSession(ftpReadError);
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
        if (lines.overflowed()) {
            AbortSession(ftpProtocolError);
            return false;
        }
        updateWatchdog();
    }
    return true;
}

bool TFtp::readControl()
{
    unsigned session = m_session;
    return readLines(true, m_lines, [this, session](const QByteArray &line) {
        FireInfo(ftpTraceIn, line);
        if (session != m_session)
            return;
        if (std::optional<FtpReply> reply = m_replies.feed(line))
            HandleReply(*reply);
    });
}

void TFtp::controlWritable() { flushControl(); }

void TFtp::ask(TFtpInfoNeeded need, QString &value)
{
    if (value.isEmpty() && OnFtpNeedInfo)
        OnFtpNeedInfo(this, need, value);
}

void TFtp::sendPort(int nextState)
{
    // Armed before PORT: some servers connect as soon as they take it.
    arm(nextState == 10 ? Transfer::List : nextState == 21 ? Transfer::Retr : Transfer::Stor);
    QString argument;
    try {
        m_listenerOpen = true;
        argument = m_transport->listen();
    } catch (const EARPError &) {
        m_status = ftpInvalidServer;
        AbortSession(ftpInvalidServer);
        return;
    } catch (const ESockError &) {
        m_status = ftpSocketError;
        AbortSession(ftpSocketError);
        return;
    }
    SendCommand(QStringLiteral("PORT ") + argument, nextState);
}

void TFtp::reportFileSize(const QByteArray &line)
{
    qsizetype open = line.indexOf('(');
    qsizetype from = open < 0 ? 0 : open + 1;
    qsizetype blank = line.indexOf(' ', open < 0 ? 0 : open);
    if (blank >= 0)
        FireInfo(ftpFileSize, line.mid(from, blank - from));
}

void TFtp::HandleReply(const FtpReply &reply)
{
    const int k = reply.kind;
    auto login = [this](TFtpInfoNeeded need, QString &value, const char *verb, int next) {
        ask(need, value);
        if (holdsLineBreak(value)) {
            AbortSession(ftpAccessDenied);
            return;
        }
        SendCommand(QLatin1String(verb) + value, next);
    };
    switch (m_replyState) {
    case 0:
        if (k == 1)   // "120 ready in a minute" before the greeting
            break;
        if (k == 2)
            login(needUserName, UserName, "USER ", 1);
        else
            AbortSession(ftpServerDown);
        break;
    case 1:
    case 2:
    case 3:
        if (k == 2)
            SendCommand(QStringLiteral("SYST"), 5);
        else if (k == 3 && m_replyState == 1)
            login(needPassword, UserPassword, "PASS ", 2);
        else if (k == 3 && m_replyState == 2)
            login(needAccount, UserAccount, "ACCT ", 3);
        else
            AbortSession(ftpAccessDenied);
        break;
    case 5: {
        FireInfo(ftpLoggedIn);
        if (k != 5) {
            QByteArray rest = reply.line.mid(4).trimmed();
            qsizetype blank = rest.indexOf(' ');
            m_systemType = QString::fromUtf8(blank < 0 ? rest : rest.left(blank)).left(99);
        }
        m_replyState = 100;
        PostReady();
        break;
    }
    case 7:
        if (k != 2) {
            AbortSession(ftpProtocolError);
            break;
        }
        {
            qsizetype a = reply.line.indexOf('"');
            qsizetype b = a < 0 ? -1 : reply.line.indexOf('"', a + 1);
            InitialDirectory = b < 0 ? QString() : QString::fromUtf8(reply.line.mid(a + 1, b - a - 1));
        }
        SendCommand(QStringLiteral("TYPE A"), 8);
        break;
    case 8:
    case 20:
    case 30:
        if (k == 2)
            sendPort(m_replyState == 8 ? 10 : m_replyState + 1);
        else
            AbortSession(ftpProtocolError);
        break;
    case 10:
    case 21:
    case 31:
        if (k != 2) {
            AbortSession(ftpProtocolError);
            break;
        }
        if (m_replyState == 10)
            SendCommand(QStringLiteral("LIST"), 12);
        else if (m_replyState == 21)
            SendCommand(QStringLiteral("RETR ") + RemoteFile, 22);
        else
            SendCommand(QStringLiteral("STOR ") + RemoteFile, 32);
        break;
    case 12:
    case 22:
    case 32:
        if (k == 1) {
            m_preliminary = true;
            if (m_replyState == 22)
                reportFileSize(reply.line);
            if (m_replyState == 32 && m_dataIn)
                StorSend();
        } else if (k == 2) {
            finalReply();
        } else {
            AbortSession(m_replyState == 12 ? ftpProtocolError : m_replyState == 22 ? ftpFileNotFound : ftpPermissionDenied);
        }
        break;
    case 40:
        if (k == 3) {
            SendCommand(QStringLiteral("RNTO ") + m_renameTarget, 41);
        } else {
            m_replyState = 100;
            PostError(ftpPermissionDenied);
            PostReady();
        }
        break;
    case 41:
    case 50:
        if (k != 2)
            PostError(ftpPermissionDenied);
        m_replyState = 100;
        PostReady();
        break;
    case 60:
        if (k == 2) {
            m_replyState = 100;
            m_quitConfirmed = true;
            PostReady();
        } else {
            AbortSession(ftpNone);
        }
        break;
    default:
        break;
    }
    updateWatchdog();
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
    m_bytes = 0;
    m_elapsed = 0;
    m_clock.invalidate();
    if (kind == Transfer::List) {
        Listing.clear();
        Files.clear();
        Directories.clear();
        Directories.append(QStringLiteral(".."));
    }
}

void TFtp::dataAccepted()
{
    if (m_transfer == Transfer::None)
        return;
    m_dataIn = true;
    m_listenerOpen = false;
    DataAccept();
    updateWatchdog();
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

bool TFtp::readData()
{
    bool more = false;
    if (m_transfer == Transfer::List)
        more = ListRead();
    else if (m_transfer == Transfer::Retr)
        more = RetrRead();
    else
        discardData();
    updateWatchdog();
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

void TFtp::addListingLine(const QByteArray &line)
{
    FireInfo(ftpDataTrace, line);
    QString text = QString::fromUtf8(line);
    Listing.append(text);
    ListEntry entry = parseListLine(text);
    if (entry.name.isEmpty() || entry.name == QLatin1String(".") || entry.name == QLatin1String(".."))
        return;
    (entry.isDirectory ? Directories : Files).append(entry.name);
}

bool TFtp::ListRead()
{
    return readLines(false, m_listLines, [this](const QByteArray &line) { addListingLine(line); });
}

bool TFtp::RetrRead()
{
    unsigned session = m_session;
    QByteArray buffer(kChunk, Qt::Uninitialized);
    for (int reads = 0; reads < kReadsPerReport; ++reads) {
        int64_t n = 0;
        try {
            n = m_transport->receiveData(buffer.data(), buffer.size());
        } catch (const ESockError &) {
            AbortSession(ftpReadError);
            return false;
        }
        if (n <= 0)
            return false;
        m_bytes += n;
        buffer.resize(qsizetype(n));   // the report may keep it; then the next read gets a fresh one
        FireInfo(ftpDataTrace, buffer);
        if (session != m_session)
            return false;
        bool shortWrite = m_target && !m_writeFailed && m_target->write(buffer) != n;
        buffer.resize(kChunk);
        if (shortWrite) {
            // The rest is still received and counted, but the target stays as it was.
            m_writeFailed = true;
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
                AbortSession(ftpFileRead);
                return;
            }
            m_block.resize(qsizetype(n));
            m_blockSent = 0;
            if (n == 0) {
                // Closing the data connection tells the server the file is complete.
                m_source->close();
                m_sourceOpen = false;
                m_transport->closeData();
                m_dataIn = false;
                m_dataFinished = true;
                m_elapsed = m_clock.elapsed();
                tryComplete();
                return;
            }
        }
        int64_t sent = 0;
        try {
            sent = m_transport->sendData(m_block.constData() + m_blockSent, m_block.size() - m_blockSent);
        } catch (const ESockError &) {
            FireInfo(ftpWriteError);
            AbortSession(ftpWriteError);
            return;
        }
        if (sent <= 0) {
            updateWatchdog();
            return;
        }
        m_blockSent += qsizetype(sent);
        m_bytes += sent;
        if (m_blockSent == m_block.size()) {
            FireInfo(ftpDataTrace, m_block);
            if (session != m_session)
                return;
        }
    }
}

void TFtp::dataClosed(int error)
{
    if (m_transfer == Transfer::Stor) {
        // The server hung up before it had the whole file.
        AbortSession(ftpWriteError);
        return;
    }
    if (m_transfer == Transfer::None)
        return;
    unsigned session = m_session;
    while (session == m_session && readData()) {
    }
    if (session != m_session)
        return;
    if (error != 0) {
        AbortSession(ftpReadError);
        return;
    }
    DataDone();
}

void TFtp::DataDone()
{
    if (m_transfer == Transfer::List && !m_listLines.partial().isEmpty()) {
        QByteArray last = m_listLines.partial();   // a last line without its line break
        m_listLines.reset();
        addListingLine(last);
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
        AbortSession(ftpProtocolError);
        return;
    }
    tryComplete();
}

// One completion per transfer, whatever the order of the data connection's end and the
// server's final reply.
void TFtp::tryComplete()
{
    if (m_transfer == Transfer::None || !m_dataFinished || !m_confirmed)
        return;
    Transfer kind = m_transfer;
    bool ok = true;
    if (kind == Transfer::Retr) {
        ok = !m_writeFailed && m_target && m_target->commit();
        m_target.reset();
    }
    m_clock.invalidate();   // the time was taken when the data side ended
    releaseTransfer();
    m_replyState = 100;
    m_watchdog.stop();
    if (!ok) {
        PostError(ftpFileWrite);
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
    m_block.clear();
    m_blockSent = 0;
    m_writeFailed = false;
    if (m_clock.isValid())
        m_elapsed = m_clock.elapsed();
    m_clock.invalidate();
}

// --- time limits ---------------------------------------------------------------------------

// One timer guards whatever the engine waits for now: the connection, the data connection
// (its arrival or its next byte), or a reply.
void TFtp::updateWatchdog()
{
    int limit = 0;
    if (m_connecting)
        limit = m_timeouts.connectMs;
    else if (!m_connected)
        limit = 0;
    else if (m_transfer != Transfer::None && !m_dataFinished && (m_preliminary || m_dataIn))
        limit = m_timeouts.dataMs;
    else if (m_replyState != 100 || m_listenerOpen || m_quitConfirmed)
        limit = m_timeouts.replyMs;
    if (limit > 0)
        m_watchdog.start(limit);
    else
        m_watchdog.stop();
}

void TFtp::timedOut()
{
    if (m_quitConfirmed && m_connected) {
        // The server said goodbye but keeps the line open: end the session as its close would.
        controlClosed(0);
        m_transport->closeControl();
    } else if (m_connecting || m_connected) {
        AbortSession(ftpTimeOut);
    }
}

}
