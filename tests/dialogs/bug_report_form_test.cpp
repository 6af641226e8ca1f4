// The bug report form: generating, the message that follows, the error that keeps it open.
#include "components/message_dialog.h"
#include "dialogs/bug_report.h"
#include "dialogs/bug_report_text.h"
#include "tests/dialogs/bug_report_test_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quillst {
namespace {

// Fills in the bug report form, presses its buttons and checks both the report on disk and the
// message boxes asked for. The base fixture supplies the private home, working directory and fake
// machine, so its SetUp runs first and its TearDown last. In between, a runner records each box
// and answers OK, which lets a click return without a user. That runner holds a pointer to the
// fixture and is therefore removed before the fixture dies.
class BugReportFormTest : public test::BugReportHome {
protected:
    void SetUp() override
    {
        BugReportHome::SetUp();
        qs::setMessageBoxRunner([this](const qs::MessageBoxRequest &r) {
            boxes.push_back(r);
            return int(qs::mrOk);
        });
        form.show();
        form.Edit1->setText("Ann Author");
        form.Edit2->setText("ann@example.org");
        form.Memo1->setPlainText("line one\nline two");
    }
    void TearDown() override
    {
        qs::setMessageBoxRunner({});
        BugReportHome::TearDown();
    }

    std::vector<qs::MessageBoxRequest> boxes;
    TForm46 form;
};

TEST_F(BugReportFormTest, ShowsItsDesignTexts)
{
    EXPECT_EQ(form.windowTitle(), QString("Bug report form"));
    EXPECT_EQ(form.Label1->text(), QString("Your name"));
    EXPECT_EQ(form.Label2->text(), QString("Email adress"));
    EXPECT_EQ(form.Label3->text(),
              QString("Type in additional information you think is relevant to any bugs or errors here"));
    EXPECT_EQ(form.Button1->text(), QString("&Generate report"));
    EXPECT_EQ(form.Button2->text(), QString("Cancel"));
}

TEST_F(BugReportFormTest, GenerateWritesTheFieldsThenTellsWhereToMailAndCloses)
{
    form.Button1->click();
    const QStringList lines = reportLines();
    // A report has 19 lines besides the comment, and the two memo lines make 21.
    ASSERT_EQ(lines.size(), 21);
    EXPECT_EQ(lines[2], "Send by : Ann Author");
    EXPECT_EQ(lines[5], "Email   : ann@example.org");
    // The memo text starts at index 7, right after the "comments:" line.
    EXPECT_EQ(lines.mid(7, 2), (QStringList{"line one", "line two"}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Attach file called QLS-BUG.RPT to a email at " + kSupportEmail);
    EXPECT_EQ(boxes[0].type, qs::mtCustom);
    EXPECT_FALSE(form.isVisible());
    // The fields keep what was typed for the next showing.
    EXPECT_EQ(form.Edit1->text(), QString("Ann Author"));
    EXPECT_EQ(form.Memo1->toPlainText(), QString("line one\nline two"));
}

TEST_F(BugReportFormTest, AReportThatCannotBeWrittenShowsTheErrorAloneAndStaysOpen)
{
    // A directory at the report's own path makes the write fail whatever the user's file
    // permissions are.
    ASSERT_TRUE(QDir().mkpath(report()));
    form.Button1->click();
    // Exactly one box means the mailing instructions did not follow the error.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].type, qs::mtError);
    EXPECT_TRUE(boxes[0].text.contains("QLS-BUG.RPT"));
    EXPECT_TRUE(form.isVisible());
    // The failed attempt must not leave its temporary file behind either.
    EXPECT_EQ(entries(temp()), QStringList());
}

TEST_F(BugReportFormTest, CancelClosesWithoutAReport)
{
    form.Button2->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(entries(work()), QStringList());
}

}  // namespace
}  // namespace quillst
