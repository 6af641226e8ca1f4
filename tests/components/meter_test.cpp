// The bar and pie meters on the offscreen platform: redraw rule and painted pixels.
#include "components/meter.h"

#include <QImage>
#include <QPalette>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace {

const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);
const QColor kMaroon(128, 0, 0);
const QColor kFace(200, 200, 200);

template <typename Meter> struct Counting : Meter {
    int redraws = 0;
    void redraw() override { ++redraws; }
};

// A palette whose system colours are known, so pixels can be compared.
void knownPalette(QWidget &w)
{
    QPalette pal = w.palette();
    pal.setColor(QPalette::Button, kFace);
    pal.setColor(QPalette::Light, QColor(255, 255, 250));
    pal.setColor(QPalette::Dark, QColor(100, 100, 100));
    pal.setColor(QPalette::WindowText, QColor(0, 128, 0));
    w.setPalette(pal);
}

QImage shot(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether a rectangle of the image holds a pixel close to a colour (text is smoothed, so its
// strokes reach the colour only nearly).
bool contains(const QImage &img, const QRect &area, const QColor &c)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor p = img.pixelColor(x, y);
            if (std::abs(p.red() - c.red()) + std::abs(p.green() - c.green()) + std::abs(p.blue() - c.blue()) < 120)
                return true;
        }
    return false;
}

bool all(const QImage &img, const QRect &area, const QColor &c)
{
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (img.pixelColor(x, y) != c)
                return false;
    return true;
}

TEST(NeatoMeter, NewMeterIsHalfFilledWithTwoColourText)
{
    qs::TNeatoMeter meter;
    knownPalette(meter);
    EXPECT_EQ(meter.size(), QSize(180, 25));
    EXPECT_EQ(meter.shownText(), "50%");
    const QImage img = shot(meter);
    // Sunken bevel: shadow top-left, highlight bottom-right, no border.
    EXPECT_EQ(img.pixelColor(0, 0), QColor(100, 100, 100));
    EXPECT_EQ(img.pixelColor(179, 24), QColor(255, 255, 250));
    // Filled up to x 90 of the inner 1..178, away from the text.
    EXPECT_EQ(img.pixelColor(5, 12), kBlue);
    EXPECT_EQ(img.pixelColor(89, 2), kBlue);
    EXPECT_EQ(img.pixelColor(90, 2), kWhite);
    EXPECT_EQ(img.pixelColor(170, 12), kWhite);
    // "50" sits mostly on the fill in the back colour, "%" on the rest in the fore colour.
    const QRect textBand(60, 3, 60, 19);
    EXPECT_TRUE(contains(img, textBand.intersected(QRect(1, 1, 89, 23)), kWhite));
    EXPECT_TRUE(contains(img, textBand.intersected(QRect(90, 1, 89, 23)), kBlue));
}

TEST(NeatoMeter, BlankCaptionShowsNoTextButFillsBothParts)
{
    qs::TNeatoMeter meter;
    knownPalette(meter);
    meter.setCaption(" ");
    const QImage img = shot(meter);
    EXPECT_TRUE(all(img, QRect(1, 1, 89, 23), kBlue));
    EXPECT_TRUE(all(img, QRect(90, 1, 89, 23), kWhite));
}

TEST(NeatoMeter, FontColourTextAndFullBar)
{
    qs::TNeatoMeter meter;
    knownPalette(meter);
    meter.setUseFontColor(true);
    meter.setCompleted(150);
    EXPECT_EQ(meter.shownText(), "100%");
    const QImage img = shot(meter);
    EXPECT_TRUE(contains(img, QRect(60, 3, 60, 19), QColor(0, 128, 0)));
    EXPECT_EQ(img.pixelColor(177, 2), kBlue);
}

TEST(NeatoMeter, PictureFillsStretchTileAndInverted)
{
    QImage red(4, 4, QImage::Format_RGB32);
    red.fill(QColor(255, 0, 0));
    struct Case {
        qs::TNeatoMeter::TBitmapDrawStyle style;
        QColor rest;
    } cases[] = {
        {qs::TNeatoMeter::dsStretch, kWhite},
        {qs::TNeatoMeter::dsTile, kWhite},
        {qs::TNeatoMeter::dsTileInvert, QColor(0, 255, 255)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.style));
        qs::TNeatoMeter meter;
        knownPalette(meter);
        meter.setShowPercent(false);
        meter.setBitmap(red);
        meter.setBitmapDrawStyle(c.style);
        const QImage img = shot(meter);
        EXPECT_TRUE(all(img, QRect(1, 1, 89, 23), QColor(255, 0, 0)));
        EXPECT_TRUE(all(img, QRect(90, 1, 89, 23), c.rest));
    }
}

TEST(NeatoMeter, BottomToTopFillsFromTheBottom)
{
    qs::TNeatoMeter meter;
    knownPalette(meter);
    meter.resize(20, 102);
    meter.setShowPercent(false);
    meter.setDirection(qs::TNeatoMeter::mdBottomToTop);
    meter.setCompleted(75);
    const QImage img = shot(meter);
    EXPECT_EQ(img.pixelColor(10, 26), kBlue);
    EXPECT_EQ(img.pixelColor(10, 25), kWhite);
}

TEST(NeatoMeter, RedrawsOnlyWhenSomethingShownChanges)
{
    Counting<qs::TNeatoMeter> meter;
    meter.setTotal(32767);
    const int afterTotal = meter.redraws;
    meter.setCompleted(1);
    meter.setCompleted(327);
    EXPECT_EQ(meter.redraws, afterTotal);
    meter.setCompleted(328);
    EXPECT_EQ(meter.redraws, afterTotal + 1);
    meter.setForeColor(qs::clBlue);      // unchanged
    meter.setBevelDepth(1);
    meter.setCaption("");
    EXPECT_EQ(meter.redraws, afterTotal + 1);
    meter.setCaption("Copying");
    meter.setBevelType(qs::TNeatoMeter::btRaised);
    EXPECT_EQ(meter.redraws, afterTotal + 3);
}

TEST(PieMeter, SliceGrowsFromTwelveInEitherDirection)
{
    struct Case {
        int percent;
        qs::TPieMeter::TPieDirection dir;
        bool upperRight, lowerRight, lowerLeft, upperLeft;
    } cases[] = {
        {50, qs::TPieMeter::pdClockwise, true, true, false, false},
        {25, qs::TPieMeter::pdClockwise, true, false, false, false},
        {75, qs::TPieMeter::pdClockwise, true, true, true, false},
        {25, qs::TPieMeter::pdCounterClockwise, false, false, false, true},
        {100, qs::TPieMeter::pdClockwise, true, true, true, true},
        {0, qs::TPieMeter::pdClockwise, false, false, false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.percent << " dir " << int(c.dir));
        qs::TPieMeter pie;
        knownPalette(pie);
        EXPECT_EQ(pie.size(), QSize(60, 60));
        pie.setShowPercent(false);
        pie.setDirection(c.dir);
        pie.setPercent(c.percent);
        const QImage img = shot(pie);
        auto at = [&img](int x, int y) { return img.pixelColor(x, y) == kMaroon; };
        EXPECT_EQ(at(45, 15), c.upperRight);
        EXPECT_EQ(at(45, 45), c.lowerRight);
        EXPECT_EQ(at(15, 45), c.lowerLeft);
        EXPECT_EQ(at(15, 15), c.upperLeft);
        EXPECT_EQ(img.pixelColor(0, 0), kFace);
    }
}

// A stretched pie off the axes: the slice's edge lies on the radial through the end point
// (on a 100 x 60 pie at 10 % that is (78, 5), 41.8 degrees above 3 o'clock), not where an arc
// routine that reads the angle on the ellipse would put it.
TEST(PieMeter, StretchedSliceEndsOnTheRadialThroughTheEndPoint)
{
    struct Case {
        int percent;
        qs::TPieMeter::TPieDirection dir;
        double endDegrees;   // of the end point, counter-clockwise from 3 o'clock
    } cases[] = {
        {10, qs::TPieMeter::pdClockwise, 41.76},
        {60, qs::TPieMeter::pdClockwise, 217.48},
        {10, qs::TPieMeter::pdCounterClockwise, 140.19},
        {60, qs::TPieMeter::pdCounterClockwise, 322.52},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.percent << " dir " << int(c.dir));
        qs::TPieMeter pie;
        knownPalette(pie);
        pie.setShape(qs::TPieMeter::psEllipse);
        pie.resize(100, 60);
        pie.setShowPercent(false);
        pie.setDirection(c.dir);
        pie.setPercent(c.percent);
        const QImage img = shot(pie);
        // The pixel at 60 % of the way to the rim along the ray at a screen angle.
        auto filled = [&img](double degrees) {
            const double a = degrees * M_PI / 180.0;
            const double rim = 1.0 / std::sqrt(std::pow(std::cos(a) / 50, 2) + std::pow(std::sin(a) / 30, 2));
            const int x = int(std::lround(50 + 0.6 * rim * std::cos(a)));
            const int y = int(std::lround(30 - 0.6 * rim * std::sin(a)));
            return img.pixelColor(x, y) == kMaroon;
        };
        // Clockwise the slice lies on the 12 o'clock side of its end going back, counter-clockwise ahead.
        const double towardsTwelve = c.dir == qs::TPieMeter::pdClockwise ? 1 : -1;
        for (const double off : {5.0, 10.0}) {
            EXPECT_TRUE(filled(c.endDegrees + towardsTwelve * off)) << off << " degrees inside";
            EXPECT_FALSE(filled(c.endDegrees - towardsTwelve * off)) << off << " degrees outside";
        }
        EXPECT_TRUE(filled(90 - towardsTwelve * 10)) << "the slice starts at 12 o'clock";
        EXPECT_FALSE(filled(90 + towardsTwelve * 10));
    }
}

TEST(PieMeter, TextIsCentredAndShowsAmpersands)
{
    qs::TPieMeter pie;
    knownPalette(pie);
    pie.setPercent(0);
    pie.setCaption("&");
    const QImage img = shot(pie);
    EXPECT_TRUE(contains(img, QRect(20, 20, 20, 20), QColor(0, 128, 0)));
    EXPECT_FALSE(contains(img, QRect(0, 0, 60, 15), QColor(0, 128, 0)));
}

}  // namespace
