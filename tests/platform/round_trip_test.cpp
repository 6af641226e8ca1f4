// Random files made of the bytes where codecs and parsers go wrong (line breaks, Windows-1252
// and UTF-8 sequences, byte-order marks, INI punctuation) must come back byte for byte.
#include "platform/ini_file.h"
#include "platform/text_codec.h"

#include "tests/platform/platform_test_env.h"

#include <random>

namespace qs {
namespace {

QByteArray randomBytes(std::mt19937 &rng) {
    static const QList<QByteArray> pieces = {
        "\r\n", "\n", "\r", "a", "Z", " ", "\t", "=", "[", "]", ";", "key", "[sec]", "\x80", "\x81", "\x9d",
        "\xe9", "\xff", "\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x98\x80", "\xef\xbf\xbf", "\xef\xbb\xbf",
        "\xc0\xaf", "\xed\xa0\x80", "\xe2\x82", QByteArray(1, '\0')};
    std::uniform_int_distribution<int> count(0, 24), pick(0, int(pieces.size()) - 1);
    QByteArray out;
    for (int n = count(rng); n > 0; --n)
        out += pieces[pick(rng)];
    return out;
}

TEST(RoundTripTest, DocumentsComeBackByteForByte) {
    std::mt19937 rng(1996);
    for (int i = 0; i < 5000; ++i) {
        const QByteArray bytes = randomBytes(rng);
        const DecodedText d = decodeDocument(bytes);
        ASSERT_EQ(encodeDocument(d.text, d.format), bytes) << i;
    }
}

TEST(RoundTripTest, SettingsFilesKeepEveryOtherByte) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString path = tmp.path() + "/QUILLST.INI";
    std::mt19937 rng(2026);
    for (int i = 0; i < 400; ++i) {
        const QByteArray bytes = randomBytes(rng);
        ASSERT_NO_FATAL_FAILURE(test::writeFile(path, bytes)) << i;
        IniFile ini(path);
        ASSERT_EQ(ini.bytes(), bytes) << i;
        // A written value reads back, and a second write of the old value would not be needed
        // to find it again: the key is found where it was put.
        ASSERT_TRUE(ini.writeString("sec", "key", "v" + QString::number(i))) << i;
        ASSERT_EQ(ini.readString("SEC", "KEY", ""), "v" + QString::number(i)) << i;
        ASSERT_EQ(ini.save(), "") << i;
        ASSERT_EQ(IniFile(path).readString("sec", "key", ""), "v" + QString::number(i)) << i;
    }
}

}  // namespace
}  // namespace qs
