// The IMG line of the image dialog, from its values alone.
#include "dialogs/image_dialog_html.h"

#include <gtest/gtest.h>

using namespace quillst;

// Gives ImageTagValues to the builder and compares the finished IMG line character by character.
// SRC, Align and ALT are in each expected line, while border and the sizes appear only when set.
TEST(ImageLine, ConcatenatesInTheFixedOrder)
{
    struct Case { const char *name; ImageTagValues values; const char *expected; };
    auto with = [](auto change) { ImageTagValues v; change(v); return v; };
    // The blank before the closing bracket is part of the check: VSPACE=5 is followed by one,
    // HSPACE=5 is not.
    const Case cases[] = {
        {"example", with([](ImageTagValues &v) { v.fileName = "logo.gif"; v.border = ImageTagValues::WithBorder; v.height = 40; }),
         R"(<IMG SRC="logo.gif" Align=center ALT="Graphic should be here" border=2 HEIGHT=40 ><br>)"},
        {"no file, nothing set", ImageTagValues{},
         R"(<IMG SRC="" Align=center ALT="Graphic should be here" ><br>)"},
        {"only hspace", with([](ImageTagValues &v) { v.hspace = 5; }),
         R"(<IMG SRC="" Align=center ALT="Graphic should be here" HSPACE=5><br>)"},
        {"only vspace", with([](ImageTagValues &v) { v.vspace = 5; }),
         R"(<IMG SRC="" Align=center ALT="Graphic should be here" VSPACE=5 ><br>)"},
        {"all sizes, vspace before hspace", with([](ImageTagValues &v) {
             // Four different numbers, so two swapped attributes would show: vspace 4 must come
             // out before hspace 3.
             v.alignment = ImageTagValues::Left; v.height = 1; v.width = 2; v.hspace = 3; v.vspace = 4; }),
         R"(<IMG SRC="" Align=Left ALT="Graphic should be here" HEIGHT=1 WIDTH=2 VSPACE=4 HSPACE=3><br>)"},
        {"right, no border, values unescaped", with([](ImageTagValues &v) {
             // NoBorder writes no border attribute at all, just like the default, rather than a
             // border of 0.
             v.alignment = ImageTagValues::Right; v.border = ImageTagValues::NoBorder; v.altText = R"(a "b" <c>)"; v.fileName = "x y.jpg"; }),
         R"(<IMG SRC="x y.jpg" Align=right ALT="a "b" <c>" ><br>)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(buildImageLine(c.values).toStdString(), c.expected) << c.name;
}
