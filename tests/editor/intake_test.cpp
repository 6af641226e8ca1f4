// The intake of dialog results: flags in their fixed order, each flag's insertion rule, the
// early end after the mail-form and table results, and results kept per flag. The dialogs
// not built yet are stood in for by handing over exactly what each one hands over.
#include "editor/intake.h"

#include "dialogs/handoff.h"
#include "editor/page_buffer.h"
#include "tests/support/temp_home.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillst;

namespace {

// A page that writes every text put into it to a shared log, so the order of results over
// all pages can be read back.
class LoggedPage : public PlainPageBuffer {
public:
    LoggedPage(int index, QStringList &log) : index_(index), log_(log) {}
    void insert(qsizetype position, const QString &text) override
    {
        const QString piece = QString(text).remove(u'\n');
        if (!piece.isEmpty())
            log_.append(QString::number(index_) + ":" + piece);
        PlainPageBuffer::insert(position, text);
    }

private:
    int index_;
    QStringList &log_;
};

class IntakeTest : public ::testing::Test {
protected:
    IntakeTest()
        : pages{LoggedPage(0, log), LoggedPage(1, log), LoggedPage(2, log)},
          intake(IntakeTargets{
              [this](int p) -> PageBuffer & { return pages[p]; },
              [this] { return active; },
              [this](int p, const QString &text) {
                  log.append(QString::number(p) + ":paste " + text);
                  pages[p].PlainPageBuffer::insert(pages[p].length(), text);  // the caret stands at the end
              },
              [this] { ++tableDesignerClosed; },
              [this] { return settingsExist; },
              [this] { ++warnings; intake.FormActivate(); },  // the box's closing activates again
          })
    {
        EXPECT_TRUE(home.isValid());
        Handoff::clearAll();
    }
    ~IntakeTest() override { Handoff::clearAll(); }

    static void file(PendingFlag flag, const QStringList &lines)
    {
        ASSERT_EQ(Handoff::handOverFile(flag, lines), "");
    }

    QTemporaryDir home;
    qs::test::ScopedHome scopedHome{home.path()};  // before the pages and the intake
    QStringList log;
    LoggedPage pages[3];
    int active = 1;
    int tableDesignerClosed = 0;
    bool settingsExist = true;
    int warnings = 0;
    Intake intake;
};

}  // namespace

TEST_F(IntakeTest, TakesEveryFlagInOrderWithItsRule)
{
    pages[1].setText("<HTML>\n<BODY>\n");
    Handoff::handOverClipboardText(PendingFontColor, "fontcolor");
    file(PendingImage, {"image"});
    Handoff::handOverClipboardText(PendingUndo, "undo");
    Handoff::handOverMemoLines(PendingFrames, {"frames1", "frames2"});
    file(PendingVideo, {"video", "not taken"});
    file(PendingMarquee, {"marquee1", "marquee2"});
    file(PendingBody, {"<BODY BGCOLOR=\"#FFFFFF\">"});
    file(PendingRuler, {"ruler"});
    file(PendingList, {"list1", "list2"});
    file(PendingLink, {"link"});
    file(PendingClientPull, {"pull"});
    Handoff::handOverClipboardText(PendingUrl, "url");
    Handoff::handOverMemoLines(PendingTextImport, {"import1"});
    Handoff::handOverClipboardText(PendingThumbnails, "thumbs");
    log.clear();

    intake.FormActivate();

    EXPECT_EQ(log, QStringList({"1:paste fontcolor", "1:image", "0:paste undo", "1:frames1", "1:frames2",
                                "1:video", "1:marquee1", "1:marquee2", "1:<BODY BGCOLOR=\"#FFFFFF\">", "1:ruler",
                                "0:list1", "0:list2", "1:link", "1:pull", "1:paste url", "1:import1",
                                "1:paste thumbs"}));
    for (int f = 0; f < PendingFlagCount; ++f)
        EXPECT_FALSE(Handoff::isPending(PendingFlag(f))) << pendingFlagName(PendingFlag(f)).toStdString();
    EXPECT_TRUE(pages[1].text().startsWith("<HTML>\n<BODY BGCOLOR=\"#FFFFFF\">\n")) << pages[1].text().toStdString();
    EXPECT_FALSE(pages[1].text().contains("not taken"));
    EXPECT_FALSE(QFileInfo::exists(Handoff::filePath()));
}

TEST_F(IntakeTest, RuleLineThenUrlInOneActivation)
{
    pages[1].setText("x");
    file(PendingRuler, {"<HR>"});
    Handoff::handOverClipboardText(PendingUrl, "<A HREF=\"u\">u</A>");
    intake.FormActivate();
    EXPECT_EQ(pages[1].text(), "x<HR>\n<A HREF=\"u\">u</A>");
    EXPECT_FALSE(QFileInfo::exists(Handoff::filePath()));
}

TEST_F(IntakeTest, MailFormAndTableResultsEndTheIntake)
{
    struct Case { PendingFlag ending; bool closesDesigner; };
    for (const Case c : {Case{PendingPaste, false}, Case{PendingTable, true}}) {
        pages[1].setText("");
        tableDesignerClosed = 0;
        Handoff::handOverClipboardText(c.ending, "<FORM>");
        file(PendingRuler, {"<HR>"});
        intake.FormActivate();
        EXPECT_EQ(pages[1].text(), "<FORM>");
        EXPECT_TRUE(Handoff::isPending(PendingRuler));
        EXPECT_EQ(tableDesignerClosed, c.closesDesigner ? 1 : 0);
        intake.FormActivate();  // the next activation takes the rest
        EXPECT_EQ(pages[1].text(), "<FORM><HR>\n");
        EXPECT_FALSE(Handoff::isPending(PendingRuler));
    }
    // With both pending the mail form ends the intake before the table is looked at.
    Handoff::handOverClipboardText(PendingPaste, "mail");
    Handoff::handOverClipboardText(PendingTable, "table");
    log.clear();
    intake.FormActivate();
    EXPECT_EQ(log, QStringList({"1:paste mail"}));
    EXPECT_TRUE(Handoff::isPending(PendingTable));
}

TEST_F(IntakeTest, BodyLineReplacesTheFirstUpperCaseBodyTag)
{
    struct Case { const char *page; const char *expected; };
    const Case cases[] = {
        {"<HTML>\n<HEAD></HEAD><BODY>\n<BODY TEXT=x>\n", "<HTML>\n<BODY NEW>\n<BODY TEXT=x>\n"},
        {"<html>\n<body>\n", "<html>\n<body><BODY NEW>\n\n"},  // lower case: appended instead
        {"", "<BODY NEW>\n"},
    };
    for (const Case &c : cases) {
        pages[1].setText(c.page);
        file(PendingBody, {"<BODY NEW>"});
        intake.FormActivate();
        EXPECT_EQ(pages[1].text(), c.expected) << c.page;
        EXPECT_TRUE(QFileInfo::exists(Handoff::filePath()));  // the body result leaves the file
    }
}

TEST_F(IntakeTest, ListAndUndoGoToTheFirstPage)
{
    active = 2;
    pages[0].setText("a");
    file(PendingList, {"<UL>", "<LI>", "</UL>"});
    Handoff::handOverClipboardText(PendingUndo, "!");
    intake.FormActivate();
    EXPECT_EQ(pages[0].text(), "a!\n<UL>\n<LI>\n</UL>");
    EXPECT_EQ(pages[2].text(), "");
}

TEST_F(IntakeTest, FramesMemoAppendsAllItsLines)
{
    pages[1].setText("");
    QStringList seven;
    for (int i = 1; i <= 7; ++i)
        seven.append("<FRAME " + QString::number(i) + ">");
    Handoff::handOverMemoLines(PendingFrames, seven);
    intake.FormActivate();
    int count = 0;
    for (const QString &entry : log)
        count += entry.startsWith("1:<FRAME ");
    EXPECT_EQ(count, 7);
    EXPECT_TRUE(pages[1].text().startsWith("<FRAME 1>"));
}

// Each result is taken under its own flag: the later dialog's file on disc does not stand in
// for the earlier one's result, and a file planted in the directory inserts nothing.
TEST_F(IntakeTest, ResultsAreKeptPerFlag)
{
    pages[1].setText("");
    file(PendingImage, {"<IMG SRC=\"a.gif\">"});
    file(PendingLink, {"<A HREF=\"b.htm\">b</A>"});
    intake.FormActivate();
    EXPECT_EQ(log, QStringList({"1:<IMG SRC=\"a.gif\">", "1:<A HREF=\"b.htm\">b</A>"}));

    QFile planted(Handoff::filePath());
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("<SCRIPT>planted</SCRIPT>\r\n");
    planted.close();
    const QString before = pages[1].text();
    intake.FormActivate();
    EXPECT_EQ(pages[1].text(), before);

    Handoff::handOverClipboardText(PendingUrl, "");  // an empty clipboard inserts nothing
    intake.FormActivate();
    EXPECT_EQ(pages[1].text(), before);
}

TEST_F(IntakeTest, MissingSettingsWarnsOnceWithoutALoop)
{
    settingsExist = false;
    file(PendingImage, {"img"});
    intake.FormActivate();  // the warning's own activation does not run the intake again
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(log, QStringList({"1:img"}));
    settingsExist = true;
    intake.FormActivate();
    EXPECT_EQ(warnings, 1);
}
