// The new tag rows on the real main window: their menus in order, a shortcut from a focused
// page, and "Font face" through the real font dialog.
#include "components/message_dialog.h"
#include "editor/main_window.h"
#include "editor/tag_commands_ui.h"
#include "tests/editor/text_tools_test_support.h"
#include "tests/platform/platform_test_env.h"
#include "tests/support/main_window_start.h"

#include <QAction>
#include <QApplication>
#include <QFontDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

using namespace quillst;

namespace {

// These tests drive the real main window: they read its menus, press keys in a page and run "Font
// face" through a QFontDialog. The fixture shows the window in a temporary home and answers
// message boxes itself, so no box waits for a user. Menus are found by their exact titles, and a
// missing one gives nullptr, which the tests assert on before using it. Results are read from the
// document widgets, so the path from menu item or key to page text is covered.
QMenu *submenu(QMenu *menu, const QString &title)
{
    for (QAction *a : menu->actions())
        if (a->menu() && a->menu()->title() == title)
            return a->menu();
    return nullptr;
}

// Separators are skipped and a submenu counts by its title, so the list can be compared with the
// captions in menu order.
QStringList captions(const QMenu *menu)
{
    QStringList out;
    for (QAction *a : menu->actions())
        if (!a->isSeparator())
            out.append(a->menu() ? a->menu()->title() : a->text());
    return out;
}

class TagRowsWindow : public qs::test::TempHome {
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        // The previous runner is kept for TearDown. Answering No by default ends the "Font face"
        // loop after one face.
        saved = qs::setMessageBoxRunner([this](const qs::MessageBoxRequest &r) {
            boxes.append(r.text);
            return int(qs::mrNo);
        });
        window = qs::test::showMainWindow();
    }
    void TearDown() override
    {
        // The window goes first, while the box runner and the temporary home it was started with
        // are still in place.
        window.reset();
        qs::setMessageBoxRunner(saved);
        TempHome::TearDown();
    }

    QStringList boxes;
    qs::MessageBoxRunner saved;
    std::unique_ptr<TForm1> window;
};

}  // namespace

TEST_F(TagRowsWindow, MenusHoldTheNewItemsInOrder)
{
    TForm1 &w = *window;
    const QStringList html = captions(w.HtmlTagsMenu);
    const QStringList expected = {"Html 3 tags", "Font based tags", "Extended characters", "Math tags", "More tags",
                                  "Microsoft browser tags", "Form commands", "Tables", "Graphics ",
                                  "Netscape specific options"};
    // Without this a missing "Document types" would give -1, and the slice below would start at
    // the menu's first item.
    ASSERT_GE(html.indexOf("Document types"), 0);
    EXPECT_EQ(html.mid(html.indexOf("Document types") + 1, expected.size()), expected);

    QMenu *chars = submenu(w.HtmlTagsMenu, "Extended characters");
    ASSERT_TRUE(chars);
    EXPECT_EQ(captions(chars), QStringList({"Copyright mark", "Trademark logo", "Ampersand", "Less than sign (<)",
                                            "Great than sign (>)", "Quote sign (\")"}));
    QMenu *more = submenu(w.HtmlTagsMenu, "More tags");
    ASSERT_TRUE(more && submenu(more, "Tabs") && submenu(more, "Notes"));
    EXPECT_EQ(captions(submenu(more, "Tabs")),
              QStringList({"Tab id", "Tab to", "Tab align right", "Tab align left", "Tab align center"}));
    QMenu *netscape = submenu(w.HtmlTagsMenu, "Netscape specific options");
    ASSERT_TRUE(netscape);
    EXPECT_EQ(captions(netscape).mid(0, 3), QStringList({"Netscape's Frames", "Client side image maps", "Center tag"}));

    EXPECT_EQ(captions(w.SsiMenu), QStringList({"Echo", "Label", "Goto", "Break"}));
    QMenu *java = submenu(w.ScriptsMenu, "Java Script");
    ASSERT_TRUE(java);
    EXPECT_EQ(captions(java), QStringList({"Script", "Script language", "Script source", "Break", "Comments",
                                           "Continue", "For", "Function", "If .. Else", "Return", "Var", "While",
                                           "With"}));
    QMenu *vb = submenu(w.ScriptsMenu, "VB-Script");
    ASSERT_TRUE(vb);
    // The submenu is disabled through the action that stands for it in its parent menu. It still
    // holds one item, with an empty caption.
    EXPECT_FALSE(vb->menuAction()->isEnabled());
    EXPECT_EQ(captions(vb), QStringList({""}));
}

TEST_F(TagRowsWindow, CtrlMAppendsTheCopyrightMarkToTheActivePage)
{
    TForm1 &w = *window;
    // The second page is made active and focused, so the key must reach that page and leave the
    // first one with its single blank.
    w.memopanel->setCurrentIndex(1);
    w.document2->setPlainText("abc\nlast");
    w.document2->setFocus();
    QApplication::processEvents();
    QTest::keyClick(w.document2, Qt::Key_M, Qt::ControlModifier);
    // setPlainText leaves the cursor at the start, so the mark after "last" shows that it goes to
    // the end of the page and not to the cursor.
    EXPECT_EQ(w.document2->toPlainText(), "abc\nlast&copy;");
    EXPECT_EQ(w.document1->toPlainText(), " ");
    QTest::keyClick(w.document2, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(w.document2->toPlainText(), "abc\nlast&copy;&reg;");
}

TEST_F(TagRowsWindow, FontFaceThroughTheFontDialog)
{
    TForm1 &w = *window;
    QAction *item = w.tagCommands->action("Fontface1");
    ASSERT_TRUE(item);

    // Cancelled at once: the dialog's first font.
    boxes.clear();
    w.document1->setPlainText("");
    // Set up before the trigger, because the dialog opens and closes while trigger() is still
    // running.
    quillst::test::whenShown<QFontDialog>([](QFontDialog *d) { d->reject(); });
    item->trigger();
    EXPECT_EQ(w.document1->toPlainText(), "<FONT FACE=\"System\">type your text here  </FONT>");
    EXPECT_EQ(boxes, QStringList({"Add more fonttypes ?"}));

    // A face chosen with OK, then the dialog cancelled: the chosen face both times.
    QString chosen;
    quillst::test::whenShown<QFontDialog>([&chosen](QFontDialog *d) {
        d->setCurrentFont(QFont("DejaVu Sans"));
        // Read back from the dialog, since the family it reports may differ from the one requested
        // on a system without that font.
        chosen = d->currentFont().family();
        d->accept();
        // Set up from within the first dialog's handler, so it meets the second dialog and not the
        // one being accepted.
        quillst::test::whenShown<QFontDialog>([](QFontDialog *again) { again->reject(); });
    });
    // Two faces: Yes after the first, No after the second.
    int asked = 0;
    // Replaces the fixture's answer of No. The first question gets Yes, which opens the second
    // dialog, and the second gets No, which ends the loop with two faces.
    qs::setMessageBoxRunner(
        [&asked](const qs::MessageBoxRequest &) { return int(++asked == 1 ? qs::mrYes : qs::mrNo); });
    w.document1->setPlainText("");
    item->trigger();
    // An empty name would mean that the handler never ran, and the comparison below would then say
    // little.
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_EQ(w.document1->toPlainText(),
              "<FONT FACE=\"" + chosen + "\",\"" + chosen + "\">type your text here  </FONT>");
    EXPECT_EQ(asked, 2);
}
