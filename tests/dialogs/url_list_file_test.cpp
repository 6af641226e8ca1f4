// url.dat: records of two lines, the per-user copy seeded from the shipped one, and the
// URL master's anchor.
#include "dialogs/url_list_file.h"

#include "platform/app_paths.h"
#include "tests/support/temp_home.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace quillst;

namespace {

using qs::test::readAll;
using qs::test::writeFile;

// Puts known bytes in a scratch directory, calls the list functions on them, and compares either
// the parsed records or the raw bytes left on disk. Every test gets a new home with an empty
// program directory, so a shipped list exists there only if the test writes one. Most tests work
// on a plain file in the home's root; the seeding test goes through the application's own paths
// instead. Failures come back as text or through a flag, so tests check both what is reported and
// what happened to the file.
class UrlListFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so nothing is written under a
        // root that was never made.
        ASSERT_TRUE(home.isValid());
        root = home.path();
        scopedHome.emplace(root);
        ASSERT_TRUE(QDir(root).mkpath("program"));
        qs::AppPaths::setProgramDir(root + "/program");
        path = root + "/url.dat";
    }
    // The program directory is set through a static call and would outlive the test, still naming
    // a directory that goes away with the fixture.
    void TearDown() override { qs::AppPaths::setProgramDir(QString()); }

    QTemporaryDir home;
    // Optional because it needs the path that SetUp finds out; declared after home, so it is
    // destroyed before the directory is removed.
    std::optional<qs::test::ScopedHome> scopedHome;
    QString root;
    QString path;
};

}  // namespace

TEST_F(UrlListFile, ReadsPairsInFileOrder)
{
    // 419 characters, 19 and then 400, so a reader with a 255-character line limit would cut it
    // and shift the pairs after it.
    const QByteArray longUrl = "http://example.org/" + QByteArray(400, 'a');
    struct Case { const char *name; QByteArray bytes; QList<UrlRecord> expected; };
    const Case cases[] = {
        {"empty file", "", {}},
        {"two records", "a\r\nA\r\nb\r\nB\r\n", {{"a", "A"}, {"b", "B"}}},
        {"odd number of lines", "a\r\nA\r\nb\r\n", {{"a", "A"}, {"b", ""}}},
        {"no final break, LF only", "a\nA\nb\nB", {{"a", "A"}, {"b", "B"}}},
        {"empty description", "a\r\n\r\n", {{"a", ""}}},
        {"a long line is kept whole", longUrl + "\r\nLong\r\n", {{QString::fromLatin1(longUrl), "Long"}}},
        {"duplicates stay", "a\r\nA\r\na\r\nA\r\n", {{"a", "A"}, {"a", "A"}}},
    };
    for (const Case &c : cases) {
        writeFile(path, c.bytes);
        // Starts false, so a true afterwards must have been set by the call.
        bool ok = false;
        EXPECT_EQ(readUrlList(path, &ok), c.expected) << c.name;
        EXPECT_TRUE(ok) << c.name;
    }
}

TEST_F(UrlListFile, MissingFileIsAnEmptyListAndUnreadableOneAnError)
{
    bool ok = false;
    EXPECT_TRUE(readUrlList(path, &ok).isEmpty());
    EXPECT_TRUE(ok);
    // Opening a directory as a file fails whoever runs the test, which permission bits would not
    // ensure under root.
    ASSERT_TRUE(QDir(root).mkdir("url.dat"));  // a directory where the file is expected
    EXPECT_TRUE(readUrlList(path, &ok).isEmpty());
    EXPECT_FALSE(ok);
    EXPECT_EQ(appendUrlRecord(path, {"x", "X"}), unreadableUrlListText(path));
    EXPECT_EQ(replaceUrlList(path, {{"x", "X"}}), unreadableUrlListText(path));
    // Neither refused call may have cleared the directory away to put a file in its place.
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(UrlListFile, AppendGrowsTheFileByOneRecord)
{
    EXPECT_EQ(appendUrlRecord(path, {"news:", ""}), "");  // created when missing
    EXPECT_EQ(readAll(path), "news:\r\n\r\n");
    // The same record again is written again: two records make four line breaks, two of them
    // ending empty descriptions.
    EXPECT_EQ(appendUrlRecord(path, {"news:", ""}), "");
    EXPECT_EQ(readAll(path), "news:\r\n\r\nnews:\r\n\r\n");
    // A record from an odd file is completed before the next one follows.
    writeFile(path, "a\r\nA\r\nb\r\n");
    // The old file has three lines, so b lacks its description. An empty line is added first;
    // without it "c" would be read as the description of b.
    EXPECT_EQ(appendUrlRecord(path, {"c", "C"}), "");
    EXPECT_EQ(readAll(path), "a\r\nA\r\nb\r\n\r\nc\r\nC\r\n");
}

TEST_F(UrlListFile, LineBreaksInAFieldCannotShiftTheRecords)
{
    // Written raw, this record would take five lines, and "next" would be read back as the
    // description of "three". A CR LF pair becomes one blank, as does a lone CR or LF.
    EXPECT_EQ(appendUrlRecord(path, {"http://a/\r\nb", "one\ntwo\rthree"}), "");
    EXPECT_EQ(appendUrlRecord(path, {"next", "Next"}), "");
    EXPECT_EQ(readUrlList(path), (QList<UrlRecord>{{"http://a/ b", "one two three"}, {"next", "Next"}}));
}

TEST_F(UrlListFile, AFailedRewriteLeavesTheFileAsItWas)
{
    writeFile(path, "a\r\nA\r\n");
    // Nothing can exist below a regular file, so the write fails for any user while the list
    // itself stays readable for the comparison.
    const QString through = path + "/inner.dat";  // a path through a regular file
    EXPECT_FALSE(rewriteUrlList(through, {{"b", "B"}}).isEmpty());
    EXPECT_FALSE(replaceUrlList(through, {{"b", "B"}}).isEmpty());
    EXPECT_EQ(readAll(path), "a\r\nA\r\n");
    EXPECT_EQ(replaceUrlList(path, {{"b", "B"}}), "");  // a readable list is replaced whole
    EXPECT_EQ(readAll(path), "b\r\nB\r\n");
}

TEST_F(UrlListFile, RewritingKeepsTheEncodingAndMarkAndWritesThroughALink)
{
    struct Case { const char *name; QByteArray before; UrlRecord added; QByteArray after; };
    // The mark stands in a literal of its own because a hex escape runs on through every hex digit
    // and would take in the "a". In the second case the added two-byte character is stored as the
    // single byte E9. In the third the euro sign would fit Windows-1252 but the snowman does not,
    // so the whole file changes over and the old E9 becomes C3 A9.
    const Case cases[] = {
        {"UTF-8 with a mark", "\xEF\xBB\xBF" "a\r\nA\r\n", {"b", "B"}, "\xEF\xBB\xBF" "a\r\nA\r\nb\r\nB\r\n"},
        {"Windows-1252 stays so", "caf\xE9\r\nA\r\n", {"b", "\xC3\xA9"}, "caf\xE9\r\nA\r\nb\r\n\xE9\r\n"},
        {"Windows-1252 that cannot hold a character becomes UTF-8", "caf\xE9\r\nA\r\n", {"b", "\xE2\x82\xAC\xE2\x98\x83"},
         "caf\xC3\xA9\r\nA\r\nb\r\n\xE2\x82\xAC\xE2\x98\x83\r\n"},
        {"LF lines become CR LF", "a\nA\n", {"b", "B"}, "a\r\nA\r\nb\r\nB\r\n"},
    };
    const QString target = root + "/kept/urls.dat";
    ASSERT_TRUE(QDir(root).mkpath("kept"));
    // The link is made at path and points to target, which does not exist until the first case
    // writes it.
    ASSERT_TRUE(QFile::link(target, path));
    for (const Case &c : cases) {
        writeFile(target, c.before);
        EXPECT_EQ(appendUrlRecord(path, c.added), "") << c.name;
        // Saving by renaming a new file over path would turn the link into a regular file and
        // leave the target unchanged.
        EXPECT_TRUE(QFileInfo(path).isSymLink()) << c.name;
        EXPECT_EQ(readAll(target), c.after) << c.name;
    }
    // A list the user made read-only is refused and left alone, also for root.
    writeFile(target, "a\r\nA\r\n");
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const QString error = appendUrlRecord(path, {"b", "B"});
    EXPECT_TRUE(error.contains("read-only")) << error.toStdString();
    EXPECT_EQ(readAll(target), "a\r\nA\r\n");
}

TEST_F(UrlListFile, PerUserCopyIsSeededOnceFromTheShippedFile)
{
    writeFile(root + "/program/url.dat", "help.htm\r\nHelp\r\n");
    // Filled beforehand, so the check below shows that success clears the caller's text.
    QString error = "x";
    const QString copy = urlListPath(&error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(copy, qs::AppPaths::rootFile("url.dat"));
    EXPECT_EQ(readUrlList(copy), (QList<UrlRecord>{{"help.htm", "Help"}}));
    EXPECT_EQ(appendUrlRecord(copy, {"b", "B"}), "");
    // A second seeding would overwrite the appended record, and the next check would find one
    // record instead of two.
    EXPECT_EQ(urlListPath(), copy);  // the user's copy is kept, not seeded again
    EXPECT_EQ(readUrlList(copy).size(), 2);
    EXPECT_EQ(readAll(root + "/program/url.dat"), "help.htm\r\nHelp\r\n");
}

TEST_F(UrlListFile, ShippedListIsPairsOfUrlAndDescription)
{
    const QString shipped = qEnvironmentVariable("QS_SOURCE_DIR") + "/data/url.dat";
    const QByteArray bytes = readAll(shipped);
    // Without this stop an empty result would pass the rest, as both counts would be 0 and the
    // loop would not run.
    ASSERT_FALSE(bytes.isEmpty());
    EXPECT_EQ(bytes.count("\r\n") % 2, 0);
    // Every CR LF contains one LF, so equal counts mean that no line ends in a bare LF.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    for (const UrlRecord &r : readUrlList(shipped)) {
        EXPECT_FALSE(r.url.isEmpty());
        EXPECT_FALSE(r.description.isEmpty()) << r.url.toStdString();
    }
}

TEST(UrlAnchor, ValuesAsStored)
{
    // The anchor itself has no line break, although the text the dialog hands over ends in one.
    EXPECT_EQ(buildUrlAnchor({"news:", "Group"}), R"(<A HREF="news:">Group</A>)");
    EXPECT_EQ(buildUrlAnchor({R"(a"b)", ""}), R"(<A HREF="a"b"></A>)");
    EXPECT_EQ(resourceTypes().first(), "http://");
    EXPECT_EQ(resourceTypes().size(), 11);
    EXPECT_EQ(kResourceTypesText, "rescource types");
}
