// The main window on the offscreen platform: its start state, typing into the pages, the
// settings applied at creation, the exit path, and the memo adaptor against the shared table.
#include "components/message_dialog.h"
#include "components/status_bar.h"
#include "dialogs/settings_dialog_file.h"
#include "dialogs/info_screen.h"
#include "dialogs/splash_form.h"
#include "editor/form_registry.h"
#include "editor/main_window.h"
#include "editor/memo_page_buffer.h"
#include "editor/page_lines.h"
#include "editor/startup.h"
#include "editor/tool_glyphs.h"
#include "platform/clock.h"
#include "platform/secret_store.h"
#include "platform/sys_info.h"
#include "tests/editor/page_cases.h"
#include "tests/support/form_globals.h"
#include "tests/support/main_window_start.h"
#include "tests/support/temp_home.h"
#include "tests/support/test_files.h"

#include <QFontInfo>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <optional>

namespace {

using quillst::TForm1;

// A memo adaptor that owns its widget, for the shared table.
struct OwnedMemo : quillst::MemoPageBuffer {
    // The base works on the plain pointer while the member owns the widget, so deleting the page
    // deletes the memo with it.
    explicit OwnedMemo(QPlainTextEdit *memo) : MemoPageBuffer(memo), widget(memo) {}
    std::unique_ptr<QPlainTextEdit> widget;
};

// Builds a page on a visible memo of the given width, because displayed lines depend on a real
// layout. The caller owns the result, and tests that need the widget itself cast it back to
// OwnedMemo.
std::unique_ptr<quillst::PageBuffer> shownMemo(const QString &text, QPlainTextEdit::LineWrapMode mode, int width)
{
    auto *memo = new QPlainTextEdit;
    memo->setLineWrapMode(mode);
    memo->resize(width, 200);
    // A hidden widget gets its resize event when it is shown, so without this the text would not
    // be laid out at the requested width.
    memo->show();
    auto page = std::make_unique<OwnedMemo>(memo);
    page->setText(text);
    // Delivers the pending show, resize and layout events, so that the caller can count displayed
    // lines at once.
    QApplication::processEvents();
    return page;
}

TEST(MemoPage, SharedCasesWrapping)
{
    // The same table runs here with wrapping and in the next test without, so a result that
    // depends on the wrap mode shows up as a difference between the two.
    quillst_test::runPageCases([](const QString &text) { return shownMemo(text, QPlainTextEdit::WidgetWidth, 600); });
}

TEST(MemoPage, SharedCasesUnwrapped)
{
    quillst_test::runPageCases([](const QString &text) { return shownMemo(text, QPlainTextEdit::NoWrap, 600); });
}

// Line numbers are the lines the narrow memo shows; the text keeps only its real breaks.
TEST(MemoPage, LinesAreTheDisplayedLines)
{
    const QString paragraph = QStringLiteral("alpha beta gamma delta epsilon zeta eta theta iota kappa lambda");
    auto page = shownMemo(paragraph + QStringLiteral("\nlast"), QPlainTextEdit::WidgetWidth, 120);
    auto &memo = static_cast<OwnedMemo &>(*page);
    const int lines = quillst::lineCount(*page);
    ASSERT_GT(lines, 3);
    QString joined;
    for (int i = 0; i < lines - 1; ++i)
        joined += quillst::lineText(*page, i);
    // Joining the pieces without a separator gives the paragraph back, so the blank at each wrap
    // must belong to one of the two lines around it.
    EXPECT_EQ(joined, paragraph);
    EXPECT_EQ(quillst::lineText(*page, lines - 1), QStringLiteral("last"));
    EXPECT_EQ(memo.shownLineCount(), lines);

    const QString second = quillst::lineText(*page, 1);
    QTextCursor cursor = memo.memo()->textCursor();
    // One position past the start puts the caret inside the second displayed line and not on the
    // border it shares with the first.
    cursor.setPosition(int(page->displayLineStart(1)) + 1);
    memo.memo()->setTextCursor(cursor);
    EXPECT_EQ(memo.caretLineText(), second);

    // The new line goes in at the start of a displayed line, which is the middle of the paragraph.
    // The one real break added is the one after Z, so Z ends up directly behind the text of the
    // first displayed line.
    quillst::insertLine(*page, 1, QStringLiteral("Z"));
    EXPECT_EQ(page->text(), paragraph.left(paragraph.indexOf(second)) + QStringLiteral("Z\n") +
                                paragraph.mid(paragraph.indexOf(second)) + QStringLiteral("\nlast"));
}

// A page with a run longer than the widget wraps at word boundaries in good time wraps
// anywhere; a later page without one goes back to word boundaries. The text is kept either way.
TEST(MemoPage, AnUnbrokenRunBeyondTheLimitWrapsAnywhere)
{
    // The cases are built from the limit itself, so they stay on the border if its value changes.
    const qsizetype limit = quillst::kLongestWordToWrap;
    struct Case {
        QString text;
        QTextOption::WrapMode mode;
    };
    // The limit applies to one unbroken run and not to the whole text: two runs of exactly the
    // limit with a blank between them still wrap at words, while one character more in a single
    // run does not. The row order matters, since a long run comes before each row that expects
    // word wrapping.
    const Case cases[] = {
        {QString(limit + 1, u'0'), QTextOption::WrapAnywhere},
        {QString(limit, u'0') + u' ' + QString(limit, u'1'), QTextOption::WrapAtWordBoundaryOrAnywhere},
        {u"a\n"_qs + QString(limit, u'0') + u'0' + u"\nb"_qs, QTextOption::WrapAnywhere},
        {QStringLiteral("short words"), QTextOption::WrapAtWordBoundaryOrAnywhere},
    };
    // Unwrapped, so the test does not wait for the layout it checks the choice for.
    auto page = shownMemo(QString(), QPlainTextEdit::NoWrap, 120);
    auto &memo = static_cast<OwnedMemo &>(*page);
    // One page serves all the rows, so the mode left by one row is the starting state of the next.
    for (const Case &c : cases) {
        page->setText(c.text);
        EXPECT_EQ(memo.memo()->wordWrapMode(), c.mode) << c.text.size();
        EXPECT_EQ(page->text(), c.text);
    }
}

// Such a run taken in by an edit (a text file imported line by line, a replacement) wraps
// anywhere too; short pieces leave the mode as it is.
TEST(MemoPage, AnUnbrokenRunAddedByAnEditWrapsAnywhere)
{
    // One character over the limit is the shortest run that changes the mode.
    const QString run(quillst::kLongestWordToWrap + 1, u'0');
    auto page = shownMemo(QStringLiteral("<P>\n"), QPlainTextEdit::NoWrap, 120);
    auto &memo = static_cast<OwnedMemo &>(*page);
    // The text goes in before the final line break, and its CR becomes a break, so the page now
    // holds "<P>short words" followed by two breaks.
    quillst::appendToDocument(*page, QStringLiteral("short words\r"));
    EXPECT_EQ(memo.memo()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    quillst::appendToDocument(*page, run + u'\r');
    EXPECT_EQ(memo.memo()->wordWrapMode(), QTextOption::WrapAnywhere);
    // The second append again lands before the final break, which puts the run on a line of its
    // own. One more break follows the compared part, hence a test of the start and not of the
    // whole text.
    EXPECT_TRUE(page->text().startsWith(u"<P>short words\n"_qs + run + u'\n'));

    // Setting a new text brings word wrapping back, so that replace() below has to change the mode
    // by itself.
    page->setText(QStringLiteral("a b"));
    ASSERT_EQ(memo.memo()->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Position 1 is the blank in "a b", so the run takes its place and joins both letters into one
    // piece.
    page->replace(1, 1, run);
    EXPECT_EQ(memo.memo()->wordWrapMode(), QTextOption::WrapAnywhere);
    EXPECT_EQ(page->text(), u'a' + run + u'b');
}

// Non-breaking spaces, tabs and a CR that is no line break come back as they went in.
TEST(MemoPage, KeepsWhatTheWidgetWouldTurnIntoOtherCharacters)
{
    auto page = shownMemo(QStringLiteral("a\u00a0b\tc\rd\n"), QPlainTextEdit::WidgetWidth, 400);
    // The widget's own plain text call turns a non-breaking space into an ordinary one, so the
    // page has to give back the original character.
    EXPECT_EQ(page->text(), QStringLiteral("a\u00a0b\tc\rd\n"));
    EXPECT_EQ(quillst::lineCount(*page), 1);
    EXPECT_EQ(quillst::lineText(*page, 0), QStringLiteral("a\u00a0b\tc\rd"));
    // Counting from 0, the CR is the sixth character, after a, the non-breaking space, b, the tab
    // and c. The tab and the space each take one position.
    EXPECT_EQ(page->charAt(5), QLatin1Char('\r'));
    // A replacement is one edit: what is around it, and a CR in it, stay as they are.
    page->replace(2, 1, QStringLiteral("X\rY"));
    // The first replacement turned b, at position 2, into X, CR and Y. This one removes the
    // leading a, so the text then begins with the non-breaking space.
    page->replace(0, 1, QString());
    EXPECT_EQ(page->text(), QStringLiteral("\u00a0X\rY\tc\rd\n"));
    EXPECT_EQ(quillst::lineCount(*page), 1);
}

// The characters the widget keeps for its own marks (CR, U+2029, U+FDD0, U+FDD1) and the
// noncharacters that stand in for them come back as they went in, also when text inserted
// later holds the stand-ins in use.
TEST(MemoPage, KeepsTheWidgetsOwnMarksAndTheirStandIns)
{
    // Collects all 32 noncharacters from U+FDD0 to U+FDEF, so that the last row leaves none of
    // them unused in the text.
    QString allNoncharacters;
    for (char16_t c = 0xFDD0; c <= 0xFDEF; ++c)
        allNoncharacters += QChar(c);
    struct Case {
        const char *name;
        QString text;
        QString inserted;
    };
    // Each inserted text brings a CR together with characters that could already be standing in
    // for another one. The last row uses U+F8FF and U+F8FE from the private use area, because its
    // text already holds every noncharacter of the range.
    const Case cases[] = {
        {"marks", QStringLiteral("a\u2029b\rc\uFDD0d\uFDD1e\nlast"), QStringLiteral("\uFDEF\r\uFDEE")},
        {"stand-ins in the text", QStringLiteral("\uFDEF\uFDEE\uFDED\uFDEC\r\u2029\n"), QStringLiteral("\r\uFDEB")},
        {"every noncharacter", allNoncharacters + QStringLiteral("\r\u2029\n"), QStringLiteral("\uF8FF\r\uF8FE")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto page = shownMemo(c.text, QPlainTextEdit::WidgetWidth, 400);
        EXPECT_EQ(page->text(), c.text);
        // Checks each position and not just the whole text, since charAt() has to translate back a
        // single character on its own.
        for (qsizetype i = 0; i < c.text.size(); ++i)
            EXPECT_EQ(page->charAt(i), c.text[i]) << i;
        // Position 1 is inside the text in all the rows, so characters on both sides of the
        // insertion must survive it.
        page->insert(1, c.inserted);
        EXPECT_EQ(page->text(), c.text.left(1) + c.inserted + c.text.mid(1));
        // appendToDocument() turns a CR into a line break, which would change the expected text,
        // so the CR is taken out first.
        const QString appended = QString(c.inserted).remove(QLatin1Char('\r'));
        const QString before = page->text();
        quillst::appendToDocument(*page, appended);
        // Appended text goes in before a final line break, so "x" added to "ab\n" gives "abx\n". A
        // text without a final break simply gets longer.
        EXPECT_EQ(page->text(), before.endsWith(QLatin1Char('\n')) ? before.chopped(1) + appended + QLatin1Char('\n')
                                                                    : before + appended);
    }
}

// Sends a typed text to a widget as key presses.
void type(QWidget *widget, const QString &text)
{
    // Press and release are both sent, so handlers of either one run as in real typing. The key
    // code is 0 and the character travels in the event text. sendEvent() returns after the event
    // is handled, so a test can check the result at once.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(widget, &release);
    }
}

// Runs each test in a home directory of its own and records message boxes instead of showing them,
// since a real one would wait for a user. Settings have to be written before open(), because the
// window applies them while it is created.
class Editor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        scopedHome.emplace(home.path());
        // The recorder stores the text and answers OK at once. The runner it replaces is kept, so
        // that TearDown can put it back for later tests.
        saved = qs::setMessageBoxRunner([this](const qs::MessageBoxRequest &r) {
            boxes.push_back(r.text);
            return int(qs::mrOk);
        });
        // The info screen exists before the window does, and tests read the line counts from it
        // through the global Form29.
        forms.create(quillst::Form29);
    }
    void TearDown() override
    {
        // The window goes first, while the info screen and the recorder are still in place for
        // anything its destruction calls.
        window.reset();
        forms.clear();
        qs::setMessageBoxRunner(saved);
    }
    QString iniPath() const { return home.filePath(QStringLiteral("config/quillstead/QUILLST.INI")); }
    void writeIni(const QByteArray &bytes) const
    {
        // The new home has no config directory yet, so it is made before the file is written.
        QDir().mkpath(home.filePath(QStringLiteral("config/quillstead")));
        qs::test::writeFile(iniPath(), bytes);
    }
    // Creates the window from the settings as they are at this moment and hands out a reference,
    // while the fixture keeps ownership. Any earlier window is still alive while the new one is
    // being created, so a test that opens twice resets it in between.
    TForm1 &open()
    {
        window = qs::test::showInactiveMainWindow();
        return *window;
    }

    QTemporaryDir home;
    // Declared after the directory, and so destroyed before it: the home setting is undone while
    // the directory still exists.
    std::optional<qs::test::ScopedHome> scopedHome;
    qs::test::FormGlobals forms;
    std::unique_ptr<TForm1> window;
    std::vector<QString> boxes;
    qs::MessageBoxRunner saved;
};

TEST_F(Editor, StartsWithCaptionTabsStatusMenusAndTimers)
{
    TForm1 &w = open();
    EXPECT_TRUE(w.windowTitle().startsWith(QStringLiteral("Quillstead. ")));
    // The fixed start of the title is 12 characters long, so a longer title proves that something
    // follows it.
    EXPECT_GT(w.windowTitle().size(), 12);
    ASSERT_EQ(w.memopanel->count(), 3);
    for (int page = 0; page < 3; ++page)
        EXPECT_EQ(w.memopanel->tabText(page), QStringLiteral("Untitled [%1]").arg(page + 1));
    EXPECT_EQ(w.pbUtilStatusBar1->LeftMessage(), QStringLiteral("Current filename : None"));
    // The message and the caption of its panel are checked separately, because one could change
    // without the other.
    EXPECT_EQ(w.pbUtilStatusBar1->PnlLeft->Caption(), QStringLiteral("Current filename : None"));

    QStringList captions;
    for (QAction *a : w.menuBar()->actions())
        captions << a->text();
    // The blanks at the end of some captions belong to the text and are compared too.
    EXPECT_EQ(captions, (QStringList{"&File", "Edit", "Html tags ", "Ssi", "Scripts", "Misc. tags", "Special",
                                     "Document ", "&Wizards", "&Options", "&Help"}));
    EXPECT_EQ(w.FileMenu->actions().last(), w.Exittowindows1);
    EXPECT_EQ(w.Exittowindows1->text(), QStringLiteral("Exit to windows "));
    // Without a settings file there is no browser path, so the entry starts disabled.
    // SettingsAreAppliedAtCreation shows it enabled once a path is set.
    EXPECT_FALSE(w.Viewdocumentviaexternalbrowser1->isEnabled());

    struct Case { QTimer *timer; int interval; bool active; };
    // Timer1 runs at 7500 although autosave is off, and macrotimer has an interval but waits for
    // the macro check to be switched on.
    for (const Case &c : {Case{w.Timer1, 7500, true}, Case{w.Timer4, 1500, false}, Case{w.Timer6, 65535, true},
                          Case{w.Timer7, 500, true}, Case{w.macrotimer, 65535, false}}) {
        EXPECT_EQ(c.timer->interval(), c.interval) << c.timer->objectName().toStdString();
        EXPECT_EQ(c.timer->isActive(), c.active) << c.timer->objectName().toStdString();
    }
    // findChild() looks objects up by object name below the window, so this fails if a name is not
    // set or the object has another parent.
    for (const char *name : {"document1", "document2", "document3", "Memo2", "Memo3", "Memo4", "ListBox1", "Panel1",
                             "Panel3", "memopanel", "pbUtilStatusBar1", "PopupMenu1", "PopupMenu2"})
        EXPECT_NE(w.findChild<QObject *>(QString::fromLatin1(name)), nullptr) << name;
    // A new page holds one blank and is not empty. That is why later tests expect a blank before
    // typed text and in the saved file.
    EXPECT_EQ(w.document1->toPlainText(), QStringLiteral(" "));
    EXPECT_FALSE(w.Memo3->isVisible());
    // The doubled backslashes make the text hold a backslash followed by n, not a line break.
    EXPECT_EQ(w.MessageDialog1->Text, QStringLiteral("Quillstead could not find a ini file\\nplease run setup to correct "
                                                     "this problem\\nuse shortcut alt+f9\\n"));
    EXPECT_EQ(w.MessageDialog1->MsgType, qs::mtWarning);
}

// Added buttons follow the bar's last one, row by row; text buttons fit their text.
TEST_F(Editor, ToolButtonsFillTheBarsInOrder)
{
    TForm1 &w = open();
    EXPECT_EQ(w.SpeedButton26->geometry().topLeft(), QPoint(3, 3));
    // Buttons are 21 wide and touch each other, so the second one starts at 3 + 21 = 24.
    EXPECT_EQ(w.BackToWindowsButton->geometry().topLeft(), QPoint(24, 3));
    // A new button on the left bar goes after the buttons already there, overlapping none.
    const QList<QToolButton *> placed = w.Panel3->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
    QToolButton *third = w.addToolButton(w.Panel3, QStringLiteral("Extra"), QStringLiteral("hint"),
                                         w.style()->standardIcon(QStyle::SP_FileIcon));
    EXPECT_EQ(third->size(), QSize(21, 21));
    for (QToolButton *b : placed) {
        EXPECT_FALSE(third->geometry().intersects(b->geometry())) << b->objectName().toStdString();
        // Follows reading order: the new button is on a lower row, or on the same row and further
        // right.
        EXPECT_TRUE(third->y() > b->y() || (third->y() == b->y() && third->x() > b->x())) << b->objectName().toStdString();
    }
    EXPECT_LE(third->geometry().right(), w.Panel3->width());
    EXPECT_EQ(third->toolTip(), QStringLiteral("hint"));
    // A button with a caption takes its width from the text, so it may outgrow the 21 pixels of a
    // picture button.
    QToolButton *wide = w.addToolButton(w.Panel1, QStringLiteral("Wide"), QStringLiteral("h"), QIcon(),
                                        QStringLiteral("A long caption"));
    QToolButton *after = w.addToolButton(w.Panel1, QStringLiteral("After"), QStringLiteral("h"), QIcon(),
                                         QStringLiteral("B"));
    EXPECT_GT(wide->width(), 21);
    EXPECT_LE(wide->geometry().right(), w.Panel1->width());
    // The right edge in Qt is x + width - 1, so adding 1 gives the first free pixel, and 3 pixels
    // stay free at the end of the row. A button that is 100 wide at x = 3 ends at 102, and the
    // next one starts at 103.
    if (wide->geometry().right() + 1 + after->width() <= w.Panel1->width() - 3) {
        EXPECT_EQ(after->x(), wide->geometry().right() + 1);
        EXPECT_EQ(after->y(), wide->y());
    } else {   // no room left on the row: the next one
        // A new row starts at the left margin of 3, one button height of 21 below the last.
        EXPECT_EQ(after->pos(), QPoint(3, wide->y() + 21));
    }
    // The second argument of addToolButton() becomes the object name, by which the button can be
    // found.
    EXPECT_EQ(w.findChild<QToolButton *>(QStringLiteral("After")), after);
}

// Every tool button of the two bars can be seen and pressed: none reaches past its bar, none
// covers another, and one without a caption shows a picture rather than its whole hint.
TEST_F(Editor, EveryToolButtonFitsInsideItsBar)
{
    TForm1 &w = open();
    for (qs::TPanel *bar : {w.Panel1, w.Panel3}) {
        const QList<QToolButton *> buttons = bar->findChildren<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_FALSE(buttons.isEmpty());
        for (QToolButton *b : buttons) {
            const std::string name = b->objectName().toStdString();
            // The geometry of a button is relative to its parent, so it can be compared directly
            // with the bar's own rectangle, which starts at 0, 0.
            EXPECT_TRUE(bar->rect().contains(b->geometry())) << name;
            // A caption that falls back to the full hint would be much wider, so the limit of 60
            // catches it, and the message prints the text.
            EXPECT_LE(b->width(), 60) << name << ": " << b->text().toStdString();
            for (QToolButton *other : buttons) {
                if (other != b) {
                    EXPECT_FALSE(b->geometry().intersects(other->geometry())) << name << " and "
                                                                             << other->objectName().toStdString();
                }
            }
        }
    }
    EXPECT_EQ(quillst::toolGlyphLabel(QStringLiteral("SpeedButton21"), QString()), QStringLiteral("FTP"));
    // A name without a fixed label takes the initials of the hint up to the bar character: "start
    // index page" gives S, i and p, with the first one in upper case. Without a hint a question
    // mark is left.
    EXPECT_EQ(quillst::toolGlyphLabel(QStringLiteral("Unknown"), QStringLiteral("start index page|long")), QStringLiteral("Sip"));
    EXPECT_EQ(quillst::toolGlyphLabel(QStringLiteral("Unknown"), QString()), QStringLiteral("?"));
}

TEST_F(Editor, WithoutSettingsTheWindowIsSilverWithABlueFont)
{
    TForm1 &w = open();
    EXPECT_FALSE(w.settingsFileFound);
    // With no file the window gets the start values of the settings reader, silver behind blue
    // text.
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(w.palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
    EXPECT_EQ(w.UserName, QString());
    EXPECT_EQ(w.BrowserPath, QString());
    EXPECT_FALSE(w.AutoSaveOn);
    // Starting the editor must not create the settings file; that is left to the exit.
    EXPECT_FALSE(QFile::exists(iniPath()));
}

TEST_F(Editor, TypedTextStaysAndOnlyTheFirstPageFeedsTheUndoBuffer)
{
    TForm1 &w = open();
    // Memo3 may hold text from its design, so the checks below compare against its state before
    // the typing.
    const QString undoBefore = w.Memo3->toPlainText();
    for (QPlainTextEdit *memo : {w.document2, w.document3}) {
        // The page is made active first, because the status bar message follows the active page
        // and not the one that receives the keys.
        w.memopanel->setCurrentWidget(memo);
        memo->moveCursor(QTextCursor::End);
        type(memo, QStringLiteral("<P>typed"));
    }
    EXPECT_EQ(w.document2->toPlainText(), QStringLiteral(" <P>typed"));
    EXPECT_EQ(w.document3->toPlainText(), QStringLiteral(" <P>typed"));
    EXPECT_EQ(w.Memo3->toPlainText(), undoBefore);
    // The status bar names the active page's file: none on page 3.
    EXPECT_EQ(w.pbUtilStatusBar1->LeftMessage(), QStringLiteral("Current filename : "));
    // Typing on the second and third page does not touch the line count of the info screen. It
    // changes to 1 below, after typing on the first page.
    EXPECT_EQ(quillst::Form29->linesInDocument(), QStringLiteral("None"));

    w.memopanel->setCurrentIndex(0);
    w.document1->moveCursor(QTextCursor::End);
    type(w.document1, QStringLiteral("ab"));
    EXPECT_EQ(w.document1->toPlainText(), QStringLiteral(" ab"));
    EXPECT_EQ(w.document2->toPlainText(), QStringLiteral(" <P>typed"));
    // Each typed character adds the whole page to the buffer as a new line, so "ab" leaves " a"
    // and then " ab". That also explains the 2 lines the info screen reports.
    EXPECT_EQ(w.Memo3->toPlainText(), undoBefore + QStringLiteral(" a\n ab\n"));
    EXPECT_EQ(quillst::lineText(w.repeatBuffer(), 1), QStringLiteral(" ab"));
    EXPECT_EQ(w.pbUtilStatusBar1->LeftMessage(), QStringLiteral("Current filename : "));
    EXPECT_EQ(quillst::Form29->linesInDocument(), QStringLiteral("1"));
    EXPECT_EQ(quillst::Form29->linesInUndoBuffer(), QStringLiteral("2"));
}

TEST_F(Editor, ChangesOfTheFirstPageCountWhateverPageIsActive)
{
    TForm1 &w = open();
    w.setPageFileName(2, QStringLiteral("/site/three.htm"));
    w.memopanel->setCurrentIndex(2);
    // The second argument is the page index, so the text goes to the first page although the third
    // is active. The status bar still names the file of the active page.
    w.AppendToDocument(QStringLiteral("<HR>\r"), 0);
    EXPECT_EQ(w.document1->toPlainText(), QStringLiteral(" <HR>\n"));
    EXPECT_EQ(w.pbUtilStatusBar1->LeftMessage(), QStringLiteral("Current filename : /site/three.htm"));
    // Naming alone leaves the caption until the page is saved or loaded.
    EXPECT_EQ(w.memopanel->tabText(2), QStringLiteral("Untitled [3]"));
    w.pages().showCaption(2);
    EXPECT_EQ(w.memopanel->tabText(2), QStringLiteral("three.htm"));
}

TEST_F(Editor, TabClickShowsThePageFileName)
{
    TForm1 &w = open();
    w.setPageFileName(1, QStringLiteral("/site/two.htm"));
    w.memopanel->setCurrentIndex(1);
    // Changing the index from code does not emit the click signal, so it is emitted by hand to
    // reach the click handler.
    emit w.memopanel->tabBar()->tabBarClicked(1);
    QApplication::processEvents();
    EXPECT_EQ(w.pbUtilStatusBar1->LeftMessage(), QStringLiteral("Current filename : /site/two.htm"));
}

TEST_F(Editor, SettingsAreAppliedAtCreation)
{
    // The file leaves out the stamp file name and the tab background, so a default has to fill in
    // beside the values that were given.
    writeIni("[autosave]\r\nsaver=ON\r\nsave_After=2000\r\n[extra options]\r\nmacrocheck=ON\r\n"
             "browserpath=/usr/bin/browser\r\n[Userinfo]\r\nname=Ann\r\nemail=ann@example.org\r\n"
             "[Colors]\r\ntabsforeground=255\r\neditforeground=32768\r\neditbackground=16777215\r\n"
             "panelforeground=128\r\npanelbackground=8421504\r\nmainforeground=0\r\nmainbackground=65535\r\n"
             "[Fonts]\r\nEditfont=Courier New\r\nPanelfont=Arial\r\nmainfont=DejaVu Sans\r\n");
    TForm1 &w = open();
    EXPECT_TRUE(w.settingsFileFound);
    EXPECT_TRUE(w.AutoSaveOn);
    // The period from the file replaces the 7500 the timer has by design.
    EXPECT_EQ(w.Timer1->interval(), 2000);
    EXPECT_TRUE(w.Timer1->isActive());
    EXPECT_EQ(w.SpeedButton26->toolTip(), QStringLiteral("Disable autosave feature"));
    EXPECT_TRUE(w.MacroCheckOn);
    EXPECT_TRUE(w.macrotimer->isActive());
    EXPECT_EQ(w.UserName, QStringLiteral("Ann"));
    EXPECT_EQ(w.UserEmail, QStringLiteral("ann@example.org"));
    EXPECT_EQ(w.BrowserPath, QStringLiteral("/usr/bin/browser"));
    EXPECT_EQ(w.StampFileName, QStringLiteral("default.stp"));
    EXPECT_TRUE(w.Viewdocumentviaexternalbrowser1->isEnabled());
    for (QPlainTextEdit *memo : {w.document1, w.document2, w.document3}) {
        // Colour numbers hold red in the lowest byte, then green, then blue. 32768 is 0x008000 and
        // gives green, 255 gives red, and 65535 is 0x00FFFF and gives red and green together,
        // which is yellow.
        EXPECT_EQ(memo->palette().color(QPalette::Text), QColor(0, 0x80, 0));
        EXPECT_EQ(memo->palette().color(QPalette::Base), QColor(Qt::white));
        EXPECT_EQ(memo->font().family(), QStringLiteral("Courier New"));
    }
    EXPECT_EQ(w.memopanel->tabBar()->tabTextColor(0), QColor(0xFF, 0, 0));
    EXPECT_EQ(w.Panel1->Color(), QColor(0x80, 0x80, 0x80));
    // The panel colours reach the status bar as well as the tool bars, so both show the grey of
    // 8421504, which is 0x808080.
    EXPECT_EQ(w.pbUtilStatusBar1->Color(), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(w.pbUtilStatusBar1->palette().color(QPalette::WindowText), QColor(0x80, 0, 0));
    EXPECT_EQ(w.pbUtilStatusBar1->font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(w.font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0));
    EXPECT_EQ(w.palette().color(QPalette::WindowText), QColor(Qt::black));
}

// The settings dialog saved with its font page untouched writes the three font names empty;
// the next start keeps the design fonts of the pages, the status bar and the window.
TEST_F(Editor, FontsTheSettingsDialogLeftEmptyKeepTheDesignFonts)
{
    // Collects the font families of the three pages, the status bar and the window in a fixed
    // order, so that two starts can be compared as lists.
    const auto fonts = [](const TForm1 &w) {
        return QStringList{w.document1->font().family(), w.document2->font().family(), w.document3->font().family(),
                           w.pbUtilStatusBar1->font().family(), w.font().family()};
    };
    const QStringList design = fonts(open());
    // One font on all three pages, as the screen shows it too.
    EXPECT_EQ(design[1], design[0]);
    EXPECT_EQ(design[2], design[0]);
    // QFontInfo reports the font really used on the screen, which can differ from the family that
    // was asked for.
    EXPECT_EQ(QFontInfo(window->document2->font()).family(), QFontInfo(window->document1->font()).family());
    // Closes the first window before the settings are written, so the second start shares no
    // widget with it.
    window.reset();
    QDir().mkpath(home.filePath(QStringLiteral("config/quillstead")));
    ASSERT_EQ(quillst::saveSettingsDialog(iniPath(), {}, qs::SysInfo::instance(), qs::SecretStore::forUser(),
                                          QDateTime::currentDateTime()),
              QString());
    // Makes sure the file really has the three keys with empty values. Without them the comparison
    // below would test absent keys instead.
    ASSERT_TRUE(qs::test::readAll(iniPath()).contains("[Fonts]\r\nEditfont=\r\npanelfont=\r\nmainfont=\r\n"));
    EXPECT_EQ(fonts(open()), design);
}

TEST_F(Editor, AutosavePeriodZeroStopsTheTimer)
{
    writeIni("[autosave]\nsaver=ON\nsave_After=0\n");
    TForm1 &w = open();
    EXPECT_TRUE(w.AutoSaveOn);
    // A QTimer with an interval of 0 fires on each pass of the event loop, so a period of 0 has to
    // stop the timer and not just set it.
    EXPECT_FALSE(w.Timer1->isActive());
}

TEST_F(Editor, UnreadableSettingsGiveDefaults)
{
    writeIni(QByteArray("\x00\x01[Colors]\nmainbackground=blue\nmainforeground=0x\n[Fonts]\nEditfont=<>\n", 60));
    TForm1 &w = open();
    EXPECT_TRUE(w.settingsFileFound);
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(w.palette().color(QPalette::WindowText), QColor(0, 0, 0xFF));
    EXPECT_EQ(w.document1->font().family(), QStringLiteral("Times New Roman CE"));
    EXPECT_EQ(w.document2->font().family(), QStringLiteral("Times New Roman CE"));
    // The file was found, so an absent name gives the default text and not the empty one of a
    // start without a file.
    EXPECT_EQ(w.UserName, QStringLiteral("not filled in"));
}

TEST_F(Editor, SettingsPathThatIsADirectoryIsNoCrash)
{
    // A directory with the name of the settings file exists but cannot be read as one, so the
    // window must come up with its start colours.
    QDir().mkpath(iniPath());
    TForm1 &w = open();
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
}

// Exit with a named page: the page is saved, the stamp added, every other byte kept.
TEST_F(Editor, ExitSavesThePageAndStampsTheSettings)
{
    // The comment, the blanks around the name and the empty line are there to show that stamping
    // does not rewrite the rest of the file.
    const QByteArray ini("; keep me\r\n[Userinfo]\r\nname = Ann \r\n\r\n[Colors]\r\nmainbackground=65535\r\n");
    writeIni(ini);
    const QString doc = home.filePath(QStringLiteral("page.htm"));
    // A fatal failure inside a helper ends just the helper, so this macro is what stops the test
    // as well.
    ASSERT_NO_FATAL_FAILURE(qs::test::writeFile(doc, "<HTML>\r\n"));
    qs::FixedClock clock(QDateTime(QDate(2026, 12, 31), QTime(10, 11, 12)));
    // The fixed clock must be in place before the exit command runs, since the stamp takes its
    // time and date from it.
    qs::ScopedClock scope(clock);

    TForm1 &w = open();
    ASSERT_TRUE(w.LoadPage(0, doc));
    w.AppendToDocument(QStringLiteral("<BODY>\r"), 0);
    w.Exittowindows1Click();
    EXPECT_FALSE(w.isVisible());
    // The text was added before the final break of the loaded page and brought a break of its own,
    // so two line ends follow <BODY>. Both are written as CR LF, as in the loaded file.
    EXPECT_EQ(qs::test::readAll(doc), QByteArray("<HTML><BODY>\r\n\r\n"));
    const QByteArray stamped = qs::test::readAll(iniPath());
    // The expected texts come from the same clock functions, so the test does not fix a particular
    // time or date format.
    const QByteArray expected = ini + "[last time used qls]\r\ntime=" +
                                qs::Clock::longTimeText(clock.now()).toUtf8() + "\r\n[last date used qls]\r\ndate=" +
                                qs::Clock::shortDateText(clock.now()).toUtf8() + "\r\n";
    EXPECT_EQ(stamped, expected);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Editor, ClosingTheWindowIsTheExitCommand)
{
    TForm1 &w = open();
    const QString doc = home.filePath(QStringLiteral("closed.htm"));
    w.setPageFileName(0, doc);
    // Closing runs the same steps as the exit command: the named page is saved, then the stamp is
    // written, which creates the settings file here.
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(qs::test::readAll(doc), QByteArray(" "));
    EXPECT_TRUE(QFile::exists(iniPath()));
}

// A settings file that cannot be written is reported, and the program still ends.
TEST_F(Editor, StampThatCannotBeWrittenIsReportedAndTheProgramEnds)
{
    QDir().mkpath(iniPath());
    TForm1 &w = open();
    const QString doc = home.filePath(QStringLiteral("named.htm"));
    w.setPageFileName(0, doc);
    w.Exittowindows1Click();
    EXPECT_FALSE(w.isVisible());
    // The page is on disk although the stamp failed, so a bad settings file does not cost the user
    // any work.
    EXPECT_EQ(qs::test::readAll(doc), QByteArray(" "));
    // An assertion and not an expectation, because the next line reads the first element.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Unable to write to "))) << boxes[0].toStdString();
}

TEST_F(Editor, BackToWindowsWithoutANameLeavesAtOnce)
{
    TForm1 &w = open();
    w.BackToWindowsButton->click();
    EXPECT_FALSE(w.isVisible());
    // With no named page nothing is saved, and no stamp is written either, so the settings file is
    // still absent.
    EXPECT_FALSE(QFile::exists(iniPath()));
}

TEST_F(Editor, ExitThatCannotSaveKeepsTheProgramRunning)
{
    TForm1 &w = open();
    QFile plain(home.filePath(QStringLiteral("plain")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The path leads through a regular file, so saving the page must fail.
    w.setPageFileName(0, home.filePath(QStringLiteral("plain/page.htm")));
    w.close();
    // A failed save refuses the close, so the text is still there to be saved elsewhere.
    EXPECT_TRUE(w.isVisible());
    ASSERT_EQ(boxes.size(), 1u);
    // The stamp belongs to an exit that goes through, so a refused one leaves no settings file
    // behind.
    EXPECT_FALSE(QFile::exists(iniPath()));
    EXPECT_EQ(w.document1->toPlainText(), QStringLiteral(" "));
}

// Through the real memos: opening and saving an unchanged file gives its own bytes.
TEST_F(Editor, UnchangedFilesSaveToTheirOwnBytes)
{
    TForm1 &w = open();
    const QString doc = home.filePath(QStringLiteral("doc.htm"));
    for (int page = 0; page < 3; ++page) {
        w.memopanel->setCurrentIndex(page);
        // Each case runs on all three pages, and a page is loaded again on top of the case before
        // it, so nothing from the earlier file may carry over.
        for (const quillst_test::FileCase &c : quillst_test::fileCases()) {
            ASSERT_NO_FATAL_FAILURE(qs::test::writeFile(doc, c.bytes));
            ASSERT_TRUE(w.LoadPage(page, doc)) << c.name;
            EXPECT_EQ(w.memopanel->tabText(page), QStringLiteral("doc.htm"));
            // The file is removed before saving, so the bytes compared below must have been
            // written by SavePage() and cannot be those from the start of the loop.
            QFile::remove(doc);
            ASSERT_TRUE(w.SavePage(page)) << c.name;
            EXPECT_EQ(qs::test::readAll(doc), c.bytes) << c.name << " on page " << page;
        }
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Editor, FailedLoadShowsTheErrorAndKeepsThePage)
{
    TForm1 &w = open();
    // Gives the page some text first, so that a load which clears the page before it fails would
    // be noticed.
    w.AppendToDocument(QStringLiteral("mine"), 1);
    EXPECT_FALSE(w.LoadPage(1, home.filePath(QStringLiteral("missing.htm"))));
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(w.document2->toPlainText(), QStringLiteral(" mine"));
    EXPECT_EQ(w.memopanel->tabText(1), QStringLiteral("Untitled [2]"));
    // The name stays empty too, so a later save cannot go to the file that was never loaded.
    EXPECT_EQ(w.PageFileName(1), QString());
}

// The start-up shows one splash while the forms are created and releases it before the
// main window appears.
TEST_F(Editor, StartUpShowsTheSplashAndReleasesIt)
{
    // Sees the events of the whole application while the editor starts. It counts splash windows
    // as they are shown and notes whether the main window appears while the global Form14 is still
    // set.
    struct SplashWatch : QObject {
        int shown = 0;
        bool mainShownWithSplash = false;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() == QEvent::Show && o->inherits("quillst::TForm14"))
                ++shown;
            if (e->type() == QEvent::Show && o == quillst::Form1 && quillst::Form14)
                mainShownWithSplash = true;
            // Returning false passes the event on, so watching does not change the start.
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    quillst::startEditor();
    // The filter lives on the stack of this test and is taken off as soon as the start is over, so
    // later events do not count.
    qApp->removeEventFilter(&watch);
    ASSERT_NE(quillst::Form1, nullptr);
    EXPECT_EQ(watch.shown, 1);
    EXPECT_FALSE(watch.mainShownWithSplash);
    EXPECT_EQ(quillst::Form14, nullptr);
    // A cleared global does not prove that the splash is gone, so the top-level windows are
    // searched for one as well. Each match adds 1.
    int splashes = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        splashes += top->inherits("quillst::TForm14");
    EXPECT_EQ(splashes, 0);
    EXPECT_TRUE(quillst::Form1->isVisible());
    EXPECT_TRUE(quillst::Form1->isMaximized());
    EXPECT_NE(quillst::Form29, nullptr);
    // The registry made its own info screen; hand ours back after the forms go.
    quillst::TForm29 *ours = nullptr;
    // Form29 is empty while destroyForms() runs and gets its pointer back afterwards, before
    // TearDown clears the forms of the fixture.
    std::swap(ours, quillst::Form29);
    quillst::Form29 = nullptr;
    quillst::destroyForms();
    EXPECT_EQ(quillst::Form1, nullptr);
    quillst::Form29 = ours;
}

TEST(SplashForm, ShowsTheVersion)
{
    // The form is checked without being shown, so its text, size and frameless flag must be set by
    // the constructor.
    quillst::TForm14 splash;
    EXPECT_EQ(splash.Label1->text(), QStringLiteral("Version 1.0 build 19.0"));
    EXPECT_EQ(splash.size(), QSize(313, 259));
    EXPECT_TRUE(splash.windowFlags() & Qt::FramelessWindowHint);
}

}  // namespace
