// Three tag dialogs end to end on the editor's real main window, one per route: the body line
// by hand-off file replaces the page's BODY line in place, the URL master's anchor arrives by
// clipboard at the caret, the list skeleton goes to the first page whatever page is active,
// and the marquee's lines arrive whole at the end of the active page.
#include "dialogs/body_dialog.h"
#include "dialogs/client_pull.h"
#include "dialogs/info_screen.h"
#include "dialogs/link_dialog.h"
#include "dialogs/list_dialog.h"
#include "dialogs/marquee_dialog.h"
#include "dialogs/rule_dialog.h"
#include "dialogs/url_list_dialog.h"
#include "tag_dialog_editor_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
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

class TagDialogsOnTheMainWindow : public TagDialogEditorFixture {
protected:
    void SetUp() override
    {
        TagDialogFixture::SetUp();
        start(Form29, Form9, Form10, Form11, Form15, Form19, Form23, Form42);
    }
};

}  // namespace

// The menu shortcuts reach the dialogs from a focused document, ahead of the text editor's own
// bindings for the same keys.
TEST_F(TagDialogsOnTheMainWindow, ShortcutsInTheDocumentShowTheDialogs)
{
    struct Case { Qt::Key key; Qt::KeyboardModifiers modifiers; QWidget *form; };
    const Case cases[] = {
        {Qt::Key_B, Qt::ControlModifier, Form9},
        {Qt::Key_H, Qt::ControlModifier, Form10},
        {Qt::Key_K, Qt::ControlModifier, Form11},
        {Qt::Key_L, Qt::ControlModifier, Form15},
        {Qt::Key_X, Qt::AltModifier, Form19},
        {Qt::Key_U, Qt::ControlModifier | Qt::AltModifier, Form42},
    };
    window->document1->setPlainText("keep this text");
    for (const Case &c : cases) {
        activate(window.get());
        window->document1->setFocus();
        QTest::keyClick(window->document1, c.key, c.modifiers);
        EXPECT_TRUE(c.form->isVisible()) << c.form->windowTitle().toStdString();
        activate(c.form);  // let the form's own activation settle before the next key
        c.form->close();
    }
    EXPECT_EQ(window->document1->toPlainText(), "keep this text");
}

TEST_F(TagDialogsOnTheMainWindow, BodyLineReplacesThePagesBodyLineInPlace)
{
    TForm1 &w = *window;
    w.memopanel->setCurrentIndex(1);
    w.document2->setPlainText("<HTML>\n<body lower>\n<BODY BGCOLOR=\"#FFFFFF\">\ntext\n</HTML>");
    open("Body1", Form9);
    answerColour(QColor(0x12, 0x34, 0x56));
    Form9->Button1->click();
    Form9->BitBtn1->click();
    EXPECT_FALSE(Form9->isVisible());

    activate(window.get());
    EXPECT_EQ(w.document2->toPlainText(),
              "<HTML>\n<body lower>\n"
              R"(<BODY BACKGROUND="" BGCOLOR="#123456" TEXT="#" LINK="#" ALINK="#" VLINK="#"> </BODY>)"
              "\ntext\n</HTML>");
    EXPECT_FALSE(pending(PendingBody));
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(TagDialogsOnTheMainWindow, UrlAnchorIsPastedAtTheCaretOfTheActivePage)
{
    TForm1 &w = *window;
    writeFile(root + "/program/url.dat", "news:\r\nGroup\r\n");
    w.memopanel->setCurrentIndex(2);
    w.document3->setPlainText("before after");
    QTextCursor caret = w.document3->textCursor();
    caret.setPosition(7);
    w.document3->setTextCursor(caret);
    open("Urlmanager1", Form42);
    ASSERT_EQ(Form42->ListBox1->count(), 1);
    Form42->ListBox1->setCurrentRow(0);
    Form42->BitBtn2->click();
    QGuiApplication::clipboard()->setText("something copied since");

    activate(window.get());
    EXPECT_EQ(w.document3->toPlainText(), "before <A HREF=\"news:\">Group</A>\nafter");
    EXPECT_FALSE(pending(PendingUrl));
}

TEST_F(TagDialogsOnTheMainWindow, ListGoesToTheFirstPageAndMarqueeToTheActiveOne)
{
    TForm1 &w = *window;
    w.memopanel->setCurrentIndex(2);
    w.document1->setPlainText("first");
    w.document3->setPlainText("third");
    open("Listelement1", Form15);
    Form15->RadioGroup1->findChildren<QAbstractButton *>().at(0)->click();  // plain list
    Form15->BitBtn1->click();

    QAction *marquee = w.tagCommands->action("Marquee1");
    ASSERT_NE(marquee, nullptr);
    marquee->trigger();
    activate(Form23);
    Form23->Memo1->setPlainText("Hello\nWorld");
    Form23->CheckBox1->setChecked(true);
    Form23->BitBtn1->click();

    activate(window.get());  // both results in one activation, each from its own flag
    EXPECT_EQ(w.document1->toPlainText(),
              "first\n<UL>\n<LH></LH>\n<LI> insert more of these lines to sued your needs\n</UL>");
    // Appending puts each text on the line before the break the page ends with, so the first
    // two share a line and the page ends with an empty line.
    EXPECT_EQ(w.document3->toPlainText().toStdString(),
              "third<TABLE BORDER=2><TR><TD>"
              "<MARQUEE DIRECTION=RIGHT  BEHAVIOUR=SCROLL  LOOP=INFINITE SCROLLAMOUNT=0 HEIGHT=0 WIDTH=0 VSPACE=0 HSPACE=0 >\n"
              "Hello\nWorld\n</MARQUEE>\n</TABLE>\n\n");
    EXPECT_FALSE(QFile::exists(Handoff::filePath()));
    EXPECT_FALSE(pending(PendingList));
    EXPECT_FALSE(pending(PendingMarquee));
    EXPECT_TRUE(boxes.isEmpty());
}
