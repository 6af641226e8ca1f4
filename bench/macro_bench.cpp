// A macro run over a 20,000-line page with 50 user macros, beside the same replacements done
// by QString::replace on the whole text, token after token: the run on the plain page model,
// and the real command ("Process macro's in document") on the editor's shown main window with
// its own status bar, the painting it leaves to the event loop included. Ends with the run in
// the window as a ratio to QString::replace on the same page.
#include "bench/best_of.h"
#include "components/message_dialog.h"
#include "dialogs/info_screen.h"
#include "editor/macros.h"
#include "editor/main_window.h"
#include "editor/page_buffer.h"
#include "editor/tag_commands_ui.h"
#include "platform/app_paths.h"
#include "tests/support/main_window_start.h"
#include "tests/support/temp_home.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>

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

const QString &pageText(int every)
{
    static std::map<int, QString> pages;
    auto it = pages.find(every);
    if (it == pages.end())
        it = pages.emplace(every, page(every)).first;
    return it->second;
}

// The user's settings and macro list in the private home the run uses.
void writeUserFiles()
{
    QFile ini(qs::AppPaths::settingsFile());
    if (ini.open(QIODevice::WriteOnly))
        ini.write("[Userinfo]\r\nname=Ann\r\nemail=ann@example.org\r\n");
    QByteArray list;
    for (int i = 0; i < kMacros; ++i)
        list += (token(i) + QStringLiteral("\r\n%1\r\n").arg(i) + value(i) + QStringLiteral("\r\n")).toUtf8();
    QFile macros(qs::AppPaths::rootFile(QStringLiteral("macro.dat")));
    if (macros.open(QIODevice::WriteOnly))
        macros.write(list);
}

quillst::MacroSources sources()
{
    quillst::MacroSources s;
    s.userName = QStringLiteral("Ann");
    s.userEmail = QStringLiteral("ann@example.org");
    s.stampFile = qs::AppPaths::rootFile(QStringLiteral("default.stp"));
    s.macroFile = qs::AppPaths::rootFile(QStringLiteral("macro.dat"));
    return s;
}

class NoStatus : public quillst::MacroRunStatus {
public:
    QString centerMessage() const override { return {}; }
    void setCenterMessage(const QString &) override {}
    void setGaugeMax(int) override {}
    void setGaugeProgress(int) override {}
};

// The editor's main window, shown, as the user has it; made at the first use, closed before
// the application ends.
std::unique_ptr<quillst::TForm1> shownWindow;

quillst::TForm1 &window()
{
    if (!shownWindow) {
        if (!quillst::Form29)
            quillst::Form29 = new quillst::TForm29;  // document1Change writes its counts there
        shownWindow = qs::test::showMainWindow();
        shownWindow->resize(1024, 768);
        QApplication::processEvents();
    }
    return *shownWindow;
}

// The page in the window's first document, the caret in its middle, everything painted.
void loadPage(int every)
{
    quillst::TForm1 &w = window();
    w.document1->setPlainText(pageText(every));
    QTextCursor caret = w.document1->textCursor();
    caret.setPosition(w.document1->document()->characterCount() / 2);
    w.document1->setTextCursor(caret);
    QApplication::processEvents();
}

// The command as Alt+1 runs it, and the painting of what it changed.
void runInWindow()
{
    window().tagCommands->action(QStringLiteral("Processmacrosindocument1"))->trigger();
    QApplication::processEvents();
}

QString replaceAll(const QString &original)
{
    const quillst::MacroSources s = sources();
    const char16_t *builtIns[] = {u"{TIME}", u"{DATE}", u"{AUTHOR}", u"{(C)}", u"{EMAIL}", u"{STAMP}"};
    const QString builtInValues[] = {QStringLiteral("09:30:00"), QStringLiteral("7 Mar 2026"), s.userName,
                                     s.userName, s.userEmail, QString()};
    QString text = original;
    for (int i = 0; i < 6; ++i)
        text.replace(QString::fromUtf16(builtIns[i]), builtInValues[i]);
    for (int i = 0; i < kMacros; ++i)
        text.replace(token(i), value(i));
    return text;
}

// The run on the plain page model the logic tests use: it moves the rest of the page at each
// edit, so with a macro on every line it is slower than the editor's own document.
void BM_MacroRun(benchmark::State &state)
{
    const quillst::MacroSources s = sources();
    NoStatus status;
    for (auto _ : state) {
        state.PauseTiming();
        quillst::PlainPageBuffer buffer(pageText(int(state.range(0))));
        state.ResumeTiming();
        const QString error = quillst::runMacros(buffer, s, status);
        benchmark::DoNotOptimize(error);
    }
}
// The argument: one line in so many holds a macro (20: the goal; 1: every line).
BENCHMARK(BM_MacroRun)->Arg(20)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_MacroRunInShownWindow(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        loadPage(int(state.range(0)));
        state.ResumeTiming();
        runInWindow();
    }
}
BENCHMARK(BM_MacroRunInShownWindow)->Arg(20)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_StringReplace(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(replaceAll(pageText(int(state.range(0)))));
}
BENCHMARK(BM_StringReplace)->Arg(20)->Arg(1)->Unit(benchmark::kMillisecond);

using qs::bench::bestOf;

void summary()
{
    std::printf("\nThe run in the shown window beside QString::replace on the same page (best of 5):\n");
    for (const int every : {20, 1}) {
        const double run = bestOf([every] { loadPage(every); }, runInWindow);
        const double replace = bestOf([] {}, [every] { benchmark::DoNotOptimize(replaceAll(pageText(every))); });
        // The window's page must come out as QString::replace makes it, or the figures mean nothing.
        const bool same = window().document1->toPlainText() == replaceAll(pageText(every));
        std::printf("  a macro on 1 line in %-2d  window run %7.1f ms  QString::replace %7.1f ms  ratio %.2f (goal 3)%s\n",
                    every, run * 1e3, replace * 1e3, run / replace, same ? "" : "  PAGES DIFFER");
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never the user's own settings: a private home for the run.
    QTemporaryDir home;
    qs::test::ScopedHome scopedHome(home.path());
    QApplication app(argc, argv);
    qs::setMessageBoxRunner([](const qs::MessageBoxRequest &) { return int(qs::mrOk); });
    QApplication::setQuitOnLastWindowClosed(false);
    writeUserFiles();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    summary();
    benchmark::Shutdown();
    shownWindow.reset();
    return 0;
}
