// The box gauge and the status bar on the offscreen platform: writers, layout and pixels.
#include "components/message_dialog.h"
#include "components/status_bar.h"
#include "components/win95_gauge.h"
#include "tests/support/paint_counter.h"

#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The box colour a new gauge and a new status bar start with.
const QColor kNavy(0x00, 0x00, 0x80);
// Expected both for the dark sides of the sunken frame and for the lit boxes of a disabled gauge.
const QColor kGrey(0x80, 0x80, 0x80);

// Captures the message boxes a test provokes instead of showing them.
class BoxCapture {
public:
    BoxCapture()
    {
        // The setter hands back the runner that was installed before, which the destructor
        // reinstalls. The lambda captures this object, so the capture must stay alive for as long
        // as its runner is installed.
        saved_ = qs::setMessageBoxRunner([this](const qs::MessageBoxRequest &request) {
            requests.push_back(request);
            // Answering at once lets the code that raised the box carry on without waiting for a
            // user.
            return int(qs::mrOk);
        });
    }
    ~BoxCapture() { qs::setMessageBoxRunner(saved_); }
    // Kept in order of arrival, so a test can check both how many boxes appeared and what the
    // first one said.
    std::vector<qs::MessageBoxRequest> requests;

private:
    qs::MessageBoxRunner saved_;
};

using qs::test::PaintCounter;

// Grabbing runs the widget's paint code even when it was not shown. For a gauge this can also
// change its size and box count, so those are read after the call.
QImage render(QWidget &widget)
{
    return widget.grab().toImage();
}

// A refused value leaves the box size and the gauge size as they were and raises one warning per
// attempt, two here. The accepted 256 resizes the gauge to 15 * 256 + 4 = 3844 pixels and adds no
// warning.
TEST(Win95Gauge, RefusesBoxSizesOutOfRangeWithAWarning)
{
    BoxCapture boxes;
    qs::TWin95Gauge gauge;
    gauge.setBoxWidth(3);
    gauge.setBoxHeight(257);
    EXPECT_EQ(gauge.BoxWidth(), 12);
    EXPECT_EQ(gauge.BoxHeight(), 18);
    EXPECT_EQ(gauge.size(), QSize(100, 30));
    ASSERT_EQ(boxes.requests.size(), 2u);
    EXPECT_EQ(boxes.requests[0].text, QStringLiteral("Valid Range 4 ~ 256."));
    EXPECT_EQ(boxes.requests[0].type, qs::mtWarning);
    EXPECT_EQ(boxes.requests[0].buttons, qs::TMsgDlgButtons(qs::mbOK));

    gauge.setBoxWidth(256);
    EXPECT_EQ(gauge.BoxWidth(), 256);
    EXPECT_EQ(gauge.width(), 15 * 256 + 4);
    EXPECT_EQ(boxes.requests.size(), 2u);
}

// One box gives 12 + 4 = 16 by 18 + 3 = 21. Ten boxes of height 10 give 10 * 12 + 4 = 124 by 10 +
// 3 = 13.
TEST(Win95Gauge, BoxesSizeTheGaugeAndZeroMeansOne)
{
    qs::TWin95Gauge gauge;
    gauge.setBoxes(0);
    EXPECT_EQ(gauge.Boxes(), 1);
    EXPECT_EQ(gauge.size(), QSize(16, 21));
    gauge.setBoxes(10);
    gauge.setBoxHeight(10);
    EXPECT_EQ(gauge.size(), QSize(124, 13));
}

// Values outside the range are dropped, not clamped: after 100, writing -1 leaves 100 in place.
// Both ends of 0..100 are accepted.
TEST(Win95Gauge, ProgressOutsideTheRangeIsIgnored)
{
    qs::TWin95Gauge gauge;
    gauge.setProgress(100);
    gauge.setProgress(101);
    EXPECT_EQ(gauge.Progress(), 100);
    gauge.setProgress(-1);
    EXPECT_EQ(gauge.Progress(), 100);
    gauge.setProgress(0);
    EXPECT_EQ(gauge.Progress(), 0);
}

// The fit happens while painting, so the new size and box count are visible after the render and
// not straight after the resize. Here 86 / 12 gives 7 boxes and a width of 88, and the box height
// of 2 is raised to 4, giving a height of 7.
TEST(Win95Gauge, PaintingFitsTheSizeToWholeBoxes)
{
    qs::TWin95Gauge gauge;
    gauge.resize(90, 5);
    render(gauge);
    EXPECT_EQ(gauge.size(), QSize(88, 7));
    EXPECT_EQ(gauge.Boxes(), 7);
    EXPECT_EQ(gauge.BoxHeight(), 4);
}

// Lit boxes in the box colour, a gap of background between them, the sunken frame outside.
TEST(Win95Gauge, PaintsLitBoxesGapsAndFrame)
{
    qs::TPanel parent;
    // An unusual colour makes it plain that the gauge's background comes from its parent and not
    // from a default.
    parent.setColor(QColor(0x11, 0x99, 0x33));
    auto *gauge = new qs::TWin95Gauge(&parent);
    // The size already fits, 15 * 12 + 4 by 18 + 3, so painting does not change it and the fixed
    // pixel positions below hold.
    gauge->resize(184, 21);                // room for 15 boxes of 12 by 18
    gauge->setProgress(50);
    parent.resize(300, 60);
    const QImage image = render(*gauge);
    ASSERT_EQ(image.width(), 184);
    ASSERT_EQ(image.height(), 21);
    EXPECT_EQ(gauge->litBoxCount(), 7);

    EXPECT_EQ(QColor(image.pixel(0, 5)), kGrey);               // left frame
    EXPECT_EQ(QColor(image.pixel(5, 0)), kGrey);               // top frame
    EXPECT_EQ(QColor(image.pixel(183, 5)), QColor(Qt::white)); // right frame
    EXPECT_EQ(QColor(image.pixel(5, 20)), QColor(Qt::white));  // bottom frame
    const QColor background(0x11, 0x99, 0x33);
    EXPECT_EQ(QColor(image.pixel(1, 1)), background);          // margin inside the frame
    for (int box = 0; box < 15; ++box) {
        // The last box starts at 2 + 14 * 12 = 170, is painted up to column 180, and leaves 181 as
        // its gap, 182 as margin and 183 as frame.
        const int x = 2 + box * 12;                            // frame + margin
        const QColor expected = box < 7 ? kNavy : background;
        EXPECT_EQ(QColor(image.pixel(x, 2)), expected) << "box " << box;
        EXPECT_EQ(QColor(image.pixel(x + 10, 18)), expected) << "box " << box;
        EXPECT_EQ(QColor(image.pixel(x + 11, 10)), background) << "gap after box " << box;
    }
    EXPECT_EQ(QColor(image.pixel(5, 19)), background);         // bottom margin

    // Pixel (2, 2) is the top left corner of the first box, which is still lit at 50 percent but
    // loses its navy when disabled.
    gauge->setEnabled(false);
    EXPECT_EQ(QColor(render(*gauge).pixel(2, 2)), kGrey);
    gauge->setEnabled(true);
    // With the link to the parent's colour cut, the gauge shows its own colour in the margin.
    gauge->setParentColor(false);
    gauge->setColor(QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(QColor(render(*gauge).pixel(1, 1)), QColor(0xC0, 0xC0, 0xC0));
}

TEST(Win95Gauge, EmptyRangeLightsNothing)
{
    // The gauge starts with a minimum of 0, so a maximum of 0 makes the range empty. Sampling
    // every third column cannot step over a 12-pixel box.
    qs::TWin95Gauge gauge;
    gauge.setMaxValue(0);
    const QImage image = render(gauge);
    for (int x = 2; x < gauge.width() - 2; x += 3)
        EXPECT_NE(QColor(image.pixel(x, 5)), kNavy) << x;
}

// The bar's stored values and the gauge's own may differ at first: the bar reports a minimum of 1
// while its gauge has 0. A setter passes on a changed value, so writing 1 again has no effect on
// the gauge and writing 5 reaches it.
TEST(UtilStatusBar, StoresItsCreationValuesWithoutPassingThem)
{
    qs::TpbUtilStatusBar bar;
    EXPECT_EQ(bar.GaugeMin(), 1);
    EXPECT_EQ(bar.Gauge->MinValue(), 0);
    EXPECT_EQ(bar.GaugeMax(), 100);
    EXPECT_EQ(bar.GaugeBoxColor(), kNavy);
    bar.setGaugeMin(1);                      // unchanged: still does not reach the gauge
    EXPECT_EQ(bar.Gauge->MinValue(), 0);
    bar.setGaugeMin(5);
    // The range is set before the progress, and 20 lies inside 5..50, so the gauge takes it.
    bar.setGaugeMax(50);
    bar.setGaugeProgress(20);
    bar.setGaugeBoxColor(Qt::blue);
    bar.setLeftMessage(QStringLiteral("left"));
    bar.setCenterMessage(QStringLiteral("MACRO-CHECK"));
    bar.setLeftHint(QStringLiteral("lh"));
    bar.setCenterHint(QStringLiteral("ch"));
    bar.setGaugeHint(QStringLiteral("gh"));
    EXPECT_EQ(bar.Gauge->MinValue(), 5);
    EXPECT_EQ(bar.Gauge->MaxValue(), 50);
    EXPECT_EQ(bar.Gauge->Progress(), 20);
    EXPECT_EQ(bar.Gauge->BoxColor(), QColor(Qt::blue));
    EXPECT_EQ(bar.PnlLeft->Caption(), QStringLiteral("left"));
    EXPECT_EQ(bar.PnlCenter->Caption(), QStringLiteral("MACRO-CHECK"));
    EXPECT_EQ(bar.PnlLeft->toolTip(), QStringLiteral("lh"));
    EXPECT_EQ(bar.PnlCenter->toolTip(), QStringLiteral("ch"));
    EXPECT_EQ(bar.Gauge->toolTip(), QStringLiteral("gh"));
}

TEST(UtilStatusBar, SameMessageTwiceRepaintsOnce)
{
    qs::TpbUtilStatusBar bar;
    bar.resize(400, 19);
    bar.show();
    // The paint caused by showing the bar is delivered before the counter is installed, so it is
    // not counted.
    QApplication::processEvents();
    PaintCounter counter;
    bar.installEventFilter(&counter);
    bar.setLeftMessage(QStringLiteral("Current filename : x"));
    // Read without running the event loop in between: the setter itself must have painted the bar
    // before returning.
    const int afterFirst = counter.paints;
    bar.setLeftMessage(QStringLiteral("Current filename : x"));
    EXPECT_EQ(afterFirst, 1);
    EXPECT_EQ(counter.paints, 1);
}

// A long command steps the gauge once per item: the bar is painted at once as each box lights,
// and not at the steps between, which change nothing the gauge shows.
TEST(UtilStatusBar, GaugeStepsPaintOnlyWhenABoxLights)
{
    qs::TpbUtilStatusBar bar;
    bar.resize(400, 19);
    bar.show();
    QApplication::processEvents();
    const int boxes = bar.Gauge->Boxes();
    ASSERT_GT(boxes, 1);
    std::vector<int> litAtPaint;
    // The filter sees a paint event before the gauge does, so it records the lit count that is
    // about to be drawn. Returning false lets the gauge go on and paint.
    class GaugePaints : public QObject {
    public:
        explicit GaugePaints(std::function<void()> paint) : paint_(std::move(paint)) {}
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                paint_();
            return false;
        }
        std::function<void()> paint_;
    } paints([&] { litAtPaint.push_back(bar.Gauge->litBoxCount()); });
    bar.Gauge->installEventFilter(&paints);

    const int steps = 20000;
    bar.setGaugeMax(steps);
    // Changing the maximum may itself paint, so the record starts afresh before the first step.
    litAtPaint.clear();
    // With 8 boxes and 20000 steps, the first box lights at 13 percent, which is step 2600. The
    // steps before it store a new progress without a paint.
    for (int i = 1; i <= steps; ++i)
        bar.setGaugeProgress(i);
    std::vector<int> eachBox;
    for (int lit = 1; lit <= boxes; ++lit)
        eachBox.push_back(lit);
    // Comparing the whole sequence rules out a skipped count, a repeated count and a paint that
    // arrives late.
    EXPECT_EQ(litAtPaint, eachBox);
    EXPECT_EQ(bar.GaugeProgress(), steps);
    EXPECT_EQ(bar.Gauge->Progress(), steps);

    // Back to 0 at the end of the command: shown at once too.
    bar.setGaugeProgress(0);
    EXPECT_EQ(litAtPaint.back(), 0);
    EXPECT_EQ(bar.Gauge->Progress(), 0);
}

TEST(UtilStatusBar, LaysOutLeftCentreGaugeWithAWhiteGaugeBackground)
{
    QWidget form;
    form.resize(500, 100);
    auto *bar = new qs::TpbUtilStatusBar(&form);
    bar->setGeometry(0, 81, 500, 19);
    bar->setColor(QColor(0xC0, 0xC0, 0xC0));
    // The progress is written while the gauge still has its range 0..100. Raising the minimum to 2
    // afterwards gives 98 * 100 / 98, still 100 percent.
    bar->setGaugeProgress(100);
    bar->setGaugeMin(2);                      // reaches the gauge: 0..100 would light all anyway
    form.show();
    // The panels are placed once the form is shown and its events are handled, so the positions
    // are read after this.
    QApplication::processEvents();
    EXPECT_LT(bar->PnlLeft->x(), bar->PnlCenter->x());
    EXPECT_LT(bar->PnlCenter->x(), bar->Gauge->x());
    EXPECT_EQ(bar->PnlCenter->width(), 100);
    EXPECT_EQ(bar->Gauge->width(), 100);
    // The fit rule gives (100 - 4) / 12 = 8 boxes, and 8 * 12 + 4 is again 100, so painting leaves
    // the width alone.
    EXPECT_EQ(bar->Gauge->Boxes(), 8);
    EXPECT_EQ(bar->Gauge->geometry().right(), 500 - 1 - 2);   // inside border and border width
    EXPECT_EQ(bar->Gauge->backgroundColor(), QColor(Qt::white));
    // In this picture (1, 1) is margin, which shows the background, and (2, 2) is the first lit
    // box.
    const QImage image = bar->Gauge->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(1, 1)), QColor(Qt::white));
    EXPECT_EQ(QColor(image.pixel(2, 2)), kNavy);
    // The bar's own colour shows in the text panels.
    const QImage whole = bar->grab().toImage();
    EXPECT_EQ(QColor(whole.pixel(bar->PnlLeft->x() + 5, 9)), QColor(0xC0, 0xC0, 0xC0));
}

}  // namespace
