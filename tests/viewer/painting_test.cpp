/*
 * Checks painting by comparing the text record a canvas keeps of its calls with the record
 * expected, so no pixels are involved. In each test a document is built from HTML, measured at
 * width 300 with fake metrics and then painted with those same metrics and that width, in this
 * order. The expected coordinates rest on the fake metrics: a plain character at size 12 is 6
 * wide, and a text line is 16 high with its baseline at 12. One half of the tests compares
 * complete records or looks up single calls, the other looks at which sections and lines a clip
 * lets through.
 */
#include "tests/viewer/viewer_test_support.h"
#include "viewer/canvas.h"
#include "viewer/images.h"
#include "viewer/text_metrics.h"

#include <gtest/gtest.h>

using namespace quillst;
using namespace quillst::test;

namespace {

// Lays out `html` at width 300 on `background` and paints it whole (or the clip given);
// the calls recorded, joined by " | ".
std::string paint(const QString &html, TColor background = clBtnFace, QRect clip = QRect(0, 0, 300, 10000),
                  RecordingCanvas *canvas = nullptr)
{
    auto doc = build(html);
    // Must be set before painting: the band fills use it, and the look of a rule depends on it,
    // four lines on the button face but one on white.
    doc->sections.Background = background;
    FakeTextMetrics metrics;
    doc->sections.MeasureAll(metrics, 300);
    RecordingCanvas own;
    // A caller's own canvas lets it preset colours and inspect the state afterwards. The string
    // returned joins everything in that canvas's record, not just what this call added.
    RecordingCanvas &c = canvas ? *canvas : own;
    doc->sections.PaintAll(c, metrics, clip, 300);
    return c.calls.join(QStringLiteral(" | ")).toStdString();
}

// How a plain run ends a text call: font name, size, style and colour. In the cases below bold
// turns the style into 1, italic into 2 and a link into 4. It is a std::string so that + can join
// it to string literals.
const std::string T = "Times New Roman 12 0 -9";

} // namespace

// The whole record is compared, so an extra, lost or reordered call fails a case. Order matters
// here: the bands of all sections are filled before any text, marker or line, so a later band
// can't cover earlier output.
TEST(Painting, Sections)
{
    struct Case {
        const char *name;
        QString html;
        TColor background;
        std::string expected;
    };
    // Positions can be worked out by hand. Content runs from 10 to 290. Nine words of "aaaa " take
    // 270, and a tenth would reach 294, over the 280 available, so the line breaks there. In
    // "a<b>b</b>c" the runs start at 10, 10 + 6 = 16 and 16 + 7 = 23; after an italic "a" the next
    // run starts one less, at 15. Each list level indents by 35, and a bullet starts 10 left of
    // its text. An ALT frame is picture, 2, text, 2 wide: 32 + 2 + 24 + 2 = 60 for "four".
    const Case cases[] = {
        {"sunken rule on button face", "<hr>", clBtnFace,
         "fill 0,0 300x20 -16 | line 10,12-10,10 -17 | line 10,10-290,10 -17 | line 290,10-290,12 -21 | "
         "line 290,12-10,12 -21"},
        {"plain rule on white", "<hr>", clWhite, "fill 0,0 300x20 16777215 | line 10,10-290,10 -9"},
        {"gap", "<p>", clWhite, "fill 0,0 300x14 16777215"},
        {"text on its baseline", "ab", clBtnFace, "fill 0,0 300x16 -16 | text 10,12 \"ab\" " + T},
        {"lines stack, their bands filled first", "aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa x", clBtnFace,
         "fill 0,0 300x16 -16 | fill 0,16 300x16 -16 | text 10,12 \"aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa aaaa \" " + T
             + " | text 10,28 \"aaaa x\" " + T},
        {"every section's band before any text", "a<p>b<hr>", clWhite,
         "fill 0,0 300x16 16777215 | fill 0,16 300x14 16777215 | fill 0,30 300x16 16777215 | fill 0,46 300x20 16777215"
         " | text 10,12 \"a\" " + T + " | text 10,42 \"b\" " + T + " | line 10,56-290,56 -9"},
        {"runs are drawn piece by piece", "a<b>b</b>c", clBtnFace,
         "fill 0,0 300x16 -16 | text 10,12 \"a\" " + T + " | text 16,12 \"b\" Times New Roman 12 1 -9 | text 23,12 \"c\" " + T},
        {"italic overhang", "<i>a</i>b", clBtnFace,
         "fill 0,0 300x16 -16 | text 10,12 \"a\" Times New Roman 12 2 -9 | text 15,12 \"b\" " + T},
        {"link text in its run's colour", "<a href=x>l</a>", clBtnFace,
         "fill 0,0 300x16 -16 | text 10,12 \"l\" Times New Roman 12 4 16711680"},
        {"number label right-aligned 5 left of the text", "<ol><li>a</ol>", clBtnFace,
         "fill 0,0 300x16 -16 | text 28,12 \"1.\" " + T + " | text 45,12 \"a\" " + T},
        {"bullets by level", "<ul><li>a<ul><li>b<ul><li>c</ul></ul></ul>", clBtnFace,
         "fill 0,0 300x16 -16 | fill 0,16 300x16 -16 | fill 0,32 300x16 -16 | ellipse 35,6 5x5 8388608/8388608 | "
         "text 45,12 \"a\" " + T + " | ellipse 70,22 5x5 128/128 | text 80,28 \"b\" " + T
             + " | ellipse 105,38 5x5 255/255 | text 115,44 \"c\" " + T},
        {"definition items have no marker", "<dl><dd>d</dl>", clBtnFace, "fill 0,0 300x16 -16 | text 45,12 \"d\" " + T},
        {"preformatted text on the column grid", "<pre>ii<b>w</b></pre>", clBtnFace,
         "fill 0,0 300x13 -16 | text 10,10 \"ii\" Courier New 10 0 -9 | text 20,10 \"w\" Courier New 10 1 -9"},
        {"picture off with ALT text gets a frame", "<img alt=four>", clBtnFace,
         "fill 0,0 300x38 -16 | image 10,2 32x32 | text 44,21 \"four\" " + T + " | frame 10,1 60x34 -19"},
        {"ALT frame is blue in a link", "<a href=u><img alt=x align=top></a>", clWhite,
         "fill 0,0 300x34 16777215 | image 10,1 32x32 | text 44,21 \"x\" Times New Roman 12 4 16711680 | "
         "frame 10,0 42x34 16711680"},
        {"linked picture gets a blue frame", "<a href=u><img align=middle></a>", clWhite,
         "fill 0,0 300x36 16777215 | image 10,2 32x32 | frame 10,1 32x34 16711680"},
        {"plain picture gets none", "<img>", clWhite, "fill 0,0 300x38 16777215 | image 10,2 32x32"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(paint(c.html, c.background), c.expected) << c.name;
}

// The first three bullet levels bring their own colours, but at level seven the ellipse is drawn
// with whatever brush and pen the canvas holds at that moment.
TEST(Painting, DeepBulletKeepsTheCanvasColours)
{
    RecordingCanvas canvas;
    // Two colours that painting doesn't set itself, so finding one in the record proves it came
    // from the caller. 0x654321 is the 6636321 expected below.
    canvas.setBrush(0x123456);
    canvas.setPen(0x654321);
    // Seven levels put the text at 10 + 7 * 35 = 255 and the bullet 10 left of it, at 245. The
    // lists are left unclosed.
    const QString html = QStringLiteral("<ul>").repeated(7) + QStringLiteral("<li>x");
    const std::string calls = paint(html, clBtnFace, QRect(0, 0, 300, 10000), &canvas);
    // The band's fill has set the brush to the background; the pen is still the caller's.
    EXPECT_NE(calls.find("ellipse 245,6 5x5 -16/6636321"), std::string::npos) << calls;
    // Afterwards the canvas holds the background brush and the foreground pen.
    EXPECT_EQ(canvas.brush, clBtnFace);
    EXPECT_EQ(canvas.pen, clBtnText);
}

// The two edges of the clip are treated differently: a section ending exactly at the clip top is
// painted, one starting exactly at the clip bottom is not. With top 20 and height 12 the clip ends
// at 32, where "c" starts, so "c" stays out; height 13 lets it in.
TEST(Painting, OnlySectionsMeetingTheClip)
{
    struct Case {
        int clipTop;
        int clipHeight;
        std::string expected;
    };
    // "a" occupies [0, 16), "b" [16, 32), "c" [32, 48).
    const Case cases[] = {
        {16, 10, "a b"},    // a section that only touches the clip top is painted
        {17, 10, "b"},
        {20, 12, "b"},      // ... but not one that starts at the clip bottom
        {20, 13, "b c"},
        {100, 10, ""},
    };
    for (const Case &c : cases) {
        auto doc = build(QStringLiteral("a<br>b<br>c"));
        FakeTextMetrics metrics;
        doc->sections.MeasureAll(metrics, 300);
        RecordingCanvas canvas;
        doc->sections.PaintAll(canvas, metrics, QRect(0, c.clipTop, 300, c.clipHeight), 300);
        // Keeps just the quoted text of each text call, since fills and positions don't matter
        // here. With nothing painted the join is empty, as the last case expects.
        QStringList texts;
        for (const QString &call : canvas.calls)
            if (call.startsWith(QStringLiteral("text")))
                texts << call.section(QLatin1Char('"'), 1, 1);
        EXPECT_EQ(texts.join(QLatin1Char(' ')).toStdString(), c.expected) << c.clipTop;
    }
}

TEST(Painting, PicturesOnShowTheirBitmap)
{
    auto doc = build(QStringLiteral("<img src=a.gif alt=A><img src=b.gif>"));
    // Has to precede MeasureAll, which calls the loader and fixes the picture sizes that painting
    // then uses.
    doc->sections.ViewImages = true;
    // 20x10 differs from the 32x32 and 27x30 of the placeholders, so the size recorded tells which
    // picture was drawn.
    QImage red(20, 10, QImage::Format_RGB32);
    red.fill(Qt::red);
    FakeTextMetrics metrics;
    // The loader hands the bitmap back through its reference and reports by its result whether
    // there is one. False for a.gif leads to the placeholder.
    doc->sections.MeasureAll(metrics, 300, [&](const QString &src, QImage &bitmap) {
        if (src == QLatin1String("b.gif"))
            bitmap = red;
        return src == QLatin1String("b.gif");
    });
    RecordingCanvas canvas;
    doc->sections.PaintAll(canvas, metrics, QRect(0, 0, 300, 1000), 300);
    const std::string calls = canvas.calls.join(QStringLiteral(" | ")).toStdString();
    // a.gif is missing: its placeholder with the ALT text beside it; b.gif is its own bitmap.
    EXPECT_NE(calls.find("image 10,2 27x30 | text 39,20 \"A\" " + T + " | frame 10,1 37x32 -9"), std::string::npos)
        << calls;
    // The x follows from the frame before it: 10 + 37 = 47. Both pictures end at y 32, as 2 + 30
    // and 22 + 10.
    EXPECT_NE(calls.find("image 47,22 20x10"), std::string::npos) << calls;
}

// Within one section the clip selects single lines, by the same edge rules as for sections, and
// the bullet is left out once the first line is outside.
TEST(Painting, OnlyLinesMeetingTheClip)
{
    // One bullet item of ten lines, each one word "w0xx..." to "w9xx...", 16 high; the marker
    // stands on the first.
    QString html = QStringLiteral("<ul><li>");
    // Each word is 32 characters or 192 wide. Two don't fit between the item's text start at 45
    // and 290, so each gets a line of its own, and word i starts at y 16 * i.
    for (int i = 0; i < 10; ++i)
        html += QStringLiteral("w%1").arg(i) + QStringLiteral("x").repeated(30) + QLatin1Char(' ');
    struct Case {
        int clipTop;
        int clipHeight;
        std::string expected;
    };
    const Case cases[] = {
        {0, 10, "fill 0,0 | ellipse | w0"},
        {40, 20, "fill 0,32 | fill 0,48 | w2 | w3"},   // [32, 48) and [48, 64) meet [40, 60)
        {48, 16, "fill 0,32 | fill 0,48 | w2 | w3"},   // a line touching the clip top is drawn
        {150, 100, "fill 0,144 | w9"},
    };
    for (const Case &c : cases) {
        RecordingCanvas canvas;
        paint(html, clBtnFace, QRect(0, c.clipTop, 300, c.clipHeight), &canvas);
        // Shortens each call to what identifies its line: a fill to its position, a text to its
        // first two characters. The order is kept, so bands are still checked to come before the
        // marker and the words.
        QStringList seen;
        for (const QString &call : canvas.calls) {
            if (call.startsWith(QStringLiteral("fill")))
                seen << call.section(QLatin1Char(' '), 0, 1);
            else if (call.startsWith(QStringLiteral("ellipse")))
                seen << QStringLiteral("ellipse");
            else if (call.startsWith(QStringLiteral("text")))
                seen << call.section(QLatin1Char('"'), 1, 1).left(2);
        }
        EXPECT_EQ(seen.join(QStringLiteral(" | ")).toStdString(), c.expected) << c.clipTop;
    }
}
