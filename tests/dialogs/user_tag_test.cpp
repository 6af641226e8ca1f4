// The user-tag file and the new-tag dialog that adds to it.
#include "components/message_dialog.h"
#include "dialogs/user_tag_dialog.h"
#include "platform/app_paths.h"
#include "tests/platform/platform_test_env.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace quillst {
namespace {

class UserTagTest : public qs::test::TempHome {
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        qs::setMessageBoxRunner([this](const qs::MessageBoxRequest &r) {
            messages << r.text;
            return int(qs::mrOk);
        });
    }
    void TearDown() override
    {
        qs::setMessageBoxRunner({});
        TempHome::TearDown();
    }
    QStringList messages;
};

TEST_F(UserTagTest, FirstAdditionCreatesTheFileAndLaterOnesAppend)
{
    const QString path = userTagFile();
    EXPECT_EQ(path, qs::AppPaths::driveRoot() + "/usertag.dat");
    ASSERT_EQ(appendUserTag(path, {"<NEW TAG>", "Short description", "This is a new tag"}), QString());
    ASSERT_EQ(appendUserTag(path, {"<BLINK>", "", "blinks"}), QString());
    EXPECT_EQ(readAll(path),
              QByteArray("<NEW TAG>\r\nShort description\r\nThis is a new tag\r\n<BLINK>\r\n\r\nblinks\r\n"));
}

TEST_F(UserTagTest, LineBreaksInFieldsAndAShortLastRecordCannotShiftTheRecords)
{
    const QString path = userTagFile();
    writeRaw(path, "<OLD>\n");  // a record cut short, LF only
    ASSERT_EQ(appendUserTag(path, {"<A\r\nB>", "two\nlines", "\r\n"}), QString());
    EXPECT_EQ(readAll(path), QByteArray("<OLD>\r\n\r\n\r\n<A B>\r\ntwo lines\r\n \r\n"));
}

TEST_F(UserTagTest, DialogAddsItsFieldsInUpperCaseAndKeepsThemForTheNextShowing)
{
    TForm13 form;
    form.show();
    EXPECT_EQ(form.Edit1->text(), QString("<NEW TAG>"));
    form.Edit1->clear();
    QTest::keyClicks(form.Edit1, "<font size=2>");
    EXPECT_EQ(form.Edit1->text(), QString("<FONT SIZE=2>"));
    form.Edit3->setText("Small text");
    form.Button1->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(readAll(userTagFile()), QByteArray("<FONT SIZE=2>\r\nShort description\r\nSmall text\r\n"));
    form.show();
    EXPECT_EQ(form.Edit1->text(), QString("<FONT SIZE=2>"));
}

TEST_F(UserTagTest, AFileThatCannotBeWrittenIsReportedAndTheDialogStays)
{
    QDir().mkpath(userTagFile());
    TForm13 form;
    form.show();
    form.Button1->click();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(form.isVisible());
}

}  // namespace
}  // namespace quillst
