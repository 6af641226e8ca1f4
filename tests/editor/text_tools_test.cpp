// The text tools without a display: compact (and its scratch files), strip tags, the ASCII
// case change and the undo buffer's entries.
#include "editor/page_buffer.h"
#include "editor/text_tools.h"
#include "tests/support/test_files.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillst;

namespace {

using qs::test::readAll;

}  // namespace

TEST(Compact, JoinsTheLinesDirectly)
{
    struct Case {
        QString fileText;
        QString expected;
    };
    const QString longLine(1000, u'x');
    const Case cases[] = {
        {"<HTML>\r\n<HEAD>\r\n", "<HTML><HEAD>"},
        {"<HTML>\n<HEAD>", "<HTML><HEAD>"},
        {"a\fb\r\nc\rd", "a bc d"},  // a form feed or a CR inside a line becomes a blank
        {"a\r\n\r\nb", "ab"},
        {"", ""},
        {longLine + "\r\n" + longLine, longLine + longLine},  // nothing is cut
    };
    for (const Case &c : cases)
        EXPECT_EQ(compactText(c.fileText), c.expected) << c.fileText.left(40).toStdString();
}

TEST(Compact, GoesThroughBothScratchFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString first = dir.filePath("hmtltm1.tmp");
    const QString second = dir.filePath("hmtltm2.tmp");
    QString result = "unchanged";
    EXPECT_EQ(compactThroughFiles("<HTML>\n<HEAD>\n\xc3\xa9t\xc3\xa9", first, second, &result), "");
    EXPECT_EQ(result, "<HTML><HEAD>\xc3\xa9t\xc3\xa9");
    EXPECT_EQ(readAll(first), QString("<HTML>\r\n<HEAD>\r\n\xc3\xa9t\xc3\xa9").toUtf8());  // the files stay
    EXPECT_EQ(readAll(second), QString("<HTML><HEAD>\xc3\xa9t\xc3\xa9").toUtf8());

    // A directory where the second file should be: an error, and the page keeps its text.
    ASSERT_TRUE(QDir(dir.path()).mkdir("blocked"));
    result = "unchanged";
    const QString error = compactThroughFiles("a\nb", first, dir.filePath("blocked"), &result);
    EXPECT_TRUE(error.contains("blocked")) << error.toStdString();
    EXPECT_EQ(result, "unchanged");
}

TEST(StripTags, Lines)
{
    struct Case {
        const char *line;
        const char *expected;
    };
    const Case cases[] = {
        {"<B>word</B> second", "word second"},
        {"<HR>", ""},
        {"a<B>c<I>d", "acd"},
        {"a>b<c>d", "a>bd"},          // a ">" before any "<" is text
        {"<a<b>c", "c"},              // up to the first ">" after the "<"
        {"x<unclosed", "x<unclosed"},  // no ">": the rest stays, and the stripping ends
        {"if a < b <B>then</B>", "if a then"},
        {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(stripTags(QString::fromLatin1(c.line)), c.expected) << c.line;
}

TEST(StripTags, DocumentWithHeaderAndProgress)
{
    QList<int> progress;
    const QStringList out = strippedDocument("<B>word</B> second\n<HR>\nplain\n", "1.0", "4/3/97",
                                             [&](int percent) { progress.append(percent); });
    EXPECT_EQ(out, QStringList({"Converted by quillstead 1.0 at 4/3/97", "", "word second", "plain"}));
    EXPECT_EQ(progress, QList<int>({33, 66, 100}));

    const QString longLine = "<P>" + QString(600, u'w') + "</P>";
    EXPECT_EQ(strippedDocument("first\n" + longLine, "v", "d"), QStringList({"Converted by quillstead v at d", "",
                                                                             "first", QString(600, u'w')}));
}

TEST(StripTags, WritesTheFileWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(writeTextLines(dir.filePath("out.txt"), {"head", "", "body"}), "");
    EXPECT_EQ(readAll(dir.filePath("out.txt")), "head\r\n\r\nbody\r\n");
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.txt"));
    EXPECT_FALSE(writeTextLines(dir.filePath("taken.txt"), {"x"}).isEmpty());
    qs::test::expectWrittenAsUserFile(
        dir.path(), [](const QString &path) { return writeTextLines(path, {"stripped"}); }, "stripped\r\n");
}

TEST(CaseChange, OnlyAsciiLetters)
{
    EXPECT_EQ(asciiUpper("h\xc3\xa9llo w\xc3\xb6rld <a href>"), "H\xc3\xa9LLO W\xc3\xb6RLD <A HREF>");
    EXPECT_EQ(asciiLower("\xc3\x80" "BC Z[@"), "\xc3\x80" "bc z[@");
    const QString longText = QString(300, u'a') + "\n" + QString(300, u'b');
    EXPECT_EQ(asciiUpper(longText), QString(300, u'A') + "\n" + QString(300, u'B'));
}

TEST(UndoBuffer, RefillEntries)
{
    struct Case {
        QString page;
        int wrapColumns;
        QStringList entries;
    };
    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten.append("line " + QString::number(i));
    const Case cases[] = {
        {ten.join(u'\n'), 0, {"", "line 10", "line 9", "line 8", "line 7", "line 6"}},
        {ten.join(u'\n') + u'\n', 0, {"", "line 10", "line 9", "line 8", "line 7", "line 6"}},
        {"a\nb", 0, {"", "b", "a", "", "", ""}},
        {"", 0, {"", "", "", "", "", ""}},
        {"abcdefgh", 3, {"", "gh", "def", "abc", "", ""}},  // lines as displayed
    };
    for (const Case &c : cases) {
        const PlainPageBuffer page(c.page, c.wrapColumns);
        EXPECT_EQ(undoBufferEntries(page), c.entries) << c.page.toStdString();
        // The window's way, from the last lines, agrees.
        EXPECT_EQ(undoBufferEntriesFromLastLines(c.entries.mid(1)), c.entries);
    }

    // The undo list shows entries 1 to 5: the page's last five lines, bottom first.
    PlainPageBuffer memo3(undoBufferEntries(PlainPageBuffer(ten.join(u'\n'))).join(u'\n') + "\nchanged line\n");
    EXPECT_EQ(undoListEntries(memo3), QStringList({"line 10", "line 9", "line 8", "line 7", "line 6"}));
    EXPECT_EQ(undoListEntries(PlainPageBuffer("\nonly\n")), QStringList({"only", "", "", "", ""}));
}
