// The tag commands on a window: items and buttons built from the table, the first item in
// menu order keeping a doubled shortcut, and shortcuts pressed in a focused document running
// the editor's command rather than the text editor's own binding.
#include "editor/tag_commands_ui.h"

#include "components/input_dialog.h"
#include "editor/page_buffer.h"
#include "tests/support/fake_editor_shell.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace quillst;

namespace {

QAction *findItem(QMenu *menu, const QStringList &path)
{
    for (QAction *a : menu->actions()) {
        const QString caption = a->menu() ? a->menu()->title() : a->text().section('\t', 0, 0);
        if (caption != path.first())
            continue;
        if (path.size() == 1)
            return a;
        return a->menu() ? findItem(a->menu(), path.mid(1)) : nullptr;
    }
    return nullptr;
}

// The fake main window with an exit item and an edit command on a key the text editor binds.
class TagWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QMenu *file = window.menuBar()->actions()[0]->menu();
        QAction *exit = file->addAction("Exit to windows ");
        exit->setObjectName("Exittowindows1");
        exit->setShortcut(QKeySequence("Alt+F4"));
        // An edit command on a key the text editor binds for itself (its own undo).
        QAction *editCommand = window.menuBar()->actions()[1]->menu()->addAction("Undo deleted text");
        editCommand->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QObject::connect(editCommand, &QAction::triggered, [this] { ++editCommandRuns; });

        qs::setInputBoxRunner([this](const qs::InputBoxRequest &r) {
            asked.append(r.caption);
            return qs::InputBoxAnswer{true, "Home"};
        });
        window.values[EditorShell::Value::UserName] = QStringLiteral("Ann");
        commands = new TagCommands(window, &window);
    }
    void TearDown() override { qs::setInputBoxRunner({}); }

    QMenu *top(int index) { return window.menuBar()->actions()[index]->menu(); }

    void focusDocument()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        document->setFocus();
        QApplication::processEvents();
        ASSERT_TRUE(document->hasFocus());
    }

    qs::test::FakeEditorShell window;
    QPlainTextEdit *document = window.memos[0];
    QMenu *popup1 = window.contextMenu;
    QMenu *popup2 = window.headingMenu;
    PlainPageBuffer &page = window.buffers[0];
    QStringList asked;
    int editCommandRuns = 0;
    TagCommands *commands = nullptr;
};

}  // namespace

TEST_F(TagWindowTest, ItemsAndButtonsComeFromTheTable)
{
    int menuRows = 0;
    for (const TagCommand &c : tagCommands()) {
        if (c.menu == QLatin1String("MainMenu1")) {
            int index = 0;
            while (top(index)->title() != c.path.first())
                ++index;
            QAction *item = findItem(top(index), c.path.mid(1));
            ASSERT_NE(item, nullptr) << c.path.join(" > ").toStdString();
            EXPECT_EQ(item->objectName(), c.id);
            ++menuRows;
        } else if (c.menu.isEmpty()) {
            ASSERT_NE(commands->button(c.id), nullptr) << c.id.toStdString();
            EXPECT_EQ(commands->button(c.id)->toolTip(), c.hint.section('|', 0, 0));
        }
    }
    EXPECT_GT(menuRows, 30);
    EXPECT_NE(findItem(popup1, {"Insert current time && date"}), nullptr);

    // The heading popup: start tags, a column break, end tags; each item appends its caption.
    const QList<QAction *> headings = popup2->actions();
    ASSERT_EQ(headings.size(), 13);
    EXPECT_EQ(headings[0]->text(), "<H1>");
    EXPECT_TRUE(headings[6]->isSeparator());
    EXPECT_EQ(headings[12]->text(), "</H6>");
    page.setText("x");
    headings[7]->trigger();
    commands->button("Button2")->click();
    commands->button("SpeedButton9")->click();
    EXPECT_EQ(page.text(), "x</H1><B>\n");
}

TEST_F(TagWindowTest, FirstItemInMenuOrderKeepsADoubledShortcut)
{
    EXPECT_EQ(commands->action("Body1")->shortcut(), QKeySequence("Ctrl+B"));
    QAction *jump = commands->action("Jumptointernallink1");
    EXPECT_TRUE(jump->shortcut().isEmpty());
    EXPECT_TRUE(jump->text().startsWith("Jump to internal link\t")) << jump->text().toStdString();
    EXPECT_TRUE(commands->action("Titlenameofdocument1")->shortcut().isEmpty());  // "Exit to windows " first
    EXPECT_EQ(commands->action("Createtemplate1")->shortcut(), QKeySequence("Ctrl+T"));
    applyMenuShortcutRule(window.menuBar());  // applying it again changes nothing
    EXPECT_EQ(commands->action("Body1")->shortcut(), QKeySequence("Ctrl+B"));
    EXPECT_EQ(jump->text().count('\t'), 1);

    // An item added later by another form is held to the rule when the window first shows.
    QAction *late = top(10)->addAction("Late item");
    late->setShortcut(QKeySequence("Ctrl+T"));
    window.show();
    EXPECT_TRUE(late->shortcut().isEmpty());
    EXPECT_EQ(commands->action("Createtemplate1")->shortcut(), QKeySequence("Ctrl+T"));
}

TEST_F(TagWindowTest, ShortcutsInAFocusedDocumentRunTheEditorsCommand)
{
    preferWindowShortcuts(&window, {document});
    focusDocument();
    page.setText("old");
    QTest::keyClick(document, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(asked, QStringList({"State name of page"}));
    EXPECT_TRUE(page.text().contains("<TITLE> Home </TITLE>")) << page.text().toStdString();
    EXPECT_EQ(document->toPlainText(), "");  // the keys never reached the text editor

    asked.clear();
    QTest::keyClick(document, Qt::Key_B, Qt::ControlModifier);  // "Body ": no prompts of "Jump to internal link"
    EXPECT_TRUE(asked.isEmpty());

    document->insertPlainText("typed");
    QTest::keyClick(document, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editCommandRuns, 1);
    EXPECT_EQ(document->toPlainText(), "typed");  // the text editor's own undo did not run
}

// Without the preference the text editor keeps such a key: the guard is what makes the difference.
TEST_F(TagWindowTest, WithoutThePreferenceTheTextEditorTakesItsKeys)
{
    focusDocument();
    document->insertPlainText("typed");
    QTest::keyClick(document, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editCommandRuns, 0);
    EXPECT_EQ(document->toPlainText(), "");
}
