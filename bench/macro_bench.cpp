// A macro run over a 20,000-line page with 50 user macros, beside the same replacements done
// by QString::replace on the whole text, token after token; the run on the plain page model
// and on the editor's memo.
#include "editor/macros.h"
#include "editor/macros_ui.h"
#include "editor/memo_page_buffer.h"
#include "editor/page_buffer.h"

#include <QApplication>
#include <QPlainTextEdit>

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <map>

namespace {

constexpr int kLines = 20000;
constexpr int kMacros = 50;

QString token(int i) { return QStringLiteral("{M%1}").arg(i, 2, 10, QLatin1Char('0')); }
QString value(int i) { return QStringLiteral("<B>value %1</B>").arg(i); }

// Markup lines of about 60 characters; every `every`-th line holds a user macro, every
// fifth of those two built-in tokens as well.
QString page(int every)
{
    QString text;
    for (int i = 0; i < kLines; ++i) {
        text += QStringLiteral("<P>Line %1 of the page, with <I>some</I> words in it.").arg(i);
        if (i % every == 0)
            text += QLatin1Char(' ') + token((i / every) % kMacros);
        if (i % (5 * every) == 0)
            text += QStringLiteral(" {AUTHOR} {EMAIL}");
        text += QStringLiteral("</P>\n");
    }
    return text;
}

struct Fixture {
    Fixture()
    {
        QByteArray list;
        for (int i = 0; i < kMacros; ++i)
            list += (token(i) + QStringLiteral("\r\n%1\r\n").arg(i) + value(i) + QStringLiteral("\r\n")).toUtf8();
        sources.macroFile = dir.filePath(QStringLiteral("macro.dat"));
        sources.stampFile = dir.filePath(QStringLiteral("default.stp"));
        sources.userName = QStringLiteral("Ann");
        sources.userEmail = QStringLiteral("ann@example.org");
        QFile f(sources.macroFile);
        if (f.open(QIODevice::WriteOnly))
            f.write(list);
    }
    QTemporaryDir dir;
    quillst::MacroSources sources;
};

Fixture &fixture()
{
    static Fixture f;
    return f;
}

const QString &pageText(int every)
{
    static std::map<int, QString> pages;
    auto it = pages.find(every);
    if (it == pages.end())
        it = pages.emplace(every, page(every)).first;
    return it->second;
}

class NoStatus : public quillst::MacroRunStatus {
public:
    QString centerMessage() const override { return {}; }
    void setCenterMessage(const QString &) override {}
    void setGaugeMax(int) override {}
    void setGaugeProgress(int) override {}
};

void BM_MacroRun(benchmark::State &state)
{
    Fixture &f = fixture();
    NoStatus status;
    for (auto _ : state) {
        state.PauseTiming();
        quillst::PlainPageBuffer buffer(pageText(int(state.range(0))));
        state.ResumeTiming();
        const QString error = quillst::runMacros(buffer, f.sources, status);
        benchmark::DoNotOptimize(error);
    }
}
// The argument: one line in so many holds a macro (20: the goal; 1: every line).
BENCHMARK(BM_MacroRun)->Arg(20)->Arg(1)->Unit(benchmark::kMillisecond);

// The same run on a wrapping memo as the editor's pages are, not shown.
void BM_MacroRunOnMemo(benchmark::State &state)
{
    Fixture &f = fixture();
    NoStatus status;
    QPlainTextEdit memo;
    memo.resize(800, 600);
    memo.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    quillst::MemoPageBuffer buffer(&memo);
    for (auto _ : state) {
        state.PauseTiming();
        memo.setPlainText(pageText(int(state.range(0))));
        state.ResumeTiming();
        const QString error = quillst::runMacrosOnMemo(&memo, buffer, f.sources, status);
        benchmark::DoNotOptimize(error);
    }
}
BENCHMARK(BM_MacroRunOnMemo)->Arg(20)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StringReplace(benchmark::State &state)
{
    Fixture &f = fixture();
    const char16_t *builtIns[] = {u"{TIME}", u"{DATE}", u"{AUTHOR}", u"{(C)}", u"{EMAIL}", u"{STAMP}"};
    const QString builtInValues[] = {QStringLiteral("09:30:00"), QStringLiteral("7 Mar 2026"), f.sources.userName,
                                     f.sources.userName, f.sources.userEmail, QString()};
    for (auto _ : state) {
        state.PauseTiming();
        QString text = pageText(int(state.range(0)));
        state.ResumeTiming();
        for (int i = 0; i < 6; ++i)
            text.replace(QString::fromUtf16(builtIns[i]), builtInValues[i]);
        for (int i = 0; i < kMacros; ++i)
            text.replace(token(i), value(i));
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_StringReplace)->Arg(20)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
