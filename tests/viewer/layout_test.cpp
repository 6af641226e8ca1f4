/*
 * Checks how the viewer breaks text into lines, adds up section heights and finds sections, links
 * and reading places by coordinates. Documents are built from short HTML and measured with fake
 * metrics of fixed character widths, so the expected pixels can be worked out by hand. MeasureAll
 * comes first in these tests, because line records, heights, tops and the content width are its
 * results; measuring again at another width replaces them. Some tests repeat the work with
 * ProbingMetrics, which must break the text at the same places.
 */
#include "tests/viewer/viewer_test_support.h"
#include "viewer/images.h"
#include "viewer/text_metrics.h"

#include <gtest/gtest.h>

using namespace quillst;
using namespace quillst::test;

namespace {

// The lines of a section as "x len height +above -below 'text'", one per line, then "= height".
std::string lines(const TSection &s)
{
    QStringList out;
    for (const LineRec &l : s.lines)
        out << QStringLiteral("%1 %2 %3 +%4 -%5 '%6'").arg(l.x).arg(l.length).arg(l.lineHeight).arg(l.spaceAbove)
                   .arg(l.spaceBelow).arg(s.text.mid(l.start, l.length));
    out << QStringLiteral("= %1").arg(s.height);
    return out.join(QStringLiteral(" | ")).toStdString();
}

// Searches from the end and passes over sections of other types and empty text sections, such as
// those left around breaks and rules. The pointer belongs to the list; nullptr means that no
// section has text.
const TSection *lastSection(const TSectionList &list)
{
    for (int i = list.count() - 1; i >= 0; --i)
        if (auto *s = dynamic_cast<const TSection *>(list.at(i)); s && !s->text.isEmpty())
            return s;
    return nullptr;
}

// The fake widths, answered through the interface's own probing search.
class ProbingMetrics : public FakeTextMetrics {
public:
    using FakeTextMetrics::fitCount;
    // Naming the base class calls its version directly. An unqualified call would come back to
    // this override and never end.
    int fitCount(const TFont &font, QStringView text, int maxWidth, int &width) override
    {
        return TTextMetrics::fitCount(font, text, maxWidth, width);
    }
};

} // namespace

// Fake metrics: Times 12 is 6 pixels a character and 16 high (descent 4); Courier 10 is 5
// wide and 13 high (descent 3); bold adds a pixel; italic overhangs by one.
TEST(Layout, LineBreaking)
{
    struct Case {
        const char *name;
        QString html;
        int width;
        std::string expected;
    };
    // A line starts at x 10 and has the given width less that start. At 60 there are 50 pixels, so
    // "aaa bbb " with 48 fits; at 50 there are 40, and "aaa bbb" with 42 does not. Centring halves
    // what is left, also when negative: 10 + (90 - 12) / 2 = 49 and 10 + (40 - 96) / 2 = -18. A
    // picture 34 high on the baseline rises 34 - 12 = 22 above the text, and aligned to the top it
    // reaches 34 - 16 = 18 below.
    const Case cases[] = {
        {"break after a blank that fits", "aaa bbb ccc", 60, "10 8 16 +0 -0 'aaa bbb ' | 10 3 16 +0 -0 'ccc' | = 32"},
        {"break back at the last blank", "aaa bbb ccc", 50,
         "10 4 16 +0 -0 'aaa ' | 10 4 16 +0 -0 'bbb ' | 10 3 16 +0 -0 'ccc' | = 48"},
        {"all on one line", "aaa bbb ccc", 200, "10 11 16 +0 -0 'aaa bbb ccc' | = 16"},
        {"a long word overflows on its own line", "abcdefghij", 30, "10 10 16 +0 -0 'abcdefghij' | = 16"},
        {"the overflowing line takes its blank", "abcdefghij   k", 30,
         "10 11 16 +0 -0 'abcdefghij ' | 10 1 16 +0 -0 'k' | = 32"},
        {"zero width still takes whole words", "ab cd", 0, "10 3 16 +0 -0 'ab ' | 10 2 16 +0 -0 'cd' | = 32"},
        {"negative width too", "ab cd", -500, "10 3 16 +0 -0 'ab ' | 10 2 16 +0 -0 'cd' | = 32"},
        {"centred", "<center>ab</center>", 100, "49 2 16 +0 -0 'ab' | = 16"},
        {"centred wider than the line starts left of the margin", "<center>abcdefghijklmnop</center>", 50,
         "-18 16 16 +0 -0 'abcdefghijklmnop' | = 16"},
        {"list level 2 starts at 80", "<ul><ul><li>x</ul></ul>", 300, "80 1 16 +0 -0 'x' | = 16"},
        {"list indent narrows the line", "<ul><li>aaa bbb</ul>", 80, "45 4 16 +0 -0 'aaa ' | 45 3 16 +0 -0 'bbb' | = 32"},
        {"tallest run sets the line", "<tt>a</tt>b", 300, "10 2 16 +0 -0 'ab' | = 16"},
        {"bold is wider", "<b>aaaa aaaa</b>", 70, "10 5 16 +0 -0 'aaaa ' | 10 4 16 +0 -0 'aaaa' | = 32"},
        {"italic overhang is not counted", "<i>aaaaaaaa</i>", 58, "10 8 16 +0 -0 'aaaaaaaa' | = 16"},
        {"runs break together", "aa<b>bb</b>cc dd", 52, "10 7 16 +0 -0 'aabbcc ' | 10 2 16 +0 -0 'dd' | = 32"},
        {"picture off, bottom aligned", "a<img src=x.gif>", 300, "10 2 16 +22 -0 'a\uFFFC' | = 38"},
        {"picture off, top aligned", "a<img src=x align=top>", 300, "10 2 16 +0 -18 'a\uFFFC' | = 34"},
        {"picture off, middle", "a<img src=x align=MIDDLE>", 300, "10 2 16 +10 -10 'a\uFFFC' | = 36"},
        {"top and bottom pictures give space both sides", "<img align=top><img>", 300,
         "10 2 16 +22 -18 '\uFFFC\uFFFC' | = 56"},
        {"a picture wider than the line stands alone", "ab <img alt=\"a long text\"> cd", 50,
         "10 3 16 +0 -0 'ab ' | 10 2 16 +22 -0 '\uFFFC ' | 10 2 16 +0 -0 'cd' | = 70"},
    };
    for (const Case &c : cases) {
        auto doc = build(c.html);
        FakeTextMetrics metrics;
        doc->sections.MeasureAll(metrics, c.width);
        const TSection *s = lastSection(doc->sections);
        ASSERT_TRUE(s) << c.name;
        EXPECT_EQ(lines(*s), c.expected) << c.name;
        // The same document is measured again at the same width, so `s` still points to the
        // section while its lines are made anew.
        ProbingMetrics probing;
        doc->sections.MeasureAll(probing, c.width);
        EXPECT_EQ(lines(*s), c.expected) << c.name << " (probing search)";
    }
}

// A line that cannot be broken to the width reaches beyond it: the list's content width is the
// right edge of the widest such line, so the viewer can scroll to it. Lines that fit give none.
TEST(Layout, ContentWidthReachesTheEndOfLinesThatCannotBreak)
{
    struct Case {
        const char *name;
        QString html;
        int width;
        int expected;
    };
    // Expected values are written as left edge + characters * width: ten letters from x 10 end at
    // 10 + 60 = 70. The blank that a line takes with it counts too, giving 76. Preformatted text
    // reports its right edge even when it fits: "abc" ends at 25 in a window of 300.
    const Case cases[] = {
        {"lines that break give none", "aaa bbb ccc", 60, 0},
        {"a long word", "abcdefghij", 30, 10 + 10 * 6},
        {"a long word and its blank", "abcdefghij   k", 30, 10 + 11 * 6},
        {"the widest of several", "abcdefghij<br>abcdefghijklmnop<br>abc", 30, 10 + 16 * 6},
        {"indented in a list", "<ul><li>abcdefghij</ul>", 30, 45 + 10 * 6},
        {"a preformatted line in columns", "<pre>abcdefghij\nab</pre>", 30, 10 + 10 * 5},
        {"a preformatted line narrower than the window", "<pre>abc</pre>", 300, 10 + 3 * 5},
        {"a picture wider than the line, with its blank", "ab <img alt=\"a long text\"> cd", 50,
         10 + (32 + 11 * 6 + 4) + 6},   // the globe, its ALT text and margin, the blank
    };
    for (const Case &c : cases) {
        auto doc = build(c.html);
        FakeTextMetrics metrics;
        doc->sections.MeasureAll(metrics, c.width);
        EXPECT_EQ(doc->sections.ContentWidth(), c.expected) << c.name;
    }
    // The narrow pass has to come first. It leaves a width of 70, which the second pass must
    // clear, not keep as a maximum.
    auto doc = build(QStringLiteral("abcdefghij"));
    FakeTextMetrics metrics;
    doc->sections.MeasureAll(metrics, 30);
    doc->sections.MeasureAll(metrics, 300);
    EXPECT_EQ(doc->sections.ContentWidth(), 0) << "a wider window gives the width back";
}

TEST(Layout, FixedHeightsAndTotal)
{
    // Each heading gives three heights: space, text, space. The spaces of neighbours are not
    // merged, so 16 after h1 is followed by 12 before h2. The leading 0 is the empty first
    // section, and the last four are the paragraph gap, its text, the rule and the preformatted
    // line.
    auto doc = build(QStringLiteral("<h1>a</h1><h2>b</h2><h3>c</h3><h4>d</h4><h5>e</h5><h6>f</h6><h>g</h>"
                                    "<p>x<hr><pre>p</pre>"));
    FakeTextMetrics metrics;
    // The total must be the plain sum of the section heights, since tops and hits by y are counted
    // from the same heights.
    const qint64 total = doc->sections.MeasureAll(metrics, 300);
    QStringList heights;
    qint64 sum = 0;
    for (int i = 0; i < doc->sections.count(); ++i) {
        heights << QString::number(doc->sections.at(i)->height);
        sum += doc->sections.at(i)->height;
    }
    // Heading text in the fake metrics: 24 -> 32, 18 -> 24, 15 -> 20, 12 -> 16, 10 -> 13, 8 -> 10.
    EXPECT_EQ(heights.join(QLatin1Char(' ')).toStdString(),
              "0 16 32 16 12 24 12 10 20 10 8 16 8 6 13 6 4 10 4 8 16 8 14 16 20 13");
    EXPECT_EQ(total, sum);
}

TEST(Layout, ExternalLeadingAddsToLineHeight)
{
    auto doc = build(QStringLiteral("a"));
    FakeTextMetrics metrics;
    // The leading is added to a single line as well, not just between lines: 16 + 3 = 19.
    metrics.externalLeading = 3;
    doc->sections.MeasureAll(metrics, 100);
    EXPECT_EQ(lines(*lastSection(doc->sections)), "10 1 19 +0 -0 'a' | = 19");
}

TEST(Layout, BlanksOnlyStillGiveALine)
{
    // The section is made by hand and its text set directly, so that it consists of blanks alone.
    // It must still take one line of 16 pixels, unlike a section with empty text, whose height is
    // 0.
    TSection section(0, TFont{}, QString(), false, 0);
    section.text = QStringLiteral("   ");
    FakeTextMetrics metrics;
    TLayoutContext context(metrics);
    EXPECT_EQ(section.Measure(context, 100), 16);
    EXPECT_EQ(section.lines.size(), 1u);
}

TEST(Layout, LongParagraphsAreWholeAndBrokenInLinearTime)
{
    QString words;
    for (int i = 0; i < 20000; ++i)
        words += QStringLiteral("word%1 ").arg(i);
    // The last word marks the end of about 189000 characters, well past what 16 bits can count.
    // Finding it in the last line shows that nothing was cut off.
    words += QStringLiteral("LAST");
    auto doc = build(words);
    FakeTextMetrics metrics;
    doc->sections.MeasureAll(metrics, 400);
    const TSection *s = lastSection(doc->sections);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->text.size(), words.size());
    const LineRec &last = s->lines.back();
    EXPECT_EQ(s->text.mid(last.start, last.length).right(4), QStringLiteral("LAST"));
    // Measuring is bounded by a small multiple of the text, not of the text times its lines,
    // also for metrics that can only measure whole pieces.
    EXPECT_LT(metrics.measuredChars, 4 * words.size());
    ProbingMetrics probing;
    doc->sections.MeasureAll(probing, 400);
    EXPECT_EQ(s->lines.back().start, last.start);
    EXPECT_LT(probing.measuredChars, 40 * words.size());
}

TEST(Layout, FitCountGivesTheWidthOfWhatFits)
{
    FakeTextMetrics fake;
    ProbingMetrics probing;
    TFont bold;
    bold.style = fsBold;
    const QString text = QStringLiteral("ab iiW xyz");
    // Both objects are used through the same base pointer, and the virtual call picks the search.
    // The plain one goes first: it is also the reference below, so its width overrides must be in
    // place before the probing one is compared with it.
    for (FakeTextMetrics *metrics : {&fake, static_cast<FakeTextMetrics *>(&probing)}) {
        metrics->widthOverride.insert(QLatin1Char('i'), 0);
        metrics->widthOverride.insert(QLatin1Char('W'), 11);
        // Begins below zero, where the reported width must still be 0, and goes on in steps of 3
        // so that many limits fall inside a character.
        for (int max = -1; max < 80; max += 3) {
            // Starts at a value that is no valid width, so a search that forgets to report one is
            // noticed.
            int width = -1;
            const int k = metrics->fitCount(bold, text, max, width);
            EXPECT_EQ(k, fake.fitCount(bold, text, max)) << max;
            // The reported width must be that of the prefix which was returned, not of a longer
            // piece tried on the way. A character of width 0 makes this stricter, as two counts
            // can then have the same width.
            EXPECT_EQ(width, metrics->textWidth(bold, QStringView(text).left(k))) << max;
            EXPECT_LE(width, std::max(max, 0)) << max;
        }
    }
}

TEST(Layout, ZeroWidthCharacters)
{
    // With x and the blank both 0 wide the fourteen characters never fill the line, so there is no
    // break although the window is just 20 wide.
    FakeTextMetrics metrics;
    metrics.widthOverride.insert(QLatin1Char('x'), 0);
    metrics.widthOverride.insert(QLatin1Char(' '), 0);
    metrics.widthOverride.insert(QLatin1Char('A'), 0);
    auto doc = build(QStringLiteral("xxxx xxxx xxxx<pre>xxx</pre>"));
    doc->sections.MeasureAll(metrics, 20);
    EXPECT_EQ(lines(*static_cast<const TSection *>(doc->sections.at(0))), "10 14 16 +0 -0 'xxxx xxxx xxxx' | = 16");
    const qint64 preTop = doc->sections.SectionTop(1);
    // The lookup must also come back with no link in a preformatted line whose characters have no
    // width to count columns by.
    EXPECT_FALSE(doc->sections.LinkAt(metrics, 15, preTop + 2).has_value());
}

TEST(Layout, SectionAtYAndTop)
{
    // gap 14 (index 1 after the empty first section), text 16, an empty section, rule 20.
    auto doc = build(QStringLiteral("<p>a<br><hr>"));
    FakeTextMetrics metrics;
    ASSERT_EQ(doc->sections.MeasureAll(metrics, 100), 50);
    ASSERT_EQ(describe(doc->sections), "TSection 0 \"\" | gap 14 | TSection 0 \"a\" | TSection 0 \"\" | rule");
    struct Case {
        qint64 y;
        int index;
        qint64 top;
    };
    // A section covers its top but not its bottom: the gap takes 0 to 13, the text 14 to 29, the
    // rule 30 to 49. Sections 0 and 3 have no height and are never hit. The total height of 50 is
    // already outside and gives index -1 with top 0, the same as a negative y.
    const Case cases[] = {{0, 1, 0}, {13, 1, 0}, {14, 2, 14}, {29, 2, 14}, {30, 4, 30}, {49, 4, 30},
                          {50, -1, 0}, {-1, -1, 0}, {100000, -1, 0}};
    for (const Case &c : cases) {
        const TSectionHit hit = doc->sections.SectionAtY(c.y);
        EXPECT_EQ(hit.index, c.index) << c.y;
        EXPECT_EQ(hit.top, c.top) << c.y;
        EXPECT_EQ(hit.section, c.index < 0 ? nullptr : doc->sections.at(c.index));
    }
    EXPECT_EQ(doc->sections.SectionTop(0), 0);
    EXPECT_EQ(doc->sections.SectionTop(2), 14);
    EXPECT_EQ(doc->sections.SectionTop(4), 30);
    // An index past the end gives the top of the last section, not the total height.
    EXPECT_EQ(doc->sections.SectionTop(99), 30);
    EXPECT_FALSE(TSectionList().SectionAtY(0).section);
}

TEST(Layout, PositionsKeepTheReadingPlace)
{
    QString html;
    for (int i = 0; i < 70000; ++i)   // more sections than 16 bits can count
        html += QStringLiteral("line %1<br>").arg(i);
    auto doc = build(html);
    FakeTextMetrics metrics;
    const qint64 height = doc->sections.MeasureAll(metrics, 400);
    // Five pixels above the end lie in the last line, which is 16 high, so the offset in its
    // section is 16 - 5 = 11.
    const qint64 y = height - 5;
    const TDocumentPosition place = doc->sections.PositionAt(y);
    EXPECT_GT(place.section, 65535);
    EXPECT_EQ(place.offset, 11);
    EXPECT_EQ(doc->sections.YOfPosition(place), y);
    // After a narrower layout the same place is the same section and offset.
    doc->sections.MeasureAll(metrics, 60);
    const qint64 moved = *doc->sections.YOfPosition(place);
    EXPECT_EQ(doc->sections.PositionAt(moved), place);
    // A y outside the document gives the default position, not the nearest one. The other way
    // round, a section index equal to the count gives no value.
    EXPECT_EQ(doc->sections.PositionAt(-1), TDocumentPosition{});
    EXPECT_EQ(doc->sections.PositionAt(1LL << 40), TDocumentPosition{});
    EXPECT_FALSE(doc->sections.YOfPosition({doc->sections.count(), 0}));
    EXPECT_FALSE(TSectionList().YOfPosition({}));
}

TEST(Layout, LinkAt)
{
    // Line at x 10, characters 6 wide: a [10,16) b [16,22) c [22,28) d [28,34).
    auto doc = build(QStringLiteral("a<a href=u>bc</a>d<pre>ab<a href=h>cd</a></pre>"
                                    "<a href=pic><img alt=\"\"></a>"));
    FakeTextMetrics metrics;
    doc->sections.MeasureAll(metrics, 200);
    const qint64 pre = doc->sections.SectionTop(1);
    const qint64 pic = doc->sections.SectionTop(2);
    struct Case {
        int x;
        qint64 y;
        const char *link;   // nullptr: none
    };
    // Edges count as in the comment above: 16 is on the link, 28 no longer. In the preformatted
    // line characters are 5 wide, so "cd" covers 20 to 29. The point 17,16 is below the first line
    // and falls on the unlinked b of that text. The picture with its margin is 32 + 4 wide and
    // ends before x 46, so 60 misses it.
    const Case cases[] = {
        {9, 5, nullptr}, {12, 5, nullptr}, {16, 5, "u"}, {27, 5, "u"}, {28, 5, nullptr}, {40, 5, nullptr},
        {17, 16, nullptr},
        {9, pre + 2, nullptr}, {10, pre + 2, nullptr}, {20, pre + 2, "h"}, {29, pre + 2, "h"}, {30, pre + 2, nullptr},
        {20, pic + 30, "pic"}, {60, pic + 30, nullptr},
    };
    for (const Case &c : cases) {
        const auto link = doc->sections.LinkAt(metrics, c.x, c.y);
        if (c.link)
            EXPECT_EQ(link.value_or(QStringLiteral("<none>")), QString::fromLatin1(c.link)) << c.x << "," << c.y;
        else
            EXPECT_FALSE(link.has_value()) << c.x << "," << c.y;
    }
}

TEST(Layout, NumberedItemKeepsItsNumber)
{
    auto doc = build(QStringLiteral("<ol><li>a<li>b<li>c</ol>"));
    FakeTextMetrics metrics;
    doc->sections.MeasureAll(metrics, 100);
    // The second pass is the point of the test: a number counted up while measuring would have
    // moved on.
    doc->sections.MeasureAll(metrics, 50);
    // Index 0 is the empty first section, so the third item is at 3.
    const auto *third = dynamic_cast<const TOListItem *>(doc->sections.at(3));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->listNumber, 3);
}
