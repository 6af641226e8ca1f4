#include "platform/line_file.h"

#include "tests/platform/platform_test_env.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace qs {
namespace {

class LineFileTest : public test::TempHome {
protected:
    QString path() const { return dir() + "/ftp_lst.ftp"; }
};

TEST_F(LineFileTest, ReadsRecordsOfCrLfOrLfLinesAndPadsTheLast) {
    using R = QList<QStringList>;
    struct Case {
        const char *what;
        QByteArray bytes;
        R expected;
    };
    const Case cases[] = {
        {"two CR LF records", "s1\r\nu1\r\np1\r\ns2\r\nu2\r\np2\r\n",
         R{{"s1", "u1", "p1"}, {"s2", "u2", "p2"}}},
        {"LF, no final break", "s1\nu1\np1\ns2", R{{"s1", "u1", "p1"}, {"s2", "", ""}}},
        {"four lines give two sites", "s1\r\nu1\r\np1\r\ns2\r\n", R{{"s1", "u1", "p1"}, {"s2", "", ""}}},
        {"mixed breaks", "a\r\nb\nc\r\n", R{{"a", "b", "c"}}},
        {"empty lines are fields", "\r\n\r\nx\r\n\r\n", R{{"", "", "x"}, {"", "", ""}}},
        {"one empty line", "\r\n", R{{"", "", ""}}},
        {"empty file", "", R{}},
        {"Windows-1252", "Caf\xe9\r\nM\xfcller\r\n\x80\r\n",
         R{{QString::fromUtf8("Caf\u00e9"), QString::fromUtf8("M\u00fcller"), QString::fromUtf8("\u20ac")}}},
    };
    for (const Case &c : cases) {
        writeRaw(path(), c.bytes);
        bool ok = false;
        EXPECT_EQ(readLineRecords(path(), 3, &ok), c.expected) << c.what;
        EXPECT_TRUE(ok) << c.what;
    }
}

TEST_F(LineFileTest, MissingAndUnreadableFiles) {
    bool ok = false;
    EXPECT_TRUE(readLineRecords(dir() + "/missing", 2, &ok).isEmpty());
    EXPECT_TRUE(ok) << "a missing file is an empty list";
    QDir().mkpath(dir() + "/adir");
    EXPECT_TRUE(readLineRecords(dir() + "/adir", 2, &ok).isEmpty());
    EXPECT_FALSE(ok);
}

TEST_F(LineFileTest, WritesCrLfPrivatelyAndReadsBack) {
    const QList<QStringList> sites = {{"ftp.example.org", "anonymous", "ann@example.org"},
                                      {"10.0.0.1", "ann"},  // padded
                                      {"", "", ""}};
    ASSERT_EQ(writeLineRecords(path(), 3, sites), "");
    EXPECT_EQ(readAll(path()),
              "ftp.example.org\r\nanonymous\r\nann@example.org\r\n10.0.0.1\r\nann\r\n\r\n\r\n\r\n\r\n");
    QList<QStringList> expected = sites;
    expected[1] << "";
    EXPECT_EQ(readLineRecords(path(), 3), expected);
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    ASSERT_EQ(writeLineRecords(path(), 3, {}), "");
    EXPECT_EQ(readAll(path()), "");
}

TEST_F(LineFileTest, RefusesWhatWouldShiftRecordsAndKeepsTheFile) {
    writeRaw(path(), "old\r\nuser\r\npass\r\n");
    struct Case {
        const char *what;
        QList<QStringList> records;
    };
    const Case cases[] = {
        {"LF in a field", {{"ok", "two\nlines", "p"}}},
        {"CR in a field", {{"ok", "u", "p\r"}}},
        {"too many fields", {{"a", "b", "c", "d"}}},
    };
    for (const Case &c : cases) {
        EXPECT_FALSE(writeLineRecords(path(), 3, c.records).isEmpty()) << c.what;
        EXPECT_EQ(readAll(path()), "old\r\nuser\r\npass\r\n") << c.what;
    }
    QDir().mkpath(dir() + "/adir");
    EXPECT_FALSE(writeLineRecords(dir() + "/adir", 3, {{"a", "b", "c"}}).isEmpty());
}

TEST_F(LineFileTest, KeepsTheEncodingOfTheFileItReplaces) {
    const QString url = dir() + "/url.dat";
    writeRaw(url, "http://a/\r\nCaf\xe9\r\n");
    ASSERT_EQ(writeLineRecords(url, 2, {{"http://b/", QString::fromUtf8("Th\u00e9 \u20ac")}}), "");
    EXPECT_EQ(readAll(url), "http://b/\r\nTh\xe9 \x80\r\n");
    // A character Windows-1252 cannot hold turns the file into UTF-8 rather than losing it.
    ASSERT_EQ(writeLineRecords(url, 2, {{"http://c/", QString::fromUtf8("\u65e5\u672c")}}), "");
    EXPECT_EQ(readAll(url), "http://c/\r\n\xe6\x97\xa5\xe6\x9c\xac\r\n");
}

}  // namespace
}  // namespace qs
