// The stamp comment and the user-tag names on the page model, without a display.
#include "dialogs/user_tag_file.h"
#include "editor/page_buffer.h"
#include "editor/stamp_insert.h"
#include "tests/platform/platform_test_env.h"

namespace {

using quillst::PlainPageBuffer;

// These tests write exact bytes into a temporary home directory and check how a stamp file or a
// user-tag file is read back. Every call is judged by its returned message, where an empty QString
// means success, and most also by what became of the page or the list of names. The page is a
// PlainPageBuffer, so no widget is involved.
class StampFiles : public qs::test::TempHome {};

TEST_F(StampFiles, StampCommentThroughAppendToDocument)
{
    struct Case {
        const char *name;
        const char *page;
        const char *stamp;
        const char *expected;
    };
    // The comment start joins the last line that has text. For page "x\n" and stamp "A\n" it goes
    // before the break, which gives "x<!--", the old break, "A", and "-->" with two breaks.
    const Case cases[] = {
        {"the page's last line ends with the comment start", "<P>text", "A\r\nB {DATE}\r\n",
         "<P>text<!--A\nB {DATE}\n-->\n\n"},
        {"an empty stamp file", "x", "", "x<!---->\n\n"},
        {"a page ending with a line break", "x\n", "A\n", "x<!--\nA\n-->\n\n"},
        {"an empty page", "", "A\r\n", "<!--A\n-->\n\n"},
        {"lines ended by a lone CR", "x", "A\rB\r", "x<!--A\nB\n-->\n\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = home() + "/s.stp";
        writeRaw(path, c.stamp);
        PlainPageBuffer page(QString::fromUtf8(c.page));
        EXPECT_EQ(quillst::insertStampComment(page, path), QString());
        EXPECT_EQ(page.text(), QString::fromUtf8(c.expected));
    }
}

TEST_F(StampFiles, UnreadableStampInsertsNothing)
{
    PlainPageBuffer page(QStringLiteral("keep"));
    const QString missing = home() + "/none.stp";
    EXPECT_EQ(quillst::insertStampComment(page, missing), "File not found: " + missing);
    ASSERT_TRUE(QDir(home()).mkpath("dir.stp"));
    EXPECT_EQ(quillst::insertStampComment(page, home() + "/dir.stp"), "Unable to read " + home() + "/dir.stp");
    // This path runs through a plain file, so only some message is required, not its wording.
    const QString throughFile = home() + "/plain/x.stp";
    writeRaw(home() + "/plain", "a file, not a directory");
    EXPECT_FALSE(quillst::insertStampComment(page, throughFile).isEmpty());
    EXPECT_EQ(page.text(), QStringLiteral("keep"));
}

TEST_F(StampFiles, UserTagNamesAreEachRecordsFirstLine)
{
    // A record is three lines. The closing "<CUT>" has only its first and still counts, the
    // repeated "<B>" is kept, and "old" is replaced.
    const QString path = home() + "/usertag.dat";
    writeRaw(path, "<B>\r\nbold\r\nhint\r\n<HR>\r\nrule\r\nhint\r\n<B>\r\nagain\r\nhint\r\n<CUT>\r\n");
    QStringList names{"old"};
    EXPECT_EQ(quillst::readUserTagNames(path, &names), QString());
    EXPECT_EQ(names, QStringList({"<B>", "<HR>", "<B>", "<CUT>"}));
    // CR LF must count as one end: taken as two, it would shift the records and make "hint" the
    // third name.
    writeRaw(path, "<B>\rbold\rhint\r<HR>\nrule\r\nhint\n<CUT>");  // every kind of line end
    EXPECT_EQ(quillst::readUserTagNames(path, &names), QString());
    EXPECT_EQ(names, QStringList({"<B>", "<HR>", "<CUT>"}));

    // Errors leave the names as they were.
    EXPECT_EQ(quillst::readUserTagNames(home() + "/none.dat", &names), "File not found: " + home() + "/none.dat");
    ASSERT_TRUE(QDir(home()).mkpath("dir.dat"));
    EXPECT_EQ(quillst::readUserTagNames(home() + "/dir.dat", &names), "Unable to read " + home() + "/dir.dat");
    EXPECT_EQ(names.size(), 3);
}

}  // namespace
