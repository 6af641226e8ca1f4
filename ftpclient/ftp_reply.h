// Reading the control connection: bytes into lines, lines into replies.
#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

namespace qvftp {

// Splits received bytes into lines. For replies (Any) CR LF, a lone LF and a lone CR each end a
// line, so servers that send bare LF work. A listing's names may hold a lone LF or CR, which
// servers send raw: once a CR LF has ended one of its lines only CR LF ends a line; until the
// first CR LF (or MaxLine bytes without one, or the end) the bytes wait, then only LF ends a
// line, or a lone CR where the stream holds no LF at all. A line that grows past the limit
// marks the stream as overflowed.
class FtpLineSplitter {
public:
    static constexpr qsizetype MaxLine = 64 * 1024;
    enum class Breaks { Any, Listing };

    explicit FtpLineSplitter(Breaks breaks = Breaks::Any) : m_breaks(breaks) {}
    QList<QByteArray> feed(const char *data, qsizetype size);
    // The end of the stream: the lines still waiting, the last one without its line break.
    QList<QByteArray> finish();
    void reset();
    bool overflowed() const { return m_overflow; }
    const QByteArray &partial() const { return m_partial; }

private:
    enum class Mode { Undecided, CrLf, Lf, Any };
    QList<QByteArray> feedAny(const char *data, qsizetype size);
    QList<QByteArray> feedSeparated(const char *data, qsizetype size);
    Mode withoutCrLf() const;
    QList<QByteArray> decide(Mode mode);

    Breaks m_breaks;
    Mode m_mode = m_breaks == Breaks::Any ? Mode::Any : Mode::Undecided;
    QByteArray m_partial;
    bool m_afterCR = false;
    bool m_overflow = false;
};

struct FtpReply {
    int code = 0;        // the three-digit code, 0 when the line is not a reply line
    int kind = 0;        // its first digit, 1 to 5; 0 for a line that is no reply
    QByteArray line;     // the last line of the reply
};

// Joins multi-line replies: "123-" opens one, which only "123 " or a bare "123" closes;
// everything between, other codes included, is text of the reply.
class FtpReplyAssembler {
public:
    std::optional<FtpReply> feed(const QByteArray &line);
    void reset();
    bool inMultiLine() const { return m_multi; }

private:
    bool m_multi = false;
    QByteArray m_code;
};

// The three-digit code that opens the line, or 0.
int replyCode(const QByteArray &line);

}
