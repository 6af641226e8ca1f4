// The BODY line of the body dialog, from its values alone.
#include "dialogs/body_dialog_html.h"

#include <gtest/gtest.h>

using namespace quillst;

// Feeds buildBodyLine a table of value sets and compares the complete line, so attribute order,
// spacing and quoting are all pinned together.
TEST(BodyLine, AttributesInTheFixedOrder)
{
    struct Case { const char *name; BodyTagValues values; const char *expected; };
    BodyTagValues five;
    // Every colour differs, so two swapped attributes cannot go unnoticed: 555555 has to come out
    // under ALINK, ahead of 444444 under VLINK.
    five.background = "paper.gif";
    five.backgroundColour = "111111";
    five.textColour = "222222";
    five.linkColour = "333333";
    five.visitedLinkColour = "444444";
    five.activeLinkColour = "555555";
    // Copied from the full set, so BGPROPERTIES=FIXED is the only difference between the two
    // expected lines.
    BodyTagValues watermark = five;
    watermark.watermark = true;
    BodyTagValues someRows;
    someRows.textColour = "FF0000";
    // The inner quotes have to reach the output exactly as given.
    someRows.background = R"(a "b".gif)";
    const Case cases[] = {
        {"nothing chosen", BodyTagValues{},
         R"(<BODY BACKGROUND="" BGCOLOR="#" TEXT="#" LINK="#" ALINK="#" VLINK="#"> </BODY>)"},
        {"five distinct colours: ALINK is the current link, VLINK the visited one", five,
         R"(<BODY BACKGROUND="paper.gif" BGCOLOR="#111111" TEXT="#222222" LINK="#333333" ALINK="#555555" VLINK="#444444"> </BODY>)"},
        {"watermark", watermark,
         R"(<BODY BACKGROUND="paper.gif" BGPROPERTIES=FIXED BGCOLOR="#111111" TEXT="#222222" LINK="#333333" ALINK="#555555" VLINK="#444444"> </BODY>)"},
        {"unchosen rows stay empty, values unescaped", someRows,
         R"(<BODY BACKGROUND="a "b".gif" BGCOLOR="#" TEXT="#FF0000" LINK="#" ALINK="#" VLINK="#"> </BODY>)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(buildBodyLine(c.values).toStdString(), c.expected) << c.name;
}
