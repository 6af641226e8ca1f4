// Replace All of 47,550 hits in a 5 MB page on the shown main window: the Replace All button
// of the replace dialog, with the memo's edit, its undo step, document1Change and the re-layout
// and paint that follow, beside QString::replace on the same text. Also measured: the same
// edits on a bare QPlainTextEdit (what the text document itself costs) and the search alone.
// The run fails when the page does not come out as QString::replace makes it.
#include "bench/gui_bench_main.h"
#include "components/message_dialog.h"
#include "dialogs/info_screen.h"
#include "editor/find_replace.h"
#include "editor/find_replace_ui.h"
#include "editor/main_window.h"
#include "editor/text_tools_ui.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <benchmark/benchmark.h>

namespace {

constexpr int kHits = 47550;
const QString kFind = QStringLiteral("<B>");
const QString kReplacement = QStringLiteral("<STRONG>");

// About 5 MB (5 * 2^20 characters) of markup lines with exactly kHits occurrences of "<B>",
// evenly spread, with non-breaking spaces and a line separator that must come through as they are.
QString pageWithHits()
{
    const QString filler = QStringLiteral("<P>Some running text of a page, with words\u00A0and a link <A HREF=\"x.htm\">"
                                          "here</A> and more words\u2028</P>\n");
    const qsizetype segment = (qsizetype(5) << 20) / kHits;
    const QString piece = filler.repeated(int(segment / filler.size()) + 1).left(segment - kFind.size() - 1) +
                          kFind + QLatin1Char('\n');
    return piece.repeated(kHits);
}

const QString &page()
{
    static const QString p = pageWithHits();
    return p;
}

const QString &expected()
{
    static const QString e = QString(page()).replace(kFind, kReplacement, Qt::CaseSensitive);
    return e;
}

struct Editor {
    Editor()
    {
        if (!quillst::Form29)
            quillst::Form29 = new quillst::TForm29;  // document1Change writes its counts there
        window.resize(1280, 1000);
        window.show();
        QApplication::processEvents();
        commands = window.textTools->findReplace();
        commands->Searchandreplace1Click();
        commands->ReplaceDialog1->FindEdit->setText(kFind);
        commands->ReplaceDialog1->ReplaceEdit->setText(kReplacement);
        commands->ReplaceDialog1->MatchCaseBox->setChecked(true);
    }
    void load()
    {
        window.document1->setPlainText(page());
        window.document1->moveCursor(QTextCursor::Start);
        window.memopanel->setCurrentIndex(0);
        QApplication::processEvents();
    }
    quillst::TForm1 window;
    quillst::FindReplaceCommands *commands = nullptr;
};

void BM_ReplaceAll_Window5MB(benchmark::State &state)
{
    Editor editor;
    bool checked = false;
    for (auto _ : state) {
        state.PauseTiming();
        editor.load();
        state.ResumeTiming();
        editor.commands->ReplaceDialog1->ReplaceAllButton->click();
        QApplication::processEvents();  // the re-layout and paint of the shown page
        if (!checked) {
            state.PauseTiming();
            if (editor.window.pageBuffer(0).text() != expected())
                state.SkipWithError("the page differs from QString::replace");
            checked = true;
            state.ResumeTiming();
        }
    }
    state.counters["hits"] = kHits;
    state.counters["MB"] = double(page().size()) / (1 << 20);
}
BENCHMARK(BM_ReplaceAll_Window5MB)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The floor under the window's figure: the same hits replaced, last first, in one edit block of
// a bare shown QPlainTextEdit, through the text document's own cursor and nothing of ours.
void BM_HitEdits_BareMemo5MB(benchmark::State &state)
{
    QPlainTextEdit memo;
    memo.resize(1200, 900);
    memo.show();
    QList<qsizetype> hits;
    for (qsizetype p = page().indexOf(kFind); p >= 0; p = page().indexOf(kFind, p + kFind.size()))
        hits.append(p);
    for (auto _ : state) {
        state.PauseTiming();
        memo.setPlainText(page());
        QApplication::processEvents();
        state.ResumeTiming();
        QTextCursor cursor(memo.document());
        cursor.beginEditBlock();
        for (qsizetype i = hits.size() - 1; i >= 0; --i) {
            cursor.setPosition(int(hits[i]));
            cursor.setPosition(int(hits[i] + kFind.size()), QTextCursor::KeepAnchor);
            cursor.insertText(kReplacement);
        }
        cursor.endEditBlock();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_HitEdits_BareMemo5MB)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_QStringReplace5MB(benchmark::State &state)
{
    for (auto _ : state) {
        QString out = page();
        out.replace(kFind, kReplacement, Qt::CaseSensitive);
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_QStringReplace5MB)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The search alone, for the breakdown: the hits of the page in one pass.
void BM_ReplaceAllHits5MB(benchmark::State &state, bool matchCase)
{
    const quillst::FindOptions options{.down = true, .matchCase = matchCase};
    qsizetype hits = 0;
    for (auto _ : state) {
        hits = quillst::replaceAllHits(page(), 0, 0, kFind, options).size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = double(hits);
}
BENCHMARK_CAPTURE(BM_ReplaceAllHits5MB, match_case, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReplaceAllHits5MB, ignore_case, false)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    // No to "all active documents ?": the run replaces on the shown page.
    return qs::bench::runWindowBenchmarks(argc, argv, int(qs::mrNo));
}
