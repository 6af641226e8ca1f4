// The frames skeleton and the colour list's FONT line without a display.
#include "dialogs/colour_list_html.h"
#include "dialogs/frames_dialog_html.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

using namespace quillst;

// Checks two builders by exact comparison, with no window involved: one turns a FramesValues into
// a list of lines, the other a colour name into a FONT tag. Leading spaces and line order count,
// since whole lists and strings are compared.
TEST(FramesLines, DefaultsAndNoframesText)
{
    FramesValues filled;
    // The single column value is written twice, so 30 gives COLS="30%,30%", while rows appears
    // once as ROWS="100%".
    filled.columns = 30;
    filled.rows = 100;
    filled.firstUrl = "http://a.org/";
    filled.secondUrl = "ftp://b.org/";
    // The empty middle entry must survive as a line of its own, and the markup in the third must
    // pass through unescaped.
    filled.noFrames = {"first line", "", "third <B>line</B>"};
    struct Case {
        const char *what;
        FramesValues values;
        QStringList lines;
    } cases[] = {
        {"defaults, empty noframes text", {},
         {R"(<FRAMESET COLS="0%,0%">)", R"( <FRAMESET ROWS="0%">)", R"(  <FRAME SRC="" TARGET="Target name">)",
          R"(   <FRAME SRC="" NAME="Name">)", R"(  <FRAME NAME="_blank">)", " </FRAMESET>", "<NOFRAMES>",
          "</NOFRAMES>"}},
        {"three noframes lines, in order", filled,
         {R"(<FRAMESET COLS="30%,30%">)", R"( <FRAMESET ROWS="100%">)",
          R"(  <FRAME SRC="http://a.org/" TARGET="Target name">)", R"(   <FRAME SRC="ftp://b.org/" NAME="Name">)",
          R"(  <FRAME NAME="_blank">)", " </FRAMESET>", "<NOFRAMES>", "first line", "", "third <B>line</B>",
          "</NOFRAMES>"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(buildFramesLines(c.values), c.lines) << c.what;
}

TEST(ColourList, NamesAndFontLine)
{
    EXPECT_EQ(colourListNames(),
              (QStringList{"Aqua", "Black", "Blue", "DkGray", "Fuchsia", "Gray", "Green", "Lime", "LtGray", "Maroon",
                           "Navy", "Olive", "Purple", "Red", "Silver", "Teal", "White", "Yellow"}));
    EXPECT_EQ(colourFontLine("Red"), R"(<FONT COLOR="#Red"> </FONT>)");
}
