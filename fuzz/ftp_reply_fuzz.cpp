// Any bytes as what an FTP server sends on the control connection and in a listing: split into
// lines in reads of varying sizes, joined into replies, and each line decoded and parsed as a
// listing line. The first byte chooses the read size.
#include "ftpclient/ftp_listing.h"
#include "ftpclient/ftp_reply.h"

#include <cstdint>
#include <cstdlib>

using namespace qvftp;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const qsizetype chunk = 1 + data[0] % 64;
    const char *bytes = reinterpret_cast<const char *>(data + 1);
    const qsizetype total = qsizetype(size - 1);

    FtpLineSplitter splitter;
    FtpReplyAssembler assembler;
    QByteArray joined;
    for (qsizetype at = 0; at < total && !splitter.overflowed(); at += chunk) {
        for (const QByteArray &line : splitter.feed(bytes + at, std::min(chunk, total - at))) {
            if (line.contains('\r') || line.contains('\n') || line.size() > FtpLineSplitter::MaxLine)
                std::abort();
            joined += line;
            if (const std::optional<FtpReply> reply = assembler.feed(line)) {
                const bool isReply = reply->code != 0;
                if (isReply != (reply->kind != 0) || (isReply && (reply->code < 100 || reply->code > 599
                                                                  || reply->kind != reply->code / 100)))
                    std::abort();
            }
            // A name from the server goes back as the very bytes it came as.
            bool utf8 = false;
            const QString text = decodeServerText(line, &utf8);
            if (encodeServerText(text, utf8) != line)
                std::abort();
            const ListEntry entry = parseListLine(text);
            if (entry.name.contains(QLatin1Char('\n')) || entry.name.contains(QLatin1Char('\r')))
                std::abort();
            (void)ParseListName(text);
        }
    }
    if (joined.size() > total)
        std::abort();
    return 0;
}
