#include "ftpclient/ftp_reply.h"

namespace qvftp {

QList<QByteArray> FtpLineSplitter::feed(const char *data, qsizetype size)
{
    QList<QByteArray> lines;
    for (qsizetype i = 0; i < size && !m_overflow; ++i) {
        char c = data[i];
        if (c == '\n' && m_afterCR) {
            m_afterCR = false;
            continue;
        }
        m_afterCR = c == '\r';
        if (c == '\r' || c == '\n') {
            lines.append(m_partial);
            m_partial.clear();
            continue;
        }
        if (m_partial.size() >= MaxLine) {
            m_overflow = true;
            break;
        }
        m_partial.append(c);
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
