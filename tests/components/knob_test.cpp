// The rotary knob on the offscreen platform: linked control, mouse and keys, and its pixels.
#include "components/rotary_knob.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class KnobTest : public ::testing::Test {
protected:
    KnobTest()
    {
        // Classic button colours, so the pixels do not depend on the style's palette.
        QPalette pal = knob.palette();
        pal.setColor(QPalette::Button, QColor(0xC0, 0xC0, 0xC0));
        pal.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
        pal.setColor(QPalette::Light, QColor(0xFF, 0xFF, 0xFF));
        knob.setPalette(pal);
        QObject::connect(&knob, &qs::TRangeControl::OnChange, [this](qs::TRangeControl *sender) {
            EXPECT_EQ(sender, &knob);
            ++changes;
        });
    }

    void mouse(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at)
    {
        QMouseEvent event(type, QPointF(at), QPointF(knob.mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(&knob, &event);
    }
    void press(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonPress, button, button, at);
    }
    void drag(QPoint at, Qt::MouseButtons held = Qt::LeftButton) { mouse(QEvent::MouseMove, Qt::NoButton, held, at); }
    void release(QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonRelease, button, Qt::NoButton, at);
    }

    QImage render()
    {
        QImage out(knob.size(), QImage::Format_RGB32);
        knob.render(&out);
        return out;
    }

    qs::TRotaryKnob knob;
    int changes = 0;
};

TEST_F(KnobTest, NewKnob)
{
    EXPECT_EQ(knob.size(), QSize(30, 30));
    EXPECT_EQ(knob.Min(), 0);
    EXPECT_EQ(knob.Max(), 10);
    EXPECT_EQ(knob.Position(), 5);
    EXPECT_EQ(knob.Color(), qs::clBtnFace);
    EXPECT_EQ(knob.IndicatorColor(), 0x0000FF);
    EXPECT_EQ(knob.Control(), nullptr);
}

TEST_F(KnobTest, LinkedLabelShowsEveryChange)
{
    QLabel label;
    knob.setControl(&label);
    EXPECT_EQ(label.text(), "5");
    knob.setPosition(7);
    EXPECT_EQ(label.text(), "7");
    EXPECT_EQ(changes, 1);

    label.setText("edited");
    knob.setPosition(7);  // the same value does nothing
    EXPECT_EQ(label.text(), "edited");
    EXPECT_EQ(changes, 1);

    knob.setMin(20);  // Min above Max: Min 9, Position clamped into 9..10
    EXPECT_EQ(knob.Min(), 9);
    EXPECT_EQ(knob.Position(), 9);
    EXPECT_EQ(label.text(), "9");
    EXPECT_EQ(changes, 2);

    knob.setMax(9);  // Max := Min
    EXPECT_EQ(knob.Min(), 8);
    EXPECT_EQ(knob.Max(), 9);
    EXPECT_EQ(knob.Position(), 9);
    EXPECT_EQ(changes, 2);
}

TEST_F(KnobTest, LinkedControlGoneIsForgotten)
{
    auto *label = new QLabel;
    knob.setControl(label);
    delete label;
    EXPECT_EQ(knob.Control(), nullptr);
    knob.setPosition(3);
    EXPECT_EQ(knob.Position(), 3);
}

TEST_F(KnobTest, PressOnTheFaceSetsTheValue)
{
    struct Case {
        QPoint at;
        Qt::MouseButton button;
        int position;
    } cases[] = {
        {{12, 25}, Qt::LeftButton, 0},   // 6 o'clock, just left of the centre line
        {{14, 25}, Qt::LeftButton, 10},  // just right of it
        {{13, 2}, Qt::LeftButton, 5},    // 12 o'clock
        {{2, 13}, Qt::LeftButton, 1},    // 9 o'clock: 55 of 290 degrees
        {{14, 25}, Qt::RightButton, 5},  // only the left button sets
        {{29, 29}, Qt::LeftButton, 5},   // off the face
    };
    for (const Case &c : cases) {
        knob.setPosition(5);
        press(c.at, c.button);
        release(c.at, c.button);
        EXPECT_EQ(knob.Position(), c.position) << c.at.x() << "," << c.at.y();
    }
}

TEST_F(KnobTest, DragFromOffTheFaceStillTurns)
{
    press({29, 29});
    EXPECT_EQ(knob.Position(), 5);
    drag({12, 25});
    EXPECT_EQ(knob.Position(), 0);
    drag({26, 13});  // 3 o'clock
    EXPECT_EQ(knob.Position(), 8);
    release({26, 13});
    drag({12, 25}, Qt::NoButton);  // no longer held: nothing
    EXPECT_EQ(knob.Position(), 8);
}

// The keys turn the knob as a drag does: its value, the change event and the linked control.
TEST_F(KnobTest, KeysTurnTheKnob)
{
    QLabel label;
    knob.setControl(&label);
    knob.setMax(100);
    struct Case {
        int from;
        Qt::Key key;
        int to;
    } cases[] = {
        {50, Qt::Key_Right, 51},   {50, Qt::Key_Up, 51},      {50, Qt::Key_Left, 49},  {50, Qt::Key_Down, 49},
        {50, Qt::Key_PageUp, 60},  {50, Qt::Key_PageDown, 40}, {50, Qt::Key_Home, 0},  {50, Qt::Key_End, 100},
        {100, Qt::Key_Right, 100}, {95, Qt::Key_PageUp, 100}, {0, Qt::Key_Down, 0},    {3, Qt::Key_PageDown, 0},
    };
    for (const Case &c : cases) {
        knob.setPosition(c.from);
        changes = 0;
        QTest::keyClick(&knob, c.key);
        EXPECT_EQ(knob.Position(), c.to) << c.from << " key " << c.key;
        EXPECT_EQ(label.text(), QString::number(c.to)) << c.from << " key " << c.key;
        EXPECT_EQ(changes, c.to == c.from ? 0 : 1) << c.from << " key " << c.key;
    }
    // A small range still moves a whole step a page.
    knob.setMax(5);
    knob.setPosition(2);
    QTest::keyClick(&knob, Qt::Key_PageUp);
    EXPECT_EQ(knob.Position(), 3);
}

// Tab stops at the knob, and a knob with the focus shows it: a dotted frame round its edge.
TEST_F(KnobTest, TakesTheFocusAndShowsIt)
{
    EXPECT_TRUE(knob.focusPolicy() & Qt::TabFocus);
    knob.setColor(0x00FF00);
    knob.show();
    QApplication::setActiveWindow(&knob);
    QApplication::processEvents();
    knob.clearFocus();
    const QImage without = render();
    knob.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(knob.hasFocus());
    const QImage with = render();
    // Pixels along the edge beside the top corners, well off the face and its shadow, that
    // are not the background.
    const auto marked = [](const QImage &img) {
        int n = 0;
        for (int i = 0; i < 6; ++i) {
            n += (img.pixel(i, 0) & 0xFFFFFF) != 0x00FF00u;
            n += (img.pixel(29 - i, 0) & 0xFFFFFF) != 0x00FF00u;
            n += (img.pixel(0, i) & 0xFFFFFF) != 0x00FF00u;
        }
        return n;
    };
    EXPECT_EQ(marked(without), 0);
    EXPECT_GE(marked(with), 6);
}

TEST_F(KnobTest, PixelsOfANewKnob)
{
    knob.setColor(0x00FF00);        // green background, distinct from the face
    knob.setIndicatorColor(0xFF0000);  // blue dot (red is the low byte)
    const QImage img = render();
    struct Case {
        QPoint at;
        QRgb rgb;
        const char *what;
    } cases[] = {
        {{0, 0}, qRgb(0, 255, 0), "background"},
        {{29, 29}, qRgb(0, 255, 0), "background beyond the shadow"},
        {{16, 29}, qRgb(0x60, 0x60, 0x60), "shadow, button shadow darkened by a quarter"},
        {{21, 10}, qRgb(0xC0, 0xC0, 0xC0), "face between the wedges"},
        {{18, 6}, qRgb(0x80, 0x80, 0x80), "upper right wedge"},
        {{10, 21}, qRgb(0x80, 0x80, 0x80), "lower left wedge"},
        {{6, 10}, qRgb(0xFF, 0xFF, 0xFF), "upper left wedge"},
        {{21, 17}, qRgb(0xFF, 0xFF, 0xFF), "lower right wedge"},
        {{13, 4}, qRgb(0, 0, 255), "indicator dot above the centre"},
        {{13, 0}, qRgb(0x40, 0x40, 0x40), "outline at 12 o'clock"},
        {{0, 13}, qRgb(0x40, 0x40, 0x40), "outline at 9 o'clock"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(img.pixel(c.at) & 0xFFFFFF, c.rgb & 0xFFFFFF) << c.what;
}

TEST_F(KnobTest, GlintMovesAtEveryRepaint)
{
    EXPECT_EQ(knob.shimmerPhase(), 0);
    const QImage first = render();
    EXPECT_EQ(knob.shimmerPhase(), 2);
    render();
    render();
    render();
    EXPECT_EQ(knob.shimmerPhase(), 8);
    const QImage later = render();
    EXPECT_EQ(knob.shimmerPhase(), 6);
    EXPECT_NE(first, later);
    EXPECT_EQ(knob.Position(), 5);
}

}  // namespace
