/*
 * Makes the engine's asynchronous operations look synchronous: it starts one, then handles events
 * until the engine reports ready, reports an error or the time limit passes. For its lifetime a
 * runner occupies the engine's two callbacks, notes the outcome there and passes each call on to
 * the handlers it found. The destructor puts those back, so runners nested on one engine must end
 * in reverse order.
 */
#include "ftpclient/ftp_runner.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace qvftp {

FtpRunner::FtpRunner(TFtp &ftp)
    : m_ftp(ftp), m_previousReady(ftp.OnFtpReady), m_previousError(ftp.OnFtpError)
{
    ftp.OnFtpReady = [this](TFtp *sender) {
        m_ready = true;
        if (m_previousReady)
            m_previousReady(sender);
    };
    ftp.OnFtpError = [this](TFtp *sender, FtpInfo code, const QByteArray &text) {
        // The first error is the one run() reports; later ones are only passed on.
        if (m_error == ftpNone)
            m_error = code;
        if (m_previousError)
            m_previousError(sender, code, text);
    };
}

// The engine outlives many runners: a handler left behind would write to a runner that is gone.
FtpRunner::~FtpRunner()
{
    m_ftp.OnFtpReady = m_previousReady;
    m_ftp.OnFtpError = m_previousError;
}

namespace {

bool waitFor(const std::function<bool()> &done, int limitMs)
{
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (limitMs > 0)
        limit.start(limitMs);
    // A limit of 0 or less waits without end. done() is tested before waiting, since an operation
    // that has already finished may bring no further event.
    while (!done() && (limitMs <= 0 || limit.isActive()))
        loop.processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

}

FtpRunResult FtpRunner::run(const std::function<void(TFtp &)> &operation, int limitMs)
{
    // Cleared before the operation starts, as the handlers may already run inside that call.
    m_ready = false;
    m_error = ftpNone;
    operation(m_ftp);
    // A refused operation reports an error and no ready.
    bool ended = waitFor([this] { return m_ready || m_error != ftpNone; }, limitMs);
    QCoreApplication::sendPostedEvents();
    FtpRunResult result;
    result.error = ended ? m_error : ftpTimeOut;
    result.ok = ended && m_error == ftpNone;
    return result;
}

FtpRunResult FtpRunner::connect(int limitMs)
{
    FtpRunResult result = run([](TFtp &f) { f.Connect(); }, limitMs);
    // Ready alone is not enough: the engine must still be connected and idle. If it is not and no
    // error was recorded, one is set below, so a failed result carries a reason.
    result.ok = result.ok && m_ftp.Connected() && m_ftp.Status() == ftpReady;
    if (!result.ok && result.error == ftpNone)
        result.error = ftpServerDisconnected;
    return result;
}

bool FtpRunner::waitAvailable(int limitMs)
{
    return waitFor([this] { return m_ftp.Status() == ftpAvailable; }, limitMs);
}

}
