/*
 * Checks that decodeDocument and encodeDocument undo each other. Decoding splits a file into text
 * and a TextFormat that records the encoding, the kind of line break, whether a final break was
 * there and whether a byte-order mark was there. Encoding needs that same format to rebuild the
 * bytes, so an editor has to keep it beside the text from opening to saving. The tests cover
 * unchanged files, edited text, and characters the file's encoding cannot hold.
 */
#include "platform/text_codec.h"

#include "tests/platform/platform_test_env.h"

namespace qs {
namespace {

// text as UTF-16 bytes after the byte-order mark of that order.
QByteArray utf16(const QString &text, bool little) {
    // The mark is U+FEFF in the chosen byte order, which is how a reader tells the two orders
    // apart.
    QByteArray out = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
    // Goes by 16-bit units, so a lone surrogate passes through as it is. For U+00E9 the little
    // order gives E9 00 and the big order 00 E9.
    for (const QChar ch : text) {
        const char hi = char(ch.unicode() >> 8), lo = char(ch.unicode() & 0xFF);
        out.append(little ? lo : hi).append(little ? hi : lo);
    }
    return out;
}

TEST(TextCodecTest, OpeningAndSavingAnUnchangedFileGivesIdenticalBytes) {
    struct Case {
        const char *what;
        QByteArray bytes;
        TextFormat::Encoding encoding;
        // crlf is true when no LF stands without a CR, so also for a file without breaks; one bare
        // LF makes it false. finalBreak stays false for a file that is nothing but one break:
        // empty text is saved without a final break, so that break has to remain in the text or it
        // would be lost.
        bool crlf, finalBreak, bom;
    };
    using E = TextFormat;
    // A byte-order mark settles the encoding even when stray bytes follow. Without one, valid
    // UTF-8 is UTF-8, and otherwise sequences are weighed against strays: two sequences and one
    // stray stay UTF-8, while one sequence and two strays make Windows-1252. The nine-byte UTF-16
    // case is the mark, three units and half a unit, and that last byte must survive too.
    const Case cases[] = {
        {"UTF-8 CR LF final", "<p>caf\xc3\xa9</p>\r\nx\r\n", E::Utf8, true, true, false},
        {"UTF-8 CR LF no final", "a\r\nb", E::Utf8, true, false, false},
        {"UTF-8 LF final", "a\nb\n", E::Utf8, false, true, false},
        {"UTF-8 LF no final", "a\n\xe2\x82\xac", E::Utf8, false, false, false},
        {"UTF-8 BOM", "\xEF\xBB\xBF" "a\r\n", E::Utf8, true, true, true},
        {"BOM only", "\xEF\xBB\xBF", E::Utf8, true, false, true},
        {"two BOMs: the second is text", "\xEF\xBB\xBF\xEF\xBB\xBFx", E::Utf8, true, false, true},
        {"1252 CR LF final", "caf\xe9\r\n\x80\x93\r\n", E::Windows1252, true, true, false},
        {"1252 LF no final", "caf\xe9\nx", E::Windows1252, false, false, false},
        {"UTF-8 BOM and a stray byte", "\xEF\xBB\xBF\xe9\r\n", E::Utf8, true, true, true},
        {"empty", "", E::Utf8, true, false, false},
        {"one CR LF", "\r\n", E::Utf8, true, false, false},
        {"one LF", "\n", E::Utf8, false, false, false},
        {"blank lines at the end", "a\r\n\r\n\r\n", E::Utf8, true, true, false},
        {"mixed breaks", "a\r\nb\nc\r\n", E::Utf8, false, true, false},
        {"lone CR", "a\rb\r\nc\r\n", E::Utf8, true, true, false},
        {"CR before CR LF", "a\r\r\n", E::Utf8, true, true, false},
        {"NUL byte", QByteArray("a\0b\r\n", 5), E::Utf8, true, true, false},
        {"overlong UTF-8 is 1252", "\xc0\xaf\r\n", E::Windows1252, true, true, false},
        {"encoded surrogate is 1252", "\xed\xa0\x80", E::Windows1252, true, false, false},
        {"cut UTF-8 is 1252", "ab\xe2\x82", E::Windows1252, true, false, false},
        {"UTF-16LE", utf16(QString::fromUtf8("caf\u00e9\r\n\u65e5\r\n"), true), E::Utf16LE, true, true, true},
        {"UTF-16BE LF", utf16(QString::fromUtf8("a\nb"), false), E::Utf16BE, false, false, true},
        {"UTF-16 lone surrogate", utf16(QString(QChar(0xD800)) + "x\r\n", true), E::Utf16LE, true, true, true},
        {"UTF-16 cut short, its last byte kept", QByteArray("\xFF\xFE" "a\x00\r\x00\n\x00" "b", 9), E::Utf16LE, true, true,
         true},
        {"UTF-16BE mark and one byte", "\xFE\xFF" "a", E::Utf16BE, true, false, true},
        {"UTF-8 with a stray byte", "caf\xc3\xa9 \xe9t\xc3\xa9\r\n", E::Utf8, true, true, false},
        {"UTF-8 BOM with stray bytes", "\xEF\xBB\xBF\xc3\xa9\xc3\xa9\xff\xfe", E::Utf8, true, false, true},
        {"more strays than sequences is 1252", "\xc3\xa9\xe9\xe8", E::Windows1252, true, false, false},
    };
    for (const Case &c : cases) {
        const DecodedText d = decodeDocument(c.bytes);
        EXPECT_EQ(d.format.encoding, c.encoding) << c.what;
        EXPECT_EQ(d.format.crlf, c.crlf) << c.what;
        EXPECT_EQ(d.format.finalBreak, c.finalBreak) << c.what;
        EXPECT_EQ(d.format.bom, c.bom) << c.what;
        EXPECT_EQ(encodeDocument(d.text, d.format), c.bytes) << c.what;
    }
}

// The final break lives in the format and not in the text, so the editor shows no empty last line
// for it. Only the first mark is removed; a second one is text and appears as U+FEFF.
TEST(TextCodecTest, TextHoldsLfBreaksWithoutTheFinalOne) {
    struct Case {
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"a\r\nb\r\n", "a\nb"},
        {"a\nb", "a\nb"},
        {"caf\xe9\r\n", QString::fromUtf8("caf\u00e9")},
        {"\xEF\xBB\xBFx", "x"},
        {"\xEF\xBB\xBF\xEF\xBB\xBFx", QString(QChar(0xFEFF)) + "x"},
        {"a\r\nb\n", "a\r\nb"},  // mixed: the CR stays so the bytes come back
    };
    for (const Case &c : cases)
        EXPECT_EQ(decodeDocument(c.bytes).text, c.text) << c.bytes.toStdString();
}

// A typed character goes into the file in the file's own encoding: UTF-16 stays UTF-16, and a
// UTF-8 page with a stray byte stays UTF-8 with that byte as it was.
TEST(TextCodecTest, EditsAreSavedInTheEncodingOfTheFile) {
    struct Case {
        const char *what;
        QByteArray bytes;
        QString shown;  // the text as read
        QByteArray saved;  // after "\u00e9" is added at the end
    };
    // The stray byte 0x92 is held as U+DC92, which is 0xDC00 plus the byte. Valid UTF-8 never
    // decodes to a lone surrogate, so the encoder can turn it back into that one byte without
    // mistaking it for typed text. The added letter lands before the final break, since the break
    // is put back on saving.
    const Case cases[] = {
        {"UTF-16LE", utf16("a\r\nb\r\n", true), "a\nb", utf16(QString::fromUtf8("a\r\nb\u00e9\r\n"), true)},
        {"UTF-16BE", utf16("x", false), "x", utf16(QString::fromUtf8("x\u00e9"), false)},
        {"stray byte", "caf\xc3\xa9 \x92\n", QString::fromUtf8("caf\u00e9 ") + QChar(0xDC92),
         "caf\xc3\xa9 \x92\xc3\xa9\n"},
    };
    for (const Case &c : cases) {
        DecodedText d = decodeDocument(c.bytes);
        EXPECT_EQ(d.text, c.shown) << c.what;
        d.text += QString::fromUtf8("\u00e9");
        // Starts false, so the check below shows that the encoder reports success itself.
        bool lossless = false;
        EXPECT_EQ(encodeDocument(d.text, d.format, &lossless), c.saved) << c.what;
        EXPECT_TRUE(lossless) << c.what;
    }
}

TEST(TextCodecTest, EveryWindows1252ByteRoundTrips) {
    QByteArray all;
    // CR and LF are left out because they would be taken as line breaks. In ascending order no
    // lead byte is followed by a continuation byte, so no UTF-8 sequence arises by accident.
    for (int b = 1; b < 256; ++b)
        if (b != '\n' && b != '\r')
            all += char(b);
    all += "\xff";  // not valid UTF-8 on its own, so the whole is Windows-1252
    const DecodedText d = decodeDocument(all);
    ASSERT_EQ(d.format.encoding, TextFormat::Windows1252);
    EXPECT_EQ(encodeDocument(d.text, d.format), all);
    struct Case {
        unsigned char byte;
        char16_t ch;
    };
    // Windows-1252 assigns no character to 0x81, 0x8D, 0x8F, 0x90 and 0x9D. They map to the
    // control character of the same number, since a shared replacement character could not be
    // turned back into the right byte.
    const Case cases[] = {{0x80, 0x20AC}, {0x81, 0x0081}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090},
                          {0x9D, 0x009D}, {0x9F, 0x0178}, {0x92, 0x2019}, {0xA0, 0x00A0}, {0xFF, 0x00FF}};
    for (const Case &c : cases)
        EXPECT_EQ(decodeWindows1252(QByteArray(1, char(c.byte))), QString(QChar(c.ch))) << int(c.byte);
}

TEST(TextCodecTest, SavingKeepsTheFormatOfTheOpenedFile) {
    DecodedText d = decodeDocument("caf\xe9\nold\n");
    // The text does not hold the file's final break, so the new line brings its own LF in front,
    // and the saved file still ends in exactly one break.
    d.text += QString::fromUtf8("\nna\u00efve \u20ac");
    EXPECT_EQ(encodeDocument(d.text, d.format), "caf\xe9\nold\nna\xefve \x80\n");

    // Starts true to show that the encoder clears it. The character becomes "?" and the encoding
    // stays Windows-1252, so a caller has to look at this flag before it overwrites a file.
    bool lossless = true;
    EXPECT_EQ(encodeDocument(QString::fromUtf8("\u65e5"), d.format, &lossless), "?\n");
    EXPECT_FALSE(lossless);

    const QString text = QString::fromUtf8("<html>\n\u00e9\n</html>");
    // A new document is UTF-8 without a mark, with CR LF breaks and a final one. The flag is false
    // from the call before, so it must be set to true again here.
    EXPECT_EQ(encodeDocument(text, newDocumentFormat(), &lossless), "<html>\r\n\xc3\xa9\r\n</html>\r\n");
    EXPECT_TRUE(lossless);
    // Empty text stays a file of no bytes, although this format otherwise adds a final break.
    EXPECT_EQ(encodeDocument(QString(), newDocumentFormat()), "");
}

}  // namespace
}  // namespace qs
