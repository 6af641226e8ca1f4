// The advice window: its fixed lines in the memo, typing kept, OK across the window.
#include "dialogs/advice_form.h"
#include "dialogs/template_dialog_text.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace quillst {
namespace {

TEST(Advice, MemoHoldsTheSixteenLinesAsWritten)
{
    TForm4 form;
    EXPECT_EQ(form.windowTitle(), QString("Placing your page on the internet"));
    const QStringList lines = memoLines(form.Memo1->toPlainText());
    EXPECT_EQ(lines, adviceLines());
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines[0], QString("Placing the page."));
    // Trailing blanks are part of the lines; the last two lines are empty.
    EXPECT_EQ(lines[2], QString("Upload the page to your web directory (via FTP), contact your "));
    EXPECT_EQ(lines[12], QString("netscape type in the "));
    EXPECT_EQ(lines.mid(14), (QStringList{"", ""}));
    EXPECT_EQ(form.Memo1->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
}

TEST(Advice, TypingIsKeptWhileTheWindowLivesAndOkSpansTheWindow)
{
    TForm4 form;
    form.show();
    EXPECT_EQ(form.Button1->text(), QString("OK"));
    EXPECT_EQ(form.Button1->width(), form.width());
    form.Memo1->moveCursor(QTextCursor::Start);
    QTest::keyClicks(form.Memo1, "Note: ");
    form.Button1->click();
    EXPECT_FALSE(form.isVisible());
    form.show();
    EXPECT_TRUE(form.Memo1->toPlainText().startsWith("Note: Placing the page."));
}

}  // namespace
}  // namespace quillst
