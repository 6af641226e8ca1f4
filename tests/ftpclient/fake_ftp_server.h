// A scripted FTP server for tests: a TCP listener on loopback whose one control connection a
// script in a thread of the test serves, line by line, and which makes the data connections to
// the client's PORT argument itself. For servers that misbehave: garbage, hang-ups, trickles.
#pragma once

#include <QByteArray>
#include <QList>

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

namespace qvftp::test {

class FakeFtpServer {
public:
    using Script = std::function<void(FakeFtpServer &)>;

    explicit FakeFtpServer(Script script)
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a = loopback("127.0.0.1", 0);
        ::bind(m_listener, reinterpret_cast<sockaddr *>(&a), sizeof a);
        ::listen(m_listener, 4);
        socklen_t len = sizeof a;
        ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&a), &len);
        port = ntohs(a.sin_port);
        m_thread = std::thread([this, script] {
            m_control = ::accept(m_listener, nullptr, nullptr);
            limit(m_control);
            script(*this);
            closeControl();
        });
    }
    ~FakeFtpServer()
    {
        m_thread.join();
        ::close(m_listener);
    }

    void send(const QByteArray &bytes) { sendTo(m_control, bytes); }
    // False once the client has closed the connection.
    bool trySend(const QByteArray &bytes)
    {
        return ::send(m_control, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL) == ssize_t(bytes.size());
    }
    void line(const QByteArray &text) { send(text + "\r\n"); }
    QByteArray readLine()
    {
        QByteArray line;
        char c;
        while (::recv(m_control, &c, 1, 0) == 1) {
            if (c == '\n')
                return line.trimmed();
            line += c;
        }
        return line;
    }
    QByteArray reply(const QByteArray &answer)
    {
        QByteArray command = readLine();
        line(answer);
        return command;
    }
    void login()
    {
        line("220 fake server");
        reply("331 password");
        reply("230 in");
        reply("215 UNIX Type: L8");
    }
    // Connects to the client's PORT argument from the given local address; a receive buffer
    // size other than 0 is set first, so that the window the client sees stays that small.
    int connectData(const QByteArray &portCommand, const char *from = "127.0.0.1", int receiveBuffer = 0)
    {
        QList<QByteArray> n = portCommand.mid(5).split(',');
        if (n.size() != 6)
            return -1;
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        if (receiveBuffer > 0)
            ::setsockopt(s, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        sockaddr_in self = loopback(from, 0);
        ::bind(s, reinterpret_cast<sockaddr *>(&self), sizeof self);
        sockaddr_in to = loopback((n[0] + '.' + n[1] + '.' + n[2] + '.' + n[3]).constData(),
                                  uint16_t(n[4].toInt() * 256 + n[5].toInt()));
        if (::connect(s, reinterpret_cast<sockaddr *>(&to), sizeof to) != 0) {
            ::close(s);
            return -1;
        }
        limit(s);
        return s;
    }
    // The PORT exchange with the data connection made at once, as some servers do.
    int portAndConnect(const char *from = "127.0.0.1")
    {
        QByteArray command = readLine();
        int fd = connectData(command, from);
        line("200 PORT ok");
        return fd;
    }
    // A transfer after the login: TYPE and PORT answered (the data connection made at once),
    // the transfer command answered with the preliminary reply. Gives the data connection.
    int openTransfer(const QByteArray &preliminary)
    {
        login();
        return answerTransfer(preliminary);
    }
    // The same without the login; *command takes the transfer command (RETR, STOR, LIST).
    int answerTransfer(const QByteArray &preliminary, QByteArray *command = nullptr)
    {
        reply("200 type set");
        int data = portAndConnect();
        QByteArray got = reply(preliminary);
        if (command)
            *command = got;
        return data;
    }
    // A refresh answered: the working directory "/", then the listing's bytes.
    void answerListing(const QByteArray &lines)
    {
        reply("257 \"/\"");
        int data = answerTransfer("150 listing");
        sendTo(data, lines);
        ::close(data);
        line("226 done");
    }
    // Its end: the data connection closed, the final reply, then the next command (QUIT) read.
    void closeTransfer(int data, const QByteArray &final)
    {
        if (data >= 0)
            ::close(data);
        line(final);
        readLine();
    }
    static void sendTo(int fd, const QByteArray &bytes) { ::send(fd, bytes.constData(), size_t(bytes.size()), MSG_NOSIGNAL); }
    // True when the peer closed or reset the connection; a read that only times out is not a
    // close, and neither is a byte that arrives.
    static bool closedByPeer(int fd)
    {
        char c;
        ssize_t n = ::recv(fd, &c, 1, 0);
        return n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }
    static QByteArray drain(int fd, qsizetype atMost)
    {
        QByteArray got;
        char buffer[65536];
        while (got.size() < atMost) {
            ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            got.append(buffer, qsizetype(n));
        }
        return got;
    }
    void closeControl()
    {
        if (m_control >= 0)
            ::close(m_control);
        m_control = -1;
    }

    uint16_t port = 0;
    std::atomic<bool> flag{false};

private:
    static sockaddr_in loopback(const char *address, uint16_t port)
    {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        ::inet_pton(AF_INET, address, &a.sin_addr);
        return a;
    }
    static void limit(int fd)
    {
        timeval t{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &t, sizeof t);
    }

    int m_listener = -1;
    int m_control = -1;
    std::thread m_thread;
};

// A loopback port that nobody listens on: bound by the system's choice, then closed.
inline uint16_t closedPort()
{
    int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr *>(&a), sizeof a);
    socklen_t len = sizeof a;
    ::getsockname(s, reinterpret_cast<sockaddr *>(&a), &len);
    ::close(s);
    return ntohs(a.sin_port);
}

}  // namespace qvftp::test
