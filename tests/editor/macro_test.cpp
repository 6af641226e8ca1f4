// The macro run on the page model, without a display: the scan rule, the built-in tokens,
// the stamp file and the macro list, and what a run leaves on its errors.
#include "editor/macros.h"
#include "editor/page_buffer.h"
#include "platform/clock.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <optional>

namespace {

using quillst::MacroSources;
using quillst::PlainPageBuffer;

// Each reading of the clock is one second later, so every {TIME} shows its own moment.
class TickingClock : public qs::Clock {
public:
    // The post-increment makes the first reading equal start, so a case that sets ticks to 0 gets
    // 09:30:00 first and 09:30:01 next. ticks is mutable because now() is const.
    QDateTime now() const override { return start.addSecs(ticks++); }
    QDateTime start{QDate(2026, 3, 7), QTime(9, 30, 0)};
    mutable int ticks = 0;
};

// Stands in for the status display and keeps what a run writes to it. The preset message lets a
// test tell a run that put the old text back from one that stopped with its own text still
// showing.
class RecordingStatus : public quillst::MacroRunStatus {
public:
    QString centerMessage() const override { return message; }
    void setCenterMessage(const QString &text) override { message = text; }
    void setGaugeMax(int value) override { gaugeMax = value; }
    void setGaugeProgress(int value) override { progress.push_back(value); }
    QString message = QStringLiteral("saved message");
    // -1 means no maximum was set, which keeps it apart from the 0 that an empty page reports.
    int gaugeMax = -1;
    // Values are appended and not cleared here, so a second run on the same fixture adds to those
    // of the first.
    std::vector<int> progress;
};

// Counts what the run removes from and inserts into the page.
class CountingPage : public PlainPageBuffer {
public:
    using PlainPageBuffer::PlainPageBuffer;
    void insert(qsizetype position, const QString &text) override
    {
        // Counts UTF-16 units, line breaks included, before the base class does the actual edit.
        inserted += text.size();
        PlainPageBuffer::insert(position, text);
    }
    void remove(qsizetype position, qsizetype count) override
    {
        removed += count;
        PlainPageBuffer::remove(position, count);
    }
    qsizetype inserted = 0;
    qsizetype removed = 0;
};

// Gives each test its own directory, clock and sources. An empty macro list is written because
// even a run on an empty page reads it. No stamp file is written, so a test whose page holds
// {STAMP} has to create one or expect the error.
class MacroRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The expected dates hold a month name ("Mar"), so the default locale is fixed. The
        // setting applies to the whole process and is not undone here.
        QLocale::setDefault(QLocale::c());
        sources.userName = QStringLiteral("Ann");
        sources.userEmail = QStringLiteral("ann@example.org");
        sources.stampFile = dir.filePath(QStringLiteral("default.stp"));
        sources.macroFile = dir.filePath(QStringLiteral("macro.dat"));
        write(sources.macroFile, "");
    }
    void write(const QString &path, const QByteArray &bytes) { qs::test::writeFile(path, bytes); }
    // An empty result means success; otherwise it is the error text of the step that stopped the
    // run.
    QString run(quillst::PageBuffer &page) { return quillst::runMacros(page, sources, status); }

    QTemporaryDir dir;
    TickingClock clock;
    // Declared after clock because it is built from it; members are destroyed in reverse order, so
    // it also goes first.
    qs::ScopedClock scopedClock{clock};
    MacroSources sources;
    RecordingStatus status;
};

// One row of the scan table. Rows are filled by position, so a row that needs macros or stamp has
// to spell out userName and userEmail too.
struct Case {
    const char *name;
    const char *page;
    const char *expected;
    const char *userName = "Ann";
    const char *userEmail = "ann@example.org";
    const char *macros = "";   // macro.dat
    const char *stamp = "";    // the stamp file
};

// The clock reads 09:30:00 on 7 Mar 2026 and one second later at each reading.
TEST_F(MacroRun, ScanRuleCases)
{
    // The results follow from two limits: after a replacement the scan goes on one position
    // further, and it stops at the length the line had at first. "ab" with the value "aab" becomes
    // "aab", matches again at 1 and gives "aaab"; position 2 is the old length, so it ends. With
    // two {AUTHOR} tokens the first length is 16: after "Ann" the second token stands at 3 and is
    // replaced, after the 19 characters of "Anne-Marie Fontaine" it stands at 19 and stays. An
    // emptied token pulls the next one to the position just passed, so that one stays.
    const Case cases[] = {
        {"date and author", "{DATE} {AUTHOR}", "7 Mar 2026 Ann"},
        {"each time token its own moment", "{TIME} {TIME}", "09:30:00 09:30:01"},
        {"the date twice", "{DATE}{DATE}", "7 Mar 20267 Mar 2026"},
        {"tokens are case sensitive", "{time} {Date}", "{time} {Date}"},
        {"author and copyright both the user name", "{AUTHOR} {(C)}", "not filled in not filled in",
         "not filled in"},
        {"e-mail", "mail {EMAIL}", "mail ann@example.org"},
        {"a short value lets the next token in", "{AUTHOR}{AUTHOR}", "AnnAnn"},
        {"a token pushed beyond the line's first length stays", "{AUTHOR}{AUTHOR}",
         "Anne-Marie Fontaine{AUTHOR}", "Anne-Marie Fontaine"},
        {"a token directly after an empty value stays", "{EMAIL}{EMAIL}", "{EMAIL}", "Ann", ""},
        {"text between two emptied tokens", "{EMAIL}x{EMAIL}", "x", "Ann", ""},
        {"a value holding its own token is not replaced again", "{AUTHOR}.", "{AUTHOR}.", "{AUTHOR}"},
        {"a value holding a later token", "{AUTHOR}", "ann@example.org", "{EMAIL}"},
        {"a value holding an earlier token", "{EMAIL}", "{AUTHOR}", "Ann", "{AUTHOR}"},
        {"the inserted value is scanned", "ab", "aaab", "Ann", "", "ab\r\n0\r\naab\r\n"},
        {"user macro everywhere in the page, line 2 unused", "{BR} a {BR}\n{BR}", "<BR> a <BR>\n<BR>", "Ann",
         "", "{BR}\r\n99 anything\r\n<BR>\r\n"},
        {"a later record replaces what an earlier one inserted", "{A}", "done", "Ann", "",
         "{A}\r\n0\r\n{B}\r\n{B}\r\n1\r\ndone\r\n"},
        {"an earlier record does not see a later one's value", "{B}", "{A}", "Ann", "",
         "{A}\r\n0\r\nnever\r\n{B}\r\n1\r\n{A}\r\n"},
        {"a blank last line of the list gives an empty record", "x{A}x", "xyx", "Ann", "", "{A}\r\n0\r\ny\r\n\r\n"},
        {"a record cut short replaces by nothing", "[{A}]", "[]", "Ann", "", "{A}\r\n0"},
        {"built-in tokens come before the user's: a value's {AUTHOR} waits", "{M}", "{AUTHOR}", "Ann", "", "{M}\r\n0\r\n{AUTHOR}\r\n"},
        {"stamp lines after the token's line, scanned while within the first count", "top{STAMP}\nB",
         "top\nby Ann\non {DATE}\nB", "Ann", "", "", "by {AUTHOR}\r\non {DATE}\r\n"},
        {"stamp lines push the last lines out of the run", "{STAMP}\nB {AUTHOR}\nC {AUTHOR}",
         "\nS1\nS2\nB {AUTHOR}\nC {AUTHOR}", "Ann", "", "", "S1\r\nS2\r\n"},
        {"two stamps with text between", "{STAMP}-{STAMP}", "-\nS\nS", "Ann", "", "", "S\r\n"},
        {"a stamp directly after a stamp stays", "{STAMP}{STAMP}", "{STAMP}\nS", "Ann", "", "", "S\r\n"},
        {"an empty stamp file inserts nothing", "a{STAMP}b", "ab"},
        {"a final line break stays", "{AUTHOR}\n", "Ann\n"},
        {"empty lines and an empty page", "\n\n{AUTHOR}", "\n\nAnn"},
        {"nothing to replace", "<P>plain</P>", "<P>plain</P>"},
    };
    // The macro list is read in records of three lines: token, a line that is ignored, value. One
    // record is applied to the whole page before the next, which is why {A} can turn into {B} and
    // then "done", but not the other way round. The number of lines is likewise fixed at the
    // start: with two lines in the page, a stamp's first line is still scanned and its second
    // keeps {DATE}.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The expected times count from the first reading, so the ticks of earlier cases must not
        // carry over.
        clock.ticks = 0;
        sources.userName = QString::fromUtf8(c.userName);
        sources.userEmail = QString::fromUtf8(c.userEmail);
        // Both files are rewritten for each case, so no row sees the list or stamp of the row
        // before.
        write(sources.macroFile, c.macros);
        write(sources.stampFile, c.stamp);
        PlainPageBuffer page(QString::fromUtf8(c.page));
        EXPECT_EQ(run(page), QString());
        EXPECT_EQ(page.text(), QString::fromUtf8(c.expected));
    }
}

// An edit is given as position, removed, inserted. Positions up to the edit's own stay; those
// within or right after the removed text land behind the inserted text; later ones shift by the
// difference, as 20 - 3 + 7 = 24.
TEST(MacroEdit, PositionsFollowTheTextBeforeThem)
{
    struct PositionCase { qsizetype position; quillst::MacroEdit edit; qsizetype expected; };
    const PositionCase cases[] = {
        {2, {5, 3, 7}, 2},    // before the token
        {5, {5, 3, 7}, 5},    // right before it
        {6, {5, 3, 7}, 12},   // inside it: after the value
        {8, {5, 3, 7}, 12},   // right after it: right after the value
        {20, {5, 3, 7}, 24},  // further on
        {8, {5, 3, 0}, 5},    // a token replaced by nothing
        {5, {5, 0, 4}, 5},    // lines put in at the position go after it
        {6, {5, 0, 4}, 10},
    };
    for (const PositionCase &c : cases)
        EXPECT_EQ(quillst::positionAfterEdit(c.position, c.edit), c.expected)
            << c.position << " after " << c.edit.position << "/" << c.edit.removed << "/" << c.edit.inserted;
}

// The edits a run reports, applied to a caret, put it where the user left it in the new text.
// "|" marks the caret in the page before and after the run.
TEST_F(MacroRun, ReportedEditsKeepTheCaretAtItsText)
{
    // Each page and each expected text holds exactly one "|", since only the first is looked for
    // and taken out.
    struct CaretCase { const char *name; const char *page; const char *expected; const char *macros = ""; };
    const CaretCase cases[] = {
        {"after a token", "{AUTHOR}|!", "Ann|!"},
        {"before a token", "|{AUTHOR}!", "|Ann!"},
        {"inside a token", "{AUT|HOR}", "Ann|"},
        {"after two lines of replacements", "{DATE}\n{AUTHOR} b|", "7 Mar 2026\nAnn b|"},
        {"after user macros", "{BR}{BR}|", "<BR><BR>|", "{BR}\r\n0\r\n<BR>\r\n"},
        {"at the end of a stamp's line", "{STAMP}|\nB", "|\nS1\nB"},
        {"before a stamp", "x|{STAMP}\nB", "x|\nS1\nB"},
        {"in the line after a stamp", "{STAMP}\nB|", "\nS1\nB|"},
        {"no token at all", "plain| text", "plain| text"},
    };
    write(sources.stampFile, "S1\r\n");
    for (const CaretCase &c : cases) {
        SCOPED_TRACE(c.name);
        write(sources.macroFile, c.macros);
        QString text = QString::fromUtf8(c.page);
        // The index is taken before the mark is removed, so it is the caret's position in the text
        // the run gets.
        qsizetype caret = text.indexOf(QLatin1Char('|'));
        text.remove(caret, 1);
        PlainPageBuffer page(text);
        // Edits are applied one after another, each to the caret the previous one left. In
        // "{DATE}\n{AUTHOR} b|" the caret starts at 17, moves to 21 as the date is 4 longer than
        // its token, then to 16 as "Ann" is 5 shorter than {AUTHOR}.
        EXPECT_EQ(quillst::runMacros(page, sources, status,
                                     [&](const quillst::MacroEdit &edit) { caret = positionAfterEdit(caret, edit); }),
                  QString());
        EXPECT_EQ(page.text().insert(caret, QLatin1Char('|')), QString::fromUtf8(c.expected));
    }
}

TEST_F(MacroRun, LongLinesAreProcessedWhole)
{
    const QString head(300, QLatin1Char('x'));
    // The line is 615 characters long at first. {EMAIL} moves from 608 to 603 once "Ann" is in, so
    // it is still within the scanned length.
    PlainPageBuffer page(head + QStringLiteral("{AUTHOR}") + head + QStringLiteral("{EMAIL}"));
    EXPECT_EQ(run(page), QString());
    EXPECT_EQ(page.text(), head + QStringLiteral("Ann") + head + QStringLiteral("ann@example.org"));
}

TEST_F(MacroRun, ReplacementsTouchOnlyTheTokensAndKeepSoftWraps)
{
    // Displayed in pieces of 10 characters: the token straddles a wrap and lines are long.
    write(sources.macroFile, "{HR}\r\n0\r\n<HR>\r\n");
    // {AUTHOR} covers positions 7 to 14 and so crosses the wrap at 10; a search row by row would
    // miss it.
    CountingPage page(QStringLiteral("0123456{AUTHOR}89 and more text\nsecond {HR} line, long enough to wrap"), 10);
    EXPECT_EQ(run(page), QString());
    EXPECT_EQ(page.text(), QStringLiteral("0123456Ann89 and more text\nsecond <HR> line, long enough to wrap"));
    // 8 + 4 characters removed and 3 + 4 inserted. Rewriting a whole line would give the same text
    // but larger counts.
    EXPECT_EQ(page.removed, qsizetype(std::char_traits<char16_t>::length(u"{AUTHOR}{HR}")));
    EXPECT_EQ(page.inserted, qsizetype(std::char_traits<char16_t>::length(u"Ann<HR>")));
}

TEST_F(MacroRun, StatusBarShowsTheRunAndIsPutBack)
{
    PlainPageBuffer page(QStringLiteral("a\nb\n{AUTHOR}\n"));
    EXPECT_EQ(run(page), QString());
    // The final line break does not count as a fourth line.
    EXPECT_EQ(status.gaugeMax, 3);
    // One step per line, then 0 to empty the gauge at the end of a successful run.
    EXPECT_EQ(status.progress, (std::vector<int>{1, 2, 3, 0}));
    EXPECT_EQ(status.message, QStringLiteral("saved message"));
}

TEST_F(MacroRun, MissingMacroListStopsAfterTheBuiltInPass)
{
    QFile::remove(sources.macroFile);
    PlainPageBuffer page(QStringLiteral("{AUTHOR} {BR}"));
    EXPECT_EQ(run(page), QStringLiteral("File not found: %1").arg(sources.macroFile));
    EXPECT_EQ(page.text(), QStringLiteral("Ann {BR}"));
    EXPECT_EQ(status.message, QStringLiteral("MACRO-CHECK"));
    // A run that stops on an error does not reset the gauge or the message: the single line was
    // counted and no 0 followed.
    EXPECT_EQ(status.progress.back(), 1);

    // An empty page still reads the list, and so still reports it.
    PlainPageBuffer empty;
    EXPECT_EQ(run(empty), QStringLiteral("File not found: %1").arg(sources.macroFile));
    EXPECT_EQ(status.gaugeMax, 0);
}

TEST_F(MacroRun, UnreadableStampFileStopsAtTheToken)
{
    // A directory where the stamp file should be cannot be read, even by root.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("default.stp")));
    // The list is valid, so the {BR} left in the page shows that the run ended before the user's
    // macros were applied.
    write(sources.macroFile, "{BR}\r\n0\r\n<BR>\r\n");
    PlainPageBuffer page(QStringLiteral("{AUTHOR}{STAMP}{EMAIL}\n{AUTHOR}{BR}"));
    EXPECT_EQ(run(page), QStringLiteral("Unable to read %1").arg(sources.stampFile));
    // Replacements made stay ({EMAIL} comes before {STAMP}); the token is gone; nothing after
    // it is processed.
    EXPECT_EQ(page.text(), QStringLiteral("Annann@example.org\n{AUTHOR}{BR}"));
    EXPECT_EQ(status.message, QStringLiteral("MACRO-CHECK"));

    // With the directory gone the path no longer exists, which is reported with a different text
    // than a path that exists but cannot be read. The token is removed in this case too.
    QDir(sources.stampFile).removeRecursively();
    PlainPageBuffer missing(QStringLiteral("{STAMP}"));
    EXPECT_EQ(run(missing), QStringLiteral("File not found: %1").arg(sources.stampFile));
    EXPECT_EQ(missing.text(), QString());
}

// A blank last line in the macro list yields such a token. An empty string matches at any position
// in an ordinary search, so the scan has to treat it as no match, or values would be inserted all
// over the line.
TEST(MacroScan, EmptyTokenReplacesNothing)
{
    QString line = QStringLiteral("abc");
    int calls = 0;
    EXPECT_TRUE(quillst::scanLine(line, u"", [] { return QStringLiteral("x"); }, [&](qsizetype, qsizetype, const QString &) {
        ++calls;
        return true;
    }));
    EXPECT_EQ(line, QStringLiteral("abc"));
    EXPECT_EQ(calls, 0);
}

}  // namespace
