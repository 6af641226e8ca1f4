// The template: the skeleton, the memo's lines and the dialog that saves them by name.
#include "components/message_dialog.h"
#include "dialogs/template_dialog.h"
#include "dialogs/template_dialog_text.h"
#include "tests/platform/platform_test_env.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quillst {
namespace {

// Checks the template's text functions as bytes first, then works TForm18 through its fields and
// buttons and reads back the file it wrote. Button1 fills Memo1 with a skeleton titled from Edit2;
// Button2 writes Memo1 to the name in Edit1 and hides the form if that succeeds. The fixture makes
// home() the current directory, so a bare name lands there, and turns message boxes into entries
// of a list, so nothing waits for a click.
TEST(TemplateText, SkeletonWithAndWithoutATitle)
{
    const QByteArray head =
        "<!-- qv-html template file -->\r\n"
        "<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 3.0//EN\" \"html.dtd\">\r\n"
        "<HTML>\r\n";
    EXPECT_EQ(textFileBytes(templateSkeleton("My page")), head + "<TITLE>My page</TITLE>\r\n\r\n</HTML>\r\n");
    EXPECT_EQ(textFileBytes(templateSkeleton("")), head + "<TITLE></TITLE>\r\n\r\n</HTML>\r\n");
}

TEST(TemplateText, MemoLinesAsTheMemoCountsThem)
{
    struct Case { const char *text; QByteArray expected; };
    // A final break ends a line and does not start another: "one" and "one\n" both give one line,
    // "\n" gives one empty line, and "" gives no line and so no bytes.
    const Case cases[] = {
        {"", ""},
        {"one", "one\r\n"},
        {"one\n", "one\r\n"},
        {"one\n\ntwo", "one\r\n\r\ntwo\r\n"},
        {"\n", "\r\n"},
        {"caf\xc3\xa9", "caf\xc3\xa9\r\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(textFileBytes(memoLines(QString::fromUtf8(c.text))), c.expected) << c.text;
}

class TemplateDialogTest : public qs::test::TempHome {
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        // home() can be used once TempHome::SetUp has run, so the directory change waits in an
        // optional; TearDown ends it before the base cleans up.
        currentDir.emplace(home());
        // The runner captures this fixture and is installed globally, so TearDown has to replace
        // it before the fixture goes away.
        qs::setMessageBoxRunner([this](const qs::MessageBoxRequest &r) {
            messages << r.text;
            return int(qs::mrOk);
        });
        form.show();
    }
    void TearDown() override
    {
        qs::setMessageBoxRunner({});
        currentDir.reset();
        TempHome::TearDown();
    }

    TForm18 form;
    QStringList messages;
    std::optional<qs::test::ScopedCurrentDir> currentDir;
};

TEST_F(TemplateDialogTest, CreateThenSaveUnderTheDefaultNameInTheCurrentDirectory)
{
    EXPECT_EQ(form.Edit1->text(), QString("STARTUP.TPL"));
    // Text already in the memo shows that Button1 replaces the content instead of adding to it.
    form.Memo1->setPlainText("old text");
    form.Edit2->setText("Welcome");
    form.Button1->click();
    EXPECT_EQ(form.Memo1->toPlainText().split('\n'), templateSkeleton("Welcome"));
    form.Memo1->appendPlainText("<P>edited</P>");
    form.Button2->click();
    EXPECT_EQ(readAll(home() + "/STARTUP.TPL"), textFileBytes(templateSkeleton("Welcome") << "<P>edited</P>"));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(TemplateDialogTest, NamesAreKeptAsTypedAndAFileOfAnotherCaseIsReplaced)
{
    form.Edit1->setText("Mixed.tpl");
    EXPECT_EQ(form.Edit1->text(), QString("Mixed.tpl"));
    // The save under the upper-case name must land in this lower-case file. The check that no
    // second file appears needs a file system that tells case apart.
    writeRaw(home() + "/startup.tpl", "old\r\n");
    form.Edit1->setText("STARTUP.TPL");
    form.Button2->click();  // an empty memo: an empty file
    EXPECT_EQ(readAll(home() + "/startup.tpl"), QByteArray());
    EXPECT_FALSE(QFile::exists(home() + "/STARTUP.TPL"));
}

TEST_F(TemplateDialogTest, NamesThatCannotBeWrittenAreReportedAndTheDialogStays)
{
    writeRaw(home() + "/plain", "x");
    // Three ways to fail: no name, a path that runs through a regular file, and a directory that
    // does not exist.
    for (const QString &name : {QString(), QString("plain/inside.tpl"), QString("missing/dir/a.tpl")}) {
        messages.clear();
        form.show();
        form.Edit1->setText(name);
        form.Button2->click();
        EXPECT_EQ(messages.size(), 1) << name.toStdString();
        EXPECT_TRUE(form.isVisible()) << name.toStdString();
    }
}

// Templates, stamp files, image maps and the bug report are the user's own files; here through
// the dialog, its name field and its "Save" button.
TEST_F(TemplateDialogTest, SavedTextFilesGoThroughLinksAndSpareReadOnlyFiles)
{
    // The callback may run several times, so it clears old messages and shows the form again,
    // which a successful save hides. A null string reports success, otherwise the box texts come
    // back.
    qs::test::expectWrittenAsUserFile(
        home(),
        [this](const QString &path) {
            messages.clear();
            form.show();
            form.Memo1->setPlainText("<P>kept</P>");
            form.Edit1->setText(path);
            form.Button2->click();
            return messages.isEmpty() ? QString() : messages.join('\n');
        },
        "<P>kept</P>\r\n");
}

}  // namespace
}  // namespace quillst
