#include "platform/text_codec.h"

#include <QStringDecoder>

#include <array>

namespace qs {

namespace {

// 0x80..0x9F; the undefined 0x81, 0x8D, 0x8F, 0x90 and 0x9D map to the C1 controls of the
// same value, so that every byte survives a round trip.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const QByteArray kBom("\xEF\xBB\xBF", 3);

int windows1252Byte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < int(kHigh.size()); ++i)
        if (kHigh[size_t(i)] == c)
            return 0x80 + i;
    return -1;
}

}  // namespace

bool isValidUtf8(const QByteArray &bytes) {
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int len;
        unsigned lo = 0x80, hi = 0xBF;  // allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            len = 2;
        } else if (c >= 0xE0 && c <= 0xEF) {
            len = 3;
            if (c == 0xE0) lo = 0xA0;
            if (c == 0xED) hi = 0x9F;  // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            len = 4;
            if (c == 0xF0) lo = 0x90;
            if (c == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        if (i + len > n)
            return false;
        if (p[i + 1] < lo || p[i + 1] > hi)
            return false;
        for (int k = 2; k < len; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        i += len;
    }
    return true;
}

QString decodeUtf8(const QByteArray &bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

QString decodeWindows1252(const QByteArray &bytes) {
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *d = out.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        d[i] = (b >= 0x80 && b < 0xA0) ? QChar(kHigh[b - 0x80]) : QChar(b);
    }
    return out;
}

QByteArray encodeWindows1252(const QString &text, bool *lossless) {
    QByteArray out(text.size(), Qt::Uninitialized);
    bool all = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const int b = windows1252Byte(text[i].unicode());
        if (b < 0)
            all = false;
        out[i] = b < 0 ? '?' : char(b);
    }
    if (lossless)
        *lossless = all;
    return out;
}

QString decodeText(const QByteArray &bytes, TextFormat::Encoding *encoding) {
    const bool bom = bytes.startsWith(kBom);
    const QByteArray body = bom ? bytes.mid(3) : bytes;
    const bool utf8 = isValidUtf8(body);
    if (encoding)
        *encoding = utf8 ? TextFormat::Utf8 : TextFormat::Windows1252;
    return utf8 ? decodeUtf8(body) : decodeWindows1252(bytes);
}

QByteArray encodeText(const QString &text, TextFormat::Encoding encoding, bool *lossless) {
    if (encoding == TextFormat::Windows1252)
        return encodeWindows1252(text, lossless);
    if (lossless)
        *lossless = true;
    return text.toUtf8();
}

DecodedText decodeDocument(const QByteArray &bytes) {
    DecodedText d;
    d.text = decodeText(bytes, &d.format.encoding);
    d.format.bom = d.format.encoding == TextFormat::Utf8 && bytes.startsWith(kBom);

    // CR LF only when no LF stands alone; a file without any line break counts as CR LF, so
    // lines added to it get the style of new documents.
    bool loneLf = false;
    for (qsizetype i = d.text.indexOf(QLatin1Char('\n')); i >= 0; i = d.text.indexOf(QLatin1Char('\n'), i + 1)) {
        if (i == 0 || d.text[i - 1] != QLatin1Char('\r')) {
            loneLf = true;
            break;
        }
    }
    d.format.crlf = !loneLf;
    if (d.format.crlf)
        d.text.replace(QLatin1String("\r\n"), QLatin1String("\n"));

    // A lone break stays in the text: an empty text saves to no bytes at all.
    d.format.finalBreak = d.text.size() > 1 && d.text.endsWith(QLatin1Char('\n'));
    if (d.format.finalBreak)
        d.text.chop(1);
    return d;
}

QByteArray encodeDocument(const QString &text, const TextFormat &format, bool *lossless) {
    QString t = text;
    if (format.finalBreak && !t.isEmpty())
        t += QLatin1Char('\n');
    if (format.crlf)
        t.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    QByteArray out = encodeText(t, format.encoding, lossless);
    if (format.encoding == TextFormat::Utf8 && format.bom)
        out.prepend(kBom);
    return out;
}

}  // namespace qs
