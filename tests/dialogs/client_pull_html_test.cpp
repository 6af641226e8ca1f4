// The client pull dialog's META line.
#include "dialogs/client_pull_html.h"

#include <gtest/gtest.h>

using namespace quillst;

TEST(ClientPullLine, SecondsAndUrl)
{
    struct Case { int seconds; const char *url; const char *expected; };
    const Case cases[] = {
        {5, "next.htm", R"(<META HTTP-EQUIV="refresh" CONTENT="5;URL=next.htm">)"},
        {0, "http://", R"(<META HTTP-EQUIV="refresh" CONTENT="0;URL=http://">)"},
        {100, "", R"(<META HTTP-EQUIV="refresh" CONTENT="100;URL=">)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(buildClientPullLine(c.seconds, c.url).toStdString(), c.expected) << c.seconds;
}
