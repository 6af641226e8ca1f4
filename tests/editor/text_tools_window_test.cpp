// The text tools and the search on the real main window (offscreen): find and replace over
// the three pages with their messages, the undo list's line reaching the first page at the
// next activation, strip tags with its meter window, compact, the case change, the clipboard
// commands with their undo on the active page, and the rest.
#include "components/common_dialogs.h"
#include "components/message_dialog.h"
#include "dialogs/handoff.h"
#include "dialogs/info_screen.h"
#include "components/meter.h"
#include "dialogs/meter_window.h"
#include "dialogs/undo_list.h"
#include "editor/main_window.h"
#include "editor/memo_page_buffer.h"
#include "editor/page_lines.h"
#include "editor/text_tools.h"
#include "editor/text_tools_ui.h"
#include "platform/app_paths.h"
#include "tests/editor/text_tools_test_support.h"
#include "tests/platform/platform_test_env.h"
#include "tests/support/form_globals.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace quillst;

namespace {

class TextToolsWindow : public qs::test::TempHome {
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        saved = qs::setMessageBoxRunner([this](const qs::MessageBoxRequest &r) {
            boxes.append(r.text);
            if (r.buttons & qs::mbYes)
                return int(answerYes ? qs::mrYes : qs::mrNo);
            return int(qs::mrOk);
        });
        Handoff::clearAll();
        forms.create(Form25);
        forms.create(Form28);
        forms.create(Form29);
        window = qs::test::showMainWindow([](TForm1 &form) {
            form.Timer7->stop();  // refreshed by the tests themselves
        });
        boxes.clear();  // the missing-settings warning
    }
    void TearDown() override
    {
        window.reset();
        forms.clear();
        qs::setMessageBoxRunner(saved);
        qs::setCommonDialogRunner(nullptr);
        Handoff::clearAll();
        TempHome::TearDown();
    }

    TForm1 &w() { return *window; }
    FindReplaceCommands &find() { return *w().textTools->findReplace(); }
    void setPages(const QString &a, const QString &b, const QString &c)
    {
        w().document1->setPlainText(a);
        w().document2->setPlainText(b);
        w().document3->setPlainText(c);
    }
    QStringList pageTexts() const
    {
        return {window->document1->toPlainText(), window->document2->toPlainText(),
                window->document3->toPlainText()};
    }
    QString selected(QPlainTextEdit *memo) const { return memo->textCursor().selectedText(); }
    // Answers the common dialogs with `file`; an empty name is a Cancel.
    static void answerDialogsWith(const QString &file)
    {
        qs::setCommonDialogRunner([file](const qs::CommonDialogRequest &) {
            if (file.isEmpty())
                return std::optional<qs::CommonDialogAnswer>();
            return std::optional(qs::CommonDialogAnswer{file, {}, {}});
        });
    }

    QStringList boxes;
    bool answerYes = true;
    qs::MessageBoxRunner saved;
    qs::test::FormGlobals forms;
    std::unique_ptr<TForm1> window;
};

}  // namespace

TEST_F(TextToolsWindow, FindAcrossThePages)
{
    setPages("first page", "a needle here", "needle again");
    w().memopanel->setCurrentIndex(2);
    w().textTools->action("Search1")->trigger();
    ASSERT_TRUE(find().FindDialog1->isVisible());
    find().FindDialog1->FindEdit->setText("NEEDLE");

    // All pages: the first page misses, the second has the hit.
    find().FindDialog1->FindNextButton->click();
    EXPECT_EQ(boxes, QStringList({"Do you want to search in all active documents ?",
                                  "Cannot locate : NEEDLE in document [1]"}));
    EXPECT_EQ(w().activePage(), 1);
    EXPECT_EQ(selected(w().document2), "needle");

    // No hit anywhere: three messages and the page that was active comes back.
    boxes.clear();
    find().FindDialog1->FindEdit->setText("zebra");
    find().FindDialog1->FindNextButton->click();
    EXPECT_EQ(boxes, QStringList({"Do you want to search in all active documents ?",
                                  "Cannot locate : zebra in document [1]", "Cannot locate : zebra in document [2]",
                                  "Cannot locate : zebra in document [3]"}));
    EXPECT_EQ(w().activePage(), 1);

    // The active page only, with match case: nothing, then the hit ending the page.
    answerYes = false;
    boxes.clear();
    w().memopanel->setCurrentIndex(2);
    w().document3->moveCursor(QTextCursor::Start);
    find().FindDialog1->FindEdit->setText("AGAIN");
    find().FindDialog1->MatchCaseBox->setChecked(true);
    find().FindDialog1->FindNextButton->click();
    EXPECT_EQ(boxes, QStringList({"Do you want to search in all active documents ?", "Cannot locate : AGAIN"}));
    find().FindDialog1->MatchCaseBox->setChecked(false);
    find().FindDialog1->FindNextButton->click();
    EXPECT_EQ(selected(w().document3), "again");

    // The replace dialog's Find Next has its own message.
    boxes.clear();
    find().ReplaceDialog1->FindEdit->setText("zebra");
    find().ReplaceDialog1->FindNextButton->click();
    EXPECT_EQ(boxes, QStringList({"Cannot find \"zebra\"."}));
}

TEST_F(TextToolsWindow, ReplaceAcrossThePages)
{
    setPages("tag and TAG", "no such word", "tag tag");
    w().memopanel->setCurrentIndex(1);
    w().textTools->action("Searchandreplace1")->trigger();
    TFindReplaceDialog &dialog = *find().ReplaceDialog1;
    ASSERT_TRUE(dialog.isVisible());
    dialog.FindEdit->setText("tag");
    dialog.ReplaceEdit->setText("<tag>");  // holds the find text

    dialog.ReplaceAllButton->click();
    EXPECT_EQ(pageTexts(), QStringList({"<tag> and <tag>", "no such word", "<tag> <tag>"}));
    EXPECT_EQ(boxes, QStringList({"Do you want to search and replace in all active documents ?"}));
    EXPECT_EQ(w().activePage(), 1);

    // Replace one on every page: each page's message names it; the second page's own message
    // has no full stop.
    boxes.clear();
    dialog.FindEdit->setText("zebra");
    dialog.ReplaceButton->click();
    EXPECT_EQ(boxes, QStringList({"Do you want to search and replace in all active documents ?",
                                  "Cannot find \"zebra\" Document [1]", "Cannot find \"zebra\" Document [2]",
                                  "Cannot find \"zebra\" Document [3]", "Cannot find \"zebra\""}));

    // Replace one on the active page: the selected hit is replaced and the next one selected.
    answerYes = false;
    boxes.clear();
    w().memopanel->setCurrentIndex(0);
    w().document1->setPlainText("one two one two");
    w().document1->moveCursor(QTextCursor::Start);
    dialog.FindEdit->setText("two");
    dialog.ReplaceEdit->setText("2");
    dialog.FindNextButton->click();
    EXPECT_EQ(selected(w().document1), "two");
    dialog.ReplaceButton->click();
    EXPECT_EQ(w().document1->toPlainText(), "one 2 one two");
    EXPECT_EQ(selected(w().document1), "two");
    dialog.ReplaceButton->click();
    EXPECT_EQ(w().document1->toPlainText(), "one 2 one 2");
    EXPECT_EQ(boxes.last(), "Cannot find \"two\" .");
}

TEST_F(TextToolsWindow, UndoListLineReachesTheFirstPageAtTheNextActivation)
{
    QStringList ten;
    for (int i = 1; i <= 10; ++i)
        ten.append("line " + QString::number(i));
    w().memopanel->setCurrentIndex(2);
    w().document3->setPlainText(ten.join(u'\n'));
    w().document1->setPlainText("start ");
    w().document1->moveCursor(QTextCursor::End);
    w().Timer7Timer();
    EXPECT_EQ(w().Memo3->toPlainText(), "\nline 10\nline 9\nline 8\nline 7\nline 6\n");
    EXPECT_EQ(Form29->linesInUndoBuffer(), "7");

    w().textTools->action("Undo1")->trigger();
    ASSERT_TRUE(Form28->isVisible());
    QStringList shown;
    for (int i = 0; i < Form28->ListBox1->count(); ++i)
        shown.append(Form28->ListBox1->item(i)->text());
    EXPECT_EQ(shown, QStringList({"line 10", "line 9", "line 8", "line 7", "line 6"}));

    quillst::test::activate(Form28);
    QListWidget *list = Form28->ListBox1;
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(Form28->Edit1->text(), "line 9");
    EXPECT_EQ(QApplication::clipboard()->text(), "line 9");
    EXPECT_TRUE(Handoff::isPending(PendingUndo));
    EXPECT_TRUE(Form28->isVisible());  // a click leaves the list open

    quillst::test::activate(window.get());
    EXPECT_EQ(w().document1->toPlainText(), "start line 9");  // the first page, not the active one
    EXPECT_EQ(w().document3->toPlainText(), ten.join(u'\n'));
    EXPECT_FALSE(Handoff::isPending(PendingUndo));
}

TEST_F(TextToolsWindow, RefillReadsTheLinesAsShown)
{
    // A wrapped page: the refill from the page's end agrees with the line operations.
    w().memopanel->setCurrentIndex(0);
    w().document1->setPlainText(QString(400, u'w') + "\nshort\n" + QString(300, u'x'));
    MemoPageBuffer buffer(w().document1);
    EXPECT_EQ(undoBufferEntriesFromLastLines(lastShownLines(w().document1, 5)), undoBufferEntries(buffer));
    ASSERT_GT(lineCount(buffer), 3);  // the long lines are wrapped
    w().document1->setPlainText("a\nb\n");
    EXPECT_EQ(undoBufferEntriesFromLastLines(lastShownLines(w().document1, 5)),
              QStringList({"", "b", "a", "", "", ""}));
}

TEST_F(TextToolsWindow, StripTagsWritesTheFileAndClosesTheMeterOnEveryPath)
{
    struct ShowCounter : QObject {
        int shows = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            shows += e->type() == QEvent::Show;
            return false;
        }
    } meter;
    Form25->installEventFilter(&meter);

    w().memopanel->setCurrentIndex(1);
    w().document2->setPlainText("<B>word</B> second\n<HR>\nplain");
    const QString target = dir() + "/plain.txt";
    quillst::test::whenShown<QFileDialog>([&](QFileDialog *d) {
        // selectFile leaves a focused name field alone, so the name is typed into it.
        auto *name = d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(target);
        static_cast<QDialog *>(d)->accept();
    });
    w().textTools->action("Striphtmltagsfromdocument1")->trigger();
    EXPECT_EQ(meter.shows, 1);
    EXPECT_FALSE(Form25->isVisible());
    EXPECT_EQ(Form25->NeatoMeter1->Completed(), 100);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("Converted by quillstead "));
    EXPECT_EQ(lines.mid(1), QList<QByteArray>({"\r", "word second\r", "plain\r", ""}));
    EXPECT_EQ(w().document2->toPlainText(), "<B>word</B> second\n<HR>\nplain");  // the page is unchanged
    EXPECT_TRUE(boxes.isEmpty());

    // A directory in the file's place: the error box, and the meter window is gone.
    ASSERT_TRUE(QDir(dir()).mkdir("taken.txt"));
    answerDialogsWith(dir() + "/taken.txt");
    w().textTools->action("Striphtmltagsfromdocument1")->trigger();
    EXPECT_EQ(meter.shows, 2);
    EXPECT_FALSE(Form25->isVisible());
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains("taken.txt")) << boxes[0].toStdString();

    // Cancel writes nothing and shows no meter.
    answerDialogsWith(QString());
    w().textTools->action("Striphtmltagsfromdocument1")->trigger();
    EXPECT_EQ(meter.shows, 2);
}

TEST_F(TextToolsWindow, CompactThroughTheScratchFiles)
{
    w().memopanel->setCurrentIndex(0);
    w().document1->setPlainText("<HTML>\n<HEAD>\n");
    answerYes = false;
    w().textTools->action("Compactdocument1")->trigger();
    EXPECT_EQ(w().document1->toPlainText(), "<HTML>\n<HEAD>\n");
    ASSERT_EQ(boxes, QStringList({"This will compact your file by eliminating all CR's \rare you sure you want this?"}));

    answerYes = true;
    w().textTools->button("CompactLeftButton")->click();
    EXPECT_EQ(w().document1->toPlainText(), "<HTML><HEAD>");
    EXPECT_TRUE(QFileInfo::exists(qs::AppPaths::rootFile("hmtltm1.tmp")));
    EXPECT_TRUE(QFileInfo::exists(qs::AppPaths::rootFile("hmtltm2.tmp")));

    // A scratch file that cannot be written: the error box, and the page keeps its text.
    QFile::remove(qs::AppPaths::rootFile("hmtltm2.tmp"));
    ASSERT_TRUE(QDir(qs::AppPaths::driveRoot()).mkdir("hmtltm2.tmp"));
    w().document1->setPlainText("a\nb");
    boxes.clear();
    w().textTools->button("CompactTopButton")->click();
    EXPECT_EQ(w().document1->toPlainText(), "a\nb");
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[1].contains("hmtltm2.tmp")) << boxes[1].toStdString();
}

TEST_F(TextToolsWindow, CaseRepeatClipboardAndStatusScreen)
{
    TForm1 &win = w();
    win.memopanel->setCurrentIndex(1);
    win.document2->setPlainText("h\xc3\xa9llo world");
    QTextCursor c = win.document2->textCursor();
    c.setPosition(0);
    c.setPosition(5, QTextCursor::KeepAnchor);
    win.document2->setTextCursor(c);
    win.document2->setFocus();
    QApplication::processEvents();
    QTest::keyClick(win.document2, Qt::Key_U, Qt::ShiftModifier | Qt::AltModifier);
    EXPECT_EQ(win.document2->toPlainText(), "H\xc3\xa9LLO world");

    // Repeat: the last changed line of the first page, appended to the active page.
    win.document1->setPlainText("typed line");
    QTest::keyClick(win.document2, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(win.document2->toPlainText(), "H\xc3\xa9LLO worldtyped line\n");

    // Copy page and paste act on the first page whatever page is active.
    win.textTools->button("CopyPageButton")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), "typed line");
    win.document1->moveCursor(QTextCursor::End);
    win.textTools->button("PastePageButton")->click();
    EXPECT_EQ(win.document1->toPlainText(), "typed linetyped line");

    win.setPageFileName(1, dir() + "/page.htm");
    win.textTools->action("Viewstatusscreen1")->trigger();
    EXPECT_TRUE(Form29->isVisible());
    EXPECT_EQ(Form29->fileName(), dir() + "/page.htm");
}

namespace {

// The item of `menu` whose caption (without the key shown after a tab) is `caption`.
QAction *item(QMenu *menu, const QString &caption)
{
    for (QAction *a : menu->actions())
        if (a->text().section(u'\t', 0, 0) == caption)
            return a;
    return nullptr;
}

// How a command is given: its key in the focused document, its Edit menu item, or its context
// menu item.
enum class Route { Key, EditMenu, ContextMenu };

struct ClipboardCase {
    const char *name;
    Qt::Key key;
    const char *caption;  // in the Edit menu and the context menu alike
    QString pageAfter;
    QString clipboardAfter;
};

}  // namespace

// Copy, cut, paste and delete act on the active page's selection, whatever the first page
// holds; the undo item takes back that page's last edit and nothing on the first page.
TEST_F(TextToolsWindow, ClipboardDeleteAndUndoOnTheActivePage)
{
    const QString page = "alpha beta gamma";
    const ClipboardCase cases[] = {
        {"copy", Qt::Key_C, "Copy selected text", page, "beta"},
        {"cut", Qt::Key_X, "Cut selected text", "alpha  gamma", "beta"},
        {"paste", Qt::Key_V, "Paste selected text", "alpha board gamma", "board"},
        {"delete", Qt::Key_D, "Delete selected text", "alpha  gamma", "board"},
    };
    for (const ClipboardCase &c : cases)
        for (Route route : {Route::Key, Route::EditMenu, Route::ContextMenu}) {
            SCOPED_TRACE(std::string(c.name) + (route == Route::Key        ? " by key"
                                                : route == Route::EditMenu ? " from the Edit menu"
                                                                           : " from the context menu"));
            TForm1 &win = w();
            // The first page has a selection and an edit of its own to take back.
            win.document1->setPlainText("first ");
            win.document1->moveCursor(QTextCursor::End);
            win.document1->insertPlainText("typed");
            win.document1->selectAll();
            win.memopanel->setCurrentIndex(2);
            win.document3->setPlainText(page);
            QTextCursor sel = win.document3->textCursor();
            sel.setPosition(6);
            sel.setPosition(10, QTextCursor::KeepAnchor);
            win.document3->setTextCursor(sel);
            QApplication::clipboard()->setText("board");
            win.document3->setFocus();
            QApplication::processEvents();

            QAction *command = item(win.EditMenu, c.caption);
            QAction *undo = item(win.EditMenu, "Undo delete");
            ASSERT_NE(command, nullptr);
            ASSERT_NE(undo, nullptr);
            QAction *contextCommand = item(win.PopupMenu1, c.caption);
            QAction *contextUndo = item(win.PopupMenu1, "Undo deleted text");
            ASSERT_NE(contextCommand, nullptr);
            ASSERT_NE(contextUndo, nullptr);
            int runs = 0;
            const QMetaObject::Connection counted[] = {
                QObject::connect(command, &QAction::triggered, [&] { ++runs; }),
                QObject::connect(contextCommand, &QAction::triggered, [&] { ++runs; })};

            const auto give = [&](Qt::Key key, QAction *editItem, QAction *contextItem) {
                if (route == Route::Key)
                    QTest::keyClick(win.document3, key, Qt::ControlModifier);
                else
                    (route == Route::EditMenu ? editItem : contextItem)->trigger();
            };
            give(c.key, command, contextCommand);
            EXPECT_EQ(runs, 1);  // by key too: the editor's item, not the text editor's own binding
            for (const QMetaObject::Connection &connection : counted)
                QObject::disconnect(connection);
            EXPECT_EQ(win.document3->toPlainText(), c.pageAfter);
            EXPECT_EQ(QApplication::clipboard()->text(), c.clipboardAfter);
            EXPECT_EQ(win.document1->toPlainText(), "first typed");

            give(Qt::Key_Z, undo, contextUndo);
            EXPECT_EQ(win.document3->toPlainText(), page);
            EXPECT_EQ(win.document1->toPlainText(), "first typed");
            EXPECT_EQ(QApplication::clipboard()->text(), c.clipboardAfter);
        }
}

// The case change replaces the active page's selection, ASCII letters only, however long the
// selection and across line breaks; the first page keeps its own selection as it is.
TEST_F(TextToolsWindow, CaseChangeOfTheSelectionByKeyAndMenu)
{
    struct Case {
        const char *name;
        Qt::Key key;
        const char *caption;
        QString text;
        int from, to;
        QString after;
    };
    const QString longMixed = QString("aB").repeated(200);
    const Case cases[] = {
        {"upper, accents stay", Qt::Key_U, "Uppercase selected text", "h\xc3\xa9llo world", 0, 5,
         "H\xc3\xa9LLO world"},
        {"lower, accents stay", Qt::Key_L, "Lowercase selected text", "H\xc3\x89LLO WORLD", 0, 11,
         "h\xc3\x89llo world"},
        {"lower, middle only", Qt::Key_L, "Lowercase selected text", "ABC DEF GHI", 4, 7, "ABC def GHI"},
        {"lower over a line break", Qt::Key_L, "Lowercase selected text", "AB\nCD", 1, 5, "Ab\ncd"},
        {"upper of 400 characters", Qt::Key_U, "Uppercase selected text", longMixed, 0, 400,
         QString("AB").repeated(200)},
        {"lower of 400 characters", Qt::Key_L, "Lowercase selected text", longMixed, 0, 400,
         QString("ab").repeated(200)},
    };
    for (const Case &c : cases)
        for (bool byKey : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (byKey ? " by key" : " by menu"));
            TForm1 &win = w();
            win.document1->setPlainText("FIRST page");
            win.document1->selectAll();
            win.memopanel->setCurrentIndex(1);
            win.document2->setPlainText(c.text);
            QTextCursor sel = win.document2->textCursor();
            sel.setPosition(c.from);
            sel.setPosition(c.to, QTextCursor::KeepAnchor);
            win.document2->setTextCursor(sel);
            win.document2->setFocus();
            QApplication::processEvents();
            if (byKey) {
                QTest::keyClick(win.document2, c.key, Qt::ShiftModifier | Qt::AltModifier);
            } else {
                QAction *a = item(win.EditMenu, c.caption);
                ASSERT_NE(a, nullptr);
                a->trigger();
            }
            EXPECT_EQ(win.document2->toPlainText(), c.after);
            EXPECT_EQ(win.document1->toPlainText(), "FIRST page");
        }
}

namespace {

// A page file whose non-breaking spaces (and, in UTF-8, a line separator) must come through
// find and replace byte for byte.
struct EncodedPage {
    const char *name;
    QByteArray bytes;
    QByteArray nbsp;  // how the file writes U+00A0
};

const EncodedPage kEncodedPages[] = {
    {"UTF-8", "x\xc2\xa0y A x\xc2\xa0y A\r\nline\xe2\x80\xa8two A\r\n", "\xc2\xa0"},
    {"Windows-1252", "x\xa0y A x\xa0y A\r\nline two A\r\n", "\xa0"},
};

}  // namespace

// Replace All, replace-one and find touch only their hits; what lies between the hits is
// saved as the file had it, in either encoding.
TEST_F(TextToolsWindow, FindAndReplaceChangeOnlyTheirHits)
{
    TFindReplaceDialog &replace = *find().ReplaceDialog1;
    TFindReplaceDialog &search = *find().FindDialog1;
    for (const EncodedPage &p : kEncodedPages) {
        SCOPED_TRACE(p.name);
        const QString path = dir() + "/PAGE.HTM";
        qs::test::writeFile(path, p.bytes);
        w().memopanel->setCurrentIndex(0);
        ASSERT_TRUE(w().LoadPage(0, path));
        answerYes = false;  // the active page only

        // Replace All A -> B from the top.
        w().document1->moveCursor(QTextCursor::Start);
        w().textTools->action("Searchandreplace1")->trigger();
        replace.FindEdit->setText("A");
        replace.ReplaceEdit->setText("B");
        replace.MatchCaseBox->setChecked(true);
        replace.ReplaceAllButton->click();
        ASSERT_TRUE(w().SavePage(0));
        EXPECT_EQ(readAll(path), QByteArray(p.bytes).replace('A', 'B'));

        // A blank in the find text is not a non-breaking space: nothing found, nothing replaced.
        boxes.clear();
        w().document1->moveCursor(QTextCursor::Start);
        search.FindEdit->setText("x y");
        search.FindNextButton->click();
        EXPECT_EQ(boxes.last(), "Cannot locate : x y");
        EXPECT_FALSE(w().document1->textCursor().hasSelection());
        replace.FindEdit->setText("x y");
        replace.ReplaceEdit->setText("-");
        replace.ReplaceButton->click();
        EXPECT_EQ(boxes.last(), "Cannot find \"x y\" .");
        ASSERT_TRUE(w().SavePage(0));
        EXPECT_EQ(readAll(path), QByteArray(p.bytes).replace('A', 'B'));

        // The find text with its own non-breaking space: found, and replace-one changes that hit.
        const QString nbspText = QString::fromUtf8("x\xc2\xa0y");
        w().document1->moveCursor(QTextCursor::Start);
        search.FindEdit->setText(nbspText);
        search.FindNextButton->click();
        EXPECT_EQ(selected(w().document1), nbspText);
        replace.FindEdit->setText(nbspText);
        replace.ReplaceEdit->setText("z");
        replace.ReplaceButton->click();
        EXPECT_EQ(selected(w().document1), nbspText);  // the next hit
        ASSERT_TRUE(w().SavePage(0));
        QByteArray expected = QByteArray(p.bytes).replace('A', 'B');
        expected.replace(0, 2 + p.nbsp.size(), "z");
        EXPECT_EQ(readAll(path), expected);
    }
}

// One Replace All is one step of the memo's undo, on the active page and on every page of the
// all-pages run, and the helper line of that run is in no step.
TEST_F(TextToolsWindow, ReplaceAllIsOneUndoStep)
{
    TFindReplaceDialog &replace = *find().ReplaceDialog1;
    const QString pages[] = {QString::fromUtf8("a\xc2\xa0tag and tag\ntag"), "no such word",
                             QString::fromUtf8("tag\xe2\x80\xa8tag")};
    QPlainTextEdit *memos[] = {w().document1, w().document2, w().document3};
    for (bool allPages : {false, true}) {
        SCOPED_TRACE(allPages ? "all pages" : "active page");
        for (int i = 0; i < 3; ++i) {
            memos[i]->setPlainText(pages[i]);
            // An edit of the user's own before the replace, which the second undo takes back.
            memos[i]->moveCursor(QTextCursor::End);
            memos[i]->insertPlainText("!");
            memos[i]->moveCursor(QTextCursor::Start);
        }
        answerYes = allPages;
        w().memopanel->setCurrentIndex(2);
        w().textTools->action("Searchandreplace1")->trigger();
        replace.FindEdit->setText("tag");
        replace.ReplaceEdit->setText("<B>");
        replace.ReplaceAllButton->click();
        EXPECT_EQ(w().pageBuffer(2).text(), QString::fromUtf8("<B>\xe2\x80\xa8<B>!"));
        if (allPages) {
            EXPECT_EQ(w().pageBuffer(0).text(), QString::fromUtf8("a\xc2\xa0<B> and <B>\n<B>!"));
        }

        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const bool replaced = i == 2 || (allPages && i == 0);
            w().memopanel->setCurrentIndex(i);
            memos[i]->setFocus();
            QTest::keyClick(memos[i], Qt::Key_Z, Qt::ControlModifier);
            // A page without hits takes back the user's edit at once.
            EXPECT_EQ(w().pageBuffer(i).text(), replaced ? pages[i] + "!" : pages[i]);
            if (replaced) {
                // Saved now, the page holds what it held before the replace, and no helper line.
                const QString path = dir() + QStringLiteral("/PAGE%1.HTM").arg(i);
                w().setPageFileName(i, path);
                ASSERT_TRUE(w().SavePage(i));
                EXPECT_EQ(readAll(path), QString(pages[i] + "!").replace("\n", "\r\n").toUtf8());
                QTest::keyClick(memos[i], Qt::Key_Z, Qt::ControlModifier);
                EXPECT_EQ(w().pageBuffer(i).text(), pages[i]);
            }
            EXPECT_FALSE(memos[i]->document()->isUndoAvailable());
            // Nothing left to undo: the helper line never comes back.
            QTest::keyClick(memos[i], Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(w().pageBuffer(i).text(), pages[i]);
        }
    }
}

// Replace-one over every page selects each page's first hit and leaves no step to undo where
// nothing was replaced; the active page's own replacement is one step.
TEST_F(TextToolsWindow, ReplaceOneOnEveryPageLeavesNoHelperStep)
{
    TFindReplaceDialog &replace = *find().ReplaceDialog1;
    const QString pages[] = {QString::fromUtf8("a\xc2\xa0tag"), "no such word", QString::fromUtf8("tag\xe2\x80\xa8tag")};
    QPlainTextEdit *memos[] = {w().document1, w().document2, w().document3};
    for (int i = 0; i < 3; ++i)
        memos[i]->setPlainText(pages[i]);
    w().memopanel->setCurrentIndex(2);
    w().textTools->action("Searchandreplace1")->trigger();
    replace.FindEdit->setText("tag");
    replace.ReplaceEdit->setText("<B>");
    replace.ReplaceButton->click();

    EXPECT_EQ(w().pageBuffer(0).text(), pages[0]);
    EXPECT_EQ(memos[0]->textCursor().selectionStart(), 2);
    EXPECT_EQ(selected(memos[0]), "tag");
    EXPECT_EQ(w().pageBuffer(1).text(), pages[1]);
    EXPECT_EQ(w().pageBuffer(2).text(), QString::fromUtf8("<B>\xe2\x80\xa8tag"));
    EXPECT_EQ(memos[2]->textCursor().selectionStart(), 4);
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(memos[i]->document()->isUndoAvailable()) << i;
    w().memopanel->setCurrentIndex(2);
    memos[2]->setFocus();
    QTest::keyClick(memos[2], Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(w().pageBuffer(2).text(), pages[2]);
    EXPECT_FALSE(memos[2]->document()->isUndoAvailable());
}
