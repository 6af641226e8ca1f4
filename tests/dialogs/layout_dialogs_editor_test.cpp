// The table designer, text import, frames dialog and colour list end to end on the editor's
// real main window: each opened by its menu item, each result taken by the next activation
// as its route says; the table is pasted at the caret, its designer closed, and the intake
// ends there until the next activation.
#include "dialogs/colour_list.h"
#include "dialogs/frames_dialog.h"
#include "dialogs/info_screen.h"
#include "dialogs/table_designer.h"
#include "dialogs/text_import.h"
#include "platform/widgets/file_system_controls.h"
#include "tag_dialog_editor_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextCursor>

using namespace quillst;
using namespace tagdialogs;

namespace {

// Runs the layout dialogs against the editor's main window, from the menu item or button to the
// changed page. A dialog's OK or a click on a colour only leaves its result pending; the page
// changes when the main window is next activated, which also clears the flag. Table and font
// colour go in at the caret, while imported text and frames lines are appended to the page on the
// current tab. The tests therefore check the pending flags and the page around each activation.
class LayoutDialogsOnTheMainWindow : public TagDialogEditorFixture {
protected:
    void SetUp() override
    {
        TagDialogFixture::SetUp();
        start(Form29, Form17, Form24, Form27, Form30);
    }
    // textCursor() returns a copy, so the moved caret takes effect only when it is set back on the
    // memo.
    void placeCaret(QPlainTextEdit *memo, int position)
    {
        QTextCursor caret = memo->textCursor();
        caret.setPosition(position);
        memo->setTextCursor(caret);
    }
    // The main window may be active already, so the other window is activated first to make this a
    // new activation.
    void backToTheMainWindow()
    {
        activate(&other);
        activate(window.get());
    }
};

}  // namespace

TEST_F(LayoutDialogsOnTheMainWindow, TableIsPastedAtTheCaretAndTheDesignerClosed)
{
    TForm1 &w = *window;
    w.memopanel->setCurrentIndex(1);
    w.document2->setPlainText("before after");
    // Position 7 lies behind the space of "before ", so the table must land between the two words.
    placeCaret(w.document2, 7);
    open("Designtables1", Form24);
    Form24->BitBtn1->click();
    const QString table = "<TABLE BORDER=2>\r\n  <TR>\r\n   <TH> \r\n</TABLE>\r\n";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), table);
    // OK leaves the designer open with its button disabled; the window closes only when the main
    // window takes the table.
    EXPECT_TRUE(pending(PendingTable));
    EXPECT_TRUE(Form24->isVisible());
    EXPECT_FALSE(Form24->BitBtn1->isEnabled());
    // A later flag waits for the next activation once the table is taken.
    Handoff::handOverMemoLines(PendingTextImport, {"imported"});

    // Two results are pending at this point. The table is taken first and ends the intake, so the
    // text import flag must still be set afterwards.
    activate(window.get());
    // The clipboard held CR LF, but a QPlainTextEdit gives its text back with plain LF breaks.
    EXPECT_EQ(w.document2->toPlainText(), "before <TABLE BORDER=2>\n  <TR>\n   <TH> \n</TABLE>\nafter");
    EXPECT_FALSE(pending(PendingTable));
    EXPECT_FALSE(Form24->isVisible());
    EXPECT_TRUE(pending(PendingTextImport));

    backToTheMainWindow();
    EXPECT_FALSE(pending(PendingTextImport));
    // The page did not end in a break, so the imported line continues its last line: "after" and
    // "imported" become "afterimported", followed by the new break.
    EXPECT_TRUE(w.document2->toPlainText().endsWith("</TABLE>\nafterimported\n"))
        << w.document2->toPlainText().toStdString();

    open("Designtables1", Form24);  // opened again, OK works again
    EXPECT_TRUE(Form24->BitBtn1->isEnabled());
}

TEST_F(LayoutDialogsOnTheMainWindow, TextImportAndFramesLinesAreAppendedToTheActivePage)
{
    TForm1 &w = *window;
    ASSERT_TRUE(QDir().mkpath(root + "/texts"));
    writeFile(root + "/texts/a.txt", "first\r\nsecond\r\n");
    w.memopanel->setCurrentIndex(2);
    w.document3->setPlainText("top");

    w.tagCommands->button("SpeedButton27")->click();
    ASSERT_TRUE(Form17->isVisible());
    activate(Form17);
    ASSERT_TRUE(Form17->DirectoryListBox1->setDirectory(root + "/texts"));
    Form17->FileListBox1->setCurrentRow(0);
    Form17->BitBtn1->click();
    EXPECT_FALSE(Form17->isVisible());
    // Three lines arrive. The first joins "top" and adds a break; "first" then goes before that
    // break and adds its own, giving two at the end; "second" goes before the last of them, which
    // leaves one break after "first" and two after "second".
    activate(window.get());
    // Each line is appended with a break; a page that ends in a break takes the next line
    // before it (the editor's AppendToDocument).
    EXPECT_EQ(w.document3->toPlainText(),
              "top<!-- inserted textfile by quillstead vs.1.0 build 19.0 -->first\nsecond\n\n");

    open("Creationwizard2", Form30);
    Form30->Memo1->setPlainText("no frames");
    Form30->BitBtn1->click();
    activate(window.get());
    // The page ended in two breaks, and the first frames line goes before the last one. So a
    // single break separates it from "second", and the page ends in two breaks again.
    EXPECT_TRUE(w.document3->toPlainText().endsWith("first\nsecond\n<FRAMESET COLS=\"0%,0%\">\n <FRAMESET ROWS=\"0%\">\n"
                                                    "  <FRAME SRC=\"\" TARGET=\"Target name\">\n"
                                                    "   <FRAME SRC=\"\" NAME=\"Name\">\n"
                                                    "  <FRAME NAME=\"_blank\">\n </FRAMESET>\n<NOFRAMES>\n"
                                                    "no frames\n</NOFRAMES>\n\n"))
        << w.document3->toPlainText().toStdString();
    EXPECT_FALSE(pending(PendingFrames));
    EXPECT_FALSE(pending(PendingTextImport));
}

TEST_F(LayoutDialogsOnTheMainWindow, FontColourIsPastedAtTheCaret)
{
    TForm1 &w = *window;
    w.memopanel->setCurrentIndex(0);
    w.document1->setPlainText("ab");
    placeCaret(w.document1, 1);
    open("Fontcolor1", Form27);
    const auto found = Form27->ListBox1->findItems("Teal", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // Item views receive mouse events on their viewport, in whose coordinates visualItemRect
    // answers. The click alone chooses the colour and closes the form.
    QTest::mouseClick(Form27->ListBox1->viewport(), Qt::LeftButton, {},
                      Form27->ListBox1->visualItemRect(found[0]).center());
    EXPECT_FALSE(Form27->isVisible());
    // Replaces the clipboard between the choice and the activation, to show that the tag still
    // arrives and not whatever was copied last.
    QGuiApplication::clipboard()->setText("copied since");
    activate(window.get());
    EXPECT_EQ(w.document1->toPlainText(), "a<FONT COLOR=\"#Teal\"> </FONT>\nb");
    EXPECT_FALSE(pending(PendingFontColor));
}

TEST_F(LayoutDialogsOnTheMainWindow, MenuItemsAndShortcutsShowTheirForms)
{
    struct Case {
        const char *item;
        const char *shortcut;
        QWidget *form;
    } cases[] = {
        {"Inserttextfile1", "Alt+F2", Form17},
        {"Designtables1", "Ctrl+P", Form24},
        {"Creationwizard2", "", Form30},
        {"Fontcolor1", "", Form27},
    };
    for (const Case &c : cases) {
        // The assertion ends the test on an unknown item name, before the null action would be
        // used.
        QAction *action = window->tagCommands->action(QLatin1String(c.item));
        ASSERT_NE(action, nullptr) << c.item;
        // Portable text names the keys alike on every platform and in every language; an empty
        // string stands for no shortcut.
        EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText), QLatin1String(c.shortcut)) << c.item;
        open(c.item, c.form);
        // Closing the form and activating the main window again lets each item start from the same
        // state.
        c.form->close();
        activate(window.get());
    }
    EXPECT_EQ(window->tagCommands->button("SpeedButton27")->toolTip(), "Insert textfile into document");
}
