// The transition-effect image on the offscreen platform: properties, sizing and the reveal.
#include "components/fx_image.h"

#include <QImage>
#include <QPainter>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A picture whose every pixel differs from its neighbours, so a misplaced tile shows.
QImage pattern(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb((x * 7) % 256, (y * 11) % 256, (x * y) % 256));
    return img;
}

// What the control shows, over a backdrop that no picture pixel has.
QImage rendered(QWidget &w)
{
    QImage out(w.size(), QImage::Format_ARGB32_Premultiplied);
    // Red is 7x mod 256, which first equals 1 at x = 183. The pictures rendered here are at most
    // 23 wide, so this colour can only mean a pixel the control left alone.
    out.fill(qRgb(1, 2, 3));
    // DrawChildren alone leaves out DrawWindowBackground, so Qt does not fill the widget's
    // background first and the backdrop survives wherever the control paints nothing.
    w.render(&out, QPoint(), QRegion(), QWidget::DrawChildren);
    return out;
}

TEST(FxImage, WritersClampAndDefaults)
{
    qs::TFxImage image;
    EXPECT_EQ(image.size(), QSize(105, 105));
    EXPECT_EQ(image.Effect(), 0);
    EXPECT_EQ(image.BoxWidth(), 5);
    EXPECT_FALSE(image.AutoSize());
    // Out-of-range values are not ignored: each setter stores the nearest allowed one.
    image.setBoxWidth(1);
    image.setEffect(50);
    EXPECT_EQ(image.BoxWidth(), 2);
    EXPECT_EQ(image.Effect(), 41);
}

TEST(FxImage, AutoSizeTakesThePictureSize)
{
    qs::TFxImage image;
    image.move(7, 9);
    image.setPicture(pattern(300, 200));
    // With AutoSize off, the larger picture leaves the size alone. Switching it on resizes at
    // once, without another setPicture, and keeps the position at (7, 9).
    EXPECT_EQ(image.size(), QSize(105, 105));
    EXPECT_FALSE(image.testAttribute(Qt::WA_OpaquePaintEvent));
    image.setAutoSize(true);
    EXPECT_EQ(image.geometry(), QRect(7, 9, 300, 200));
    EXPECT_TRUE(image.testAttribute(Qt::WA_OpaquePaintEvent));
}

TEST(FxImage, WithoutAPictureNothingIsPainted)
{
    qs::TFxImage image;
    image.resize(20, 20);
    const QImage out = rendered(image);
    EXPECT_EQ(out.pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_EQ(out.pixel(19, 19), qRgb(1, 2, 3));
}

TEST(FxImage, RevealShowsTheTilesInOrderAndEndsWhole)
{
    qs::TFxImage image;
    image.setAutoSize(true);
    image.setEffect(1);  // left to right, column by column
    const QImage source = pattern(10, 10);
    image.setPicture(source);
    // The default box width of 5 cuts 10 x 10 pixels into 2 x 2 tiles. Column 1 covers x 0 to 4,
    // so x = 5 is the first column of pixels still hidden after two steps.
    ASSERT_EQ(image.revealTotal(), 4u);

    image.advanceReveal(2);  // column 1: tiles (1,1) and (1,2)
    QImage out = rendered(image);
    EXPECT_EQ(out.pixel(0, 0), source.pixel(0, 0));
    EXPECT_EQ(out.pixel(4, 9), source.pixel(4, 9));
    EXPECT_EQ(out.pixel(5, 0), qRgb(1, 2, 3));
    EXPECT_EQ(out.pixel(9, 9), qRgb(1, 2, 3));

    int finished = 0;
    QObject::connect(&image, &qs::TFXGraphic::revealFinished, [&] { ++finished; });
    image.finishReveal();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(rendered(image), source.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST(FxImage, EveryEffectEndsWithThePicture)
{
    // With boxes of 4, 23 = 5 * 4 + 3 and 17 = 4 * 4 + 1, so the right and bottom edges test
    // partial tiles under every effect.
    const QImage source = pattern(23, 17).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int effect = 0; effect < qs::kFxEffectCount; ++effect) {
        qs::TFxImage image;
        image.setAutoSize(true);
        image.setBoxWidth(4);
        image.setEffect(effect);
        image.setPicture(source);
        image.finishReveal();
        EXPECT_EQ(rendered(image), source) << "effect " << effect;
    }
}

TEST(FxImage, ShownControlRevealsOnItsTimer)
{
    qs::TFxImage image;
    image.setAutoSize(true);
    image.setEffect(8);
    image.setBoxWidth(2);
    const QImage source = pattern(40, 30);
    image.setPicture(source);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&image, &qs::TFXGraphic::revealFinished, [&] {
        finished = true;
        loop.quit();
    });
    // If the reveal never ends, this quits the loop with finished still false, and the ASSERT
    // below fails instead of the test hanging.
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // a safety net, not a measure
    image.show();
    EXPECT_TRUE(image.isRevealing());
    loop.exec();
    ASSERT_TRUE(finished);
    EXPECT_FALSE(image.isRevealing());
    EXPECT_EQ(image.shownImage(), source.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

TEST(FxImage, ClearingThePictureStopsPainting)
{
    qs::TFxImage image;
    image.setAutoSize(true);
    image.setPicture(pattern(12, 12));
    image.finishReveal();
    image.setPicture(QImage());
    // A null picture does not shrink an auto-sized control to nothing: it keeps 12 x 12, so pixel
    // (3, 3) is still inside the render.
    EXPECT_EQ(image.size(), QSize(12, 12));
    EXPECT_EQ(rendered(image).pixel(3, 3), qRgb(1, 2, 3));
}

}  // namespace
