#pragma once
// Document bytes to text and back without loss. A document that starts with a UTF-16
// byte-order mark (either order) and has an even length is UTF-16. One is UTF-8 when its bytes
// are valid UTF-8, and also when they hold UTF-8 sequences of several bytes, at least as many as
// bytes that fit no sequence (a stray byte in a UTF-8 page): each such byte is kept in the text as the
// lone surrogate U+DC00 + byte and written back as the byte. Any other document is
// Windows-1252 (every byte maps to a character, the five undefined ones to the C1 controls of
// the same value). It is saved back in the encoding, line-break style, final line break and
// byte-order mark it was opened with, so an unchanged document saves to the bytes it was read
// from.

#include <QByteArray>
#include <QString>

namespace qs {

struct TextFormat {
    enum Encoding { Utf8, Windows1252, Utf16LE, Utf16BE };
    Encoding encoding = Utf8;
    bool crlf = true;        // line breaks in the file are CR LF (else LF)
    bool finalBreak = true;  // the file ends with a line break after its last line
    bool bom = false;        // the file starts with a byte-order mark (a UTF-16 file always does)
    int oddByte = -1;        // a UTF-16 file of odd length: its last byte, written back after the text
    bool operator==(const TextFormat &) const = default;
};

// The format of a new document or a generated file: UTF-8, CR LF, a final line break.
inline TextFormat newDocumentFormat() { return TextFormat{}; }

// text holds "\n" line breaks and no final break (finalBreak says whether the file had one).
// In a CR LF file every CR LF becomes "\n" and any other CR stays in the text; in a file
// where some LF has no CR before it, the text is the bytes as they are (crlf is then false).
struct DecodedText {
    QString text;
    TextFormat format;
};

DecodedText decodeDocument(const QByteArray &bytes);

// The bytes of text saved in format. A character that Windows-1252 cannot hold is written as
// "?" and clears *lossless.
QByteArray encodeDocument(const QString &text, const TextFormat &format, bool *lossless = nullptr);

// Strict UTF-8 (no overlong forms, surrogates or values above U+10FFFF).
bool isValidUtf8(const QByteArray &bytes);

// The characters of bytes, UTF-8 (without a leading byte-order mark) when valid, else
// Windows-1252; line breaks are left as they are.
QString decodeText(const QByteArray &bytes, TextFormat::Encoding *encoding = nullptr);
// text in encoding (UTF-16 without a byte-order mark); a character Windows-1252 cannot hold is
// "?" and clears *lossless. Only encodeDocument writes a kept stray byte back as itself.
QByteArray encodeText(const QString &text, TextFormat::Encoding encoding, bool *lossless = nullptr);

// UTF-8 to text keeping every character, a leading U+FEFF included (QString::fromUtf8 drops it).
QString decodeUtf8(const QByteArray &bytes);
QString decodeWindows1252(const QByteArray &bytes);
QByteArray encodeWindows1252(const QString &text, bool *lossless = nullptr);

}  // namespace qs
