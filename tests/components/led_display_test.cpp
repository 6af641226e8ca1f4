// The LED display on the offscreen platform: size rules and painted segments.
#include "components/led_display.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

const QColor kLit(0, 255, 0);
const QColor kUnlit(0, 64, 0);
const QColor kBack(0, 0, 0);

QImage shot(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(LedDisplay, SettersResizeTheControl)
{
    qs::TLEDLabel led;
    EXPECT_EQ(led.size(), QSize(75, 31));
    led.setCaption("1");
    EXPECT_EQ(led.size(), QSize(68, 30));   // four cells of 17 x 30
    led.setSegmentSize(3);
    EXPECT_EQ(led.size(), QSize(4 * 34, 60));
    led.setColumns(12);
    led.setSegmentSize(1);
    EXPECT_EQ(led.size(), QSize(108, 20));
    led.setDrawMode(qs::TLEDGadget::dmLine);
    led.setSegmentSize(2);
    led.setRows(2);
    EXPECT_EQ(led.size(), QSize(9 * 12 * 2 - 14, 80));
}

TEST(LedDisplay, ByteCounterDrawsLitAndUnlitSegments)
{
    qs::TLEDLabel led;
    led.setColumns(12);
    led.setSegmentSize(1);
    led.setCaption("8");
    QImage img = shot(led);
    // Top bar of the first cell, from (2, 2) to (6, 2) after the 1-pixel margin.
    EXPECT_EQ(img.pixelColor(4, 2), kLit);
    // Cell 2 is blank: its top bar shows unlit; the point of cell 1 is not drawn at all.
    EXPECT_EQ(img.pixelColor(9 + 4, 2), kUnlit);
    EXPECT_EQ(img.pixelColor(1 + 7, 14), kBack);

    led.setUnlitColor(qs::clBlack);   // as the background: unlit segments are left out
    img = shot(led);
    EXPECT_EQ(img.pixelColor(4, 2), kLit);
    EXPECT_EQ(img.pixelColor(9 + 4, 2), kBack);
}

TEST(LedDisplay, PolygonCellsAndTheColon)
{
    qs::TLEDLabel led;
    led.setSegmentSize(3);   // cells of 34 x 60, points scaled by 2, margin 3
    led.setColumns(2);
    led.setCaption("1:");
    const QImage img = shot(led);
    EXPECT_EQ(img.size(), QSize(68, 60));
    // "1" lights the upper middle upright (x 12..16, y 6..26 scaled) and not the top bar.
    EXPECT_EQ(img.pixelColor(3 + 14, 3 + 16), kLit);
    EXPECT_EQ(img.pixelColor(3 + 14, 4), kUnlit);
    // The colon lights its dots only: no unlit top bar in the second cell.
    EXPECT_EQ(img.pixelColor(37 + 14, 22), kLit);
    EXPECT_EQ(img.pixelColor(37 + 14, 4), kBack);
}

}  // namespace
