// The tag command table and what its commands put into a page.
#include "editor/page_buffer.h"
#include "editor/tag_commands.h"
#include "editor/tag_commands_table.h"

#include "platform/clock.h"
#include "tests/support/qt_print.h"

#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using namespace quillst;

namespace {

// These tests check the command table as data, then run its commands on a plain page and compare
// the whole text. A row is looked up by id, and an unknown id throws, so a misspelt one fails its
// test instead of yielding a null row. The runner gets prompts, file choice, user name and version
// from the fixture, and dates come from a fixed clock, which makes each expected text exact.
// Toggle state lives in the runner, not in the page, so the order of runs within a test matters.
const TagCommand &row(const char *id)
{
    const TagCommand *c = findTagCommand(id);
    if (!c)
        throw std::runtime_error(std::string("no row ") + id);
    return *c;
}

// A runner whose prompts answer from a list (then "" as after Cancel) and record the captions.
class TagTest : public ::testing::Test {
protected:
    // The callbacks capture this and read the lists when a command runs, so a test can set answers
    // or chosenFile after construction.
    TagTest()
        : clock(QDateTime(QDate(1997, 3, 4), QTime(13, 5, 9))), scoped(clock),
          runner(TagEnvironment{
              [this](const QString &caption) {
                  asked.append(caption);
                  return answers.isEmpty() ? QString() : answers.takeFirst();
              },
              [this] { return chosenFile; }, [] { return QStringLiteral("Ann Author"); },
              QStringLiteral("1.0 build 19.0")})
    {
    }

    // Only the page starts afresh here. Recorded captions, unused answers and the runner's open
    // tags carry over from one call to the next within a test.
    QString run(const char *id, const QString &start)
    {
        page.setText(start);
        runner.run(row(id), page);
        return page.text();
    }

    // Members are initialised in the order declared, so clock has to stay above scoped, which is
    // built from it.
    qs::FixedClock clock;
    qs::ScopedClock scoped;
    QStringList answers;
    QStringList asked;
    QString chosenFile;
    TagCommandRunner runner;
    PlainPageBuffer page;
};

}  // namespace

TEST(TagTable, IsWhole)
{
    QSet<QString> ids;
    QSet<QString> paths;
    for (const TagCommand &c : tagCommands()) {
        const std::string id = c.id.toStdString();
        EXPECT_FALSE(ids.contains(c.id)) << "duplicate id " << id;
        ids.insert(c.id);
        EXPECT_TRUE(QRegularExpression("^[A-Za-z][A-Za-z0-9]*$").match(c.id).hasMatch()) << id;
        // An empty menu name marks a tool button, which has a hint and no path. Any other row must
        // name one of three menus and a path in it.
        if (c.menu.isEmpty()) {
            EXPECT_TRUE(c.path.isEmpty()) << id;
            EXPECT_FALSE(c.hint.isEmpty()) << "a tool button has a hint: " << id;
        } else {
            EXPECT_TRUE(QSet<QString>({"MainMenu1", "PopupMenu1", "PopupMenu2"}).contains(c.menu)) << id;
            EXPECT_FALSE(c.path.isEmpty()) << id;
            // The menu name is part of the key, so the same path may occur in two different menus
            // but not twice in one.
            const QString where = c.menu + u'>' + c.path.join(u'>');
            EXPECT_FALSE(paths.contains(where)) << "two items at " << where.toStdString();
            paths.insert(where);
        }
        // A shortcut is a bare function key, or one or more modifiers before a letter, digit,
        // function key or Ins. "F5" and "Ctrl+Shift+A" pass, while a plain "B" fails.
        if (!c.shortcut.isEmpty()) {
            EXPECT_TRUE(QRegularExpression("^(((Ctrl|Alt|Shift)\\+)+([A-Z0-9]|F[0-9]{1,2}|Ins)|F[0-9]{1,2})$").match(c.shortcut).hasMatch())
                << id << " " << c.shortcut.toStdString();
        }
        // Comparing the two conditions checks both directions: a form row without a form fails,
        // and so does another kind of row that names one.
        EXPECT_EQ(c.kind == TagCommand::ShowForm, !c.form.isEmpty()) << id;
        const bool textual = c.kind == TagCommand::Text || c.kind == TagCommand::EmbeddedItem;
        EXPECT_EQ(textual, !c.texts.isEmpty()) << id;
        if (c.placement == TagCommand::FirstLine) {
            EXPECT_EQ(c.texts.size(), 1) << id;
        }

        // Every placeholder refers to a prompt that exists, and every prompt is used.
        const int values = c.kind == TagCommand::EmbeddedItem ? 1 : int(c.prompts.size());
        // Numbers are gathered over all texts of the row, since a prompt may be used in just one
        // of them or in several.
        QSet<int> used;
        for (const QString &text : c.texts)
            for (const QString &name : tagPlaceholders(text)) {
                // Names such as "date" do not convert to a number and are passed over, so only
                // numbered placeholders are held against the prompts.
                bool digit = false;
                const int n = name.toInt(&digit);
                if (digit) {
                    EXPECT_LE(n, values) << "dangling {" << n << "} in " << id;
                    used.insert(n);
                }
            }
        for (int n = 1; n <= values; ++n)
            EXPECT_TRUE(used.contains(n)) << "prompt " << n << " unused in " << id;
    }
}

TEST(TagTable, FirstItemInMenuOrderTakesADoubledShortcut)
{
    // Claims keep the table's order, and that order decides which item wins a shared key.
    QList<ShortcutClaim> claims;
    for (const TagCommand &c : tagCommands())
        if (c.menu == QLatin1String("MainMenu1") && !c.shortcut.isEmpty())
            claims.append({c.id, c.shortcut});
    const QList<bool> bound = resolveShortcuts(claims);
    QSet<QString> unbound;
    for (qsizetype i = 0; i < claims.size(); ++i)
        if (!bound[i])
            unbound.insert(claims[i].id);
    EXPECT_EQ(unbound, QSet<QString>({"Jumptointernallink1"}));  // "Body " comes first with Ctrl+B

    // Spelling does not matter: "ctrl + b" loses to the earlier "Ctrl+B". An empty shortcut is
    // reported as unbound, and "Alt+F3" has no rival.
    const QList<bool> spelled = resolveShortcuts({{"a", "Ctrl+B"}, {"b", "ctrl + b"}, {"c", ""}, {"d", "Alt+F3"}});
    EXPECT_EQ(spelled, QList<bool>({true, false, false, true}));
}

TEST(TagTextTemplates, ExpandInOnePass)
{
    // Value 1 is itself the text "{2}". A second pass would turn the first case's "#{2}" into
    // "#x". There are two values, so "{3}" expands to nothing.
    TagValues v{{"{2}", "x"}, "4/3/97", "1:05:09 PM", "Ann", "1.0"};
    struct Case { const char *text; const char *expected; };
    const Case cases[] = {
        {"<A HREF=\"#{1}\"> {2}</A>", "<A HREF=\"#{2}\"> x</A>"},  // a typed "{2}" stays as typed
        {"{date} {time}", "4/3/97 1:05:09 PM"},
        {"for ( ; ; ){place routine here}", "for ( ; ; ){place routine here}"},
        {"{ }", "{ }"},
        {"with() {}", "with() {}"},
        {"{3}", ""},
        {"{user}@{version}{", "Ann@1.0{"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(expandTagText(c.text, v), c.expected) << c.text;
}

// Every text command of the table appends its exact text to the last line of the page.
TEST_F(TagTest, EveryTextCommandAppendsItsText)
{
    const QString date = qs::Clock::shortDateText(clock.now());
    const QString time = qs::Clock::longTimeText(clock.now());
    int checked = 0;
    for (const TagCommand &c : tagCommands()) {
        // Rows with several texts or another placement are left out, because the expected page
        // below is simply "abc" followed by one text.
        if (c.kind != TagCommand::Text || c.placement != TagCommand::Append || c.texts.size() != 1)
            continue;
        answers.clear();
        QString expected = c.texts[0];
        for (int n = 1; n <= c.prompts.size(); ++n) {
            // Each prompt gets a different answer, so values put in the wrong places would show.
            // The answers hold no braces, which lets the replacements run one after another
            // without touching an earlier answer.
            const QString answer = "answer" + QString::number(n);
            answers.append(answer);
            expected.replace("{" + QString::number(n) + "}", answer);
        }
        expected.replace("{date}", date).replace("{time}", time);
        // The table marks a line end with CR, and on the page it appears as a line feed.
        if (expected.endsWith(u'\r'))
            expected.back() = u'\n';
        asked.clear();
        page.setText("abc");
        runner.run(c, page);
        EXPECT_EQ(page.text(), "abc" + expected) << c.id.toStdString();
        EXPECT_EQ(asked, c.prompts) << c.id.toStdString();
        ++checked;
    }
    // Guards against a filter that matches next to nothing and lets the loop pass without checking
    // much.
    EXPECT_GT(checked, 30);
}

TEST_F(TagTest, EdgeCases)
{
    EXPECT_EQ(run("HTMLstarttag1", "x\nabc"), "x\nabc<HTML>");
    EXPECT_EQ(run("SpeedButton9", "x\n"), "x\n\n");  // "CR" on an empty last line adds another
    EXPECT_EQ(run("HTML201", "<HTML>\nlast"), "<!DOCTYPE html PUBLIC \"-//IETF//DTD HTML 2.0//EN\">\n<HTML>\nlast");
    EXPECT_EQ(run("HotJava1", ""), "<!DOCTYPE html PUBLIC \"-//Sun Microsystems Corp.//DTD HotJava HTML//EN\">\n");
    EXPECT_EQ(run("Meta1", ""), R"(<META NAME="" CONTENT="" HTTP-EQUIV="">)");  // all three cancelled
    // The captions were not cleared since the test began, so this also shows that the four runs
    // before Meta1 asked nothing.
    EXPECT_EQ(asked, QStringList({"Meta name", "Content", "Http equiv"}));

    answers = {"top", "Go to the top"};
    EXPECT_EQ(run("Jumptointernallink1", "a"), R"(a<A HREF="#top"> Go to the top</A>)");

    const QString longValue(400, u'v');  // typed values are never cut
    answers = {longValue};
    EXPECT_EQ(run("Header1", ""), "<HEAD>" + longValue + "</HEAD>");
}

TEST_F(TagTest, EmbeddedItemConvertsThePath)
{
    // Backslashes become slashes and the drive colon becomes "|". The drive path gets three
    // slashes after "file:", while the Unix path brings the third one itself.
    chosenFile = "C:\\WEB\\SOUND.WAV";
    EXPECT_EQ(run("Embeddeditem1", "x"), "x<EMBED SRC=\"file:///C|/WEB/SOUND.WAV\">\n");
    chosenFile = "/home/ann/web/sound.wav";
    EXPECT_EQ(run("Embeddeditem1", ""), "<EMBED SRC=\"file:///home/ann/web/sound.wav\">\n");
    chosenFile = "";  // Cancel
    EXPECT_EQ(run("Embeddeditem1", "x"), "x");
}

TEST_F(TagTest, TogglesAreSharedByAllPages)
{
    EXPECT_EQ(run("Button2", ""), "<B>");
    PlainPageBuffer other;
    runner.run(row("Button2"), other);
    EXPECT_EQ(other.text(), "</B>");  // closed on the other page
    page.setText("");
    // The tag was closed on the other page, so three runs give open, close, open, and BoldOpen
    // ends true.
    for (int i = 0; i < 3; ++i)
        runner.run(row("Button2"), page);
    EXPECT_EQ(page.text(), "<B></B><B>");
    EXPECT_TRUE(runner.BoldOpen);
    // Each tag has its own flag: italic opens although bold is still open, and closing underline
    // leaves italic as it is.
    EXPECT_EQ(run("Button4", "t"), "t<I>");
    EXPECT_EQ(run("Button3", "t"), "t<U>");
    EXPECT_EQ(run("Button3", "t"), "t</U>");
    EXPECT_TRUE(runner.ItalicOpen);
    EXPECT_FALSE(runner.UnderlineOpen);
}

TEST_F(TagTest, PageSkeletonReplacesThePage)
{
    const QString date = qs::Clock::shortDateText(clock.now());
    EXPECT_EQ(run("Createtemplate1", "old text\nmore\n"),
              "\n<! Form created by QUILLSTEAD version 1.0 build 19.0 at " + date +
                  ">\n<HTML>\n<HEAD>  </HEAD>\n<TITLE>  </TITLE>\n\n</HTML>\n\n");
    // Checked before the second run, which would add the same caption again. With no answer the
    // name is empty, leaving two blanks between the tags.
    EXPECT_EQ(asked, QStringList({"State name of page"}));  // asked once, used twice
    answers = {"Home"};
    EXPECT_TRUE(run("Createtemplate1", "").contains("<HEAD> Home </HEAD>\n<TITLE> Home </TITLE>"));
}

TEST_F(TagTest, DateAndLastModifiedLines)
{
    const QString date = qs::Clock::shortDateText(clock.now());
    const QString time = qs::Clock::longTimeText(clock.now());
    // The two commands differ in order and separator: date then time with a blank, against time
    // then date with " - ".
    EXPECT_EQ(run("Insertdatetime1", ""), date + " " + time);
    EXPECT_EQ(run("Insertcurrenttimedate1", ""), time + " - " + date);
    // Three texts, each ending its line; a page ending with a break takes the next text on the
    // line before that break.
    EXPECT_EQ(run("Insertpagelastmodifiedline1", "x"),
              "x<HR><NOTE> Page last modified at - " + date + " on " + time +
                  " By : Ann Author </NOTE><BR>\n<HR>\n\n");
}

TEST_F(TagTest, MenuAndDialogRowsLeaveThePageAlone)
{
    for (const char *id : {"Button1", "SpeedButton5", "Imageextended1", "Body1", "Creationwizard1",
                           "Titlenameofdocument1"}) {
        // The text is set again for each id, so a row that changed the page could not affect the
        // check of the next one.
        page.setText("same");
        EXPECT_FALSE(runner.run(row(id), page)) << id;
        EXPECT_EQ(page.text(), "same") << id;
    }
}
