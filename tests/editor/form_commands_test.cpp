// The editor's forms after a real start-up (offscreen): every form created once in start-up
// order; every menu item, tool button and context item that opens a form shows it modeless and
// in front, and a form that is open already only comes to the front; the image mapper warns
// every time; the search across the disc stays disabled; and every shortcut of the menus,
// pressed in a focused document, reaches its own item rather than the text editor.
#include "components/input_dialog.h"
#include "components/message_dialog.h"
#include "dialogs/rule_dialog.h"
#include "dialogs/common_dialogs.h"
#include "editor/form_registry.h"
#include "editor/main_window.h"
#include "editor/startup.h"
#include "editor/tag_commands_table.h"
#include "editor/tag_commands_ui.h"
#include "tests/support/temp_home.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace quillst;

namespace {

QString className(const QWidget *w)
{
    return QString::fromLatin1(w->metaObject()->className()).section(QStringLiteral("::"), -1);
}

// The editor as a new user starts it: empty home, every box and common dialog answered.
class StartedEditor : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        dir = new QTemporaryDir;
        home = new qs::test::ScopedHome(dir->path());
        currentDir = new qs::test::ScopedCurrentDir(dir->path());
        qs::setMessageBoxRunner([](const qs::MessageBoxRequest &r) {
            boxes().push_back(r);
            return int(qs::mrOk);
        });
        quillst::setCommonDialogRunner([](const CommonDialogRequest &) { return std::nullopt; });
        qs::setInputBoxRunner([](const qs::InputBoxRequest &) { return qs::InputBoxAnswer{false, {}}; });
        startEditor();
        QApplication::processEvents();
    }
    static void TearDownTestSuite()
    {
        destroyForms();
        qs::setMessageBoxRunner({});
        quillst::setCommonDialogRunner({});
        qs::setInputBoxRunner({});
        delete currentDir;
        delete home;
        delete dir;
    }
    void SetUp() override
    {
        hideAllButTheMainWindow();
        boxes().clear();
    }

    static std::vector<qs::MessageBoxRequest> &boxes()
    {
        static std::vector<qs::MessageBoxRequest> list;
        return list;
    }
    static QWidget *form(const QString &name)
    {
        for (QWidget *w : createdForms())
            if (className(w) == name)
                return w;
        return nullptr;
    }
    static void hideAllButTheMainWindow()
    {
        for (QWidget *w : createdForms())
            if (w != Form1)
                w->hide();
        Form1->activateWindow();
        QApplication::processEvents();
    }
    // Runs a row as the user does, by its item or its button; runRow then lets the events in.
    static void press(const TagCommand &row)
    {
        if (row.menu.isEmpty())
            Form1->tagCommands->button(row.id)->click();
        else
            Form1->tagCommands->action(row.id)->trigger();
    }
    static void runRow(const TagCommand &row)
    {
        press(row);
        QApplication::processEvents();
    }
    static std::vector<QWidget *> visibleForms()
    {
        std::vector<QWidget *> shown;
        for (QWidget *w : createdForms())
            if (w != Form1 && w->isVisible())
                shown.push_back(w);
        return shown;
    }

    static inline QTemporaryDir *dir = nullptr;
    static inline qs::test::ScopedHome *home = nullptr;
    static inline qs::test::ScopedCurrentDir *currentDir = nullptr;
};

// Counts the Show and Hide events a widget gets.
struct ShowCounter : QObject {
    int shows = 0;
    int hides = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        shows += e->type() == QEvent::Show;
        hides += e->type() == QEvent::Hide;
        return false;
    }
};

TEST_F(StartedEditor, EveryFormIsCreatedOnceInStartUpOrder)
{
    const QStringList order = {
        "TForm1",  "TForm3",  "TForm4",  "TForm2",  "TForm7",       "TForm8",    "TForm9",     "TForm10",
        "TForm11", "TForm13", "TForm15", "TForm16", "TForm17",      "TForm18",   "TForm19",    "TForm20",
        "TForm22", "TForm23", "TForm24", "TForm25", "TForm26",      "TForm27",   "TForm28",    "TForm29",
        "TForm30", "TForm31", "TForm32", "TForm33", "Tindexwizard", "Twinstatus", "TGuestform", "Timagemap",
        "TForm39", "TForm40", "TForm41", "TForm42", "TForm43",      "TForm45",   "TForm46"};
    QStringList created;
    for (QWidget *w : createdForms()) {
        created.append(className(w));
        EXPECT_TRUE(w->isWindow()) << className(w).toStdString();
    }
    EXPECT_EQ(created, order);
    EXPECT_EQ(createdForms().front(), Form1);
}

// Each row that opens a form, by its item or button: the form of the row's class, and only
// that one, is shown modeless and is the active window; the command has returned at once.
TEST_F(StartedEditor, EveryFormCommandShowsItsFormModelessInFront)
{
    const std::map<QString, QString> captions = {
        {"TForm3", "Create image source "},     {"TForm9", "Design body "},
        {"TForm10", "Horizontal breakline(s)"}, {"TForm11", "Create link "},
        {"TForm15", "Create list elements"},    {"TForm19", "Client pull options"},
        {"TForm22", "[MSN] Play video clip"},   {"TForm23", "MSN TAG [MARQUEE]"},
        {"TForm17", "Import textfile"},         {"TForm24", "Create tables easy"},
        {"TForm42", "Url master"},              {"TForm30", "Netscape's frame features"},
        {"TForm43", "Thumbnail wizard"},        {"TForm2", "Mail form designer"},
        {"TForm20", "Setup QUILLSTEAD"},        {"TForm18", "Create template"},
        {"TForm13", "New htmltag"},             {"TForm32", "Macro's"},
        {"Tindexwizard", "Index page wizard"},  {"TGuestform", "Guestbook wizard"},
        {"TForm41", "Map editor"},              {"TForm39", "View giffile(s)"},
        {"TForm40", "View bitmaps"},            {"TForm45", "View avi files"},
        {"TForm46", "Bug report form"},         {"Twinstatus", "winstatus"},
        {"TForm31", "About quillstead"},
    };
    int rows = 0;
    for (const TagCommand &row : tagCommands()) {
        if (row.kind != TagCommand::ShowForm)
            continue;
        SCOPED_TRACE(row.id.toStdString());
        ++rows;
        hideAllButTheMainWindow();
        QWidget *target = form(row.form);
        ASSERT_NE(target, nullptr) << row.form.toStdString();
        runRow(row);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(visibleForms(), std::vector<QWidget *>{target});
        EXPECT_FALSE(target->isModal());
        EXPECT_EQ(QApplication::activeWindow(), target);
        if (captions.count(row.form)) {
            EXPECT_EQ(target->windowTitle(), captions.at(row.form));
        }
    }
    EXPECT_GE(rows, 33);  // every row of the dialog commands, buttons and context item included
}

TEST_F(StartedEditor, AnOpenFormOnlyComesToTheFront)
{
    auto *rule = static_cast<TForm10 *>(form("TForm10"));
    runRow(*findTagCommand("Horizontalrule1"));
    ASSERT_TRUE(rule->isVisible());
    rule->ScrollBar1->setValue(rule->ScrollBar1->value() + 7);
    const int chosen = rule->ScrollBar1->value();
    rule->move(rule->pos() + QPoint(13, 9));
    QApplication::processEvents();
    const QRect place = rule->geometry();

    runRow(*findTagCommand("Body1"));  // another form in front of it
    ASSERT_EQ(QApplication::activeWindow(), form("TForm9"));

    ShowCounter counter;
    rule->installEventFilter(&counter);
    runRow(*findTagCommand("Creationwizard1"));  // the second item for the same form
    rule->removeEventFilter(&counter);
    EXPECT_EQ(QApplication::activeWindow(), rule);
    EXPECT_TRUE(form("TForm9")->isVisible());  // the other form stays open behind it
    EXPECT_EQ(counter.shows, 0);
    EXPECT_EQ(counter.hides, 0);
    EXPECT_EQ(rule->ScrollBar1->value(), chosen);
    EXPECT_EQ(rule->geometry(), place);
}

// The image button handles the waiting events once before it returns, so the dialog is
// painted at once; its menu items only show it.
TEST_F(StartedEditor, TheImageButtonLetsTheDialogPaintBeforeItReturns)
{
    for (const auto &[id, handled] : {std::pair{"SpeedButton5", true}, {"Imageextended1", false},
                                      {"Insertinlineimage1", false}}) {
        SCOPED_TRACE(id);
        hideAllButTheMainWindow();
        bool ran = false;
        QTimer::singleShot(0, [&ran] { ran = true; });
        press(*findTagCommand(QString::fromLatin1(id)));
        EXPECT_EQ(ran, handled);
        EXPECT_TRUE(form("TForm3")->isVisible());
        QApplication::processEvents();
    }
}

TEST_F(StartedEditor, TheImageMapperWarnsEveryTimeThenComesToTheFront)
{
    // Each "\\n" of the text is the component's line break.
    const QString warning = QStringLiteral(
        "This feature currently only supports BMP files\r\nconvert gif/jpg to bmp create mapfile\r\n"
        "then reconvert to gif/jpg\r\nwe are working hard on a more detailed imagemapper with gif/jpg support");
    QWidget *mapper = form("Timagemap");
    ASSERT_NE(mapper, nullptr);
    // The menu item, then the button while the mapper is open already.
    for (const char *id : {"Imagemapper1", "SpeedButton10"}) {
        SCOPED_TRACE(id);
        boxes().clear();
        runRow(*findTagCommand(QString::fromLatin1(id)));
        // First the warning (the mapper's own picture question may follow, on its activation).
        ASSERT_FALSE(boxes().empty());
        EXPECT_EQ(boxes()[0].text.toStdString(), warning.toStdString());
        EXPECT_EQ(boxes()[0].type, qs::mtWarning);
        EXPECT_EQ(boxes()[0].buttons, qs::TMsgDlgButtons(qs::mbOK));
        EXPECT_TRUE(mapper->isVisible());
        EXPECT_EQ(QApplication::activeWindow(), mapper);
        EXPECT_EQ(mapper->windowTitle(), QStringLiteral("IMAGE MAPPER (quillstead)"));
    }
}

TEST_F(StartedEditor, SearchAcrossTheDiscStaysDisabled)
{
    QAction *item = Form1->tagCommands->action(QStringLiteral("Searchreplaceacrossdisc1"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Search && replace across disc"));
    EXPECT_FALSE(item->isEnabled());
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::Key_F5));
    const QList<QAction *> edit = Form1->EditMenu->actions();
    ASSERT_FALSE(edit.isEmpty());
    EXPECT_EQ(edit.back(), item);  // after the Edit menu's own search items
    int triggered = 0;
    QObject::connect(item, &QAction::triggered, [&triggered] { ++triggered; });
    Form1->document1->setFocus();
    QTest::keyClick(Form1->document1, Qt::Key_F5);
    EXPECT_EQ(triggered, 0);
    EXPECT_TRUE(visibleForms().empty());
}

void collectBound(QMenu *menu, QList<QAction *> &out)
{
    for (QAction *a : menu->actions()) {
        if (a->menu())
            collectBound(a->menu(), out);
        else if (!a->shortcut().isEmpty() && a->isEnabled())
            out.append(a);
    }
}

// A main window of its own whose items only count: each bound shortcut of the menus, pressed
// in a focused document, runs its own item once, never the text editor's binding nor a menu
// of the menu bar with the same Alt+letter.
TEST(EditorShortcuts, EveryMenuShortcutReachesItsItemFromAFocusedDocument)
{
    QTemporaryDir dir;
    qs::test::ScopedHome home(dir.path());
    const qs::MessageBoxRunner saved =
        qs::setMessageBoxRunner([](const qs::MessageBoxRequest &) { return int(qs::mrOk); });
    {
        TForm1 window;
        QList<QAction *> bound;
        for (QAction *top : window.menuBar()->actions())
            if (top->menu())
                collectBound(top->menu(), bound);
        ASSERT_GT(bound.size(), 40);
        std::map<QAction *, int> runs;
        for (QAction *a : bound) {
            QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
            QObject::connect(a, &QAction::triggered, [&runs, a] { ++runs[a]; });
        }
        window.show();
        window.activateWindow();
        QApplication::processEvents();
        for (QPlainTextEdit *document : {window.document1, window.document2, window.document3}) {
            window.memopanel->setCurrentWidget(document);
            document->setPlainText(QStringLiteral("keep me"));
            document->setFocus();
            QApplication::processEvents();
            ASSERT_TRUE(document->hasFocus());
            for (QAction *a : bound) {
                SCOPED_TRACE(a->objectName().toStdString() + " " + a->shortcut().toString().toStdString());
                runs.clear();
                QTest::keySequence(document, a->shortcut());
                EXPECT_EQ(runs, (std::map<QAction *, int>{{a, 1}}));
                EXPECT_EQ(document->toPlainText(), QStringLiteral("keep me"));
                EXPECT_EQ(QApplication::activePopupWidget(), nullptr);  // no menu of the bar opened
            }
        }
    }
    qs::setMessageBoxRunner(saved);
}

}  // namespace
