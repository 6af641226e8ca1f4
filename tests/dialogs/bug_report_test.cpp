// The bug report file: its lines, where it goes, and what it leaves behind.
#include "dialogs/bug_report_text.h"
#include "tests/dialogs/bug_report_test_support.h"

namespace quillst {
namespace {

class BugReportTest : public test::BugReportHome {};

TEST_F(BugReportTest, ReportOfAFakeMachineMatchesTheGoldenFile)
{
    ASSERT_EQ(writeBugReport("Ann Author", "ann@example.org", "The editor stopped\nwhen I saved a page\ntwice."),
              QString());
    QByteArray written = readAll(report());
    written.replace(temp().toUtf8(), "<temp>");
    EXPECT_EQ(written, readAll(qEnvironmentVariable("QS_SOURCE_DIR") + "/tests/dialogs/bug_report.golden.rpt"));
}

TEST_F(BugReportTest, LeavesOnlyTheReportBehind)
{
    ASSERT_EQ(writeBugReport("Ann", "", ""), QString());
    // The temporary name is reported, but the file made to reserve it is gone again, and the
    // atomic write left no file of its own beside the report.
    EXPECT_EQ(reportLines()[14], "TMPFL : " + temp() + "/QLS1.tmp");
    EXPECT_EQ(entries(temp()), QStringList());
    EXPECT_EQ(entries(work()), QStringList{"QLS-BUG.RPT"});
}

TEST_F(BugReportTest, EachMemoLineBecomesOneCommentLine)
{
    struct Case {
        const char *memo;
        QStringList comments;
    };
    const Case cases[] = {
        {"", {}},  // "comments:" goes straight before the empty line
        {"one\ntwo\nthree", {"one", "two", "three"}},
        {"one\ntwo\nthree\n", {"one", "two", "three"}},  // a final break opens no line
        {"\n", {""}},
        {"  indented \n\nafter a gap", {"  indented ", "", "after a gap"}},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(writeBugReport("Ann", "ann@example.org", c.memo), QString()) << c.memo;
        const QStringList lines = reportLines();
        const qsizetype first = lines.indexOf("comments:") + 1;
        const qsizetype status = lines.indexOf("Windows status : ");
        ASSERT_GT(first, 0);
        ASSERT_EQ(lines[status - 1], "") << c.memo;
        EXPECT_EQ(lines.mid(first, status - 1 - first), c.comments) << c.memo;
        EXPECT_EQ(lines.size(), 19 + c.comments.size()) << c.memo;
    }
}

TEST_F(BugReportTest, GeneratingAgainReplacesTheWholeReport)
{
    ASSERT_EQ(writeBugReport("First", "first@example.org", "a long\ncomment of\nseveral\nlines"), QString());
    sys.memFree = 99;
    clock.set(QDateTime(QDate(2027, 1, 2), QTime(23, 0, 1)));
    ASSERT_EQ(writeBugReport("Second", "", ""), QString());
    const QStringList lines = reportLines();
    EXPECT_EQ(lines[0], "Bugreport generated at : 23:00:01-2 Jan 2027");
    EXPECT_EQ(lines[2], "Send by : Second");
    EXPECT_EQ(lines[7], "");
    EXPECT_EQ(lines[12], "MEMFR : 99");
    EXPECT_EQ(lines.size(), 19);
    EXPECT_EQ(entries(temp()), QStringList());
}

TEST_F(BugReportTest, AReportOfAnotherCaseIsTheOneReplaced)
{
    writeRaw(work() + "/qls-bug.rpt", "old report\r\n");
    ASSERT_EQ(writeBugReport("Ann", "", ""), QString());
    EXPECT_EQ(entries(work()), QStringList{"qls-bug.rpt"});
    EXPECT_TRUE(readAll(work() + "/qls-bug.rpt").startsWith("Bugreport generated at : "));
}

TEST_F(BugReportTest, AReportThatCannotBeWrittenIsAnErrorAndLeavesNothing)
{
    ASSERT_TRUE(QDir().mkpath(report() + "/inside"));  // a directory where the file goes
    const QString error = writeBugReport("Ann", "", "comment");
    EXPECT_TRUE(error.contains("QLS-BUG.RPT")) << error.toStdString();
    EXPECT_EQ(entries(temp()), QStringList());
    EXPECT_EQ(entries(work()), QStringList{"QLS-BUG.RPT"});
    EXPECT_EQ(entries(report()), QStringList{"inside"});
}

TEST_F(BugReportTest, NoTemporaryNameStillGivesAReport)
{
    sys.tempDir = dir() + "/missing";  // the fake cannot create its file there
    ASSERT_EQ(writeBugReport("Ann", "", ""), QString());
    EXPECT_EQ(reportLines()[14], "TMPFL : ");
}

}  // namespace
}  // namespace quillst
