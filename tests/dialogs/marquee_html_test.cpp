// The marquee dialog's lines and meter captions, from its values alone.
#include "dialogs/marquee_html.h"

#include <gtest/gtest.h>

using namespace quillst;

namespace {
// The line that default values give, shared by the rows that change only the text or the borders.
// Each case feeds a MarqueeValues to buildMarqueeLines and compares the full list, blanks
// included; the meter captions are checked apart from it, value by value. The double blanks and
// the one before the closing bracket are part of the expected text.
const QString kDefaultLine =
    "<MARQUEE DIRECTION=RIGHT  BEHAVIOUR=SCROLL  LOOP=INFINITE SCROLLAMOUNT=0 HEIGHT=0 WIDTH=0 VSPACE=0 HSPACE=0 >";
}

TEST(MarqueeLines, TableMarqueeTextAndEndTag)
{
    using V = MarqueeValues;
    struct Case { const char *name; V values; QStringList expected; };
    // Starts from default values and applies one change, so a row states only what differs from
    // the default line.
    auto with = [](auto change) { V v; change(v); return v; };
    const QString longLine(300, u'x');
    const Case cases[] = {
        {"defaults, empty text", V{}, {kDefaultLine, "</MARQUEE>"}},
        {"two text lines each stand alone", with([](V &v) { v.text = {"Hello", "World"}; }),
         {kDefaultLine, "Hello", "World", "</MARQUEE>"}},
        {"loops 3", with([](V &v) { v.loops = 3; }),
         {"<MARQUEE DIRECTION=RIGHT  BEHAVIOUR=SCROLL  LOOP=3 SCROLLAMOUNT=0 HEIGHT=0 WIDTH=0 VSPACE=0 HSPACE=0 >",
          "</MARQUEE>"}},
        {"left, alternate, every number", with([](V &v) {
             // Each number is different, 1 to 5, so two attributes that swapped their values would
             // be noticed.
             v.direction = V::ToTheLeft; v.behaviour = V::Alternate; v.scrollAmount = 1; v.height = 2; v.width = 3;
             v.vspace = 4; v.hspace = 5; }),
         {"<MARQUEE DIRECTION=LEFT  BEHAVIOUR=ALTERNATE  LOOP=INFINITE SCROLLAMOUNT=1 HEIGHT=2 WIDTH=3 VSPACE=4 HSPACE=5 >",
          "</MARQUEE>"}},
        {"slide", with([](V &v) { v.behaviour = V::Slide; }),
         {"<MARQUEE DIRECTION=RIGHT  BEHAVIOUR=SLIDE  LOOP=INFINITE SCROLLAMOUNT=0 HEIGHT=0 WIDTH=0 VSPACE=0 HSPACE=0 >",
          "</MARQUEE>"}},
        {"borders put it in a table", with([](V &v) { v.borders = true; v.text = {"Hi"}; }),
         {"<TABLE BORDER=2><TR><TD>", kDefaultLine, "Hi", "</MARQUEE>", "</TABLE>"}},
        // Long text is kept whole and the end tag survives it.
        {"long text", with([&](V &v) { v.text = {longLine, longLine}; }), {kDefaultLine, longLine, longLine, "</MARQUEE>"}},
    };
    // Whole lists are compared, so the order counts as well: table start, marquee tag, text lines,
    // end tag, table end.
    for (const Case &c : cases)
        EXPECT_EQ(buildMarqueeLines(c.values), c.expected) << c.name;
}

TEST(MarqueeLines, MeterCaptions)
{
    // The zero rows show the special case: Loops at 0 reads "Infinite", while Width at 0 is an
    // ordinary "Width = 0".
    struct Case { MarqueeMeter meter; int value; const char *expected; };
    const Case cases[] = {
        {MarqueeMeter::Height, 5, "Height = 5"}, {MarqueeMeter::Width, 0, "Width = 0"},
        {MarqueeMeter::ScrollAmount, 12, "Scroll = 12"}, {MarqueeMeter::Loops, 0, "Infinite"},
        {MarqueeMeter::Loops, 3, "Loops = 3"}, {MarqueeMeter::Vspace, 100, "Vspace = 100"},
        {MarqueeMeter::Hspace, 1, "Hspace = 1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(marqueeMeterCaption(c.meter, c.value).toStdString(), c.expected);
}
