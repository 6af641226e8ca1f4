// Every component kind inside a Qt layout that gives its spare room to a stretch, as dialogs
// place them: none is squeezed below its minimum size hint, none is empty, and each reports the
// size a new one of its kind has (or its content needs) as its size hint.
#include "components/balloon.h"
#include "components/drag_blotter.h"
#include "components/led_display.h"
#include "components/meter.h"
#include "components/rotary_knob.h"
#include "components/toggler.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Case {
    const char *kind;
    std::function<QWidget *(QWidget *parent)> make;
    QSize hint;   // empty: checked by the case's own rule below
};

const QString kCaption = QStringLiteral("Create last modified on pages");

qs::TLEDLabel *byteCounter(QWidget *parent)
{
    auto *led = new qs::TLEDLabel(parent);
    led->setSegmentSize(1);
    led->setColumns(12);
    led->setCaption(QStringLiteral("12345"));
    return led;
}

qs::TmeiDragBlotter *blotterWithChild(QWidget *parent)
{
    auto *blotter = new qs::TmeiDragBlotter(parent);
    blotter->setBorderWidth(8);
    auto *inner = new QVBoxLayout(blotter);
    inner->setContentsMargins(0, 0, 0, 0);   // the border width is the margin
    auto *label = new QLabel(QStringLiteral("Free memory"), blotter);
    label->setMinimumSize(200, 60);
    inner->addWidget(label);
    return blotter;
}

TEST(ComponentSizes, InALayoutWithAStretchEachKeepsItsSize)
{
    const Case cases[] = {
        {"bar meter", [](QWidget *p) { return new qs::TNeatoMeter(p); }, {180, 25}},
        {"pie meter", [](QWidget *p) { return new qs::TPieMeter(p); }, {60, 60}},
        {"knob", [](QWidget *p) { return new qs::TRotaryKnob(p); }, {30, 30}},
        {"byte counter", [](QWidget *p) { return byteCounter(p); }, {108, 20}},
        {"blotter", [](QWidget *p) { return new qs::TmeiDragBlotter(p); }, {185, 41}},
        {"blotter with a child", [](QWidget *p) { return blotterWithChild(p); }, {216, 76}},
        {"chiselled box", [](QWidget *p) {
             auto *box = new qs::TChiselCheckBox(p);
             box->setCaption(kCaption);
             return box;
         }, {}},
        {"LED box", [](QWidget *p) {
             auto *box = new qs::TLEDCheckBox(p);
             box->setCaption("&Stretch");
             return box;
         }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kind);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QWidget *component = c.make(&window);
        layout->addWidget(component);
        layout->addStretch();
        window.resize(400, 400);
        window.show();
        QApplication::processEvents();

        const QSize hint = component->sizeHint();
        const QSize least = component->minimumSizeHint();
        if (!c.hint.isEmpty()) {
            EXPECT_EQ(hint, c.hint);
        }
        EXPECT_FALSE(least.isEmpty());
        EXPECT_LE(least.width(), hint.width());
        EXPECT_LE(least.height(), hint.height());
        EXPECT_GE(component->height(), least.height());
        EXPECT_GE(component->width(), least.width());
        // The window cannot be made smaller than what the component needs.
        window.resize(10, 10);
        QApplication::processEvents();
        EXPECT_GE(component->height(), least.height());
        EXPECT_GE(component->width(), least.width());
    }
}

TEST(ComponentSizes, CheckBoxesFitTheirCaptionBesideTheBox)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *plain = new qs::TChiselCheckBox(&window);
    plain->setCaption(kCaption);
    auto *large = new qs::TChiselCheckBox(&window);
    large->setCaption(kCaption);
    QFont big = large->font();
    big.setPixelSize(30);
    large->setFont(big);
    layout->addWidget(plain);
    layout->addWidget(large);
    layout->addStretch();
    window.show();
    QApplication::processEvents();

    for (qs::TChiselCheckBox *box : {plain, large}) {
        const QFontMetrics fm(box->font());
        // The box's 18 pixels, the caption on one line and its focus mark.
        EXPECT_GE(box->width(), 18 + fm.horizontalAdvance(kCaption) + 1);
        EXPECT_GE(box->height(), std::max(17, fm.height() + 2));
        EXPECT_EQ(box->minimumSizeHint(), box->sizeHint());
    }
    EXPECT_EQ(plain->sizeHint().height(), std::max(17, QFontMetrics(plain->font()).height() + 2));
    const QSize before = plain->sizeHint();
    plain->setCaption(kCaption + kCaption);
    EXPECT_GT(plain->sizeHint().width(), before.width()) << "a longer caption asks for more room";
}

TEST(ComponentSizes, BalloonAsksForTheSizeItsCaptionGives)
{
    qs::TBalloonHintWindow balloon;
    balloon.ActivateHintAt(QStringLiteral("Open a file"), QPoint(100, 100));
    EXPECT_EQ(balloon.sizeHint(), balloon.size());
    EXPECT_GE(balloon.sizeHint().width(), 61);
    balloon.hide();
}

}  // namespace
