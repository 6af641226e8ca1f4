// Page operations on the plain buffer, the page model's names and captions, and loading and
// saving pages through the document codec.
#include "editor/page_lines.h"
#include "editor/pages.h"
#include "tests/editor/page_cases.h"
#include "tests/support/temp_home.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using quillst::PlainPageBuffer;

TEST(PlainPage, SharedCases)
{
    quillst_test::runPageCases([](const QString &text) { return std::make_unique<PlainPageBuffer>(text); });
}

// Line numbers count wrapped pieces; the text keeps only its real breaks.
TEST(PlainPage, LinesAreTheWrappedPieces)
{
    PlainPageBuffer page(QStringLiteral("abcdefghij\nxy"), 4);
    EXPECT_EQ(quillst::lineCount(page), 4);
    EXPECT_EQ(quillst::lineText(page, 1), QStringLiteral("efgh"));
    EXPECT_EQ(quillst::lineText(page, 2), QStringLiteral("ij"));
    quillst::insertLine(page, 1, QStringLiteral("Z"));
    EXPECT_EQ(page.text(), QStringLiteral("abcdZ\nefghij\nxy"));
    quillst::deleteLine(page, 2);   // "efgh", a wrapped piece: no break to remove
    EXPECT_EQ(page.text(), QStringLiteral("abcdZ\nij\nxy"));
    quillst::setLine(page, 0, QStringLiteral("Q"));
    EXPECT_EQ(page.text(), QStringLiteral("QZ\nij\nxy"));
}

TEST(PageNames, CaptionsAndStatus)
{
    struct Case { int page; const char *name; const char *caption; };
    const Case cases[] = {
        {0, "", "Untitled [1]"},
        {2, "", "Untitled [3]"},
        {1, "/home/u/site/INDEX.HTM", "INDEX.HTM"},
        {0, "C:\\WEB\\PAGE.HTM", "PAGE.HTM"},
        {0, "bare.htm", "bare.htm"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(quillst::tabCaption(c.page, QString::fromUtf8(c.name)), QString::fromUtf8(c.caption)) << c.name;
    EXPECT_EQ(quillst::statusMessage(QString()), QStringLiteral("Current filename : "));
    EXPECT_EQ(quillst::statusMessage(QStringLiteral("/a/b.htm")), QStringLiteral("Current filename : /a/b.htm"));
}

class PagesFixture : public ::testing::Test {
protected:
    PagesFixture() : pages({&a, &b, &c})
    {
        pages.onCaption = [this](int page, const QString &caption) { captions[page] = caption; };
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    QByteArray read(const QString &name) const { return qs::test::readAll(path(name)); }
    void write(const QString &name, const QByteArray &bytes) const { qs::test::writeFile(path(name), bytes); }

    QTemporaryDir dir;
    PlainPageBuffer a{QStringLiteral(" ")}, b{QStringLiteral(" ")}, c{QStringLiteral(" ")};
    quillst::Pages pages;
    QString captions[3];
};

TEST_F(PagesFixture, UnchangedFilesSaveToTheirOwnBytes)
{
    for (const quillst_test::FileCase &c : quillst_test::fileCases()) {
        write(QStringLiteral("doc.htm"), c.bytes);
        ASSERT_EQ(pages.LoadPage(1, path(QStringLiteral("doc.htm"))), QString()) << c.name;
        QFile::remove(path(QStringLiteral("doc.htm")));
        ASSERT_EQ(pages.SavePage(1), QString()) << c.name;
        EXPECT_EQ(read(QStringLiteral("doc.htm")), c.bytes) << c.name;
        EXPECT_EQ(captions[1], QStringLiteral("doc.htm")) << c.name;
    }
}

TEST_F(PagesFixture, SaveThenLoadGivesTheSameText)
{
    pages.setPageFileName(0, path(QStringLiteral("new.htm")));
    a.setText(QStringLiteral("<HTML>\n\u20ac \u4e2d\n"));
    ASSERT_EQ(pages.SavePage(0), QString());
    EXPECT_EQ(read(QStringLiteral("new.htm")), QByteArray("<HTML>\r\n\xe2\x82\xac \xe4\xb8\xad\r\n"));  // new pages: CR LF
    a.setText(QString());
    ASSERT_EQ(pages.LoadPage(0), QString());
    EXPECT_EQ(a.text(), QStringLiteral("<HTML>\n\u20ac \u4e2d\n"));
}

// A character the code page cannot hold is not turned into "?": the file becomes UTF-8.
TEST_F(PagesFixture, TextBeyondWindows1252IsKeptAsUtf8)
{
    write(QStringLiteral("old.htm"), QByteArray("caf\xe9\r\n"));
    ASSERT_EQ(pages.LoadPage(0, path(QStringLiteral("old.htm"))), QString());
    quillst::appendToDocument(a, QStringLiteral("\u4e2d"));
    ASSERT_EQ(pages.SavePage(0), QString());
    EXPECT_EQ(read(QStringLiteral("old.htm")), QByteArray("caf\xc3\xa9\xe4\xb8\xad\r\n"));
}

// A load that fails leaves the page as it was: its text, its name and its caption.
TEST_F(PagesFixture, FailedLoadKeepsTextAndName)
{
    write(QStringLiteral("first.htm"), QByteArray("first\r\n"));
    ASSERT_EQ(pages.LoadPage(2, path(QStringLiteral("first.htm"))), QString());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.htm")));
    write(QStringLiteral("plain"), QByteArray("x"));
    const QString bad[] = {path(QStringLiteral("missing.htm")), path(QStringLiteral("folder.htm")),
                           path(QStringLiteral("plain/inside.htm")), QString()};
    for (const QString &name : bad) {
        EXPECT_NE(pages.LoadPage(2, name), QString()) << name.toStdString();
        EXPECT_EQ(c.text(), QStringLiteral("first\n")) << name.toStdString();
        EXPECT_EQ(pages.PageFileName(2), path(QStringLiteral("first.htm"))) << name.toStdString();
        EXPECT_EQ(captions[2], QStringLiteral("first.htm")) << name.toStdString();
    }
}

TEST_F(PagesFixture, FailedSaveKeepsFileAndCaption)
{
    write(QStringLiteral("plain"), QByteArray("x"));
    pages.setPageFileName(0, path(QStringLiteral("plain/inside.htm")));
    EXPECT_EQ(captions[0], QString());   // naming alone shows nothing yet
    captions[0] = QStringLiteral("before");
    EXPECT_NE(pages.SavePage(0), QString());
    EXPECT_EQ(captions[0], QStringLiteral("before"));
    EXPECT_EQ(read(QStringLiteral("plain")), QByteArray("x"));
    pages.setPageFileName(1, QString());
    EXPECT_NE(pages.SavePage(1), QString());   // an unnamed page has nowhere to go
}

// A name given without a directory is taken from the current directory when it is given; a
// later change of that directory does not move the page's file. A link is saved through.
TEST_F(PagesFixture, APageKeepsItsWholePathAndSavesThroughLinks)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("one")));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("two")));
    const qs::test::ScopedCurrentDir inOne(path(QStringLiteral("one")));
    pages.setPageFileName(0, QStringLiteral("page.htm"));
    EXPECT_EQ(pages.PageFileName(0), path(QStringLiteral("one/page.htm")));
    QDir::setCurrent(path(QStringLiteral("two")));
    a.setText(QStringLiteral("text"));
    ASSERT_EQ(pages.SavePage(0), QString());
    EXPECT_EQ(read(QStringLiteral("one/page.htm")), QByteArray("text"));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("two/page.htm"))));

    ASSERT_TRUE(QFile::link(QStringLiteral("one/page.htm"), path(QStringLiteral("link.htm"))));
    ASSERT_EQ(pages.LoadPage(1, path(QStringLiteral("link.htm"))), QString());
    quillst::appendToDocument(b, QStringLiteral(" more"));
    ASSERT_EQ(pages.SavePage(1), QString());
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("link.htm"))).isSymLink());
    EXPECT_EQ(read(QStringLiteral("one/page.htm")), QByteArray("text more"));
}

TEST_F(PagesFixture, StatusFollowsTheActivePage)
{
    pages.setPageFileName(1, QStringLiteral("/x/two.htm"));
    EXPECT_EQ(pages.status(), QStringLiteral("Current filename : "));
    pages.setActivePage(1);
    EXPECT_EQ(pages.status(), QStringLiteral("Current filename : /x/two.htm"));
    pages.setActivePage(7);
    EXPECT_EQ(pages.activePage(), 1);
}

// A line of the longest length the editor takes opens; one character more is refused with the
// file and the line named, and the page keeps its text and its name. UTF-16 counts characters,
// not bytes.
TEST_F(PagesFixture, TheLongestLineIsTakenAndOneCharacterMoreIsRefused)
{
    constexpr qsizetype limit = quillst::kLongestPageLine;
    write(QStringLiteral("first.htm"), QByteArray("first\r\n"));
    ASSERT_EQ(pages.LoadPage(0, path(QStringLiteral("first.htm"))), QString());
    const QByteArray longest(limit, '0');
    const auto utf16 = [](const QByteArray &ascii) {
        QByteArray out("\xFF\xFE");
        for (const char ch : ascii)
            out.append(ch).append('\0');
        return out;
    };
    struct Case {
        const char *what;
        QByteArray bytes;
        int refusedLine;  // 0: opens
    };
    const Case cases[] = {
        {"at the limit, last line", "a\r\n" + longest, 0},
        {"at the limit, UTF-16", utf16("a\r\n" + longest.left(limit - 8) + "\r\n"), 0},
        {"one more, second line", "a\r\n" + longest + "0\r\nb\r\n", 2},
        {"one more, only line", longest + "0", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        write(QStringLiteral("long.htm"), c.bytes);
        const QString error = pages.LoadPage(0, path(QStringLiteral("long.htm")));
        if (c.refusedLine == 0) {
            EXPECT_EQ(error, QString());
            EXPECT_EQ(pages.PageFileName(0), path(QStringLiteral("long.htm")));
            ASSERT_EQ(pages.LoadPage(0, path(QStringLiteral("first.htm"))), QString());
            continue;
        }
        EXPECT_EQ(error, QStringLiteral("Cannot open file %1: its line %2 has %3 characters, and the editor takes "
                                        "lines of up to %4.")
                             .arg(path(QStringLiteral("long.htm")))
                             .arg(c.refusedLine)
                             .arg(limit + 1)
                             .arg(limit));
        EXPECT_EQ(a.text(), QStringLiteral("first\n"));
        EXPECT_EQ(pages.PageFileName(0), path(QStringLiteral("first.htm")));
    }
}

// A page's file counts as changed on disc only when its bytes differ from those the page last
// read or wrote: the same bytes written again, or a file that is gone, are no change.
TEST_F(PagesFixture, AFileChangesOnDiscWhenItsBytesDiffer)
{
    write(QStringLiteral("p.htm"), QByteArray("mine\r\n"));
    ASSERT_EQ(pages.LoadPage(0, path(QStringLiteral("p.htm"))), QString());
    EXPECT_FALSE(pages.fileChangedOnDisk(0));
    write(QStringLiteral("p.htm"), QByteArray("mine\r\n"));  // rewritten, same bytes
    EXPECT_FALSE(pages.fileChangedOnDisk(0));
    write(QStringLiteral("p.htm"), QByteArray("theirs\r\n"));
    EXPECT_TRUE(pages.fileChangedOnDisk(0));
    ASSERT_EQ(pages.SavePage(0), QString());
    EXPECT_FALSE(pages.fileChangedOnDisk(0));
    write(QStringLiteral("p.htm"), QByteArray("again\r\n"));
    ASSERT_EQ(pages.writePageFile(0), QString());  // autosave's write
    EXPECT_FALSE(pages.fileChangedOnDisk(0));
    QFile::remove(path(QStringLiteral("p.htm")));
    EXPECT_FALSE(pages.fileChangedOnDisk(0));
    // Named after a file that exists: changes from the moment it was named.
    write(QStringLiteral("q.htm"), QByteArray("q\r\n"));
    pages.setPageFileName(1, path(QStringLiteral("q.htm")));
    EXPECT_FALSE(pages.fileChangedOnDisk(1));
    write(QStringLiteral("q.htm"), QByteArray("q2\r\n"));
    EXPECT_TRUE(pages.fileChangedOnDisk(1));
}

}  // namespace
