// Shows the meters, check boxes, balloon hints and LED displays in several states each, to
// judge them by eye. With "--shot file.png" it grabs the screen area of its window (balloons
// included) into the file and quits.
#include "components/balloon.h"
#include "components/colour_helpers.h"
#include "components/meter.h"
#include "components/toggler.h"
#include "components/led_display.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

// Left edge of the right half. The meters have to end before it: the last pie starts at x = 350
// and is 100 wide, so it ends at 450.
constexpr int kColumn2 = 480;

// The parent owns the label. Call it before the window is shown, since Qt does not by itself show
// a child added to a parent already on screen. The same holds for the widgets that meters(),
// checkBoxes() and leds() make.
void title(QWidget *parent, const QString &text, int x, int y)
{
    auto *label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    label->move(x, y);
}

// The left four columns differ from the right four, so tiling gives narrow bands that repeat every
// 8 pixels, while stretching gives two broad ones.
QImage stripes()
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(QColor(255, 220, 0));
    QPainter p(&img);
    p.fillRect(0, 0, 4, 8, QColor(220, 60, 0));
    return img;
}

void meters(QWidget *w)
{
    title(w, "Bar meters", 10, 10);
    // The picture style is read only where withPicture is true; the {} in the other rows just
    // fills the place.
    struct Bar {
        int completed;
        qs::TNeatoMeter::TMeterDirection direction;
        bool border;
        int depth;
        qs::TNeatoMeter::TBevelType bevel;
        qs::TNeatoMeter::TBitmapDrawStyle picture;
        bool withPicture;
        const char *caption;
    } bars[] = {
        {50, qs::TNeatoMeter::mdLeftToRight, false, 1, qs::TNeatoMeter::btInset, {}, false, ""},
        {0, qs::TNeatoMeter::mdLeftToRight, false, 1, qs::TNeatoMeter::btInset, {}, false, ""},
        {100, qs::TNeatoMeter::mdLeftToRight, true, 2, qs::TNeatoMeter::btRaised, {}, false, ""},
        {30, qs::TNeatoMeter::mdRightToLeft, true, 1, qs::TNeatoMeter::btInset, {}, false, "Copying & more"},
        {60, qs::TNeatoMeter::mdLeftToRight, false, 1, qs::TNeatoMeter::btInset, qs::TNeatoMeter::dsTile, true, ""},
        {60, qs::TNeatoMeter::mdLeftToRight, false, 1, qs::TNeatoMeter::btInset, qs::TNeatoMeter::dsTileInvert, true,
         ""},
        {45, qs::TNeatoMeter::mdLeftToRight, false, 3, qs::TNeatoMeter::btInset, qs::TNeatoMeter::dsStretch, true, " "},
    };
    int y = 32;
    for (const Bar &b : bars) {
        auto *m = new qs::TNeatoMeter(w);
        m->move(10, y);
        m->setCompleted(b.completed);
        m->setDirection(b.direction);
        m->setBorderStyle(b.border ? qs::TMeterBase::bsSingle : qs::TMeterBase::bsNone);
        m->setBevelDepth(b.depth);
        m->setBevelType(b.bevel);
        m->setCaption(b.caption);
        if (b.withPicture) {
            m->setBitmap(stripes());
            m->setBitmapDrawStyle(b.picture);
        }
        // The bars are given a place but no size, so this step relies on the meter's own height.
        // The seventh bar starts at 32 + 6 * 33 = 230; an eighth would start at 263 and run into
        // the title at 270.
        y += 33;
    }
    struct Upright {
        int completed;
        qs::TNeatoMeter::TMeterDirection direction;
    } uprights[] = {{75, qs::TNeatoMeter::mdBottomToTop}, {40, qs::TNeatoMeter::mdTopToBottom}};
    int x = 200;
    for (const Upright &u : uprights) {
        auto *m = new qs::TNeatoMeter(w);
        // The pair stands at x = 200 and 248. The bars start at x = 10, so they have room for 190
        // pixels before they reach the first of these.
        m->setGeometry(x, 32, 40, 222);
        m->setDirection(u.direction);
        m->setCompleted(u.completed);
        x += 48;
    }

    title(w, "Pie meters", 10, 270);
    struct Pie {
        int percent;
        qs::TPieMeter::TPieDirection direction;
        qs::TPieMeter::TPieShape shape;
        bool border;
        int width;
    } pies[] = {
        {50, qs::TPieMeter::pdClockwise, qs::TPieMeter::psCircle, false, 60},
        {25, qs::TPieMeter::pdClockwise, qs::TPieMeter::psCircle, true, 60},
        {75, qs::TPieMeter::pdClockwise, qs::TPieMeter::psCircle, false, 60},
        {25, qs::TPieMeter::pdCounterClockwise, qs::TPieMeter::psCircle, true, 60},
        {100, qs::TPieMeter::pdClockwise, qs::TPieMeter::psCircle, false, 60},
        {10, qs::TPieMeter::pdClockwise, qs::TPieMeter::psEllipse, true, 100},
    };
    x = 10;
    for (const Pie &p : pies) {
        auto *m = new qs::TPieMeter(w);
        m->setGeometry(x, 292, p.width, 60);
        m->setDirection(p.direction);
        m->setShape(p.shape);
        m->setBorderStyle(p.border ? qs::TMeterBase::bsSingle : qs::TMeterBase::bsNone);
        m->setPercent(p.percent);
        // The step follows each pie's own width, as the ellipse is wider than the circles: the
        // pies start at 10, 78, 146, 214, 282 and 350.
        x += p.width + 8;
    }
}

// Hands one of its boxes back through pressed, for main() to send a mouse press to. The box still
// belongs to the window.
void checkBoxes(QWidget *w, qs::TChiselCheckBox *&pressed)
{
    title(w, "Check boxes", kColumn2, 10);
    struct Box {
        const char *caption;
        qs::TCheckBoxState state;
        bool enabled;
    } boxes[] = {
        {"&Unchecked", qs::cbUnchecked, true}, {"&Checked", qs::cbChecked, true}, {"&Grayed", qs::cbGrayed, true},
        {"&Disabled", qs::cbChecked, false},   {"&Pressed", qs::cbUnchecked, true},
    };
    int y = 32;
    for (const Box &b : boxes) {
        auto *c = new qs::TChiselCheckBox(w);
        c->move(kColumn2, y);
        c->setCaption(b.caption);
        c->setState(b.state);
        c->setEnabled(b.enabled);
        // Overwritten on each pass, so the last row's box is the one handed back. The "&Pressed"
        // row must stay last, and enabled, because a disabled widget drops mouse presses.
        pressed = c;
        y += 22;
    }
    y = 32;
    struct Lamp {
        const char *caption;
        qs::TCheckBoxState state;
        qs::TLEDCheckBox::TLEDShape shape;
        bool enabled;
        // The last two rows differ only in this flag and their caption, so side by side they show
        // what it changes on a disabled lamp.
        bool ignoreEnabled;
    } lamps[] = {
        {"&Stretch", qs::cbChecked, qs::TLEDCheckBox::shSquare, true, false},
        {"S&tretch", qs::cbUnchecked, qs::TLEDCheckBox::shSquare, true, false},
        {"Grayed lamp", qs::cbGrayed, qs::TLEDCheckBox::shSquare, true, false},
        {"Round lit", qs::cbChecked, qs::TLEDCheckBox::shCircle, true, false},
        {"Round unlit", qs::cbUnchecked, qs::TLEDCheckBox::shCircle, true, false},
        {"Disabled", qs::cbChecked, qs::TLEDCheckBox::shSquare, false, false},
        {"Ignored", qs::cbChecked, qs::TLEDCheckBox::shSquare, false, true},
    };
    for (const Lamp &l : lamps) {
        auto *c = new qs::TLEDCheckBox(w);
        c->move(kColumn2 + 130, y);
        c->setCaption(l.caption);
        c->setState(l.state);
        c->setShape(l.shape);
        c->setEnabled(l.enabled);
        c->setIgnoreEnabled(l.ignoreEnabled);
        y += 22;
    }
    // Hangs below the lamps, using the y their loop left: 32 + 7 * 22 = 186, so the box spans 190
    // to 224. One more lamp would push it over the LED title at 230.
    auto *wrapped = new qs::TChiselCheckBox(w);
    wrapped->setGeometry(kColumn2, y + 4, 200, 34);
    wrapped->setCaption("A caption that wraps to two lines");
    wrapped->setChecked(true);
}

// Each display is put at a fixed y and none is given a size, so after raising a segment size or
// row count, check that it still clears the one below.
void leds(QWidget *w)
{
    title(w, "LED displays", kColumn2, 230);
    auto *counter = new qs::TLEDLabel(w);
    counter->setObjectName("bytecounter");
    counter->setColumns(12);
    counter->setSegmentSize(1);
    counter->setCaption("12345");
    counter->move(kColumn2, 252);

    auto *clock = new qs::TLEDLabel(w);
    clock->setColumns(5);
    clock->setSegmentSize(3);
    clock->setCaption("12:34");
    clock->move(kColumn2, 280);

    auto *text = new qs::TLEDLabel(w);
    text->setColumns(8);
    text->setRows(2);
    text->setSegmentSize(2);
    // The \r parts two runs of seven characters, for two rows of eight columns.
    text->setCaption("quill.5\r-x+*/<>");
    text->move(kColumn2, 350);

    auto *lines = new qs::TLEDLabel(w);
    lines->setDrawMode(qs::TLEDGadget::dmLine);
    lines->setSegmentSize(2);
    lines->setColumns(6);
    lines->setLitColor(qs::clRed);
    lines->setUnlitColor(qs::RGB(64, 0, 0));
    lines->setCaption("3.14,59");
    lines->move(kColumn2, 420);
}

}  // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString shotFile;
    // Stops one short of the end, so a value always follows the option: a trailing "--shot" is
    // ignored, and of several the last one counts. QApplication has already taken its own options
    // out of argv.
    for (int i = 1; i + 1 < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == "--shot")
            shotFile = QString::fromLocal8Bit(argv[i + 1]);

    QWidget window;
    window.setWindowTitle("Quillstead component gallery");
    window.resize(840, 520);
    qs::TChiselCheckBox *pressed = nullptr;
    meters(&window);
    checkBoxes(&window, pressed);
    leds(&window);
    title(&window, "Balloon hints", 10, 370);
    auto *hintLabel = new QLabel("Rest the mouse here for a balloon", &window);
    hintLabel->setToolTip("A balloon hint with its tail on the cursor");
    hintLabel->move(10, 392);
    qs::TBalloonHint hints(&window);
    window.move(0, 0);
    window.show();

    // Press one box and hold it, to show the pressed look.
    QTimer::singleShot(300, pressed, [pressed] {
        // No release is ever sent, so the box is still held down when the picture is taken at 1500
        // ms. sendEvent delivers at once and does not take ownership, which is why the event can
        // live on the stack.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(7, 8), pressed->mapToGlobal(QPointF(7, 8)),
                          Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(pressed, &press);
    });

    // Balloons in their four positions and both shapes, over the window beneath.
    std::vector<qs::TBalloonHintWindow *> balloons;
    QTimer::singleShot(600, &window, [&window, &hints, &balloons] {
        // The cursor is in window coordinates and is mapped to the screen below, so the balloons
        // follow the window wherever it is placed. The points lie near the edges that the balloons
        // point away from: {170, 515} is 5 pixels above the bottom of the 520-pixel window.
        struct Shown {
            qs::TBalloonPosition position;
            qs::TBalloonShape shape;
            int depth;
            QPoint cursor;
            const char *text;
        } shown[] = {
            {qs::bpBelowRight, qs::bsRoundRect, 8, {20, 420}, "Below right, round"},
            {qs::bpAboveRight, qs::bsRectangle, 8, {170, 515}, "Above right, square"},
            {qs::bpBelowLeft, qs::bsRoundRect, 0, {830, 440}, "No shadow"},
            {qs::bpAboveLeft, qs::bsRoundRect, 16, {830, 330}, "Above left, deep shadow"},
        };
        for (const Shown &s : shown) {
            // These settings are made before the balloon is created, and hints keeps those of the
            // last row afterwards.
            hints.setPosition(s.position);
            hints.setShape(s.shape);
            hints.setShadowDepth(s.depth);
            // Has no parent, so the window does not delete it; the balloons list keeps it until
            // main() does.
            auto *b = new qs::TBalloonHintWindow;
            b->ActivateHintAt(s.text, window.mapToGlobal(s.cursor));
            balloons.push_back(b);
        }
    });

    if (!shotFile.isEmpty()) {
        // Must fire after the press at 300 ms and the balloons at 600 ms, or the picture would
        // lack them. The file name is captured by copy.
        QTimer::singleShot(1500, &window, [&window, shotFile] {
            // Everything shown so far paints and reaches the X server before the grab, however
            // slow the machine.
            QApplication::processEvents();
            QGuiApplication::sync();
            // Handles what the sync brought in, such as requests to repaint.
            QApplication::processEvents();
            QScreen *screen = window.screen();
            const QRect area = window.frameGeometry();
            // Grabs from the screen, not from the widget, because the balloons are windows of
            // their own and window.grab() would leave them out. The frame's area takes in the
            // title bar too.
            const QPixmap shot = screen->grabWindow(0, area.x(), area.y(), area.width(), area.height());
            if (!shot.save(shotFile, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(shotFile));
                // exit() only asks the event loop to stop and then comes back here; without the
                // return, quit() below would follow and could replace the 1 with 0.
                QApplication::exit(1);
                return;
            }
            QApplication::quit();
        });
    }
    const int rc = app.exec();
    // Widgets must be gone before the QApplication is, so the balloons are deleted here, between
    // the loop's end and the return. If the loop ended before 600 ms the list is empty and nothing
    // happens.
    qDeleteAll(balloons);
    return rc;
}
