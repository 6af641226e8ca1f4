// The file commands' logic without the window: names, the new page's lines, the backup copy,
// and compressing and expanding files whole or not at all.
#include "components/lzh_codec.h"
#include "components/lzh_compressor.h"
#include "editor/file_commands_logic.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <csignal>
#include <random>

namespace {

using namespace quillst;

using qs::test::readAll;
using qs::test::writeFile;

// Checks the naming rules, the new page's skeleton, and the backup, compress and expand functions
// directly on real files. The name tests are tables of input and expected result. The file tests
// share a fixture that holds a temporary directory and one compressor. A file function returns an
// empty string for success and a message for failure, so the tests look at that string and also at
// the bytes on disc. The failure cases put known content in the target first and expect to find it
// unchanged.
TEST(FileCommandNames, TypedNamesGetHtmAndUpperCase)
{
    struct Case {
        const char *typed, *expected;
    };
    // A final .htm in any case is not added twice: Page.Htm gives PAGE.HTM. Any other extension
    // counts as part of the name, so notes.txt becomes NOTES.TXT.HTM.
    const Case cases[] = {{"page", "PAGE.HTM"}, {"page.htm", "PAGE.HTM"}, {"Page.Htm", "PAGE.HTM"},
                          {"notes.txt", "NOTES.TXT.HTM"}, {"a.b", "A.B.HTM"}};
    for (const Case &c : cases)
        EXPECT_EQ(htmName(QString::fromLatin1(c.typed)), QString::fromLatin1(c.expected)) << c.typed;
}

TEST(FileCommandNames, ExtensionsAndBackupNames)
{
    struct Case {
        const char *name, *cmp, *backupSource, *backup;
    };
    // An extension starts at a dot in the last path part, but not at that part's first character.
    // So /web.d/README and /web/.profile get .CMP appended, while /web/index.html has .html
    // replaced.
    const Case cases[] = {
        // The backup source is the page's own file, whatever its extension.
        {"/web/INDEX.HTM", "/web/INDEX.CMP", "/web/INDEX.HTM", "/web/INDEX.BAK"},
        {"/web/index.html", "/web/index.CMP", "/web/index.html", "/web/index.BAK"},
        {"/web/NOTES.TXT", "/web/NOTES.CMP", "/web/NOTES.TXT", "/web/NOTES.BAK"},
        {"/web.d/README", "/web.d/README.CMP", "/web.d/README", "/web.d/README.BAK"},
        {"/web/.profile", "/web/.profile.CMP", "/web/.profile", "/web/.profile.BAK"},
        {"X.CMP", "X.CMP", "X.CMP", "X.BAK"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(changeExtension(QString::fromLatin1(c.name), QStringLiteral(".CMP")), QString::fromLatin1(c.cmp));
        const BackupNames names = backupNames(QString::fromLatin1(c.name));
        EXPECT_EQ(names.source, QString::fromLatin1(c.backupSource));
        EXPECT_EQ(names.backup, QString::fromLatin1(c.backup));
    }
    // Names are matched without regard to case.
    for (const char *name : {"/a/X.CMP", "/a/x.cmp", "/a/demo.Cmp"})
        EXPECT_TRUE(isCompressedName(QString::fromLatin1(name))) << name;
    // The match must be the file's own last extension: X.CMP.HTM ends in .HTM, XCMP has no dot,
    // and in /a.cmp/X the dot belongs to the directory.
    for (const char *name : {"/a/X.CMP.HTM", "/a/XCMP", "/a.cmp/X"})
        EXPECT_FALSE(isCompressedName(QString::fromLatin1(name))) << name;
}

TEST(FileCommandNames, NewPageLines)
{
    // Date and time go in as ready text, so the expected lines can be spelled out in full. The
    // second line opens an HTML comment that only the separate fifth line closes, which keeps the
    // owner's name and contact line inside it.
    EXPECT_EQ(newFileHead(QStringLiteral("1.0"), QStringLiteral("12/31/26"), QStringLiteral("10:11:12 AM"),
                          QStringLiteral("Ann"), QStringLiteral("ann@example.org")),
              (QStringList{"<! Form created by Quillstead version 1.0 at 12/31/26>",
                           "<!-- Form created by Quillstead version 1.0 at 12/31/26 10:11:12 AM",
                           " This page is copyrighted by : Ann",
                           " Anyone who wishes to contact me can reach me at : ann@example.org", "-->", "", "<HTML>"}));
    // The tail follows straight on from the head: its last line closes the HTML element that the
    // head's last line opened. The space after Home is expected in both lines.
    EXPECT_EQ(newFileTail(QStringLiteral("Home"), QStringLiteral("12/31/26"), QStringLiteral("10:11:12 AM")),
              (QStringList{"<HEAD>Home </HEAD>", "<TITLE>Home </TITLE>", "", "<HR>",
                           "<NOTE>Page last modified at - 12/31/26 on 10:11:12 AM</NOTE><BR>", "<HR>", "</HTML>"}));
}

// Googletest builds a new fixture object for each test, so no file or compressor state carries
// over from one test to the next.
class FileCommandFiles : public ::testing::Test {
protected:
    QString path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
    qs::TLZHCompressor compressor;
};

TEST_F(FileCommandFiles, BackupIsAByteCopyOfTheHtmFile)
{
    // The length is given because the text holds a zero byte, where the plain constructor would
    // stop. The byte E9 before a line break is not valid UTF-8, so a copy that decoded the file as
    // UTF-8 text would change it.
    const QByteArray old("caf\xe9\r\nno final break \x00 byte", 27);
    writeFile(path("INDEX.HTM"), old);
    // With a backup already there, the copy has to replace it whole; bytes left over from the
    // older one would fail the comparison.
    writeFile(path("INDEX.BAK"), "older backup");
    bool made = false;
    EXPECT_EQ(makeBackup(path("INDEX.HTM"), &made), QString());
    EXPECT_TRUE(made);
    EXPECT_EQ(readAll(path("INDEX.BAK")), old);
    // Any extension, or none: the page's own file is copied.
    for (const char *name : {"notes.txt", "page.html", "README"}) {
        SCOPED_TRACE(name);
        const QString file = path(name);
        writeFile(file, QByteArray("old ") + name);
        EXPECT_EQ(makeBackup(file, &made), QString());
        EXPECT_TRUE(made);
        // README has no extension to replace, so its copy is README.BAK. The copy of notes.txt is
        // notes.BAK, without the upper case that htmName gives.
        EXPECT_EQ(readAll(changeExtension(file, QStringLiteral(".BAK"))), QByteArray("old ") + name);
    }
    // A page that does not exist yet has nothing to keep.
    EXPECT_EQ(makeBackup(path("NEW.HTM"), &made), QString());
    // The variable still holds true from the loop above, so this passes only if makeBackup itself
    // writes false. The empty result just before shows that having nothing to copy counts as
    // success.
    EXPECT_FALSE(made);
    EXPECT_FALSE(QFile::exists(path("NEW.BAK")));
    // A page named X.BAK is its own backup's name: it is not copied onto itself.
    writeFile(path("X.BAK"), "x");
    EXPECT_EQ(makeBackup(path("X.BAK"), &made), QString());
    EXPECT_FALSE(made);
    // Names are matched without regard to case.
    writeFile(path("lower.htm"), "lower");
    // The disc holds lower.htm, so on a case-sensitive file system the source is found only by a
    // search that ignores case.
    EXPECT_EQ(makeBackup(path("LOWER.HTM"), &made), QString());
    EXPECT_EQ(readAll(path("LOWER.BAK")), QByteArray("lower"));
}

TEST_F(FileCommandFiles, BackupThatCannotBeWrittenIsAnError)
{
    writeFile(path("PAGE.HTM"), "page");
    // A directory that occupies the backup's name makes the write fail without relying on file
    // permissions, which would not stop a test run as root.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("PAGE.BAK")));
    EXPECT_FALSE(makeBackup(path("PAGE.HTM")).isEmpty());
}

// A backup or an expanded page that is a symbolic link gets its target written; the link stays.
TEST_F(FileCommandFiles, BackupAndExpandedPageAreWrittenThroughLinks)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("real")));
    writeFile(path("PAGE.HTM"), "page");
    writeFile(path("real/PAGE.BAK"), "old backup");
    // The link's target is relative, so it is resolved from the directory that holds the link, not
    // from the current directory.
    ASSERT_TRUE(QFile::link(QStringLiteral("real/PAGE.BAK"), path("PAGE.BAK")));
    EXPECT_EQ(makeBackup(path("PAGE.HTM")), QString());
    // Writing a new file and renaming it over PAGE.BAK would turn the link into a plain file and
    // leave the old bytes in real/PAGE.BAK. This check and the next catch both.
    EXPECT_TRUE(QFileInfo(path("PAGE.BAK")).isSymLink());
    EXPECT_EQ(readAll(path("real/PAGE.BAK")), QByteArray("page"));

    ASSERT_EQ(compressFile(compressor, path("PAGE.HTM"), path("PAGE.CMP")), QString());
    writeFile(path("real/OUT.HTM"), "old");
    ASSERT_TRUE(QFile::link(QStringLiteral("real/OUT.HTM"), path("OUT.HTM")));
    EXPECT_EQ(expandFile(compressor, path("PAGE.CMP"), path("OUT.HTM")), QString());
    EXPECT_TRUE(QFileInfo(path("OUT.HTM")).isSymLink());
    EXPECT_EQ(readAll(path("real/OUT.HTM")), QByteArray("page"));
}

TEST_F(FileCommandFiles, CompressAndExpandRoundTrip)
{
    QByteArray page;
    // The rows add up to 54890 bytes, so the stream has to stay below 13722 bytes to pass the size
    // check.
    for (int i = 0; i < 2000; ++i)
        page += "<TR><TD>row " + QByteArray::number(i) + "</TD></TR>\r\n";
    writeFile(path("A.HTM"), page);
    ASSERT_EQ(compressFile(compressor, path("A.HTM"), path("A.CMP")), QString());
    const QByteArray stream = readAll(path("A.CMP"));
    EXPECT_LT(stream.size(), page.size() / 4);
    // A ".CMP" file is the stream and nothing else.
    const auto *p = reinterpret_cast<const std::uint8_t *>(page.constData());
    const std::vector<std::uint8_t> expected = qs::lzhCompress(p, std::size_t(page.size()));
    EXPECT_EQ(stream, QByteArray(reinterpret_cast<const char *>(expected.data()), qsizetype(expected.size())));
    ASSERT_EQ(expandFile(compressor, path("A.CMP"), path("B.HTM")), QString());
    EXPECT_EQ(readAll(path("B.HTM")), page);
    EXPECT_TRUE(compressor.Finished());
}

TEST_F(FileCommandFiles, FailuresLeaveTheTargetAsItWas)
{
    writeFile(path("A.HTM"), QByteArray(5000, 'a'));
    writeFile(path("X.HTM"), "the old X");
    struct Case {
        const char *name;
        QByteArray stream;  // written to X.CMP first
        bool compress;
        const char *from, *to;
    };
    const std::vector<std::uint8_t> whole = qs::lzhCompress(reinterpret_cast<const std::uint8_t *>("hello world"), 11);
    // Dropping only the last byte gives a stream that is damaged at its very end, so output may
    // already exist when the fault is noticed.
    const QByteArray cut(reinterpret_cast<const char *>(whole.data()), qsizetype(whole.size()) - 1);
    // In the fourth case the names differ only in case and must count as the same file, or the
    // compressed stream could replace its own source.
    const Case cases[] = {
        {"damaged stream", cut, false, "X.CMP", "X.HTM"},
        {"empty file", QByteArray(), false, "X.CMP", "X.HTM"},
        {"missing source", cut, false, "NONE.CMP", "X.HTM"},
        {"into itself", cut, true, "X.HTM", "x.htm"},
        {"source is a directory", cut, false, "DIR", "X.HTM"},
    };
    QDir(dir.path()).mkdir(QStringLiteral("DIR"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        writeFile(path("X.CMP"), c.stream);
        const QString error = c.compress ? compressFile(compressor, path(c.from), path(c.to))
                                         : expandFile(compressor, path(c.from), path(c.to));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(readAll(path("X.HTM")), QByteArray("the old X"));
        // The same compressor object serves all the cases, so it has to be finished again after a
        // failure too.
        EXPECT_TRUE(compressor.Finished());
    }
    // A target in a directory that does not exist.
    EXPECT_FALSE(compressFile(compressor, path("A.HTM"), path("missing/A.CMP")).isEmpty());
}

// A full disc while the new file is written: the old file stays whole.
TEST_F(FileCommandFiles, FullDiscLeavesTheOldCompressedFile)
{
    // Random bytes do not shrink, so the stream is larger than the limit below.
    std::mt19937 rng(5);
    // The generator's seed is fixed, so the bytes are the same on every run.
    QByteArray noise(300000, 0);
    for (char &b : noise)
        b = char(rng());
    writeFile(path("BIG.HTM"), noise);
    writeFile(path("BIG.CMP"), "old stream");
    // By default this signal ends the process when a write passes the size limit. Ignored, it lets
    // the write fail with an error that compressFile can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard limit stays, so an ordinary user may raise the soft
    // one again afterwards.
    small.rlim_cur = 100000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const QString error = compressFile(compressor, path("BIG.HTM"), path("BIG.CMP"));
    // The limit holds for the whole process, so it is put back before any check runs and before
    // later tests write files.
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readAll(path("BIG.CMP")), QByteArray("old stream"));
}

}  // namespace
