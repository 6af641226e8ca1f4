// The installed editor on a Wayland desktop: a private headless weston (skipped when there is
// none), no X display, the editor started on Qt's wayland platform. It must make its windows and
// draw into them, and stay up until it is stopped.
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Stops a started process by its own pid when the test ends, however it ends.
struct Stopped {
    // Keeps a reference only, so the process must be declared before its guard; the guard is then
    // destroyed first.
    explicit Stopped(QProcess &p) : process(p) {}
    ~Stopped()
    {
        if (process.state() == QProcess::NotRunning)
            return;
        // Asks politely and allows ten seconds, then kills; the second wait collects the killed
        // process before its QProcess is destroyed.
        process.terminate();
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished(10000);
        }
    }
    QProcess &process;
};

TEST(EditorOnWayland, TheInstalledProgramStartsWithoutAnXDisplay)
{
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    const QString plugin =
        QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqwayland-generic.so");
    // Both are optional parts of a system, so their absence skips the test instead of failing it.
    if (weston.isEmpty() || !QFileInfo::exists(plugin))
        GTEST_SKIP() << "no weston or no Qt wayland platform plugin";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString runtime = dir.filePath(QStringLiteral("runtime")), home = dir.filePath(QStringLiteral("home"));
    ASSERT_TRUE(QDir().mkpath(home));
    ASSERT_TRUE(QDir().mkpath(runtime));
    // The runtime directory has to belong to its user alone, mode 0700, as the XDG rules for
    // XDG_RUNTIME_DIR demand.
    ASSERT_TRUE(QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without DISPLAY neither weston nor the editor can reach an X server of the desktop running
    // the test.
    env.remove(QStringLiteral("DISPLAY"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("HOME"), home);
    QProcess compositor;
    Stopped stopCompositor(compositor);
    compositor.setProcessEnvironment(env);
    compositor.setStandardOutputFile(QProcess::nullDevice());
    compositor.setStandardErrorFile(QProcess::nullDevice());
    // The socket name must match the WAYLAND_DISPLAY given to the editor below; an idle time of 0
    // keeps the compositor from going idle during the test.
    compositor.start(weston, {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--socket=qs-wayland"),
                              QStringLiteral("--no-config"), QStringLiteral("--idle-time=0")});
    ASSERT_TRUE(compositor.waitForStarted(10000));
    QDeadlineTimer serverDeadline(15000);
    // A started process does not accept clients yet; the socket file shows that it listens. The
    // loop also ends early if weston exits.
    while (!QFileInfo::exists(runtime + QStringLiteral("/qs-wayland")) && !serverDeadline.hasExpired() &&
           compositor.state() == QProcess::Running)
        QThread::msleep(50);
    if (!QFileInfo::exists(runtime + QStringLiteral("/qs-wayland")))
        GTEST_SKIP() << "weston did not start here";

    // libwayland's protocol trace shows the windows being made and drawn into.
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("qs-wayland"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
    const QString program = qEnvironmentVariable("QS_DIST_DIR") + QStringLiteral("/quillst");
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    QProcess editor;
    // Guards are destroyed in reverse order, so the editor is stopped while its compositor is
    // still running.
    Stopped stopEditor(editor);
    editor.setProcessEnvironment(env);
    editor.setWorkingDirectory(home);
    // Only standard output is dropped; the protocol trace comes on standard error, which the loop
    // below reads.
    editor.setStandardOutputFile(QProcess::nullDevice());
    editor.start(program, {});
    ASSERT_TRUE(editor.waitForStarted(10000));
    QByteArray trace;
    bool titled = false, drawn = false;
    QDeadlineTimer deadline(60000);
    while (!drawn && !deadline.hasExpired() && editor.state() == QProcess::Running) {
        editor.waitForReadyRead(200);
        // The trace is kept whole and searched again in each round, because a read can end in the
        // middle of a line.
        trace += editor.readAllStandardError();
        const qsizetype title = trace.indexOf("set_title(\"Quillstead.");
        titled = title >= 0;
        // The search starts at the title, so a buffer attached earlier, for instance to another
        // window, does not count as drawing.
        drawn = titled && trace.indexOf(".attach(wl_buffer@", title) >= 0;
    }
    EXPECT_TRUE(titled) << "the main window was never made";
    EXPECT_TRUE(drawn) << "nothing was drawn into the main window";
    // The loop also ends when the editor exits, so a start that draws once and then quits still
    // fails here.
    EXPECT_EQ(editor.state(), QProcess::Running) << trace.right(2000).toStdString();
    EXPECT_FALSE(trace.contains("Could not find the Qt platform plugin")) << trace.right(2000).toStdString();
}

}  // namespace
