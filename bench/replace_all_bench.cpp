// Replace All of 10,000 hits in a 1 MB page: the editor's one-pass replace (hits found with
// the search options, then the text rebuilt once) beside QString::replace on the same text.
#include "editor/find_replace.h"

#include <QString>
#include <benchmark/benchmark.h>

namespace {

// About 1 MB (2^20 characters) of HTML-like text with exactly `hits` occurrences of "<B>",
// evenly spread.
QString pageWithHits(int hits)
{
    const QString filler =
        QStringLiteral("<P>Some running text of a page, with words and a link <A HREF=\"x.htm\">here</A>\r\n");
    const qsizetype segment = (qsizetype(1) << 20) / hits;
    const QString piece = filler.repeated(int(segment / filler.size()) + 1).left(segment - 3) + QStringLiteral("<B>");
    return piece.repeated(hits);
}

const QString &page()
{
    static const QString p = pageWithHits(10000);
    return p;
}

void BM_ReplaceAllHits(benchmark::State &state, bool matchCase)
{
    const QString &text = page();
    const quillst::FindOptions options{.down = true, .matchCase = matchCase};
    qsizetype hits = 0;
    for (auto _ : state) {
        const QList<quillst::TextHit> found = quillst::replaceAllHits(text, 0, 0, QStringLiteral("<B>"), options);
        QString out = quillst::applyReplacements(text, found, QStringLiteral("<STRONG>"), 0, text.size());
        hits = found.size();
        benchmark::DoNotOptimize(out);
    }
    state.counters["hits"] = double(hits);
    state.counters["MB"] = double(text.size() * 2) / (1 << 20);
}

void BM_QStringReplace(benchmark::State &state, Qt::CaseSensitivity cs)
{
    const QString &text = page();
    for (auto _ : state) {
        QString out = text;
        out.replace(QStringLiteral("<B>"), QStringLiteral("<STRONG>"), cs);
        benchmark::DoNotOptimize(out);
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_ReplaceAllHits, match_case, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QStringReplace, case_sensitive, Qt::CaseSensitive)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplaceAllHits, ignore_case, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_QStringReplace, case_insensitive, Qt::CaseInsensitive)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
