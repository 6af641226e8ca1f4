// The index page, from the wizard's values alone.
#include "dialogs/index_wizard_page.h"

#include "tests/dialogs/wizard_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

using namespace quillst;

namespace {

// Checks the text of the index page, built from plain values as head followed by closing, against
// expected lists of lines. One complete page is spelled out, and the variants without a background
// or without the e-mail are derived from it by cutting runs of lines, so each variant also proves
// that the rest of the page is unchanged. The page of default values is written out in full.
std::vector<std::string> page(const IndexPageValues &v) { return stdLines(indexPageHead(v) + indexPageClosing(v)); }

// `lines` without the first run of lines equal to `run`; unchanged when there is none.
std::vector<std::string> cut(std::vector<std::string> lines, std::initializer_list<std::string> run)
{
    // The run matches only as consecutive lines. The five-line e-mail run begins with a rule line,
    // yet it does not match at the page's first rule, because the welcome line follows that one;
    // it matches at the second, just before CENTER.
    const auto at = std::search(lines.begin(), lines.end(), run.begin(), run.end());
    if (at != lines.end())
        lines.erase(at, at + std::ptrdiff_t(run.size()));
    return lines;
}

}  // namespace

TEST(IndexPage, Golden)
{
    IndexPageValues full;
    full.pageName = "Home";
    full.yourName = "Ann";
    full.email = "ann@example.org";
    full.backgroundImage = "sky.gif";
    const std::string bodyStart = R"(<BODY BACKGROUND="sky.gif">)";
    const std::string emailLine = R"(<H2>Email me at <A HREF="mailto:ann@example.org">ann@example.org</A></H2><BR>)";
    const std::vector<std::string> fullPage = {
        "<!-- autocreated index page by quillstead vs 1.0 -->",
        "<HTML>",
        "<HEAD>",
        bodyStart,
        " <TITLE>Home</TITLE>",
        "</HEAD>",
        "<HR SIZE=3>",
        "<H3>Welcom to Ann's page</H3><BR>",
        "<HR SIZE=3>",
        "<CENTER>",
        emailLine,
        "</CENTER>",
        "<HR SIZE=3>",
        "</BODY>",
        "</HTML>"};

    struct Case { const char *name; IndexPageValues values; std::vector<std::string> expected; };
    IndexPageValues noBackground = full;
    noBackground.backgroundImage.clear();
    // The address stays filled in, so the flag alone has to drop the block. The default of the
    // flag is true, since the row of default values expects the e-mail line.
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
        {"e-mail and background", full, fullPage},
        // Without a background the page loses its two BODY lines and nothing else.
        {"e-mail, no background", noBackground, cut(cut(fullPage, {bodyStart}), {"</BODY>"})},
        // Without the e-mail the block between the welcome line and the BODY end goes.
        {"no e-mail, background", excluded,
         cut(fullPage, {"<HR SIZE=3>", "<CENTER>", emailLine, "</CENTER>", "<HR SIZE=3>"})},
    };
    for (const Case &c : cases)
        EXPECT_EQ(page(c.values), c.expected) << c.name;
}
