// Runs GUI tests inside a QApplication; the offscreen platform is the default so tests never
// need a display.
#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cstdlib>

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // Qt keeps its own settings (the file dialog's history) under the config directory it first
    // saw, a test's home long gone by the time they are written: they go here instead.
    QTemporaryDir qtSettings(QDir::tempPath() + QStringLiteral("/qs_qt_settings-XXXXXX"));
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, qtSettings.path());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
