// The guestbook page's elements, from the wizard's fields alone.
#include "dialogs/guestbook_page.h"

#include "tests/dialogs/wizard_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillst;

// Calls the line builders of the guestbook page directly with plain field values and compares
// complete lists of lines. An empty list means that the element adds nothing to the page. The
// closing lines end the form that the start lines open, so the order in which a caller joins the
// pieces matters.
TEST(GuestbookPage, Elements)
{
    using V = std::vector<std::string>;
    struct Case { const char *name; QStringList lines; V expected; };
    const Case cases[] = {
        {"head", guestbookHeadLines(), {
            "<HEAD>",
            R"(<!DOCTYPE HTML PUBLIC "-//IETF//DTD HTML 3.0//EN" "html.dtd">)",
            "<TITLE> Put page title here </TITLE>",
            "</HEAD>"}},
        {"OK", guestbookStartLines("me@example.org", "http://example.org/"), {
            R"(<LINK REV="MADE" HREF="mailto:me@example.org">)",
            R"(<FORM METHOD="POST" ACTION="mailto:me@example.org">)",
            R"(<INPUT TYPE="hidden" name="link" VALUE="http://example.org/">)",
            "",
            "<!-- here you can put some personal information about this page-->",
            "<BR>"}},
        {"OK without an address", guestbookStartLines("", "http://example.org/"), {}},
        {"radio", guestbookRadioLines("Like it?", "like", QStringLiteral("Yes")), {
            R"(Like it? <INPUT NAME="like" TYPE="RADIO" VALUE="Yes"><BR>)"}},
        {"radio, no item chosen", guestbookRadioLines("Like it?", "like", std::nullopt), {}},
        {"edit box", guestbookEditboxLines("Name", "30", "name"), {
            R"(Name <INPUT TYPE="TEXT" INPUT SIZE="30" INPUT NAME="name"><BR>)"}},
        {"edit box, empty", guestbookEditboxLines("", "", ""), {
            R"( <INPUT TYPE="TEXT" INPUT SIZE="" INPUT NAME=""><BR>)"}},
        {"edit screen", guestbookEditScreenLines("note", "5", "40"), {
            R"(<TEXTAREA NAME="note" ROWS=5 COLS=40></TEXTAREA><BR>)"}},
        {"edit screen, empty", guestbookEditScreenLines("", "", ""), {
            R"(<TEXTAREA NAME="" ROWS= COLS=></TEXTAREA><BR>)"}},
        {"send", guestbookSendLines("Sign"), {
            "<HR><CENTER>",
            R"(<INPUT TYPE="submit" VALUE="Sign"><BR></CENTER>)"}},
        {"cancel", guestbookCancelLines("Clear"), {
            "<HR><CENTER>",
            R"(<INPUT TYPE="reset" VALUE="Clear"><BR></CENTER>)"}},
        {"save", guestbookClosingLines(), {"", "<HR>", "</FORM></HTML>"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(stdLines(c.lines), c.expected) << c.name;
}
