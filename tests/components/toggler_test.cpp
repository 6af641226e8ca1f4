// The owner-drawn check boxes on the offscreen platform: clicks, keys, accelerator, redraws
// and painted pixels.
#include "components/toggler.h"

#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The override counts a redraw request and then passes it on, so the box behaves as usual.
// Requests made while the base class is being constructed are not counted, because the override is
// not yet in effect.
template <typename Box> struct Counting : Box {
    int invalidations = 0;
    void invalidate() override
    {
        ++invalidations;
        Box::invalidate();
    }
};

// A shown, active window holding one box, so focus and shortcuts work as on a desktop.
template <typename Box> struct Shown {
    QWidget window;
    // The constructor makes the window the parent, and a Qt parent deletes its children, so the
    // box must not be deleted separately.
    Box *box = new Box;
    Shown()
    {
        // Being a child before the window is shown, the box appears with it. A box added later has
        // to be shown by its own call.
        box->setParent(&window);
        box->setCaption("&Stretch");
        window.resize(200, 60);
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window);
    }
};

// The middle of the 13-pixel indicator, whose top left corner is at (1, 2) in a box 17 pixels
// high.
const QPoint kOnBox(7, 8);

TEST(Toggler, NewBoxIsUncheckedTabStopOfFixedSize)
{
    qs::TChiselCheckBox chisel;
    qs::TLEDCheckBox led;
    for (qs::TCheckBoxBase *box : {static_cast<qs::TCheckBoxBase *>(&chisel), static_cast<qs::TCheckBoxBase *>(&led)}) {
        EXPECT_EQ(box->size(), QSize(113, 17));
        EXPECT_EQ(box->State(), qs::cbUnchecked);
        EXPECT_TRUE(box->TabStop());
    }
    EXPECT_EQ(led.Shape(), qs::TLEDCheckBox::shSquare);
    EXPECT_EQ(led.LitColor(), qs::clRed);
    EXPECT_EQ(led.UnlitColor(), qs::clMaroon);
    EXPECT_EQ(chisel.Color(), qs::clBtnFace);
    EXPECT_EQ(chisel.CheckColor(), qs::clWindowText);
}

// The signal follows a change of state, not the call: unchecking an unchecked box is silent.
// Turning grayed fires although the box does not count as checked, and toggling from there leads
// to checked.
TEST(Toggler, StateChangesFireOnClickOnce)
{
    qs::TChiselCheckBox box;
    QSignalSpy clicks(&box, &qs::TTogglerBase::OnClick);
    box.setChecked(false);
    EXPECT_EQ(clicks.count(), 0);
    box.setChecked(true);
    EXPECT_EQ(clicks.count(), 1);
    box.setState(qs::cbGrayed);
    EXPECT_EQ(clicks.count(), 2);
    EXPECT_FALSE(box.Checked());
    box.Toggle();
    EXPECT_EQ(box.State(), qs::cbChecked);
    EXPECT_EQ(clicks.count(), 3);
}

TEST(Toggler, MouseClicksToggleOnlyWhenReleasedOnTheBox)
{
    Shown<qs::TChiselCheckBox> ui;
    qs::TChiselCheckBox &box = *ui.box;
    QSignalSpy clicks(&box, &qs::TTogglerBase::OnClick);

    box.setState(qs::cbGrayed);
    // Setting the grayed state has already fired the signal, so the count starts again before the
    // mouse is used.
    clicks.clear();
    QTest::mouseClick(&box, Qt::LeftButton, {}, kOnBox);
    EXPECT_EQ(box.State(), qs::cbChecked);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_TRUE(box.hasFocus());

    // Press, leave the box, release: the look follows the mouse and nothing toggles.
    QTest::mousePress(&box, Qt::LeftButton, {}, kOnBox);
    EXPECT_TRUE(box.Pressed());
    // The event is built by hand so that it carries the left button as held down during the move.
    // Its point lies outside the box, and it is sent straight to the box.
    QMouseEvent out(QEvent::MouseMove, QPointF(150, 40), box.mapToGlobal(QPointF(150, 40)), Qt::NoButton,
                    Qt::LeftButton, {});
    QApplication::sendEvent(&box, &out);
    EXPECT_FALSE(box.Pressed());
    QTest::mouseRelease(&box, Qt::LeftButton, {}, QPoint(150, 40));
    // The box was checked before this press, so a wrong toggle would show as unchecked.
    EXPECT_EQ(box.State(), qs::cbChecked);
    EXPECT_EQ(clicks.count(), 1);

    // A double click arrives as press, release, double click, release, and toggles twice.
    QTest::mouseClick(&box, Qt::LeftButton, {}, kOnBox);
    // The double click event stands for the second press and needs its own release. The two clicks
    // take the box from checked to unchecked and back, which the state alone could not tell from
    // no click at all, hence the count of 3.
    QTest::mouseDClick(&box, Qt::LeftButton, {}, kOnBox);
    QTest::mouseRelease(&box, Qt::LeftButton, {}, kOnBox);
    EXPECT_EQ(box.State(), qs::cbChecked);
    EXPECT_EQ(clicks.count(), 3);
}

TEST(Toggler, SpaceTogglesAndAnotherKeyCancels)
{
    Shown<qs::TLEDCheckBox> ui;
    qs::TLEDCheckBox &box = *ui.box;
    box.setFocus();
    QTest::keyPress(&box, Qt::Key_Space);
    EXPECT_TRUE(box.Pressed());
    QTest::keyRelease(&box, Qt::Key_Space);
    EXPECT_TRUE(box.Checked());
    EXPECT_FALSE(box.Pressed());

    QTest::keyPress(&box, Qt::Key_Space);
    // The other key arrives while space is held and ends the pressed look, so the space release
    // that follows finds nothing to complete.
    QTest::keyClick(&box, Qt::Key_A);
    EXPECT_FALSE(box.Pressed());
    QTest::keyRelease(&box, Qt::Key_Space);
    // Still checked from the first press and release; a second toggle would have unchecked it.
    EXPECT_TRUE(box.Checked());
}

// The ampersand in the caption makes S the accelerator. The key goes to the window and not to the
// box, so it has to find the box as a shortcut while another box has the focus.
TEST(Toggler, AcceleratorTogglesAndTakesTheFocus)
{
    Shown<qs::TChiselCheckBox> ui;
    auto *other = new qs::TChiselCheckBox(&ui.window);
    other->setCaption("Other");
    other->move(0, 30);
    // A child created after its window is visible stays hidden until it is shown, and a hidden
    // widget cannot hold the focus.
    other->show();
    other->setFocus();
    ASSERT_TRUE(other->hasFocus());
    QTest::keyClick(&ui.window, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(ui.box->Checked());
    EXPECT_TRUE(ui.box->hasFocus());
    EXPECT_FALSE(other->Checked());
}

// A colour setter asks for a redraw if the colour is in use in the present state: the unlit colour
// while unchecked, the lit colour while checked. A new shape changes the look in either state.
TEST(Toggler, ColourWritersRedrawOnlyWhatShows)
{
    Counting<qs::TLEDCheckBox> led;
    led.setLitColor(qs::clLime);       // unchecked: the lit colour does not show
    EXPECT_EQ(led.invalidations, 0);
    led.setUnlitColor(qs::clGreen);
    EXPECT_EQ(led.invalidations, 1);
    led.setChecked(true);
    // Checking the box redraws it too, so later counts are compared with this value and do not
    // depend on how many requests the change took.
    const int afterCheck = led.invalidations;
    led.setUnlitColor(qs::clBlack);
    EXPECT_EQ(led.invalidations, afterCheck);
    led.setLitColor(qs::clRed);
    EXPECT_EQ(led.invalidations, afterCheck + 1);
    led.setIgnoreEnabled(true);        // enabled: no change in look
    EXPECT_EQ(led.invalidations, afterCheck + 1);
    led.setShape(qs::TLEDCheckBox::shCircle);
    EXPECT_EQ(led.invalidations, afterCheck + 2);

    Counting<qs::TChiselCheckBox> chisel;
    // The box is unchecked and so has no tick on which the new colour could show.
    chisel.setCheckColor(qs::clRed);
    EXPECT_EQ(chisel.invalidations, 0);
}

// Fixed colours make the pixel checks independent of the desktop's theme. Light, dark and face
// differ from one another, so a pixel tells which of them was used.
QPalette knownPalette()
{
    QPalette pal;
    pal.setColor(QPalette::Window, QColor(200, 200, 200));
    pal.setColor(QPalette::Button, QColor(200, 200, 200));
    pal.setColor(QPalette::Light, QColor(255, 255, 255));
    pal.setColor(QPalette::Dark, QColor(100, 100, 100));
    pal.setColor(QPalette::WindowText, QColor(0, 0, 0));
    pal.setColor(QPalette::Text, QColor(0, 0, 0));
    return pal;
}

// Converting to a format without transparency makes pixels from two pictures comparable by value.
QImage shot(QWidget &w)
{
    return w.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(Toggler, ChiselBoxPaintsTickAndRaisedEdge)
{
    qs::TChiselCheckBox box;
    box.setPalette(knownPalette());
    box.setCaption("Tick");
    // Blue does not occur in the test palette, so a blue pixel can come from the tick alone.
    box.setCheckColor(qs::clBlue);
    QImage img = shot(box);
    EXPECT_EQ(img.pixelColor(4, 10), QColor(200, 200, 200));   // no tick yet
    EXPECT_EQ(img.pixelColor(14, 15), QColor(100, 100, 100));  // shadow corner
    EXPECT_EQ(img.pixelColor(1, 2), QColor(255, 255, 255));    // highlight corner
    box.setChecked(true);
    img = shot(box);
    EXPECT_EQ(img.pixelColor(4, 10), QColor(0, 0, 255));
    // This pixel is on the tick's long stroke, while (4, 10) is on the short one, so both strokes
    // are checked.
    EXPECT_EQ(img.pixelColor(8, 9), QColor(0, 0, 255));
    box.setState(qs::cbGrayed);
    img = shot(box);
    // In the grayed state the tick is drawn in the palette's dark colour instead of the check
    // colour.
    EXPECT_EQ(img.pixelColor(4, 10), QColor(100, 100, 100));
}

TEST(Toggler, LedLampAndDisabledCaption)
{
    // The lamp's pixels match the tones expected of a lit pure red: light (255, 127, 127) and dark
    // (128, 0, 0). Unchecked, the lamp falls back to the unlit maroon.
    qs::TLEDCheckBox box;
    box.setPalette(knownPalette());
    box.setCaption("MMMM");
    box.setChecked(true);
    QImage img = shot(box);
    EXPECT_EQ(img.pixelColor(7, 8), QColor(255, 0, 0));        // lit lamp
    EXPECT_EQ(img.pixelColor(1, 2), QColor(255, 127, 127));    // light bezel
    EXPECT_EQ(img.pixelColor(13, 14), QColor(128, 0, 0));      // dark bezel
    box.setChecked(false);
    img = shot(box);
    EXPECT_EQ(img.pixelColor(7, 8), QColor(128, 0, 0));

    // The scan starts at column 18 to leave out the indicator: the dark edge of an unlit lamp has
    // a red value of 64 and would hide how light the caption is. The red channel is enough because
    // the caption is black or grey.
    auto darkest = [](const QImage &im) {
        int best = 255;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 18; x < im.width(); ++x)
                best = std::min(best, im.pixelColor(x, y).red());
        return best;
    };
    EXPECT_LT(darkest(shot(box)), 60);   // caption in black
    box.setEnabled(false);
    // Black moved half way to white is about 127, and blended letter edges are lighter still, so
    // 120 leaves a little room.
    EXPECT_GE(darkest(shot(box)), 120);  // caption lightened half way to white
    // With this set, the box is drawn as if enabled although it stays disabled, so the caption is
    // black again.
    box.setIgnoreEnabled(true);
    EXPECT_LT(darkest(shot(box)), 60);
}

TEST(Toggler, FocusMarkSurroundsTheCaptionOnly)
{
    Shown<qs::TChiselCheckBox> ui;
    ui.box->setPalette(knownPalette());
    auto *other = new qs::TChiselCheckBox(&ui.window);
    other->move(0, 30);
    other->show();
    // The other box takes the focus first, so the first picture shows this box without its mark
    // and the focus is the one thing that differs between the two.
    other->setFocus();
    const QImage plain = shot(*ui.box);
    ui.box->setFocus();
    ASSERT_TRUE(ui.box->hasFocus());
    const QImage focused = shot(*ui.box);
    int changed = 0;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != focused.pixel(x, y)) {
                ++changed;
                EXPECT_GE(x, 16) << "the mark keeps off the indicator";
            }
    // Without this the test would also pass if no focus mark were drawn at all.
    EXPECT_GT(changed, 10);
}

}  // namespace
