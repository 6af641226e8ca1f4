// The mail form page, from the designer's values alone, and the page file all wizards write.
#include "dialogs/mail_form_page.h"
#include "dialogs/wizard_page_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "tests/dialogs/wizard_lines.h"
#include "tests/support/test_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillst;

namespace {

// Compares the lines built from MailFormValues with golden lists, then checks the step that turns
// lines into bytes on disk. The filled values feed both modes, the full page and the bare form
// part for the document, and both are measured against one shared list. The writer's tests cover
// the line ends, the encoding, the replacing of an older file and the error text, which is empty
// on success.
MailFormValues filled()
{
    MailFormValues v;
    v.email = "me@example.org";
    v.backgroundImage = "paper.gif";
    v.caption = "Write to me";
    v.senderPrompt = "Your address";
    v.subjectPrompt = "Subject";
    v.messagePrompt = "Message";
    v.sendCaption = "Send";
    v.cancelCaption = "Clear";
    return v;
}

// These twelve lines are the whole clipboard result and also the middle of the page, so a change
// to the form has to be made here once for both tests.
const std::vector<std::string> kFormPart = {
    "<HR SIZE=3>",
    "<CENTER>",
    "<H4>",
    R"(<FORM METHOD=POST ACTION="mailto:me@example.org">)",
    R"(Your address <INPUT TYPE="TEXT" SIZE="40" NAME="FROM"><BR>)",
    R"(Subject <INPUT TYPE="TEXT" SIZE="40" NAME="SUBJECT"><BR>)",
    "<HR SIZE=3>",
    R"(Message <TEXTAREA NAME="MESSAGE" ROWS=25 COLS=72></TEXTAREA><BR>)",
    "<HR SIZE=3>",
    R"(<INPUT TYPE="submit" VALUE="Send"><INPUT TYPE="reset"  VALUE="Clear">)",
    "<HR SIZE=3>",
    "</CENTER></FORM>",
};

}  // namespace

TEST(MailFormPage, PageModeGolden)
{
    // The first line is taken from the function itself, so this comparison cannot judge its
    // wording; the checks at the end of the test look at its shape.
    std::vector<std::string> expected = {
        mailFormCommentLine().toStdString(),
        "<HTML>",
        R"(<BODY BACKGROUND="paper.gif" TEXT="#0000FF" LINK="#FF0000" VLINK="#A0A0A4" ALINK="#808000"></BODY>)",
        "<CENTER>",
        "<HEAD><TITLE>Write to me</TITLE></HEAD>",
    };
    expected.insert(expected.end(), kFormPart.begin(), kFormPart.end());
    expected.push_back("</HTML>");
    EXPECT_EQ(stdLines(mailFormLines(filled())), expected);
    // Five lines of page head, twelve of form and the closing tag make 18.
    EXPECT_EQ(expected.size(), 18u);
    EXPECT_TRUE(mailFormCommentLine().startsWith("<!-- "));
    EXPECT_TRUE(mailFormCommentLine().contains("quillstead"));
    EXPECT_TRUE(mailFormCommentLine().endsWith(" -->"));
}

TEST(MailFormPage, ClipboardModeGolden)
{
    MailFormValues v = filled();
    v.copyToDocument = true;
    EXPECT_EQ(stdLines(mailFormLines(v)), kFormPart);
}

TEST(MailFormPage, FormLineAndEmptyFields)
{
    // Rows fill both the script and the address where they can, so the form line shows which of
    // them useCgi picks: the "mailto" row has a script and must ignore it.
    struct Case { const char *name; bool useCgi; const char *cgi; const char *email; const char *formLine; };
    const Case cases[] = {
        {"mailto", false, "/cgi-bin/x", "a@b", R"(<FORM METHOD=POST ACTION="mailto:a@b">)"},
        {"cgi", true, "/cgi-bin/mail?to=a@b", "a@b", R"(<FORM METHOD=POST ACTION="/cgi-bin/mail?to=a@b">)"},
        {"cgi, empty script", true, "", "a@b", R"(<FORM METHOD=POST ACTION="">)"},
        {"mailto, empty address", false, "", "", R"(<FORM METHOD=POST ACTION="mailto:">)"},
    };
    for (const Case &c : cases) {
        MailFormValues v;
        v.copyToDocument = true;
        v.useCgi = c.useCgi;
        v.cgiScript = c.cgi;
        v.email = c.email;
        const QStringList lines = mailFormLines(v);
        // The indexes count from the start of the form part, which holds only because
        // copyToDocument leaves out the page head.
        EXPECT_EQ(lines[3].toStdString(), c.formLine) << c.name;
        // The prompt was left empty, so the line begins with the blank that parts prompt and
        // input.
        EXPECT_EQ(lines[4].toStdString(), R"( <INPUT TYPE="TEXT" SIZE="40" NAME="FROM"><BR>)") << c.name;
    }
}

TEST(WizardPageFile, EachLineEndsWithCrLfAndReplacesTheFile)
{
    // An empty entry still gives a line of its own, and the last line is ended like the others.
    EXPECT_EQ(pageText({"a", "", "b"}).toStdString(), "a\r\n\r\nb\r\n");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("PAGE.HTM");
    {
        // The block closes the file, so the old text is on disk before the page is written over
        // it.
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // Longer than the new page on purpose: a write that did not cut the file would leave its
        // tail behind.
        old.write("an older and much longer page\r\n\r\n\r\n");
    }
    EXPECT_EQ(writePageFile(path, {"<HTML>", "caf\u00e9", "</HTML>"}), QString());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The accented letter U+00E9 arrives as the two bytes C3 A9, so the page is written as UTF-8.
    EXPECT_EQ(f.readAll(), QByteArray("<HTML>\r\ncaf\xc3\xa9\r\n</HTML>\r\n"));

    // A directory where the page should go: an error, nothing else written.
    ASSERT_TRUE(QDir(dir.path()).mkdir("taken.htm"));
    EXPECT_FALSE(writePageFile(dir.filePath("taken.htm"), {"x"}).isEmpty());
    // path is a regular file by now, so nothing can be created below it.
    EXPECT_FALSE(writePageFile(path + "/below.htm", {"x"}).isEmpty());
    qs::test::expectWrittenAsUserFile(
        dir.path(), [](const QString &file) { return writePageFile(file, {"<HTML>"}); }, "<HTML>\r\n");
}
