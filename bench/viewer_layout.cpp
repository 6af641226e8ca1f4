// Building and laying out generated documents of 64 KB to 4 MB, one 200 KB paragraph and real
// pages of 1 MB and more, against Qt's QTextDocument on the same input at the same width. Also
// a re-layout of a 64 KB page, which must fit in a frame.
#include "viewer/document_builder.h"
#include "viewer/qt_canvas.h"
#include "viewer/qt_text_metrics.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <benchmark/benchmark.h>

using namespace quillst;

namespace {

constexpr int kWidth = 800;

// A page of mixed markup repeated to `bytes`: headings, paragraphs with styles and links,
// lists, a rule and a preformatted block.
QString generatedDocument(qsizetype bytes)
{
    const QString block = QStringLiteral(
        "<h2>Section heading %1</h2>\n"
        "<p>The quick brown fox jumps over the lazy dog. <b>Bold words</b> and <i>italic words</i> "
        "and <a href=\"page%1.htm\">a link to page %1</a> sit among plain words that wrap across "
        "several lines of the page at its width, with <tt>typewriter text</tt> now and then.\n"
        "<ul><li>First item of the list<li>Second item, somewhat longer than the first one<li>Third"
        "<ol><li>Nested numbered<li>And another</ol></ul>\n"
        "<pre>  preformatted line one\n  preformatted line two</pre><hr>\n");
    QString out = QStringLiteral("<html><head><title>Bench</title></head><body>\n");
    for (int i = 0; out.size() < bytes; ++i)
        out += block.arg(i);
    return out + QStringLiteral("</body></html>\n");
}

QString paragraph(qsizetype bytes)
{
    QString out;
    static const char *const words[] = {"lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing",
                                        "elit", "sed", "do", "eiusmod", "tempor"};
    for (int i = 0; out.size() < bytes; ++i)
        out += QLatin1String(words[i % 12]) + QLatin1Char(' ');
    return out;
}

QString input(int which, qsizetype bytes)
{
    return which == 0 ? generatedDocument(bytes) : paragraph(bytes);
}

// Builds the sections and lays them out at the window's width, once per iteration.
template <typename Build>
void buildAndMeasure(benchmark::State &state, Build build)
{
    QtTextMetrics metrics;
    for (auto _ : state) {
        TSectionList sections;
        TNameList names;
        build(sections, names);
        benchmark::DoNotOptimize(sections.MeasureAll(metrics, kWidth));
    }
}

void viewer(benchmark::State &state, int which)
{
    const QString html = input(which, state.range(0));
    buildAndMeasure(state, [&](TSectionList &sections, TNameList &names) {
        BuildDocumentFromText(sections, names, html);
    });
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void layOutWithQt(const QString &html)
{
    QTextDocument doc;
    doc.setHtml(html);
    doc.setTextWidth(kWidth);
    benchmark::DoNotOptimize(doc.documentLayout()->documentSize());
}

void textDocument(benchmark::State &state, int which)
{
    const QString html = input(which, state.range(0));
    for (auto _ : state)
        layOutWithQt(html);
    state.SetBytesProcessed(state.iterations() * state.range(0));
}

void BM_ViewerDocument(benchmark::State &state) { viewer(state, 0); }
void BM_QTextDocumentDocument(benchmark::State &state) { textDocument(state, 0); }
void BM_ViewerParagraph(benchmark::State &state) { viewer(state, 1); }
void BM_QTextDocumentParagraph(benchmark::State &state) { textDocument(state, 1); }

void BM_ViewerRelayout64K(benchmark::State &state)
{
    TSectionList sections;
    TNameList names;
    BuildDocumentFromText(sections, names, generatedDocument(64 * 1024));
    QtTextMetrics metrics;
    int width = kWidth;
    for (auto _ : state) {
        width = width == kWidth ? kWidth - 37 : kWidth;   // as a window being resized
        benchmark::DoNotOptimize(sections.MeasureAll(metrics, width));
    }
}

// One screenful (800 x 600) painted from the middle of a 1 MB page, as a scroll repaints.
void BM_ViewerPaintScreen(benchmark::State &state)
{
    TSectionList sections;
    TNameList names;
    BuildDocumentFromText(sections, names, generatedDocument(1 << 20));
    sections.Background = clBtnFace;
    QImage screen(kWidth, 600, QImage::Format_RGB32);
    QtTextMetrics metrics(&screen);
    const qint64 height = sections.MeasureAll(metrics, kWidth);
    const int top = int(height / 2);
    for (auto _ : state) {
        QPainter painter(&screen);
        painter.translate(0, -top);
        QtCanvas canvas(painter, QGuiApplication::palette());
        sections.PaintAll(canvas, metrics, QRect(0, top, kWidth, 600), kWidth);
    }
}

// Real pages of 1 MB and more from Debian's documentation packages, where installed
// (python3-doc, nodejs-doc).
const char *const kRealPages[] = {
    "/usr/share/doc/python3.11/html/genindex-all.html",
    "/usr/share/doc/python3.11/html/contents.html",
    "/usr/share/doc/nodejs/api/all.html",
};

// The viewer reads the file as it loads any document: its bytes decoded by its declaration.
void BM_ViewerRealPage(benchmark::State &state, const QString &file)
{
    buildAndMeasure(state, [&](TSectionList &sections, TNameList &names) { BuildDocument(sections, names, file); });
    state.SetBytesProcessed(state.iterations() * QFileInfo(file).size());
}

void BM_QTextDocumentRealPage(benchmark::State &state, const QString &file)
{
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        state.SkipWithError("cannot read the page");
        return;
    }
    const QByteArray bytes = in.readAll();
    for (auto _ : state)
        layOutWithQt(decodeDocumentText(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void registerRealPages()
{
    for (const char *page : kRealPages) {
        const QString file = QString::fromLatin1(page);
        if (!QFileInfo(file).isFile())
            continue;
        const std::string name = QFileInfo(file).fileName().toStdString();
        benchmark::RegisterBenchmark(("BM_ViewerRealPage/" + name).c_str(), BM_ViewerRealPage, file)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_QTextDocumentRealPage/" + name).c_str(), BM_QTextDocumentRealPage, file)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace

BENCHMARK(BM_ViewerDocument)->Arg(64 << 10)->Arg(256 << 10)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QTextDocumentDocument)->Arg(64 << 10)->Arg(256 << 10)->Arg(1 << 20)->Arg(4 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewerParagraph)->Arg(200 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QTextDocumentParagraph)->Arg(200 << 10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewerRelayout64K)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewerPaintScreen)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    registerRealPages();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
