// The drawn components on a screen of scale 2 (ctest sets QT_SCALE_FACTOR): each is painted in
// device pixels, so its text and curves have edges one device pixel wide, where the same
// drawing made at scale 1 and doubled changes colour only every second pixel; its outline stays
// where the doubled one is.
#include "components/meter.h"
#include "components/toggler.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScreen>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The controls' own drawing, reachable for the scale-1 picture.
struct Meter : qs::TNeatoMeter {
    using qs::TNeatoMeter::Paint;
};
struct Pie : qs::TPieMeter {
    using qs::TPieMeter::Paint;
};
struct CheckBox : qs::TLEDCheckBox {
    using qs::TLEDCheckBox::Paint;
};

// What the screen shows of the control, in device pixels.
QImage onScreen(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The control drawn at scale 1, then every pixel made a 2 x 2 block.
QImage doubled(QWidget &w, const std::function<void(QPainter &)> &paint)
{
    QImage one(w.size(), QImage::Format_RGB32);
    {
        QPainter p(&one);
        paint(p);
    }
    return one.scaled(one.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Colour changes between a pixel at an odd place and the one before it, across and down.
int oddEdges(const QImage &img)
{
    int n = 0;
    for (int y = 1; y < img.height(); ++y)
        for (int x = 1; x < img.width(); ++x) {
            if (x % 2 == 1 && img.pixel(x, y) != img.pixel(x - 1, y))
                ++n;
            if (y % 2 == 1 && img.pixel(x, y) != img.pixel(x, y - 1))
                ++n;
        }
    return n;
}

enum class Outline { Straight, Curved };

void expectCrisp(QWidget &w, const std::function<void(QPainter &)> &paint, const char *what,
                 Outline outline = Outline::Straight)
{
    const QImage screen = onScreen(w);
    ASSERT_EQ(screen.size(), w.size() * 2) << what;
    const QImage blownUp = doubled(w, paint);
    EXPECT_EQ(oddEdges(blownUp), 0) << what;  // the fixture's own premise
    EXPECT_TRUE(screen != blownUp) << what;
    EXPECT_GT(oddEdges(screen), 20) << what;
    if (outline == Outline::Curved)
        return;  // a curve that meets the edge meets it at finer places
    // A straight outline keeps its place: the outermost device pixels are those of the
    // doubled picture, none left bare by a line drawn half a pixel off.
    const int right = screen.width() - 1;
    const int bottom = screen.height() - 1;
    int off = 0;
    for (int x = 0; x <= right; ++x)
        off += (screen.pixel(x, 0) != blownUp.pixel(x, 0)) + (screen.pixel(x, bottom) != blownUp.pixel(x, bottom));
    for (int y = 0; y <= bottom; ++y)
        off += (screen.pixel(0, y) != blownUp.pixel(0, y)) + (screen.pixel(right, y) != blownUp.pixel(right, y));
    EXPECT_EQ(off, 0) << what;
}

TEST(CrispAtScaleTwo, TheScreenIsScaled)
{
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
}

TEST(CrispAtScaleTwo, BarMeterWithItsText)
{
    Meter meter;
    meter.resize(120, 24);
    meter.setCompleted(37);
    meter.setCaption(QStringLiteral("37%"));
    meter.setBorderStyle(qs::TMeterBase::bsSingle);
    expectCrisp(meter, [&meter](QPainter &p) { meter.Paint(p); }, "bar meter");
}

TEST(CrispAtScaleTwo, PieMeter)
{
    Pie pie;
    pie.resize(60, 60);
    pie.setCompleted(37);
    expectCrisp(pie, [&pie](QPainter &p) { pie.Paint(p); }, "pie meter", Outline::Curved);
}

TEST(CrispAtScaleTwo, DrawnCheckBoxWithItsCaption)
{
    CheckBox box;
    box.setCaption(QStringLiteral("Center images"));
    box.resize(box.sizeHint());
    box.setState(qs::cbChecked);
    expectCrisp(box, [&box](QPainter &p) { box.Paint(p); }, "check box");
}

}  // namespace
