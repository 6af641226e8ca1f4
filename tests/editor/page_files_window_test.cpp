// A page's file through sequences of ordinary commands on the real main window: keys for the
// commands, the real file dialogs, input boxes and message boxes answered as a user would
// (a path typed into the name field, Return, Escape, a click on a button), real timers; then
// the files on disc are read.
#include "tests/editor/page_files_fixture.h"

#include <QContextMenuEvent>
#include <QFileInfo>

namespace {

using namespace quillst_test;

// Page 1 saved into siteA, page 2 opened from siteB (whose dialog makes siteB current): the
// saves and autosaves of page 1 still go to siteA, and siteB keeps its files.
TEST_F(PageFiles, EachPageKeepsItsOwnDirectory)
{
    start("[autosave]\r\nsaver=ON\r\nsave_After=60\r\n");
    write("siteA/.keep", "");
    write("siteB/index.htm", "<P>site B\r\n");
    write("siteB/index.BAK", "site B backup\r\n");

    typeAtEnd(QStringLiteral("page one"));
    script.then(typeText(QStringLiteral("index")));
    script.then(typePath(path("siteA/index.htm")));
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(w().PageFileName(0), path("siteA/index.htm"));
    EXPECT_EQ(w().memopanel->tabText(0), QStringLiteral("index.htm"));
    EXPECT_EQ(read("siteA/index.htm"), QByteArray(" page one"));

    clickTab(1);
    openByKeys("siteB/index.htm");
    EXPECT_EQ(QDir::currentPath(), path("siteB"));
    EXPECT_EQ(w().PageFileName(1), path("siteB/index.htm"));
    EXPECT_EQ(status(), QStringLiteral("Current filename : ") + path("siteB/index.htm"));

    clickTab(0);
    typeAtEnd(QStringLiteral(" edited"));
    // Autosave ticks every 60 ms: it writes page 1 into siteA.
    EXPECT_TRUE(QTest::qWaitFor([&] { return read("siteA/index.htm") == " page one edited"; }, 3000));
    // No autosave from here on, so the notice below is the save's own.
    w().Timer1->stop();
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(read("siteA/index.htm"), QByteArray(" page one edited"));
    EXPECT_EQ(read("siteA/index.BAK"), QByteArray(" page one edited"));
    EXPECT_EQ(quillst::Form26->label1->text(), QStringLiteral("Saving : index.htm"));
    EXPECT_EQ(status(), QStringLiteral("Current filename : ") + path("siteA/index.htm"));
    // siteB holds only its own text: page 2's autosaves wrote it unchanged.
    EXPECT_EQ(read("siteB/index.htm"), QByteArray("<P>site B\r\n"));
    EXPECT_TRUE(read("siteB/index.BAK") == "site B backup\r\n" || read("siteB/index.BAK") == "<P>site B\r\n");
    EXPECT_EQ(script.seen, (std::vector<QString>{"input: State new filename ", "dialog: Save html file(s)",
                                                 "dialog: Load htm file"}));
}

// New on a named page, with both questions cancelled: the page holds the new skeleton and
// names no file, so neither autosave nor the exit writes over the old file.
TEST_F(PageFiles, NewThatIsCancelledLeavesTheOldFileAlone)
{
    start("[autosave]\r\nsaver=ON\r\nsave_After=50\r\n");
    write("a.htm", "<P>a\r\n");
    openByKeys("a.htm");
    ASSERT_EQ(w().PageFileName(0), path("a.htm"));

    script.then(escape());  // "State name of page"
    script.then(escape());  // the save dialog
    key(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(w().PageFileName(0), QString());
    EXPECT_EQ(w().memopanel->tabText(0), QStringLiteral("Untitled [1]"));
    EXPECT_TRUE(w().document1->toPlainText().contains(QStringLiteral("<HTML>")));
    QTest::qWait(200);
    EXPECT_EQ(read("a.htm"), QByteArray("<P>a\r\n"));
    // An autosave may have come between the open and Alt+N (a busy machine): its backup then
    // holds a.htm as it was, never the new page.
    if (QFile::exists(path("a.BAK"))) {
        EXPECT_EQ(read("a.BAK"), QByteArray("<P>a\r\n"));
    }

    // The page has changes now: New asks first, and No keeps them.
    const QString skeleton = w().document1->toPlainText();
    script.then(press(QMessageBox::No));
    key(Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(w().document1->toPlainText(), skeleton);

    // The exit asks about the unsaved page; No leaves without writing anything.
    script.then(press(QMessageBox::No));
    w().BackToWindowsButton->click();
    EXPECT_FALSE(w().isVisible());
    EXPECT_EQ(read("a.htm"), QByteArray("<P>a\r\n"));
    EXPECT_EQ(script.seen,
              (std::vector<QString>{"dialog: Load htm file", "input: State name of page", "dialog: Save html file(s)",
                                    "Are you sure you want this? Opening now destroys current file ",
                                    "Page Untitled [1] has changes that are not saved. Save them?"}));
}

// Typing on an untitled page is not thrown away by an open: every way of putting a file or a
// template in the page's place asks first, and No keeps the typing.
TEST_F(PageFiles, OpeningOverUnsavedTypingAsksFirst)
{
    start();
    write("a.htm", "<P>a\r\n");
    write("t.tpl", "<!-- qv-html template file -->\r\n<P>template\r\n");
    typeAtEnd(QStringLiteral("my notes"));
    const QString typed = w().document1->toPlainText();
    ASSERT_TRUE(typed.contains(QStringLiteral("my notes")));
    struct Route {
        const char *name;
        std::function<void()> run;
    };
    const Route routes[] = {
        {"Alt+O", [&] { key(Qt::Key_O, Qt::AltModifier); }},
        {"the top bar's open button",
         [&] { QTest::mouseClick(w().fileCommands->SpeedButton1, Qt::LeftButton); }},
        {"Open templates", [&] { w().fileCommands->Loadtemplates1->trigger(); }},
    };
    for (const Route &route : routes) {
        script.seen.clear();
        script.then(press(QMessageBox::No));
        route.run();
        QApplication::processEvents();
        EXPECT_EQ(script.seen, std::vector<QString>{"Are you sure you want this? Opening now destroys current file "})
            << route.name;
        EXPECT_EQ(w().document1->toPlainText(), typed) << route.name;
    }
    // Yes goes on to the open dialog.
    script.seen.clear();
    script.then(press(QMessageBox::Yes));
    script.then(typePath(path("a.htm")));
    key(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(w().PageFileName(0), path("a.htm"));
    EXPECT_EQ(w().document1->toPlainText(), QStringLiteral("<P>a\n"));
}

// A page opened through a symbolic link is saved into the link's target; the link stays, and
// the backup sits beside the link under the name the user sees.
TEST_F(PageFiles, SavingThroughALinkWritesItsTarget)
{
    start();
    write("real/page.htm", "<P>old\r\n");
    ASSERT_TRUE(QFile::link(QStringLiteral("real/page.htm"), path("link.htm")));
    openByKeys("link.htm");
    typeAtEnd(QStringLiteral("new"));
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(QFileInfo(path("link.htm")).isSymLink());
    EXPECT_EQ(read("real/page.htm"), QByteArray("<P>old\r\nnew"));
    EXPECT_EQ(read("link.BAK"), QByteArray("<P>old\r\n"));
    EXPECT_EQ(w().memopanel->tabText(0), QStringLiteral("link.htm"));
}

// Every page file gets its backup: the old bytes under the name with ".BAK" for its extension.
TEST_F(PageFiles, BackupsForAnyExtension)
{
    start();
    struct Case {
        const char *file, *backup;
    };
    const Case cases[] = {{"a/index.htm", "a/index.BAK"}, {"b/index.html", "b/index.BAK"}, {"c/README", "c/README.BAK"}};
    for (int page = 0; page < 3; ++page) {
        const Case &c = cases[page];
        SCOPED_TRACE(c.file);
        const QByteArray old = QByteArray("old ") + c.file + "\r\n";
        write(c.file, old);
        clickTab(page);
        openByKeys(c.file);
        typeAtEnd(QStringLiteral("new"));
        key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(read(c.backup), old);
        EXPECT_EQ(read(c.file), old + "new");
        EXPECT_EQ(w().activePage(), page);
        EXPECT_EQ(script.seen.size(), size_t(page + 1)) << ::testing::PrintToString(script.seen);
    }
}

// The shipped demo.cmp, and the same file named in capitals, open as the page they hold; the
// status bar names the file just opened.
TEST_F(PageFiles, CompressedFilesOpenWhateverTheCase)
{
    const QByteArray dist = qgetenv("QS_DIST_DIR");
    const QByteArray source = qgetenv("QS_SOURCE_DIR");
    ASSERT_FALSE(dist.isEmpty());
    const QByteArray demo = qs::test::readAll(QString::fromLocal8Bit(source) + QStringLiteral("/installer/demo/demo.htm"));
    ASSERT_NE(demo, QByteArray("<missing>"));
    const qs::DecodedText decoded = qs::decodeDocument(demo);
    const QString shown = decoded.format.finalBreak ? decoded.text + QLatin1Char('\n') : decoded.text;
    const QByteArray stream = qs::test::readAll(QString::fromLocal8Bit(dist) + QStringLiteral("/demo.cmp"));
    ASSERT_NE(stream, QByteArray("<missing>"));
    write("demo.cmp", stream);
    write("caps/DEMO.CMP", stream);
    start();

    struct Case {
        const char *cmp, *htm;
    };
    const Case cases[] = {{"demo.cmp", "demo.HTM"}, {"caps/DEMO.CMP", "caps/DEMO.HTM"}};
    for (int page = 0; page < 2; ++page) {
        const Case &c = cases[page];
        SCOPED_TRACE(c.cmp);
        clickTab(page);
        openByKeys(QString::fromLatin1(c.cmp));
        EXPECT_EQ(read(c.htm), demo);
        EXPECT_EQ(w().PageFileName(page), path(c.htm));
        EXPECT_EQ(w().pageBuffer(page).text(), shown);
        EXPECT_EQ(status(), QStringLiteral("Current filename : ") + path(c.htm));
    }
    EXPECT_EQ(read("demo.cmp"), stream);
}

// With a 100 ms period and a page whose directory has gone, the failed autosave brings one
// box, not a box after every close; the user can switch autosave off and leave.
TEST_F(PageFiles, FailingAutosaveDoesNotTrapTheUser)
{
    start("[autosave]\r\nsaver=ON\r\nsave_After=100\r\n");
    write("gone/page.htm", "<P>page\r\n");
    openByKeys("gone/page.htm");
    ASSERT_TRUE(QDir(path("gone")).removeRecursively());
    typeAtEnd(QStringLiteral("typed"));
    script.then([](QWidget *box) { QTimer::singleShot(30, box, [box] { QTest::keyClick(box, Qt::Key_Return); }); });
    QTest::qWait(700);
    ASSERT_EQ(script.seen.size(), 2u);  // the open dialog and one error box
    EXPECT_TRUE(script.seen[1].contains(path("gone/page.htm"))) << script.seen[1].toStdString();

    QTest::mouseClick(w().SpeedButton26, Qt::LeftButton);
    EXPECT_FALSE(w().AutoSaveOn);

    // The exit cannot save the page: Cancel stays, Ignore leaves without it.
    script.then(press(QMessageBox::Cancel));
    w().BackToWindowsButton->click();
    EXPECT_TRUE(w().isVisible());
    script.then(press(QMessageBox::Ignore));
    w().BackToWindowsButton->click();
    EXPECT_FALSE(w().isVisible());
    ASSERT_EQ(script.seen.size(), 4u) << ::testing::PrintToString(script.seen);
    EXPECT_TRUE(script.seen[2].startsWith(QStringLiteral("Unable to write to ") + path("gone/page.htm")))
        << script.seen[2].toStdString();
    EXPECT_TRUE(script.seen[2].endsWith(
        QStringLiteral("Retry saves the page again, Ignore leaves without saving it, Cancel keeps the program running.")));
    EXPECT_FALSE(QFile::exists(path("gone")));
}

// U+2029, U+FDEF and the widget's frame marks U+FDD0/U+FDD1 come back as they went in.
TEST_F(PageFiles, MarkCharactersSurviveOpenAndSave)
{
    start();
    const QByteArray bytes = QStringLiteral("a\u2029b\uFDEFc\rd\uFDD0e\uFDD1f\uFDEE\r\nlast\r\n").toUtf8();
    write("marks.htm", bytes);
    openByKeys("marks.htm");
    EXPECT_EQ(w().pageBuffer(0).text(), QStringLiteral("a\u2029b\uFDEFc\rd\uFDD0e\uFDD1f\uFDEE\nlast\n"));
    QFile::remove(path("marks.htm"));
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(read("marks.htm"), bytes);
}

// "STARTUP.TPL" of the current directory is opened at start when the settings ask for it.
TEST_F(PageFiles, StartupTemplateWhenTheSettingsAskForIt)
{
    struct Case {
        const char *settings;
        bool templateThere;
        QString page;
    };
    const Case cases[] = {
        {"[autoload]\r\nltemplate=ON\r\n", true, QStringLiteral("<!-- qv-html template file -->\n<HTML>\n</HTML>\n")},
        {"[autoload]\r\nltemplate=OFF\r\n", true, QStringLiteral(" ")},
        {"", true, QStringLiteral(" ")},
        {"[autoload]\r\nltemplate=ON\r\n", false, QStringLiteral(" ")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.settings) + (c.templateThere ? " with" : " without") + " STARTUP.TPL");
        QFile::remove(path("STARTUP.TPL"));
        if (c.templateThere)
            write("STARTUP.TPL", "<!-- qv-html template file -->\r\n<HTML>\r\n</HTML>\r\n");
        start(c.settings);
        EXPECT_EQ(w().pageBuffer(0).text(), c.page);
        EXPECT_EQ(w().PageFileName(0), QString());
        EXPECT_EQ(w().memopanel->tabText(0), QStringLiteral("Untitled [1]"));
        // Nothing to ask at the exit: the template is on disc as it was.
        w().BackToWindowsButton->click();
        EXPECT_FALSE(w().isVisible());
        window.reset();
        if (c.templateThere) {
            EXPECT_EQ(read("STARTUP.TPL"), QByteArray("<!-- qv-html template file -->\r\n<HTML>\r\n</HTML>\r\n"));
        }
    }
    EXPECT_TRUE(script.seen.empty()) << ::testing::PrintToString(script.seen);
}

// The page's right-click menu: its items in their order, centred on the click.
TEST_F(PageFiles, ContextMenuItemsInOrderCentredOnTheClick)
{
    start();
    QStringList items;
    for (QAction *action : w().PopupMenu1->actions())
        items << (action->isSeparator() ? QStringLiteral("-") : action->text().section(QLatin1Char('\t'), 0, 0));
    ASSERT_EQ(items, (QStringList{"Insert current time && date", "Insert external link", "Process macro's", "-",
                                  "View documents", "-", "Cut selected text", "Copy selected text",
                                  "Paste selected text", "Delete selected text", "Undo deleted text", "-", "Search",
                                  "Search and replace", "-", "Online helpfile"}));
    QStringList views;
    for (QAction *action : w().PopupMenu1->actions().at(4)->menu()->actions())
        views << action->text();
    EXPECT_EQ(views, (QStringList{"View document (internal)", "View document (external)", "View document (netscape)"}));

    QWidget *viewport = w().document1->viewport();
    const QPoint at = viewport->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    QApplication::processEvents();
    ASSERT_TRUE(w().PopupMenu1->isVisible());
    const QRect menu = w().PopupMenu1->geometry();
    const QPoint click = viewport->mapToGlobal(at);
    EXPECT_LE(std::abs(menu.center().x() - click.x()), 1) << menu.x() << "+" << menu.width() << " for " << click.x();
    EXPECT_EQ(menu.top(), click.y());
    w().PopupMenu1->hide();
}

}  // namespace
