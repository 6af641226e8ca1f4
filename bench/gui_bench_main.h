#pragma once
// The main of a benchmark that drives the editor's windows: Qt's offscreen platform unless a
// display is named, a private home so the user's own settings are never read or written, and
// every message box answered at once with `answer`, so the run measures the work and not a
// wait for a click.
#include "components/message_dialog.h"
#include "tests/support/temp_home.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace qs::bench {

inline int runWindowBenchmarks(int argc, char **argv, int answer)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QTemporaryDir home;
    qs::test::ScopedHome scopedHome(home.path());
    QApplication app(argc, argv);
    qs::setMessageBoxRunner([answer](const qs::MessageBoxRequest &) { return answer; });
    QApplication::setQuitOnLastWindowClosed(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace qs::bench
