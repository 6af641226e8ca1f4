// The index page, from the wizard's values alone.
#include "dialogs/index_wizard_page.h"

#include "tests/dialogs/wizard_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillst;

namespace {

std::vector<std::string> page(const IndexPageValues &v)
{
    std::vector<std::string> out;
    for (const QString &l : indexPageHead(v) + indexPageClosing(v))
        out.push_back(l.toStdString());
    return out;
}

}  // namespace

TEST(IndexPage, Golden)
{
    IndexPageValues full;
    full.pageName = "Home";
    full.yourName = "Ann";
    full.email = "ann@example.org";
    full.backgroundImage = "sky.gif";

    struct Case { const char *name; IndexPageValues values; std::vector<std::string> expected; };
    IndexPageValues noBackground = full;
    noBackground.backgroundImage.clear();
    IndexPageValues excluded = full;
    excluded.includeEmail = false;
    const Case cases[] = {
        {"all fields empty, e-mail included", IndexPageValues{}, {
            "<!-- autocreated index page by quillstead vs 1.0 -->",
            "<HTML>",
            "<HEAD>",
            " <TITLE></TITLE>",
            "</HEAD>",
            "<HR SIZE=3>",
            "<H3>Welcom to 's page</H3><BR>",
            "<HR SIZE=3>",
            "<CENTER>",
            R"(<H2>Email me at <A HREF="mailto:"></A></H2><BR>)",
            "</CENTER>",
            "<HR SIZE=3>",
            "</HTML>"}},
        {"e-mail and background", full, {
            "<!-- autocreated index page by quillstead vs 1.0 -->",
            "<HTML>",
            "<HEAD>",
            R"(<BODY BACKGROUND="sky.gif">)",
            " <TITLE>Home</TITLE>",
            "</HEAD>",
            "<HR SIZE=3>",
            "<H3>Welcom to Ann's page</H3><BR>",
            "<HR SIZE=3>",
            "<CENTER>",
            R"(<H2>Email me at <A HREF="mailto:ann@example.org">ann@example.org</A></H2><BR>)",
            "</CENTER>",
            "<HR SIZE=3>",
            "</BODY>",
            "</HTML>"}},
        {"e-mail, no background", noBackground, {
            "<!-- autocreated index page by quillstead vs 1.0 -->",
            "<HTML>",
            "<HEAD>",
            " <TITLE>Home</TITLE>",
            "</HEAD>",
            "<HR SIZE=3>",
            "<H3>Welcom to Ann's page</H3><BR>",
            "<HR SIZE=3>",
            "<CENTER>",
            R"(<H2>Email me at <A HREF="mailto:ann@example.org">ann@example.org</A></H2><BR>)",
            "</CENTER>",
            "<HR SIZE=3>",
            "</HTML>"}},
        {"no e-mail, background", excluded, {
            "<!-- autocreated index page by quillstead vs 1.0 -->",
            "<HTML>",
            "<HEAD>",
            R"(<BODY BACKGROUND="sky.gif">)",
            " <TITLE>Home</TITLE>",
            "</HEAD>",
            "<HR SIZE=3>",
            "<H3>Welcom to Ann's page</H3><BR>",
            "</BODY>",
            "</HTML>"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(page(c.values), c.expected) << c.name;
}
