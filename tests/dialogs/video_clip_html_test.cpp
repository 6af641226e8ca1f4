// The video clip dialog's IMG line, from its values alone.
#include "dialogs/video_clip_html.h"

#include <gtest/gtest.h>

using namespace quillst;

// Compares the complete generated line, blanks included, for one set of dialog values after
// another. No widget is involved: the builder takes a plain value object and returns the text, so
// spacing and attribute order are pinned down here.
TEST(VideoClipLine, StartLoopSizesAndAlignment)
{
    using V = VideoClipValues;
    struct Case { const char *name; V values; const char *expected; };
    // Starts from the defaults and applies one change, so a case shows only what differs from
    // them.
    auto with = [](auto change) { V v; change(v); return v; };
    // With infiniteLoops set, the count of 7 is ignored. A zero height, width or delay drops its
    // attribute, whereas a zero loop count is still written as LOOP=0.
    const Case cases[] = {
        {"no files, all bars 0, defaults", V{}, R"(<IMG DYNSRC="" SRC=""  START=FILEOPEN  LOOP=0  ALIGN=CENTER >)"},
        {"files and infinite loops", with([](V &v) { v.clipName = "a.avi"; v.pictureName = "a.gif"; v.infiniteLoops = true; v.loops = 7; }),
         R"(<IMG DYNSRC="a.avi" SRC="a.gif"  START=FILEOPEN  LOOP=INFINITE  ALIGN=CENTER >)"},
        {"loop count from the bar", with([](V &v) { v.loops = 3; }),
         R"(<IMG DYNSRC="" SRC=""  START=FILEOPEN  LOOP=3  ALIGN=CENTER >)"},
        {"mouse over, left", with([](V &v) { v.start = V::StartOnMouseOver; v.alignment = V::Left; }),
         R"(<IMG DYNSRC="" SRC=""  START=MOUSEOVER  LOOP=0  ALIGN=LEFT >)"},
        // The third option carries no trailing blank; the loop attribute brings its own.
        {"both, right", with([](V &v) { v.start = V::StartOnBoth; v.alignment = V::Right; }),
         R"(<IMG DYNSRC="" SRC=""  START=FILEOPEN,MOUSEOVER LOOP=0  ALIGN=RIGHT >)"},
        {"height only", with([](V &v) { v.height = 50; }),
         R"(<IMG DYNSRC="" SRC=""  START=FILEOPEN  LOOP=0  HEIGHT=50 ALIGN=CENTER >)"},
        {"width only", with([](V &v) { v.width = 60; }),
         R"(<IMG DYNSRC="" SRC=""  START=FILEOPEN  LOOP=0  WIDTH=60 ALIGN=CENTER >)"},
        {"sizes and delay", with([](V &v) { v.height = 1; v.width = 2; v.loopDelay = 4; }),
         R"(<IMG DYNSRC="" SRC=""  START=FILEOPEN  LOOP=0  HEIGHT=1 WIDTH=2 LOOPDELAY=4  ALIGN=CENTER >)"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(buildVideoClipLine(c.values).toStdString(), c.expected) << c.name;
}
