// What the viewer windows make a user wait for: loading the help page into the control, and
// laying a long page out again when the window is resized (a drag sends one per step).
#include "viewer/html_viewer.h"

#include "components/message_dialog.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quillst;

namespace {

QString helpPage()
{
    return qEnvironmentVariable("QS_SOURCE_DIR", QStringLiteral(QS_SOURCE_DIR)) + QStringLiteral("/data/help.htm");
}

// Some 25000 pixels of headings and paragraphs at 800 pixels, inside the height the viewer scrolls.
QString longPage(const QTemporaryDir &dir)
{
    QByteArray html = "<TITLE>Long</TITLE>";
    for (int i = 0; i < 250; ++i)
        html += "<H2>Part " + QByteArray::number(i) + "</H2><P>The quick brown fox jumps over the lazy dog "
                "and <A HREF=\"x.htm\">a link</A> among plain words that wrap across the page.\n";
    const QString path = dir.path() + QStringLiteral("/long.htm");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(html);
    return path;
}

// One paragraph of `count` anchors, each after a few words.
QString anchorPage(const QTemporaryDir &dir, int count)
{
    QByteArray html = "<TITLE>Anchors</TITLE><P>";
    for (int i = 0; i < count; ++i)
        html += "a few words <A NAME=\"a" + QByteArray::number(i) + "\"></A>";
    const QString path = dir.path() + QStringLiteral("/anchors%1.htm").arg(count);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(html);
    return path;
}

// Loading grows with the number of anchors, not with its square: the time per anchor stays
// flat from 10k to 200k.
void BM_LoadAnchors(benchmark::State &state)
{
    QTemporaryDir dir;
    const int count = int(state.range(0));
    const QString page = anchorPage(dir, count);
    THTMLViewer viewer;
    viewer.resize(800, 600);
    viewer.show();
    for (auto _ : state)
        viewer.LoadFromFile(page + QStringLiteral("#a%1").arg(count - 1));
    state.SetComplexityN(count);
    state.counters["per_anchor"] = benchmark::Counter(double(count) * state.iterations(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert,
                                                     benchmark::Counter::kIs1000);
}
BENCHMARK(BM_LoadAnchors)->Arg(10000)->Arg(25000)->Arg(50000)->Arg(100000)->Arg(200000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// `count` lines, each ending with an anchor; with `anchors` false the same lines without them.
QString lineEndAnchorPage(const QTemporaryDir &dir, int count, bool anchors)
{
    QByteArray html = "<TITLE>Line ends</TITLE>";
    for (int i = 0; i < count; ++i) {
        const QByteArray n = QByteArray::number(i);
        html += "text " + n + (anchors ? " <a name=n" + n + "></a><br>\n" : " <br>\n");
    }
    const QString path = dir.path() + QStringLiteral("/lines%1%2.htm").arg(count).arg(anchors ? "a" : "");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(html);
    return path;
}

// Lines that each end with an anchor load in time linear in the lines, as without the anchors:
// each doubling takes about twice as long.
void loadLines(benchmark::State &state, bool anchors)
{
    QTemporaryDir dir;
    const int count = int(state.range(0));
    const QString page = lineEndAnchorPage(dir, count, anchors);
    THTMLViewer viewer;
    viewer.resize(800, 600);
    viewer.show();
    for (auto _ : state)
        viewer.LoadFromFile(page + (anchors ? QStringLiteral("#n%1").arg(count - 1) : QString()));
    state.SetComplexityN(count);
}
void BM_LoadLineEndAnchors(benchmark::State &state) { loadLines(state, true); }
void BM_LoadLinesWithoutAnchors(benchmark::State &state) { loadLines(state, false); }
BENCHMARK(BM_LoadLineEndAnchors)->Arg(20000)->Arg(40000)->Arg(80000)->Arg(160000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
BENCHMARK(BM_LoadLinesWithoutAnchors)->Arg(20000)->Arg(40000)->Arg(80000)->Arg(160000)
    ->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_LoadHelpPage(benchmark::State &state)
{
    THTMLViewer viewer;
    viewer.resize(800, 600);
    viewer.show();
    for (auto _ : state)
        viewer.LoadFromFile(helpPage() + QStringLiteral("#files"));
}
BENCHMARK(BM_LoadHelpPage)->Unit(benchmark::kMicrosecond);

void BM_ResizeLongPage(benchmark::State &state)
{
    QTemporaryDir dir;
    THTMLViewer viewer;
    viewer.resize(800, 600);
    viewer.show();
    viewer.LoadFromFile(longPage(dir));
    int width = 800;
    for (auto _ : state) {
        width = width == 800 ? 790 : 800;
        viewer.resize(width, 600);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ResizeLongPage)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // A box would wait for a user; with other fonts the long page may pass the height limit.
    qs::setMessageBoxRunner([](const qs::MessageBoxRequest &) { return int(qs::mrOk); });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
