// The blotter panel on the offscreen platform: its frame pixels at two sizes, and dragging.
#include "components/drag_blotter.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QRubberBand>
#include <gtest/gtest.h>

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kSilver = qRgb(0xC0, 0xC0, 0xC0);
const QRgb kYellow = qRgb(0xFF, 0xFF, 0);
const QRgb kOlive = qRgb(0x80, 0x80, 0);
// The same colour as TColor 0xFF0000: a TColor keeps red in its low byte, a QRgb keeps blue there.
const QRgb kBlue = qRgb(0, 0, 0xFF);

// Draws the widget into an image without showing it; render() needs no visible window.
QImage rendered(QWidget &w)
{
    QImage out(w.size(), QImage::Format_RGB32);
    // The starting colour is none of the expected ones, so a place that nothing paints cannot
    // match by luck.
    out.fill(qRgb(1, 2, 3));
    w.render(&out);
    return out;
}

TEST(Blotter, FramePixelsAtTwoSizes)
{
    // Places counted from the corner that `right` and `bottom` name, so one table serves both.
    struct Case {
        // Distances count from 0, so 0 is the edge pixel itself.
        int x, y;
        bool right, bottom;
        QRgb rgb;
        const char *what;
    } cases[] = {
        // Cross-section of the left and right edges, away from the corners.
        {0, 20, false, false, kBlack, "left edge"},
        {1, 20, false, false, kSilver, "left silver line"},
        {2, 20, false, false, kBlue, "field between the left lines"},
        {3, 20, false, false, kBlue, "field between the left lines"},
        {4, 20, false, false, kBlack, "inner left line"},
        {5, 20, false, false, kBlue, "field"},
        {0, 20, true, false, kBlack, "right edge"},
        {1, 20, true, false, kBlue, "field between the right lines"},
        {2, 20, true, false, kBlue, "field between the right lines"},
        {3, 20, true, false, kSilver, "inner right line"},
        {4, 20, true, false, kBlue, "field"},
        // Top and bottom the same way.
        {25, 0, false, false, kBlack, "top edge"},
        {25, 1, false, false, kSilver, "top silver line"},
        {25, 4, false, false, kBlack, "inner top line"},
        {25, 0, false, true, kBlack, "bottom edge"},
        {25, 3, false, true, kSilver, "inner bottom line"},
        {25, 2, false, true, kBlue, "field"},
        {1, 1, false, false, kSilver, "silver lines cross"},
        // Top-left corner piece: yellow outside, black inside and at the cut ends.
        {2, 2, false, false, kYellow, "top-left outer corner"},
        {16, 2, false, false, kYellow, "top-left arm's outer end"},
        {17, 2, false, false, kBlue, "beyond the arm"},
        {2, 16, false, false, kYellow, "top-left vertical arm's outer end"},
        {3, 3, false, false, kOlive, "leather"},
        {4, 4, false, false, kOlive, "leather over the inner lines"},
        {10, 4, false, false, kOlive, "leather"},
        {15, 3, false, false, kBlack, "cut end"},
        {10, 5, false, false, kBlack, "inner edge of the top arm"},
        {5, 10, false, false, kBlack, "inner edge of the left arm"},
        // Top-right: yellow along the top and inside on the left, black on the right.
        {10, 2, true, false, kYellow, "top-right top edge"},
        {2, 10, true, false, kBlack, "top-right right edge"},
        {5, 10, true, false, kYellow, "top-right inner edge facing left"},
        {10, 5, true, false, kBlack, "top-right inner edge facing down"},
        // Bottom-left: yellow along the left and inside above, black along the bottom.
        {2, 10, false, true, kYellow, "bottom-left left edge"},
        {10, 2, false, true, kBlack, "bottom-left bottom edge"},
        {10, 5, false, true, kYellow, "bottom-left inner edge facing up"},
        // Bottom-right: black outside, yellow inside.
        {2, 2, true, true, kBlack, "bottom-right outer corner"},
        {10, 2, true, true, kBlack, "bottom-right bottom edge"},
        {10, 5, true, true, kYellow, "bottom-right inner edge facing up"},
        {5, 10, true, true, kYellow, "bottom-right inner edge facing left"},
        {3, 3, true, true, kOlive, "leather"},
    };
    // In the smaller size, row 20 is 21 from the bottom and column 25 is 24 from the right. The
    // corner arms end 16 in, so the cross-sections are read clear of them at both sizes.
    for (const QSize size : {QSize(50, 42), QSize(173, 96)}) {
        qs::TmeiDragBlotter blotter;
        blotter.setColor(0xFF0000);  // blue: red is the low byte
        blotter.resize(size);
        const QImage img = rendered(blotter);
        for (const Case &c : cases) {
            // Counting from the far side: x = 3 from the right of a panel 50 wide is 50 - 1 - 3 =
            // 46.
            const int x = c.right ? size.width() - 1 - c.x : c.x;
            const int y = c.bottom ? size.height() - 1 - c.y : c.y;
            // The masks drop the alpha byte, so only red, green and blue are compared.
            EXPECT_EQ(img.pixel(x, y) & 0xFFFFFF, c.rgb & 0xFFFFFF)
                << c.what << " at " << x << "," << y << " of " << size.width() << "x" << size.height();
        }
    }
}

TEST(Blotter, BorderWidthKeepsChildrenInside)
{
    qs::TmeiDragBlotter blotter;
    // Contents margins bind children that a layout places; a child put somewhere by setGeometry()
    // ignores them.
    blotter.setBorderWidth(8);
    EXPECT_EQ(blotter.contentsMargins(), QMargins(8, 8, 8, 8));
}

// A window with a panel in it and the blotter in the panel.
class BlotterDragTest : public ::testing::Test {
protected:
    // Builds the nest window, panel, blotter. Each position is relative to the parent, so the
    // blotter's (10, 20) is (60, 80) in the window. The window owns the panel and the panel owns
    // the blotter, so both go when the window member is destroyed and the raw pointers need no
    // delete.
    BlotterDragTest()
    {
        window.resize(400, 300);
        panel = new QWidget(&window);
        panel->setGeometry(50, 60, 200, 150);
        blotter = new qs::TmeiDragBlotter(panel);
        blotter->setGeometry(10, 20, 50, 40);
        // Shown after the children exist, because show() makes present children visible but leaves
        // ones added later hidden.
        window.show();
        QObject::connect(blotter, &qs::TmeiDragBlotter::OnMouseDown, [this] { ++downs; });
        QObject::connect(blotter, &qs::TmeiDragBlotter::OnMouseMove, [this] { ++moves; });
        QObject::connect(blotter, &qs::TmeiDragBlotter::OnMouseUp, [this] { ++ups; });
    }

    // `at` is in the blotter's own coordinates, also when it lies outside the blotter. `button` is
    // the one that caused the event and `held` the state after it, so a press includes its own
    // button. sendEvent() delivers before it returns, so tests can check the outcome on the next
    // line.
    void send(QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held, QPoint at)
    {
        QMouseEvent event(type, QPointF(at), QPointF(blotter->mapToGlobal(at)), button, held, Qt::NoModifier);
        QApplication::sendEvent(blotter, &event);
    }
    void press(QPoint at, Qt::MouseButton b = Qt::LeftButton) { send(QEvent::MouseButtonPress, b, b, at); }
    // A move has no causing button, and the left one is reported as held whichever button the test
    // pressed before.
    void drag(QPoint at) { send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, at); }
    void release(QPoint at, Qt::MouseButton b = Qt::LeftButton) { send(QEvent::MouseButtonRelease, b, Qt::NoButton, at); }

    // Null when no outline exists. The search goes through all descendants, so on the window it
    // would also find a band inside the panel; the geometry checks tell the two apart.
    QRubberBand *outlineIn(QWidget *surface) { return surface->findChild<QRubberBand *>(); }

    QWidget window;
    QWidget *panel = nullptr;
    qs::TmeiDragBlotter *blotter = nullptr;
    int downs = 0, moves = 0, ups = 0;
};

TEST_F(BlotterDragTest, SelfMovesByTheDragWhenReleased)
{
    blotter->MoveWho = qs::TWhoToMove::mwSelf;
    press({5, 5});
    drag({35, -5});
    QRubberBand *outline = outlineIn(panel);
    // Fatal on null, since the lines below dereference it.
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->isVisible());
    // In the panel's coordinates: (35, -5) - (5, 5) = (30, -10), added to the blotter's (10, 20).
    EXPECT_EQ(outline->geometry(), QRect(40, 10, 50, 40));
    EXPECT_EQ(blotter->pos(), QPoint(10, 20));  // not before the release

    release({35, -5});
    EXPECT_EQ(blotter->pos(), QPoint(40, 10));  // 30 right, 10 up
    // No event loop runs between the release and this check, so the outline must be gone when the
    // handler returns; one left to deleteLater() would still be found.
    EXPECT_EQ(outlineIn(panel), nullptr);
    EXPECT_TRUE(blotter->isVisible());
    EXPECT_FALSE(blotter->dragging());
}

TEST_F(BlotterDragTest, ParentMovesWithinItsWindow)
{
    blotter->MoveWho = qs::TWhoToMove::mwParent;
    press({5, 5});
    drag({25, 15});
    ASSERT_NE(outlineIn(&window), nullptr);
    // The panel is what moves, so the outline has the panel's size and lies in the window's
    // coordinates: (50, 60) + (20, 10) = (70, 70).
    EXPECT_EQ(outlineIn(&window)->geometry(), QRect(70, 70, 200, 150));
    release({25, 15});
    EXPECT_EQ(panel->pos(), QPoint(70, 70));
    // The blotter's position is relative to the panel, so it rides along unchanged.
    EXPECT_EQ(blotter->pos(), QPoint(10, 20));
}

TEST_F(BlotterDragTest, PressAndReleaseInOnePlaceDoNotHideTheTarget)
{
    blotter->MoveWho = qs::TWhoToMove::mwSelf;
    // Counts hide events and returns false, so that each event still reaches the blotter. It is
    // destroyed before the fixture, and QObject then drops the filter by itself.
    struct HideSpy : QObject {
        int hides = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::Hide)
                ++hides;
            return false;
        }
    } spy;
    // Installed once the window is up, so only what the drag itself causes is counted.
    blotter->installEventFilter(&spy);
    press({5, 5});
    drag({20, 20});
    release({5, 5});
    EXPECT_EQ(spy.hides, 0);
    EXPECT_EQ(blotter->pos(), QPoint(10, 20));
}

TEST_F(BlotterDragTest, OtherButtonsAndNoneNeverDragButEventsStillFire)
{
    struct Case {
        qs::TWhoToMove who;
        Qt::MouseButton button;
    } cases[] = {
        {qs::TWhoToMove::mwNone, Qt::LeftButton},
        {qs::TWhoToMove::mwSelf, Qt::RightButton},
        {qs::TWhoToMove::mwSelf, Qt::MiddleButton},
    };
    for (const Case &c : cases) {
        blotter->MoveWho = c.who;
        // The counters belong to the fixture and carry over between cases, so they start again
        // here.
        downs = moves = ups = 0;
        press({5, 5}, c.button);
        EXPECT_FALSE(blotter->dragging());
        EXPECT_EQ(outlineIn(panel), nullptr);
        // This move claims the left button is held even after a right or middle press, so a drag
        // must depend on how the press went and not on the held buttons.
        drag({30, 30});
        release({30, 30}, c.button);
        EXPECT_EQ(blotter->pos(), QPoint(10, 20));
        EXPECT_EQ(downs, 1);
        EXPECT_EQ(moves, 1);
        EXPECT_EQ(ups, 1);
    }
}

TEST_F(BlotterDragTest, RightButtonDoesNotEndALeftDrag)
{
    blotter->MoveWho = qs::TWhoToMove::mwSelf;
    press({5, 5});
    // Had this ended the drag, the blotter would already stand at (20, 20), 10 to the right.
    release({15, 5}, Qt::RightButton);
    EXPECT_TRUE(blotter->dragging());
    EXPECT_EQ(blotter->pos(), QPoint(10, 20));
    // No move event came before: the release point alone decides the new place.
    release({15, 5});
    EXPECT_EQ(blotter->pos(), QPoint(20, 20));
}

// On a window of its own the outline is drawn on the screen, and the window moves.
TEST(BlotterOnAWindow, ParentWindowMovesOnTheScreen)
{
    QWidget window;
    window.setGeometry(100, 120, 200, 150);
    auto *blotter = new qs::TmeiDragBlotter(&window);
    blotter->setGeometry(0, 0, 200, 150);
    blotter->MoveWho = qs::TWhoToMove::mwParent;
    window.show();
    // Read after show(), as the platform may place a window elsewhere than asked; the checks below
    // are relative to it.
    const QPoint before = window.pos();
    const auto send = [&](QEvent::Type type, Qt::MouseButtons held, QPoint at) {
        QMouseEvent event(type, QPointF(at), QPointF(blotter->mapToGlobal(at)),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(blotter, &event);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton, {20, 20});
    send(QEvent::MouseMove, Qt::LeftButton, {50, 10});
    EXPECT_EQ(window.pos(), before);
    send(QEvent::MouseButtonRelease, Qt::NoButton, {50, 10});
    // (50, 10) - (20, 20) = (30, -10).
    EXPECT_EQ(window.pos(), before + QPoint(30, -10));
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
