// The editor's start-up to the first shown main window, AppendToDocument and document1Change
// on a 5 MB page, each beside a bare QPlainTextEdit doing the same edit, and a 5 MB page opened
// and saved; a page of one 10-million-character line opened, and typing in a 1 MB one-line page
// beside a bare QPlainTextEdit on the same text.
#include "bench/gui_bench_main.h"
#include "components/message_dialog.h"
#include "dialogs/info_screen.h"
#include "editor/form_registry.h"
#include "editor/main_window.h"
#include "editor/startup.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>
#include <benchmark/benchmark.h>

namespace {

QString bigPage()
{
    // About 5 MB of markup lines of mixed length, some long enough to wrap.
    QString text;
    const QString line = QStringLiteral("<P>Some paragraph text with <B>bold</B> and <I>italic</I> words.</P>\n");
    const QString wide = QString(QStringLiteral("<TD>cell</TD>")).repeated(30) + QLatin1Char('\n');
    text.reserve(5 * 1024 * 1024 + 1024);
    for (int i = 0; text.size() < 5 * 1024 * 1024; ++i)
        text += (i % 10 == 0) ? wide : line;
    return text;
}

const QString &page5MB()
{
    static const QString text = bigPage();
    return text;
}

QPlainTextEdit *bareMemo()
{
    auto *memo = new QPlainTextEdit;
    memo->resize(1200, 900);
    memo->setPlainText(page5MB());
    memo->show();
    QApplication::processEvents();
    return memo;
}

quillst::TForm1 *editorWith5MB()
{
    if (!quillst::Form29)
        quillst::Form29 = new quillst::TForm29;   // document1Change writes its counts there
    auto *w = new quillst::TForm1;
    w->resize(1280, 1000);
    w->show();
    w->document1->setPlainText(page5MB());
    w->document2->setPlainText(page5MB());
    QApplication::processEvents();
    return w;
}

void BM_StartUpToShownMainWindow(benchmark::State &state)
{
    for (auto _ : state) {
        quillst::startEditor();
        while (!quillst::Form1->isVisible())
            QApplication::processEvents();
        QApplication::processEvents();
        state.PauseTiming();
        quillst::destroyForms();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToShownMainWindow)->Unit(benchmark::kMillisecond);

void BM_AppendToDocument_Editor5MB(benchmark::State &state)
{
    quillst::TForm1 *w = editorWith5MB();
    for (auto _ : state)
        w->AppendToDocument(QStringLiteral("<B>appended</B>\r"), 1);
    delete w;
}
BENCHMARK(BM_AppendToDocument_Editor5MB)->Unit(benchmark::kMicrosecond);

// A 5 MB file opened on a page and saved again through the shown window: reading, decoding,
// the widget's text with its mark characters kept, and the atomic save through the user's writer.
void BM_OpenAndSavePage_Editor5MB(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("big.htm"));
    {
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(page5MB().toUtf8()) < 0) {
            state.SkipWithError("cannot write the page");
            return;
        }
    }
    quillst::TForm1 *w = editorWith5MB();
    for (auto _ : state) {
        if (!w->LoadPage(1, file) || !w->SavePage(1)) {
            state.SkipWithError("open or save failed");
            break;
        }
        QApplication::processEvents();
    }
    delete w;
}
BENCHMARK(BM_OpenAndSavePage_Editor5MB)->Unit(benchmark::kMillisecond);

// One line of `size` characters: minified markup (blanks between words), or with arg "unbroken",
// a run of digits with no blank at all.
QString oneLine(qsizetype size, bool unbroken)
{
    const QString piece = unbroken ? QStringLiteral("0123456789")
                                   : QStringLiteral("<div class=\"c\"><a href=\"page.htm\">Link text</a></div>");
    QString text = piece.repeated(size / piece.size() + 1);
    text.truncate(size);
    return text;
}

bool writePage(const QString &file, const QString &text)
{
    QFile out(file);
    return out.open(QIODevice::WriteOnly) && out.write(text.toUtf8()) >= 0;
}

// A file of one 10-million-character line opened on the shown window's first page until the
// window has painted it: reading, the length check, the widget's layout.
void BM_OpenTenMillionCharacterLine_Editor(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("line.htm"));
    if (!writePage(file, oneLine(10'000'000, state.range(0) != 0))) {
        state.SkipWithError("cannot write the page");
        return;
    }
    quillst::TForm1 *w = editorWith5MB();
    for (auto _ : state) {
        if (!w->LoadPage(0, file)) {
            state.SkipWithError("open failed");
            break;
        }
        w->document1->repaint();
        QApplication::processEvents();
        state.PauseTiming();
        w->document1->setPlainText(QStringLiteral(" "));
        QApplication::processEvents();
        state.ResumeTiming();
    }
    delete w;
}
BENCHMARK(BM_OpenTenMillionCharacterLine_Editor)->ArgName("unbroken")->Arg(0)->Arg(1)->Iterations(2)->Unit(benchmark::kMillisecond);

constexpr qsizetype kOneLinePage = 1024 * 1024;

// One typed key in the middle of a 1 MB page of one line, opened from its file: the edit,
// the widget's layout of the line, and document1Change.
void BM_TypeInOneLinePage1MB_Editor(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("min.htm"));
    if (!writePage(file, oneLine(kOneLinePage, false))) {
        state.SkipWithError("cannot write the page");
        return;
    }
    quillst::TForm1 *w = editorWith5MB();
    if (!w->LoadPage(0, file)) {
        state.SkipWithError("open failed");
        delete w;
        return;
    }
    QApplication::processEvents();
    QTextCursor cursor(w->document1->document());
    cursor.setPosition(int(kOneLinePage / 2));
    w->document1->setTextCursor(cursor);
    for (auto _ : state) {
        w->document1->insertPlainText(QStringLiteral("x"));
        QApplication::processEvents();
    }
    delete w;
}
BENCHMARK(BM_TypeInOneLinePage1MB_Editor)->Unit(benchmark::kMillisecond);

// The same keys in a bare QPlainTextEdit of the first page's size and font, so both lay out the
// same lines.
void BM_TypeInOneLinePage1MB_BareMemo(benchmark::State &state)
{
    quillst::TForm1 *w = editorWith5MB();
    const QSize size = w->document1->size();
    const QFont font = w->document1->font();
    delete w;
    auto *memo = new QPlainTextEdit;
    memo->resize(size);
    memo->setFont(font);
    memo->setPlainText(oneLine(kOneLinePage, false));
    memo->show();
    QApplication::processEvents();
    QTextCursor cursor(memo->document());
    cursor.setPosition(int(kOneLinePage / 2));
    memo->setTextCursor(cursor);
    for (auto _ : state) {
        memo->insertPlainText(QStringLiteral("x"));
        QApplication::processEvents();
    }
    delete memo;
}
BENCHMARK(BM_TypeInOneLinePage1MB_BareMemo)->Unit(benchmark::kMillisecond);

void BM_AppendAtEnd_BareMemo5MB(benchmark::State &state)
{
    QPlainTextEdit *memo = bareMemo();
    for (auto _ : state) {
        QTextCursor cursor(memo->document());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(QStringLiteral("<B>appended</B>\n"));
    }
    delete memo;
}
BENCHMARK(BM_AppendAtEnd_BareMemo5MB)->Unit(benchmark::kMicrosecond);

// A line put in near the top and taken out again: finds the line without counting the page.
void BM_InsertDeleteLineNearTop_Editor5MB(benchmark::State &state)
{
    quillst::TForm1 *w = editorWith5MB();
    for (auto _ : state) {
        w->InsertDocumentLine(10, QStringLiteral("<META NAME=\"x\">"), 1);
        w->DeleteDocumentLine(10, 1);
    }
    delete w;
}
BENCHMARK(BM_InsertDeleteLineNearTop_Editor5MB)->Unit(benchmark::kMicrosecond);

// One typed character in the middle of document1: the edit plus document1Change.
void BM_TypeWithDocument1Change_Editor5MB(benchmark::State &state)
{
    quillst::TForm1 *w = editorWith5MB();
    QTextCursor cursor(w->document1->document());
    cursor.setPosition(int(page5MB().size() / 2));
    w->document1->setTextCursor(cursor);
    int typed = 0;
    for (auto _ : state) {
        w->document1->insertPlainText(QStringLiteral("x"));
        if (++typed % 1000 == 0) {
            state.PauseTiming();
            w->Memo3->clear();   // as the undo refresh does twice a second
            state.ResumeTiming();
        }
    }
    delete w;
}
BENCHMARK(BM_TypeWithDocument1Change_Editor5MB)->Unit(benchmark::kMicrosecond);

void BM_Type_BareMemo5MB(benchmark::State &state)
{
    QPlainTextEdit *memo = bareMemo();
    QTextCursor cursor(memo->document());
    cursor.setPosition(int(page5MB().size() / 2));
    memo->setTextCursor(cursor);
    for (auto _ : state)
        memo->insertPlainText(QStringLiteral("x"));
    delete memo;
}
BENCHMARK(BM_Type_BareMemo5MB)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    // The boxes a new user's start-up raises (no settings file, no readme beside the bench)
    // are answered at once.
    return qs::bench::runWindowBenchmarks(argc, argv, int(qs::mrOk));
}
