#include "ftpclient/ftp_reply.h"

#include <utility>

namespace qvftp {

QList<QByteArray> FtpLineSplitter::feed(const char *data, qsizetype size)
{
    if (m_mode == Mode::Any)
        return feedAny(data, size);
    if (m_mode == Mode::CrLf || m_mode == Mode::Lf)
        return feedSeparated(data, size);
    m_partial.append(data, size);
    if (m_partial.contains("\r\n"))
        return decide(Mode::CrLf);
    return m_partial.size() > MaxLine ? decide(withoutCrLf()) : QList<QByteArray>();
}

// A listing without CR LF ends its lines with LF where it has any, so a lone CR stays in a
// name as in a CR LF listing; only a stream of bare CRs splits at them.
FtpLineSplitter::Mode FtpLineSplitter::withoutCrLf() const
{
    return m_partial.contains('\n') ? Mode::Lf : Mode::Any;
}

// The bytes held while the kind of line break was unknown go through the mode now chosen.
QList<QByteArray> FtpLineSplitter::decide(Mode mode)
{
    m_mode = mode;
    const QByteArray held = std::exchange(m_partial, QByteArray());
    return mode == Mode::Any ? feedAny(held.constData(), held.size()) : feedSeparated(held.constData(), held.size());
}

// Lines ended by CR LF, or by LF alone (Lf): any other break is part of the line.
QList<QByteArray> FtpLineSplitter::feedSeparated(const char *data, qsizetype size)
{
    const QByteArray separator = m_mode == Mode::CrLf ? QByteArrayLiteral("\r\n") : QByteArrayLiteral("\n");
    QList<QByteArray> lines;
    m_partial.append(data, size);
    qsizetype from = 0;
    for (qsizetype end; !m_overflow && (end = m_partial.indexOf(separator, from)) >= 0;
         from = end + separator.size()) {
        if (end - from > MaxLine)
            m_overflow = true;
        else
            lines.append(m_partial.mid(from, end - from));
    }
    m_partial.remove(0, from);
    if (m_partial.size() > MaxLine + separator.size() - 1)   // room for the CR of a CR LF cut by the read
        m_overflow = true;
    return lines;
}

QList<QByteArray> FtpLineSplitter::finish()
{
    QList<QByteArray> lines = m_mode == Mode::Undecided ? decide(withoutCrLf()) : QList<QByteArray>();
    if (m_mode == Mode::CrLf && m_partial.endsWith('\r'))
        m_partial.chop(1);
    if (!m_partial.isEmpty())
        lines.append(std::exchange(m_partial, QByteArray()));
    return lines;
}

// Works a run of bytes at a time: a line that arrives whole is copied once, straight from
// the buffer, and only a line cut by the end of the read waits in the partial.
QList<QByteArray> FtpLineSplitter::feedAny(const char *data, qsizetype size)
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
    m_mode = m_breaks == Breaks::Any ? Mode::Any : Mode::Undecided;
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
