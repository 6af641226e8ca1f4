/*
 * Runs the Python FTP server as a child process and learns its port from the first line it prints.
 * SuiteServer's constructor passes its random password to start(), which stores the port for
 * clients to use, and stop() ends the child by signal. sourceDir() finds the script, and
 * fileHash() lets tests compare files by content.
 */
#include "tests/ftpclient/ftp_test_server.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcessEnvironment>
#include <QRandomGenerator>

#include <csignal>

namespace qvftp::test {

QString sourceDir()
{
    QByteArray dir = qgetenv("QS_SOURCE_DIR");
#ifdef QS_SOURCE_DIR_FALLBACK
    if (dir.isEmpty())
        dir = QS_SOURCE_DIR_FALLBACK;
#endif
    return QString::fromLocal8Bit(dir);
}

QString FtpTestServer::start(const QString &root, const QString &user, const QString &password)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The password travels in the environment, so it does not appear in the child's argument list.
    env.insert(QStringLiteral("FTP_TEST_PASSWORD"), password);
    m_process.setProcessEnvironment(env);
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.start(QStringLiteral("/usr/bin/python3"),
                    {sourceDir() + QStringLiteral("/tests/ftpclient/ftp_test_server.py"), root, user});
    if (!m_process.waitForStarted(5000))
        return QStringLiteral("cannot start the FTP server: ") + m_process.errorString();
    QByteArray line;
    // Output may arrive in pieces, so collect until a newline, or until nothing comes for 10
    // seconds.
    while (!line.contains('\n') && m_process.waitForReadyRead(10000))
        line += m_process.readAllStandardOutput();
    if (!line.startsWith("PORT ")) {
        stop();
        return QStringLiteral("the FTP server did not start: ") + QString::fromLocal8Bit(line);
    }
    // "PORT 2121\n" gives 2121.
    m_port = uint16_t(line.mid(5).trimmed().toUInt());
    return QString();
}

void FtpTestServer::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(m_process.processId()), SIGTERM);
    // A child that ignores SIGTERM for 5 seconds is killed.
    if (!m_process.waitForFinished(5000)) {
        ::kill(pid_t(m_process.processId()), SIGKILL);
        m_process.waitForFinished(5000);
    }
}

SuiteServer::SuiteServer()
    : user(QStringLiteral("author")),
      password(QStringLiteral("pw-%1").arg(QRandomGenerator::global()->generate()))
{
    startError = server.start(root.path(), user, password);
}

QByteArray fileHash(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result().toHex();
}

}
