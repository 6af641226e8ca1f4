// The user-tag file and the new-tag dialog that adds to it.
#include "components/message_dialog.h"
#include "dialogs/user_tag_dialog.h"
#include "platform/app_paths.h"
#include "platform/line_file.h"
#include "tests/platform/platform_test_env.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace quillst {
namespace {

// Checks a file of three-line records, both through the append function and through the dialog
// whose button calls for an addition. The fixture replaces the message box runner with one that
// notes the text and answers OK at once, so an error box cannot hold up a test and can be counted
// afterwards. Tests then compare the bytes on disk, since the rule under test is that old content
// stays as it was and each new record starts on a record boundary.
class UserTagTest : public qs::test::TempHome {
protected:
    void SetUp() override
    {
        // The override hides the base version, so the temporary home exists only if it is called
        // here.
        TempHome::SetUp();
        qs::setMessageBoxRunner([this](const qs::MessageBoxRequest &r) {
            messages << r.text;
            return int(qs::mrOk);
        });
    }
    void TearDown() override
    {
        // The runner holds a pointer to this fixture and must be gone before the fixture is
        // destroyed.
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
    // An empty field still takes its line; otherwise "blinks" would move up into the description's
    // place.
    ASSERT_EQ(appendUserTag(path, {"<BLINK>", "", "blinks"}), QString());
    EXPECT_EQ(readAll(path),
              QByteArray("<NEW TAG>\r\nShort description\r\nThis is a new tag\r\n<BLINK>\r\n\r\nblinks\r\n"));
}

TEST_F(UserTagTest, LineBreaksInFieldsAndAShortLastRecordCannotShiftTheRecords)
{
    const QString path = userTagFile();
    // One line of three is present, so two empty CR LF lines are added before the new record. The
    // third new field, a lone line break, is stored as one blank.
    writeRaw(path, "<OLD>\n");  // a record cut short, LF only: completed, its own bytes kept
    ASSERT_EQ(appendUserTag(path, {"<A\r\nB>", "two\nlines", "\r\n"}), QString());
    EXPECT_EQ(readAll(path), QByteArray("<OLD>\n\r\n\r\n<A B>\r\ntwo lines\r\n \r\n"));
}

// Files the dialog never wrote: reading gives sound records, and "Add tag to list" adds one
// after them, every byte already there kept.
TEST_F(UserTagTest, DialogAddsToAFileOfAnyLineEndsOrBytes)
{
    using R = QList<QStringList>;
    struct Case {
        const char *what;
        QByteArray before;
        R records;         // as read before the addition
        QByteArray added;  // what follows the old bytes
    };
    // The cut-short case needs three breaks: one ends the "<B>" line and two stand for its missing
    // fields. The binary case gives its length of 11 because the leading zero byte would otherwise
    // end the string; its bytes FF and 89 read as Windows-1252 characters.
    const Case cases[] = {
        {"CR only", "<A>\ra\raa\r", R{{"<A>", "a", "aa"}}, ""},
        {"mixed line ends", "<A>\r\na\naa\r<B>\nb\r\nbb\r\n", R{{"<A>", "a", "aa"}, {"<B>", "b", "bb"}}, ""},
        {"last record cut short", "<A>\r\na\r\naa\r\n<B>", R{{"<A>", "a", "aa"}, {"<B>", "", ""}},
         "\r\n\r\n\r\n"},
        {"binary", QByteArray("\x00\xff\r\x89PNG\r\n\x1a\n", 11),
         R{{QString(QChar(0)) + QChar(0xFF), QString::fromUtf8("\u2030PNG"), QString(QChar(0x1A))}}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeRaw(userTagFile(), c.before);
        EXPECT_EQ(qs::readLineRecords(userTagFile(), 3), c.records);
        // A new form for each case starts from the default texts, so only the tag has to be set.
        TForm13 form;
        form.show();
        form.Edit1->setText("<NEW>");
        form.Button1->click();
        EXPECT_TRUE(messages.isEmpty());
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(readAll(userTagFile()), c.before + c.added + "<NEW>\r\nShort description\r\nThis is a new tag\r\n");
        R after = c.records;
        after.append({"<NEW>", "Short description", "This is a new tag"});
        EXPECT_EQ(qs::readLineRecords(userTagFile(), 3), after);
    }
}

TEST_F(UserTagTest, DialogAddsItsFieldsInUpperCaseAndKeepsThemForTheNextShowing)
{
    TForm13 form;
    form.show();
    EXPECT_EQ(form.Edit1->text(), QString("<NEW TAG>"));
    form.Edit1->clear();
    // Typed as key events, in lower case, so the field's own conversion is what yields the
    // capitals. The text of Edit3 keeps its case in the file.
    QTest::keyClicks(form.Edit1, "<font size=2>");
    EXPECT_EQ(form.Edit1->text(), QString("<FONT SIZE=2>"));
    form.Edit3->setText("Small text");
    form.Button1->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(readAll(userTagFile()), QByteArray("<FONT SIZE=2>\r\nShort description\r\nSmall text\r\n"));
    // The same form object is shown again, and showing it does not put the default tag back.
    form.show();
    EXPECT_EQ(form.Edit1->text(), QString("<FONT SIZE=2>"));
}

TEST_F(UserTagTest, AFileThatCannotBeWrittenIsReportedAndTheDialogStays)
{
    // A directory in the file's place makes the write fail for any user.
    QDir().mkpath(userTagFile());
    TForm13 form;
    form.show();
    form.Button1->click();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(form.isVisible());
}

}  // namespace
}  // namespace quillst
