#include "ftpclient/ftp_reply.h"

#include <utility>

namespace qvftp {

// Works a run of bytes at a time: a line that arrives whole is copied once, straight from
// the buffer, and only a line cut by the end of the read waits in the partial.
QList<QByteArray> FtpLineSplitter::feed(const char *data, qsizetype size)
{
    QList<QByteArray> lines;
    qsizetype i = 0;
    while (i < size && !m_overflow) {
        if (m_afterCR) {
            m_afterCR = false;
            if (data[i] == '\n') {   // the LF of a CR LF
                ++i;
                continue;
            }
        }
        qsizetype end = i;
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        const qsizetype run = end - i;
        const qsizetype room = MaxLine - m_partial.size();
        if (run > room) {
            m_partial.append(data + i, room);
            m_overflow = true;
            break;
        }
        if (end == size) {
            m_partial.append(data + i, run);
            break;
        }
        if (m_partial.isEmpty()) {
            lines.append(QByteArray(data + i, run));
        } else {
            m_partial.append(data + i, run);
            lines.append(std::exchange(m_partial, QByteArray()));
        }
        m_afterCR = data[end] == '\r';
        i = end + 1;
    }
    return lines;
}

void FtpLineSplitter::reset()
{
    m_partial.clear();
    m_afterCR = false;
    m_overflow = false;
}

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}

int replyCode(const QByteArray &line)
{
    if (line.size() < 3 || !isDigit(line[0]) || !isDigit(line[1]) || !isDigit(line[2]))
        return 0;
    return (line[0] - '0') * 100 + (line[1] - '0') * 10 + (line[2] - '0');
}

std::optional<FtpReply> FtpReplyAssembler::feed(const QByteArray &line)
{
    if (line.isEmpty())
        return std::nullopt;
    if (m_multi) {
        bool closes = line.startsWith(m_code) && (line.size() == 3 || line[3] == ' ');
        if (!closes)
            return std::nullopt;
        m_multi = false;
    } else if (line.size() >= 4 && line[3] == '-' && replyCode(line) != 0) {
        m_multi = true;
        m_code = line.left(3);
        return std::nullopt;
    }
    FtpReply reply;
    reply.line = line;
    int code = replyCode(line);
    if (code >= 100 && code < 600 && (line.size() == 3 || line[3] == ' ')) {
        reply.code = code;
        reply.kind = code / 100;
    }
    return reply;
}

void FtpReplyAssembler::reset()
{
    m_multi = false;
    m_code.clear();
}

}
