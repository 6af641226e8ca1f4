// The link dialog's anchor, from its values alone.
#include "dialogs/link_dialog_html.h"

#include <gtest/gtest.h>

using namespace quillst;

// Compares the single line that buildLinkLine makes from address, description, picture placement
// and file name. The description stands between spaces, with the picture before it inside the
// anchor for both placements, so left and right differ only in the align value. Without a picture
// the file name is ignored, and quotes or angle brackets come out exactly as typed.
TEST(LinkLine, ThreePicturePlacements)
{
    struct Case { const char *name; LinkValues values; const char *expected; };
    const Case cases[] = {
        {"no image", {"http://a.example/", "Site A", LinkValues::NoPicture, "ignored.gif"},
         R"(<A HREF="http://a.example/"> Site A </A><br>)"},
        {"image left", {"next.htm", "Next", LinkValues::PictureLeft, "arrow.gif"},
         R"(<A HREF="next.htm"><IMG SRC="arrow.gif" align=left> Next </A><br>)"},
        {"image right", {"next.htm", "Next", LinkValues::PictureRight, "arrow.gif"},
         R"(<A HREF="next.htm"><IMG SRC="arrow.gif" align=right> Next </A><br>)"},
        {"image left, no file selected", {"x", "y", LinkValues::PictureLeft, ""},
         R"(<A HREF="x"><IMG SRC="" align=left> y </A><br>)"},
        {"values as typed", {R"(a"b)", "<i>", LinkValues::NoPicture, ""}, R"(<A HREF="a"b"> <i> </A><br>)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(buildLinkLine(c.values).toStdString(), c.expected) << c.name;
}
