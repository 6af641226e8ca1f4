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

namespace {

// The length of the strict UTF-8 sequence that starts at p[i], or 0 when none does.
int sequenceLength(const unsigned char *p, qsizetype i, qsizetype n) {
    const unsigned char c = p[i];
    if (c < 0x80)
        return 1;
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
        return 0;
    }
    if (i + len > n || p[i + 1] < lo || p[i + 1] > hi)
        return 0;
    for (int k = 2; k < len; ++k)
        if ((p[i + k] & 0xC0) != 0x80)
            return 0;
    return len;
}

constexpr char16_t kStrayBase = 0xDC00;  // a kept stray byte b is U+DC00 + b (b >= 0x80)

const unsigned char *bytesOf(const QByteArray &bytes) {
    return reinterpret_cast<const unsigned char *>(bytes.constData());
}

// Sequences of several bytes and stray bytes.
struct Utf8Count {
    qsizetype multiByte = 0;
    qsizetype stray = 0;
};

Utf8Count countUtf8(const QByteArray &bytes) {
    Utf8Count count;
    const unsigned char *p = bytesOf(bytes);
    for (qsizetype i = 0; i < bytes.size();) {
        const int len = sequenceLength(p, i, bytes.size());
        if (len == 0)
            ++count.stray;
        else if (len > 1)
            ++count.multiByte;
        i += len ? len : 1;
    }
    return count;
}

// UTF-8 whose stray bytes become U+DC80..U+DCFF.
QString decodeUtf8KeepingStrays(const QByteArray &bytes) {
    QString out;
    out.reserve(bytes.size());
    const unsigned char *p = bytesOf(bytes);
    qsizetype run = 0;  // start of the valid run not yet decoded
    for (qsizetype i = 0; i < bytes.size();) {
        const int len = sequenceLength(p, i, bytes.size());
        if (len) {
            i += len;
            continue;
        }
        out += decodeUtf8(bytes.mid(run, i - run));
        out += QChar(char16_t(kStrayBase + p[i]));
        run = ++i;
    }
    out += decodeUtf8(bytes.mid(run));
    return out;
}

bool isKeptStray(const QString &text, qsizetype i) {
    const char16_t c = text[i].unicode();
    return c >= kStrayBase + 0x80 && c <= kStrayBase + 0xFF && (i == 0 || !text[i - 1].isHighSurrogate());
}

QByteArray encodeUtf8KeepingStrays(const QString &text) {
    QByteArray out;
    qsizetype run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (!text[i].isLowSurrogate() || !isKeptStray(text, i))
            continue;
        out += QStringView(text).mid(run, i - run).toUtf8();
        out += char(text[i].unicode() - kStrayBase);
        run = i + 1;
    }
    if (run == 0)
        return text.toUtf8();
    out += QStringView(text).mid(run).toUtf8();
    return out;
}

QString decodeUtf16(const QByteArray &bytes, bool littleEndian) {
    QString out(bytes.size() / 2, Qt::Uninitialized);
    const unsigned char *p = bytesOf(bytes);
    for (qsizetype i = 0; i < out.size(); ++i) {
        const unsigned a = p[2 * i], b = p[2 * i + 1];
        out[i] = QChar(char16_t(littleEndian ? (b << 8 | a) : (a << 8 | b)));
    }
    return out;
}

// Every UTF-16 unit as it stands, a lone surrogate included, so the bytes come back.
QByteArray encodeUtf16(const QString &text, bool littleEndian) {
    QByteArray out(text.size() * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        out[2 * i] = char(littleEndian ? c & 0xFF : c >> 8);
        out[2 * i + 1] = char(littleEndian ? c >> 8 : c & 0xFF);
    }
    return out;
}

const QByteArray kUtf16LeBom("\xFF\xFE", 2);
const QByteArray kUtf16BeBom("\xFE\xFF", 2);

}  // namespace

bool isValidUtf8(const QByteArray &bytes) {
    const unsigned char *p = bytesOf(bytes);
    for (qsizetype i = 0; i < bytes.size();) {
        const int len = sequenceLength(p, i, bytes.size());
        if (len == 0)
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
    if (encoding == TextFormat::Utf16LE || encoding == TextFormat::Utf16BE)
        return encodeUtf16(text, encoding == TextFormat::Utf16LE);
    return text.toUtf8();
}

namespace {

// The characters and format of a document's bytes; *bomLength: the byte-order mark's bytes.
QString decodeDocumentText(const QByteArray &bytes, TextFormat *format, int *bomLength) {
    TextFormat::Encoding *encoding = &format->encoding;
    if (bytes.startsWith(kUtf16LeBom) || bytes.startsWith(kUtf16BeBom)) {
        const bool little = bytes.startsWith(kUtf16LeBom);
        *encoding = little ? TextFormat::Utf16LE : TextFormat::Utf16BE;
        *bomLength = 2;
        // A file cut short keeps its last half unit as it was; the text is the whole units.
        const qsizetype units = (bytes.size() - 2) / 2;
        if ((bytes.size() - 2) % 2)
            format->oddByte = static_cast<unsigned char>(bytes.back());
        return decodeUtf16(bytes.mid(2, 2 * units), little);
    }
    const bool bom = bytes.startsWith(kBom);
    const QByteArray body = bom ? bytes.mid(3) : bytes;
    if (isValidUtf8(body)) {
        *encoding = TextFormat::Utf8;
        *bomLength = bom ? 3 : 0;
        return decodeUtf8(body);
    }
    // Counted over the whole file, its byte-order mark included.
    const Utf8Count count = countUtf8(bytes);
    if (count.multiByte > 0 && count.multiByte >= count.stray) {
        *encoding = TextFormat::Utf8;
        *bomLength = bom ? 3 : 0;
        return decodeUtf8KeepingStrays(body);
    }
    *encoding = TextFormat::Windows1252;
    *bomLength = 0;
    return decodeWindows1252(bytes);
}

}  // namespace

DecodedText decodeDocument(const QByteArray &bytes) {
    DecodedText d;
    int bomLength = 0;
    d.text = decodeDocumentText(bytes, &d.format, &bomLength);
    d.format.bom = bomLength > 0;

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
    // Only a document keeps stray bytes: they came from its own file.
    QByteArray out = format.encoding == TextFormat::Utf8 ? encodeUtf8KeepingStrays(t)
                                                         : encodeText(t, format.encoding, lossless);
    if (format.encoding == TextFormat::Utf8 && lossless)
        *lossless = true;
    if (format.bom) {
        switch (format.encoding) {
        case TextFormat::Utf8: out.prepend(kBom); break;
        case TextFormat::Utf16LE: out.prepend(kUtf16LeBom); break;
        case TextFormat::Utf16BE: out.prepend(kUtf16BeBom); break;
        case TextFormat::Windows1252: break;
        }
    }
    if (format.oddByte >= 0 && (format.encoding == TextFormat::Utf16LE || format.encoding == TextFormat::Utf16BE))
        out.append(char(format.oddByte));
    return out;
}

}  // namespace qs
