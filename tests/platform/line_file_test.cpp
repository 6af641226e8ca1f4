/*
 * Runs readLineRecords, writeLineRecords and putLineRecord against real files in a temporary
 * directory. A record is a fixed number of consecutive lines with nothing marking where one record
 * ends, so the tests guard the line count as closely as the text. Most tests lay down raw bytes,
 * make one call, then compare the bytes on disk, the records read back, or both. The two writing
 * functions return an error text that is empty on success, which is why success is compared with
 * "" and refusal is tested as not empty.
 */
#include "platform/line_file.h"

#include "tests/platform/platform_test_env.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace qs {
namespace {

// GoogleTest builds a new fixture for each test, so each starts with an empty directory and no
// file at path().
class LineFileTest : public test::TempHome {
protected:
    // Only forms the name; a test that needs the file to exist has to write it first.
    QString path() const { return dir() + "/ftp_lst.ftp"; }
};

// CR LF, LF and a lone CR each end one line, and three lines make a record. A final break ends the
// last line without opening another: "\r\n" is one empty line, padded to one record of three empty
// fields, while a file of no bytes gives no record. In "a\n\rb" the LF and the CR are separate
// ends, so an empty field lies between a and b.
TEST_F(LineFileTest, ReadsRecordsOfCrLfOrLfLinesAndPadsTheLast) {
    using R = QList<QStringList>;
    struct Case {
        const char *what;
        QByteArray bytes;
        R expected;
    };
    // The binary case passes its length, 12, because a QByteArray built from a plain C string
    // would stop at the leading NUL. Its breaks are a lone CR, a CR LF and an LF, which makes
    // three fields, and byte 0x89 reads as U+2030 by way of Windows-1252.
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
        {"CR only", "s1\ru1\rp1\rs2\r", R{{"s1", "u1", "p1"}, {"s2", "", ""}}},
        {"a lone CR among CR LF and LF", "a\rb\r\nc\nd\r\n", R{{"a", "b", "c"}, {"d", "", ""}}},
        {"LF then CR is two line ends", "a\n\rb", R{{"a", "", "b"}}},
        {"binary", QByteArray("\x00\x01\xff\r\x89PNG\r\n\x1a\n", 12),
         R{{QString(QChar(0)) + QChar(1) + QChar(0xFF), QString::fromUtf8("\u2030PNG"), QString(QChar(0x1A))}}},
    };
    for (const Case &c : cases) {
        writeRaw(path(), c.bytes);
        // Starts false so that a true afterwards shows the call itself set it.
        bool ok = false;
        EXPECT_EQ(readLineRecords(path(), 3, &ok), c.expected) << c.what;
        EXPECT_TRUE(ok) << c.what;
    }
}

// Both calls return an empty list, so only the flag tells a caller "nothing stored yet" from
// "could not be read". A caller that ignores it could take an unreadable file for an empty one.
TEST_F(LineFileTest, MissingAndUnreadableFiles) {
    bool ok = false;
    EXPECT_TRUE(readLineRecords(dir() + "/missing", 2, &ok).isEmpty());
    EXPECT_TRUE(ok) << "a missing file is an empty list";
    // A directory under the file's name makes the read fail without relying on permission bits,
    // which do not hold back root.
    QDir().mkpath(dir() + "/adir");
    EXPECT_TRUE(readLineRecords(dir() + "/adir", 2, &ok).isEmpty());
    EXPECT_FALSE(ok);
}

// Three records of three fields must give nine line ends, even though the second record has only
// two fields. Without the padding line, the first field of the next record would be read as the
// third field of this one.
TEST_F(LineFileTest, WritesCrLfPrivatelyAndReadsBack) {
    const QList<QStringList> sites = {{"ftp.example.org", "anonymous", "ann@example.org"},
                                      {"10.0.0.1", "ann"},  // padded
                                      {"", "", ""}};
    ASSERT_EQ(writeLineRecords(path(), 3, sites), "");
    EXPECT_EQ(readAll(path()),
              "ftp.example.org\r\nanonymous\r\nann@example.org\r\n10.0.0.1\r\nann\r\n\r\n\r\n\r\n\r\n");
    // What comes back is the padded form, so the second record gains its empty third field; the
    // record of three empty fields survives as a record.
    QList<QStringList> expected = sites;
    expected[1] << "";
    EXPECT_EQ(readLineRecords(path(), 3), expected);
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &st), 0);
    // The mask drops the file type bits that stat also reports and leaves the permissions: read
    // and write for the owner, nothing for group or others.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    // An empty list is a valid write that leaves a file of no bytes, not an error.
    ASSERT_EQ(writeLineRecords(path(), 3, {}), "");
    EXPECT_EQ(readAll(path()), "");
}

// A break inside a field, or a fourth field in a record of three lines, would move every later
// field down by a line. Such input is refused before the old file changes, as the byte comparison
// in the loop shows.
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
    // The record here is valid, so the error comes from the target, which is a directory.
    QDir().mkpath(dir() + "/adir");
    EXPECT_FALSE(writeLineRecords(dir() + "/adir", 3, {{"a", "b", "c"}}).isEmpty());
}

// One record written into a file as it stands: only that record's lines change, so a file
// with odd line ends, a cut-short last record or binary bytes takes a new record and keeps
// every byte it had.
TEST_F(LineFileTest, PutsOneRecordAndKeepsEveryOtherByte) {
    // Seven bytes with the length given because of the leading NUL. The lone CR splits them into
    // two lines, so as a file this is one record that lacks its third line.
    const QByteArray binary("\x00\xff\r\x89PNG", 7);
    struct Case {
        const char *what;
        QByteArray before;
        // Counts records, not lines, from zero, and may lie past the last record.
        qsizetype index;
        QStringList record;
        // Added lines end in CR LF whatever the file uses, while lines already there keep their
        // own ends.
        QByteArray after;
    };
    // Trace of "a\r\nb\r\nc\r\nd" with index 2: d gets its missing break, two empty lines complete
    // record 1, and x, y, z follow as record 2. Emptying b in "a\rb\nc" needs care, because the CR
    // after a would join the LF after b into a single break; the emptied line therefore ends in CR
    // LF. Where the remaining Windows-1252 bytes would read as UTF-8, or the text starts with
    // U+FEFF, the whole file becomes UTF-8 so that the next read finds the same text.
    const Case cases[] = {
        {"CR only", "a\rb\rc\r", 1, {"x", "y", "z"}, "a\rb\rc\rx\r\ny\r\nz\r\n"},
        {"mixed line ends", "a\r\nb\nc\r", 1, {"x", "y"}, "a\r\nb\nc\rx\r\ny\r\n\r\n"},
        {"last record cut short, no final break", "a\r\nb\r\nc\r\nd", 2, {"x", "y", "z"},
         "a\r\nb\r\nc\r\nd\r\n\r\n\r\nx\r\ny\r\nz\r\n"},
        {"last record cut short after its break", "a\nb\n", 1, {"x", "y", "z"}, "a\nb\n\r\nx\r\ny\r\nz\r\n"},
        {"binary", binary, 1, {"x", "y", "z"}, binary + "\r\n\r\nx\r\ny\r\nz\r\n"},
        {"an empty file", "", 0, {"x", "y", "z"}, "x\r\ny\r\nz\r\n"},
        {"a record in the middle, its line ends kept", "a\rb\rc\nd\ne\nf\n", 0, {"a", "b", "new"},
         "a\rb\rnew\nd\ne\nf\n"},
        {"the cut-short last record", "a\nb\nc\nd\n1", 1, {"d", "1", "v"}, "a\nb\nc\nd\n1\r\nv\r\n"},
        {"past the end: empty records between", "a\r\nb\r\nc\r\n", 2, {"x", "y", "z"},
         "a\r\nb\r\nc\r\n\r\n\r\n\r\nx\r\ny\r\nz\r\n"},
        {"Windows-1252 stays", "Caf\xe9\r\n\r\n\r\n", 1, {QString::fromUtf8("Th\u00e9")},
         "Caf\xe9\r\n\r\n\r\nTh\xe9\r\n\r\n\r\n"},
        {"a character Windows-1252 lacks: all UTF-8, the text kept", "Caf\xe9\r\n\r\n\r\n", 1,
         {QString::fromUtf8("\u65e5")}, "Caf\xc3\xa9\r\n\r\n\r\n\xe6\x97\xa5\r\n\r\n\r\n"},
        {"a byte-order mark stays", "\xef\xbb\xbf" "a\r\nb\r\nc\r\n", 1, {"x"},
         "\xef\xbb\xbf" "a\r\nb\r\nc\r\nx\r\n\r\n\r\n"},
        {"an empty field between a lone CR and an LF", "a\rb\nc\nd\ne\nf\n", 0, {"a", "", "c"},
         "a\r\r\nc\nd\ne\nf\n"},
        {"a first field that starts with U+FEFF", "", 0, {QString(QChar(0xFEFF)) + "x"},
         "\xef\xbb\xbf\xef\xbb\xbfx\r\n\r\n\r\n"},
        {"Windows-1252 bytes that would read as UTF-8: all UTF-8", "\xc3\xa9\r\n\xe9\r\n\r\n", 0,
         {QString::fromUtf8("\u00c3\u00a9"), "plain"}, "\xc3\x83\xc2\xa9\r\nplain\r\n\r\n"},
        {"U+FEFF first in a Windows-1252 file", "\xe9\r\n\r\n\r\n", 0, {QString(QChar(0xFEFF)) + "x"},
         "\xef\xbb\xbf\xef\xbb\xbfx\r\n\r\n\r\n"},
        {"an emptied last line without a break stays a line", "a\r\nb\r\nc\r\nd\r\ne\r\nf", 1, {"x", "y", ""},
         "a\r\nb\r\nc\r\nx\r\ny\r\n\r\n"},
    };
    for (const Case &c : cases) {
        writeRaw(path(), c.before);
        // The expected list is built from what the reader saw before the write: empty records up
        // to the index, then the new record padded to three fields. Comparing all of it shows that
        // the other records still read the same, even when the file changed encoding.
        QList<QStringList> expected = readLineRecords(path(), 3);
        while (expected.size() <= c.index)
            expected << QStringList{"", "", ""};
        expected[c.index] = c.record;
        while (expected[c.index].size() < 3)
            expected[c.index] << "";
        ASSERT_EQ(putLineRecord(path(), 3, c.index, c.record), "") << c.what;
        EXPECT_EQ(readAll(path()), c.after) << c.what;
        EXPECT_EQ(readLineRecords(path(), 3), expected) << c.what;
    }

    // With no file at all, record 0 is written into a new one.
    QFile::remove(path());
    ASSERT_EQ(putLineRecord(path(), 3, 0, {"new"}), "");
    EXPECT_EQ(readAll(path()), "new\r\n\r\n\r\n");
}

// The file uses lone CR ends, so a refusal that still rewrote it with CR LF would show up in the
// byte comparison.
TEST_F(LineFileTest, PutRefusesWhatItCannotWriteAndKeepsTheFile) {
    writeRaw(path(), "old\ruser\rpass\r");
    struct Case {
        const char *what;
        QStringList record;
    };
    const Case cases[] = {
        {"LF in a field", {"ok", "two\nlines", "p"}},
        {"CR in a field", {"ok", "u", "p\r"}},
        {"too many fields", {"a", "b", "c", "d"}},
    };
    for (const Case &c : cases) {
        EXPECT_FALSE(putLineRecord(path(), 3, 1, c.record).isEmpty()) << c.what;
        EXPECT_EQ(readAll(path()), "old\ruser\rpass\r") << c.what;
    }
    QDir().mkpath(dir() + "/adir");
    EXPECT_FALSE(putLineRecord(dir() + "/adir", 3, 0, {"a"}).isEmpty());
    // Leaves read permission only. The exact message is compared here, unlike the refusals above,
    // so the user is told the cause.
    ASSERT_TRUE(QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    EXPECT_EQ(putLineRecord(path(), 3, 1, {"a"}), writeErrorText(path(), "the file is read-only"));
    EXPECT_EQ(readAll(path()), "old\ruser\rpass\r");
}

// Renaming a new file over the path would replace the link by a plain file and leave the target
// stale. Both are checked: the path is still a link, and the target holds the new record.
TEST_F(LineFileTest, PutWritesThroughALinkToItsTarget) {
    const QString target = dir() + "/real.dat";
    writeRaw(target, "a\r\nb\r\nc\r\n");
    ASSERT_TRUE(QFile::link(target, path()));
    ASSERT_EQ(putLineRecord(path(), 3, 1, {"x", "y", "z"}), "");
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(readAll(target), "a\r\nb\r\nc\r\nx\r\ny\r\nz\r\n");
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
