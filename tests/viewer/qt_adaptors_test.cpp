/*
 * Runs the viewer's layout and painting on real Qt fonts, a QPainter and a QPalette instead of
 * recording fakes. Glyph sizes depend on the fonts installed, so the metrics and layout tests
 * check relations between measurements rather than fixed widths. The canvas test paints into an
 * image and reads pixels back, with exact colours for the rule and a count of dark pixels for the
 * text.
 */
#include "tests/viewer/viewer_test_support.h"
#include "viewer/qt_canvas.h"
#include "viewer/qt_text_metrics.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace quillst;
using namespace quillst::test;

TEST(QtAdaptors, MetricsAreConsistent)
{
    QtTextMetrics metrics;
    const TFont times;
    TFont big = times;
    big.size = 24;
    const TFontMetrics m = metrics.metrics(times);
    EXPECT_GT(m.height, 8);
    EXPECT_GT(m.descent, 0);
    EXPECT_LT(m.descent, m.height);
    EXPECT_GT(metrics.metrics(big).height, m.height);
    EXPECT_EQ(metrics.textWidth(times, u""), 0);
    const int a = metrics.textWidth(times, u"Hello");
    EXPECT_GT(a, 0);
    // Widths add up, within the rounding of each part.
    EXPECT_NEAR(metrics.textWidth(times, u"Hello world"), a + metrics.textWidth(times, u" world"), 1);
    EXPECT_GT(metrics.textWidth(big, u"Hello"), a);
    EXPECT_GT(metrics.textWidth(times, u"\u00e9t\u00e9 \u4e2d \U0001F600"), 0);
    const QString text = QStringLiteral("The quick brown \U0001F600 fox jumps");
    // Starts below zero to cover a width into which nothing fits, then grows in steps of 7 so that
    // the limit falls at varying places within characters.
    for (int max = -1; max < 200; max += 7) {
        // No prefix measures -1, so a fitCount that left the width unset would fail the comparison
        // below.
        int width = -1;
        const int k = metrics.fitCount(times, text, max, width);
        // A count of 0 is accepted separately, because even the empty prefix, 0 wide, exceeds a
        // limit of -1.
        EXPECT_TRUE(k == 0 || metrics.textWidth(times, QStringView(text).left(k)) <= max) << max;
        EXPECT_EQ(width, metrics.textWidth(times, QStringView(text).left(k))) << max;
        if (k < text.size()) {
            // The emoji takes two QChars. Stepping by one would cut the surrogate pair and measure
            // half a character. The longer prefix must exceed the limit, which proves k is the
            // largest count that fits.
            const int next = k + (text[k].isHighSurrogate() ? 2 : 1);   // one more character
            EXPECT_GT(metrics.textWidth(times, QStringView(text).left(next)), max) << max;
        }
    }
}

TEST(QtAdaptors, LayoutKeepsLinesInsideTheWidth)
{
    QString words;
    // Numbers from 0 to 2093 give words of different lengths, so the lines break at varying
    // widths.
    for (int i = 0; i < 300; ++i)
        words += QStringLiteral("word%1 ").arg(i * 7);
    auto doc = build(QStringLiteral("<ul><li>") + words + QStringLiteral("</ul>"));
    QtTextMetrics metrics;
    const int width = 240;
    doc->sections.MeasureAll(metrics, width);
    // The list item is expected at index 1. The cast gives null for another kind of section, and
    // the assertion then stops the test before it is dereferenced.
    const auto *item = dynamic_cast<const TSection *>(doc->sections.at(1));
    ASSERT_TRUE(item);
    // Makes sure the text really wrapped, so that the loop below has lines to check.
    ASSERT_GT(item->lines.size(), 10u);
    for (const LineRec &line : item->lines) {
        // Without its trailing blank every line fits between the margins.
        const QString text = item->text.mid(line.start, line.length).trimmed();
        EXPECT_LE(line.x + metrics.textWidth(TFont{}, text), width) << text.toStdString();
    }
}

TEST(QtAdaptors, CanvasDrawsWithPaletteColours)
{
    QPalette palette;
    // Each role gets a grey of its own, so a pixel's colour tells which role painted it. Fixed
    // colours such as clRed don't depend on the palette.
    palette.setColor(QPalette::Button, QColor(200, 200, 200));
    palette.setColor(QPalette::Dark, QColor(100, 100, 100));
    palette.setColor(QPalette::Light, QColor(250, 250, 250));
    palette.setColor(QPalette::Text, QColor(0, 0, 0));
    EXPECT_EQ(toQColor(clRed, palette), QColor(255, 0, 0));
    EXPECT_EQ(toQColor(clNavy, palette), QColor(0, 0, 128));
    EXPECT_EQ(toQColor(clBtnFace, palette), QColor(200, 200, 200));

    auto doc = build(QStringLiteral("<hr>Text"));
    doc->sections.Background = clBtnFace;
    QImage image(300, 60, QImage::Format_RGB32);
    // Magenta matches none of the colours expected, so a pixel that painting missed can't pass for
    // a painted one.
    image.fill(Qt::magenta);
    QtTextMetrics metrics(&image);
    doc->sections.MeasureAll(metrics, 300);
    {
        // The block destroys the painter, which ends painting on the image before its pixels are
        // read.
        QPainter painter(&image);
        QtCanvas canvas(painter, palette);
        doc->sections.PaintAll(canvas, metrics, QRect(0, 0, 300, 60), 300);
    }
    // The groove: shadow above, highlight below, from x 10 to 289.
    EXPECT_EQ(QColor(image.pixel(50, 10)), QColor(100, 100, 100));
    EXPECT_EQ(QColor(image.pixel(50, 12)), QColor(250, 250, 250));
    EXPECT_EQ(QColor(image.pixel(5, 10)), QColor(200, 200, 200));
    // The shadow along the top stops short of its end point at 290, so this pixel belongs to the
    // highlight that runs down the right side. At 291 the plain face begins again.
    EXPECT_EQ(QColor(image.pixel(290, 10)), QColor(250, 250, 250));
    EXPECT_EQ(QColor(image.pixel(291, 10)), QColor(200, 200, 200));
    EXPECT_EQ(QColor(image.pixel(10, 12)), QColor(100, 100, 100)) << "the highlight's end point is not drawn";
    // Anti-aliased glyphs blend black into the grey face: dark pixels of equal red, green and blue.
    int ink = 0;
    // The rule's section is 20 high, so these rows hold the text and none of the groove.
    for (int y = 20; y < 40; ++y)
        for (int x = 10; x < 60; ++x) {
            const QColor c(image.pixel(x, y));
            // Adds 1 for each pixel that passes. The face, at 200, is too light to count, and
            // unpainted magenta fails on its red value.
            ink += c.red() < 100 && c.red() == c.green() && c.green() == c.blue();
        }
    EXPECT_GT(ink, 10) << "the text was drawn in the window text colour";
}
