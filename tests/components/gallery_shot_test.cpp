// The component gallery under a private Xvfb, as a person would look at it: the program grabs
// its own window, and the screenshot is kept in <build>/Testing/screenshots/gallery.png (or
// $QS_SCREENSHOT_DIR). The checks make sure the picture shows the components, not a blank
// or half-drawn window: the meters' blue, the LED displays' green, the pie meters' maroon and
// the balloons' cream are all there in quantity.
#include "tests/support/xvfb_server.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

namespace {

QString outputDir()
{
    const QString chosen = qEnvironmentVariable("QS_SCREENSHOT_DIR");
    return chosen.isEmpty() ? QStringLiteral(QS_SCREENSHOT_DEFAULT) : chosen;
}

TEST(GalleryShot, ShowsEveryKindOfComponent)
{
    qs::test::XvfbServer server;
    ASSERT_FALSE(server.display().empty()) << server.error();
    ASSERT_TRUE(QDir().mkpath(outputDir()));
    const QString shot = outputDir() + QStringLiteral("/gallery.png");
    QFile::remove(shot);

    QProcess gallery;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(server.display()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    gallery.setProcessEnvironment(env);
    gallery.setProcessChannelMode(QProcess::ForwardedChannels);
    gallery.start(QStringLiteral(QS_GALLERY_PROGRAM), {QStringLiteral("--shot"), shot});
    ASSERT_TRUE(gallery.waitForFinished(60000));
    ASSERT_EQ(gallery.exitCode(), 0);

    QImage image(shot);
    ASSERT_FALSE(image.isNull()) << shot.toStdString();
    EXPECT_GE(image.width(), 600);
    EXPECT_GE(image.height(), 400);
    struct Colour { const char *what; bool (*is)(const QColor &); int atLeast; };
    const Colour colours[] = {
        {"meter blue", [](const QColor &c) { return c.red() < 40 && c.green() < 40 && c.blue() > 220; }, 8000},
        {"LED green", [](const QColor &c) { return c.green() > 180 && c.red() < 120 && c.blue() < 120; }, 800},
        {"pie maroon", [](const QColor &c) { return c.red() > 100 && c.red() < 160 && c.green() < 30 && c.blue() < 30; }, 4000},
        {"balloon cream", [](const QColor &c) { return c.red() > 240 && c.green() > 240 && c.blue() > 170 && c.blue() < 235; }, 6000},
    };
    for (const Colour &colour : colours) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += colour.is(QColor(image.pixel(x, y)));
        EXPECT_GE(count, colour.atLeast) << colour.what << " in " << shot.toStdString();
    }
}

}  // namespace
