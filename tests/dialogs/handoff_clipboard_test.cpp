// The clipboard route: the text is on the clipboard and kept with the flag, so a later change
// of the clipboard does not change what the intake pastes.
#include "dialogs/handoff_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace quillst;

TEST(HandoffClipboard, KeepsWhatTheDialogCopied)
{
    Handoff::clearAll();
    handOverByClipboard(PendingUrl, "<A HREF=\"http://x/\">x</A>");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "<A HREF=\"http://x/\">x</A>");
    QGuiApplication::clipboard()->setText("something else the user copied");
    ASSERT_TRUE(Handoff::isPending(PendingUrl));
    EXPECT_EQ(Handoff::result(PendingUrl).text, "<A HREF=\"http://x/\">x</A>");
    Handoff::clearAll();
}
