// Balloon hints on the offscreen platform: tool tips become balloons, the painted balloon
// over an injected background, cancelling, and the program-wide settings.
#include "components/balloon.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QProxyStyle>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

const QColor kBeneath(0, 200, 0);
const QColor kHint(255, 255, 200);

// Runs first: the program starts with balloons on and the documented settings.
TEST(BalloonHint, OnFromProgramStart)
{
    qs::TBalloonHint hint;
    EXPECT_TRUE(hint.Active());
    EXPECT_EQ(hint.Position(), qs::bpAboveRight);
    EXPECT_EQ(hint.ShadowDepth(), 8);
    EXPECT_EQ(hint.MaxWidth(), -4);
    EXPECT_EQ(qs::TBalloonHint::effectiveMaxWidth(), QGuiApplication::primaryScreen()->geometry().width() / 4);
}

class Balloons : public testing::Test {
protected:
    qs::TBalloonHint hint;
    QWidget owner;

    void SetUp() override
    {
        qs::TBalloonHintWindow::setBackgroundSource([](QScreen *, const QRect &area) {
            QImage beneath(area.size(), QImage::Format_RGB32);
            beneath.fill(kBeneath);
            return beneath;
        });
        QPalette pal = QApplication::palette();
        pal.setColor(QPalette::ToolTipBase, kHint);
        pal.setColor(QPalette::ToolTipText, Qt::black);
        QApplication::setPalette(pal);
        hint.setActive(true);
        hint.setPosition(qs::bpBelowRight);
        hint.setShadowDepth(8);
        hint.setShape(qs::bsRoundRect);
        hint.setMaxWidth(-4);
        owner.setToolTip("Open a file");
        owner.resize(200, 100);
        owner.show();
    }

    void TearDown() override
    {
        qs::TBalloonHint::cancelHint();
        qs::TBalloonHintWindow::setBackgroundSource(nullptr);
    }

    void askForTip()
    {
        QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), owner.mapToGlobal(QPoint(10, 10)));
        QApplication::sendEvent(&owner, &help);
    }

    void input(QEvent::Type type)
    {
        const QPointF at(20, 20);
        QMouseEvent e(type, at, owner.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, {});
        QApplication::sendEvent(owner.windowHandle(), &e);
    }

    void leave()
    {
        QEvent e(QEvent::Leave);
        QApplication::sendEvent(&owner, &e);
    }

    static bool shown()
    {
        return qs::TBalloonHint::hintWindow() && qs::TBalloonHint::hintWindow()->isVisible();
    }
};

TEST_F(Balloons, PaintsBodyTailAndDottedShadowOverWhatIsBeneath)
{
    auto *window = new qs::TBalloonHintWindow;
    window->ActivateHintAt("Balloon hint", QPoint(100, 100));
    EXPECT_EQ(window->shownPosition(), qs::bpBelowRight);
    EXPECT_EQ(window->pos(), QPoint(101, 101));
    const QImage img = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int w = img.width();
    const int h = img.height();
    // The tail's tip at the top left, the body's inside in the hint colour.
    EXPECT_EQ(img.pixelColor(1, 1), Qt::black);
    EXPECT_EQ(img.pixelColor(30, h / 2 + 10), kHint);
    // Outside both shapes the screen beneath shows unchanged.
    EXPECT_EQ(img.pixelColor(w - 1, 0), kBeneath);
    EXPECT_EQ(img.pixelColor(0, h - 1), kBeneath);
    // The shadow strip right of the body: every other pixel dark, the rest the background.
    const int x = w - 3;
    const int y = h / 2 + 6;
    const QColor a = img.pixelColor(x, y);
    const QColor b = img.pixelColor(x + 1, y);
    EXPECT_EQ(((x + y) % 2 == 0) ? a : b, Qt::black);
    EXPECT_EQ(((x + y) % 2 == 0) ? b : a, kBeneath);
    delete window;
}

TEST_F(Balloons, WithoutShadowNothingIsDotted)
{
    hint.setShadowDepth(0);
    auto *window = new qs::TBalloonHintWindow;
    window->ActivateHintAt("Balloon hint", QPoint(100, 100));
    const QImage img = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Left of the body, below the tail, the background is untouched: no dots.
    EXPECT_EQ(img.pixelColor(5, img.height() - 5), kBeneath);
    EXPECT_EQ(img.pixelColor(6, img.height() - 5), kBeneath);
    // The body reaches the right and bottom edges.
    EXPECT_EQ(img.pixelColor(img.width() - 1, img.height() / 2 + 10), Qt::black);
    EXPECT_EQ(img.pixelColor(img.width() - 2, img.height() / 2 + 10), kHint);
    delete window;
}

TEST_F(Balloons, FlipsAtTheScreenCorner)
{
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    qs::TBalloonHintWindow window;
    const QPoint corner(screen.right() - 5, screen.bottom() - 5);
    window.ActivateHintAt("Near the corner", corner);
    EXPECT_EQ(window.shownPosition(), qs::bpAboveLeft);
    EXPECT_EQ(window.geometry().bottomRight(), corner - QPoint(1, 1));
}

TEST_F(Balloons, ToolTipsBecomeBalloonsCancelledBySecondMoveOrClick)
{
    askForTip();
    ASSERT_TRUE(shown());
    EXPECT_EQ(qs::TBalloonHint::hintWindow()->Caption(), "Open a file");
    input(QEvent::MouseMove);
    EXPECT_TRUE(shown());
    input(QEvent::MouseMove);
    EXPECT_FALSE(shown());
    askForTip();   // Qt asks again while the mouse rests on the control: the hint stays away
    EXPECT_FALSE(shown());

    leave();       // the mouse went elsewhere and came back
    askForTip();
    ASSERT_TRUE(shown());
    input(QEvent::MouseButtonPress);
    EXPECT_FALSE(shown());
    input(QEvent::MouseButtonRelease);
    askForTip();
    EXPECT_FALSE(shown());
}

// The whole road with Qt's own tool-tip timers: the mouse rests, the balloon comes up, two
// moves take it away, and Qt's next requests (a few milliseconds after each move while tips
// are awake) do not bring it back.
TEST_F(Balloons, TwoRealMovesHideTheBalloonForGood)
{
    struct QuickTips : QProxyStyle {
        int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                      QStyleHintReturn *out) const override
        {
            if (hint == SH_ToolTip_WakeUpDelay)
                return 50;
            return QProxyStyle::styleHint(hint, option, widget, out);
        }
    };
    auto *style = new QuickTips;
    style->setParent(&owner);
    owner.setStyle(style);
    QApplication::setActiveWindow(&owner);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&owner));

    QTest::mouseMove(owner.windowHandle(), QPoint(30, 30));
    ASSERT_TRUE(QTest::qWaitFor(shown, 2000)) << "the resting mouse raises the balloon";
    QTest::mouseMove(owner.windowHandle(), QPoint(34, 31));
    QTest::qWait(50);
    EXPECT_TRUE(shown()) << "the first move is the one showing a window causes";
    QTest::mouseMove(owner.windowHandle(), QPoint(38, 32));
    EXPECT_FALSE(shown());
    QTest::qWait(1000);
    EXPECT_FALSE(shown()) << "the balloon came back";
}

TEST_F(Balloons, ActiveSwitchesBetweenBalloonsAndPlainTips)
{
    askForTip();
    qs::TBalloonHintWindow *first = qs::TBalloonHint::hintWindow();
    ASSERT_NE(first, nullptr);
    hint.setActive(true);   // already on: the window is kept
    EXPECT_EQ(qs::TBalloonHint::hintWindow(), first);
    hint.setActive(false);
    EXPECT_FALSE(hint.Active());
    EXPECT_EQ(qs::TBalloonHint::hintWindow(), nullptr);
    askForTip();            // a plain tool tip now
    EXPECT_EQ(qs::TBalloonHint::hintWindow(), nullptr);
    hint.setActive(true);
    askForTip();
    EXPECT_TRUE(shown());
}

TEST_F(Balloons, SettingsAreProgramWide)
{
    const int screenWidth = QGuiApplication::primaryScreen()->geometry().width();
    qs::TBalloonHint other;
    other.setMaxWidth(100000);
    EXPECT_EQ(hint.MaxWidth(), screenWidth);
    EXPECT_EQ(qs::TBalloonHint::effectiveMaxWidth(), screenWidth);
    other.setMaxWidth(-2);
    EXPECT_EQ(qs::TBalloonHint::effectiveMaxWidth(), screenWidth / 2);
    other.setShadowDepth(40);
    EXPECT_EQ(hint.ShadowDepth(), 16);
    hint.setShape(qs::bsRectangle);
    qs::TBalloonHint created;   // a new component resets the shape
    EXPECT_EQ(hint.Shape(), qs::bsRoundRect);
}

TEST_F(Balloons, LongTextsWrapWithinTheMaximumWidth)
{
    hint.setMaxWidth(150);
    qs::TBalloonHintWindow window;
    window.ActivateHintAt("A long hint text that cannot fit on one line of a narrow balloon", QPoint(100, 100));
    EXPECT_LE(window.width(), 150);
    const int lines = window.height() - 48;
    window.ActivateHintAt("I", QPoint(100, 100));   // one short word: the least width
    EXPECT_EQ(window.width(), 61);
    EXPECT_GT(lines, 2 * (window.height() - 48));
}

}  // namespace
