// Starts the pyftpdlib server of ftp_test_server.py on loopback over a directory, and stops
// it by its process id.
#pragma once

#include "tests/support/temp_home.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace qvftp::test {

class FtpTestServer {
public:
    FtpTestServer() = default;
    ~FtpTestServer() { stop(); }
    FtpTestServer(const FtpTestServer &) = delete;
    FtpTestServer &operator=(const FtpTestServer &) = delete;

    // Empty on success, else what went wrong.
    QString start(const QString &root, const QString &user, const QString &password);
    void stop();
    uint16_t port() const { return m_port; }

private:
    QProcess m_process;
    uint16_t m_port = 0;
};

// One server for a whole test suite, over a fresh root, with the client's home in a directory of
// its own. The password is new each run, so a trace or file that leaks it is caught.
struct SuiteServer {
    SuiteServer();

    const QString user;
    const QString password;
    QTemporaryDir homeDir;
    qs::test::ScopedHome home{homeDir.path()};
    QTemporaryDir root;
    FtpTestServer server;
    QString startError;  // empty once the server listens
};

// The source tree: from QS_SOURCE_DIR, else as built.
QString sourceDir();

// SHA-256 of a file's bytes, hex; empty if it cannot be read.
QByteArray fileHash(const QString &path);

}
