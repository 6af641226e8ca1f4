// Runs engine operations one after the other, waiting in a local event loop for each one's
// ready or error report: for the command-line driver, tests and benchmarks.
#pragma once

#include "ftpclient/ftp.h"

#include <functional>

namespace qvftp {

struct FtpRunResult {
    bool ok = false;
    FtpInfo error = ftpNone;    // the first error reported, ftpNone if none
};

class FtpRunner {
public:
    // Chains itself before the engine's ready and error handlers until it leaves scope.
    explicit FtpRunner(TFtp &ftp);
    ~FtpRunner();
    FtpRunner(const FtpRunner &) = delete;
    FtpRunner &operator=(const FtpRunner &) = delete;

    // Starts the operation and waits for its end; limitMs bounds the wait (ftpTimeOut), 0 or
    // less leaves it to the engine's own time limits, which end every wait without progress.
    FtpRunResult run(const std::function<void(TFtp &)> &operation, int limitMs = 600000);
    FtpRunResult connect(int limitMs = 600000);
    // Waits until the engine has no session any more (after QUIT or an abort); 0: no bound.
    bool waitAvailable(int limitMs = 10000);

private:
    TFtp &m_ftp;
    TNotifyEvent m_previousReady;
    TFtpInfoEvent m_previousError;
    bool m_ready = false;
    FtpInfo m_error = ftpNone;
};

}
