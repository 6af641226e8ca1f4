// Sequences that once lost a page or wrote over a file unseen, on the real main window: keys
// for the commands, real boxes answered as a user would, real timers; then the files on disc.
#include "components/lzh_codec.h"
#include "editor/tag_commands_ui.h"
#include "tests/editor/page_files_fixture.h"

#include <QAction>
#include <QKeyEvent>

namespace {

using namespace quillst_test;

using PageGuard = PageFiles;

// Ctrl+T puts the page skeleton in the page's place. On a page with unsaved typing it asks
// first, and No keeps the page; on a page that holds its file unchanged it goes ahead, and
// the page then names no file, so autosave leaves A.htm and A.BAK as they were.
TEST_F(PageGuard, CreateTemplateNeverThrowsTheFileAway)
{
    start("[autosave]\r\nsaver=ON\r\nsave_After=50\r\n");
    write("A.htm", "<P>a\r\n");
    openByKeys("A.htm");
    ASSERT_EQ(w().PageFileName(0), path("A.htm"));
    typeAtEnd(QStringLiteral("typed"));
    const QString typed = w().document1->toPlainText();
    EXPECT_TRUE(QTest::qWaitFor([&] { return read("A.htm") == "<P>a\r\ntyped"; }, 3000));

    // Typed again after the autosave: unsaved changes, so the question comes first. (Autosave
    // waits meanwhile, so that no tick saves the page before the key.)
    w().Timer1->stop();
    typeAtEnd(QStringLiteral("!"));
    script.then(press(QMessageBox::No));
    key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(w().document1->toPlainText(), typed + "!");
    EXPECT_EQ(w().PageFileName(0), path("A.htm"));
    w().Timer1->start();
    EXPECT_TRUE(QTest::qWaitFor([&] { return read("A.htm") == "<P>a\r\ntyped!"; }, 3000));

    // Saved now: no question; the name prompt cancelled still gives the skeleton, on a page
    // that names no file.
    script.then(escape());  // "State name of page"
    key(Qt::Key_T, Qt::ControlModifier);
    EXPECT_TRUE(w().document1->toPlainText().contains(QStringLiteral("<HTML>")));
    EXPECT_EQ(w().PageFileName(0), QString());
    EXPECT_EQ(w().memopanel->tabText(0), QStringLiteral("Untitled [1]"));
    QTest::qWait(300);  // six autosave periods
    EXPECT_EQ(read("A.htm"), QByteArray("<P>a\r\ntyped!"));
    EXPECT_TRUE(read("A.BAK").startsWith("<P>a\r\ntyped")) << read("A.BAK").toStdString();
    EXPECT_EQ(script.seen, (std::vector<QString>{"dialog: Load htm file",
                                                 "Are you sure you want this? Opening now destroys current file ",
                                                 "input: State name of page"}));
}

// Another program saves the page's file under an autosaving page: autosave writes nothing
// and says so once, naming the file; Ctrl+S and the exit ask before they overwrite it.
TEST_F(PageGuard, AFileChangedOnDiscIsNotOverwrittenUnseen)
{
    start("[autosave]\r\nsaver=ON\r\nsave_After=50\r\n");
    write("A.htm", "<P>a\r\n");
    openByKeys("A.htm");
    typeAtEnd(QStringLiteral("mine"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return read("A.htm") == "<P>a\r\nmine"; }, 3000));

    script.then(press(QMessageBox::Ok));
    write("A.htm", "<P>theirs\r\n");
    typeAtEnd(QStringLiteral(" more"));
    QTest::qWait(400);  // eight periods: one box
    EXPECT_EQ(read("A.htm"), QByteArray("<P>theirs\r\n"));
    ASSERT_EQ(script.seen.size(), 2u) << ::testing::PrintToString(script.seen);
    const QString changed = path("A.htm") + " was changed by another program since this page was opened or saved.";
    EXPECT_EQ(script.seen[1], changed + " Autosave leaves it alone until you save the page.");

    // Ctrl+S asks; No keeps their file.
    script.then(press(QMessageBox::No));
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(read("A.htm"), QByteArray("<P>theirs\r\n"));
    // The exit asks too; Cancel stays, and Yes writes the page at last.
    script.then(press(QMessageBox::Cancel));
    w().BackToWindowsButton->click();
    EXPECT_TRUE(w().isVisible());
    EXPECT_EQ(read("A.htm"), QByteArray("<P>theirs\r\n"));
    script.then(press(QMessageBox::Yes));
    w().BackToWindowsButton->click();
    EXPECT_FALSE(w().isVisible());
    EXPECT_EQ(read("A.htm"), QByteArray("<P>a\r\nmine more"));
    EXPECT_EQ(read("A.BAK"), QByteArray("<P>theirs\r\n"));
    const QString overwrite = changed + " Overwrite it with the page?";
    const QString atExit = overwrite + " No leaves without saving the page.";
    EXPECT_EQ(std::vector<QString>(script.seen.begin() + 2, script.seen.end()),
              (std::vector<QString>{overwrite, atExit, atExit}));
}

// UTF-16 pages of either byte order and a UTF-8 page with one stray byte: opened, shown as
// their text, typed into and saved, each in its own encoding with the stray byte as it was.
TEST_F(PageGuard, EditedPagesKeepTheirEncoding)
{
    const auto utf16 = [](const QString &text, bool little) {
        QByteArray out = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
        for (const QChar ch : text) {
            const char hi = char(ch.unicode() >> 8), lo = char(ch.unicode() & 0xFF);
            out.append(little ? lo : hi).append(little ? hi : lo);
        }
        return out;
    };
    struct Case {
        const char *file;
        QByteArray bytes;
        QString shown;
        QByteArray saved;  // after "\u00e9!" is typed at the end
    };
    const Case cases[] = {
        {"le.htm", utf16(QString::fromUtf8("<P>caf\u00e9\r\n"), true), QString::fromUtf8("<P>caf\u00e9\n"),
         utf16(QString::fromUtf8("<P>caf\u00e9\r\n\u00e9!"), true)},
        {"be.htm", utf16(QString::fromUtf8("<P>\u65e5\r\n"), false), QString::fromUtf8("<P>\u65e5\n"),
         utf16(QString::fromUtf8("<P>\u65e5\r\n\u00e9!"), false)},
        {"stray.htm", "<P>caf\xc3\xa9 \x92\r\n", QString::fromUtf8("<P>caf\u00e9 \uFFFD\n"),
         "<P>caf\xc3\xa9 \x92\r\n\xc3\xa9!"},
        // Cut short in its last unit: that byte stays last.
        {"cut.htm", utf16(QString::fromUtf8("<P>caf\u00e9\r\n"), true) + "\x42",
         QString::fromUtf8("<P>caf\u00e9\n"), utf16(QString::fromUtf8("<P>caf\u00e9\r\n\u00e9!"), true) + "\x42"},
    };
    start();
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case &c = cases[i];
        const int page = i % 3;
        SCOPED_TRACE(c.file);
        write(c.file, c.bytes);
        clickTab(page);
        if (i >= 3)
            script.then(press(QMessageBox::Yes));  // the page holds a file already
        openByKeys(QString::fromLatin1(c.file));
        ASSERT_EQ(w().PageFileName(page), path(c.file));
        QPlainTextEdit *m = memo(page);
        // The stray byte shows as the widget shows a lone surrogate; the accents are one each.
        QString shown = m->toPlainText();
        for (QChar &ch : shown)
            if (ch.isSurrogate())
                ch = QChar::ReplacementCharacter;
        EXPECT_EQ(shown, c.shown);
        // An accented key as a keyboard layout delivers it: a key event carrying the character.
        m->moveCursor(QTextCursor::End);
        QKeyEvent accent(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\u00e9"));
        QApplication::sendEvent(m, &accent);
        typeAtEnd(QStringLiteral("!"));
        key(Qt::Key_S, Qt::ControlModifier);
        EXPECT_EQ(read(c.file), c.saved);
        EXPECT_EQ(read(QString::fromLatin1(c.file).replace(".htm", ".BAK")), c.bytes);
    }
}

// The "Saving : " notice closes after its save whatever page is active by then, and never
// stands over a question box; the keys typed after it reach the page.
TEST_F(PageGuard, TheSavingNoticeGoesAwayAndNeverHidesABox)
{
    start();
    write("A.htm", "<P>a\r\n");
    openByKeys("A.htm");
    typeAtEnd(QStringLiteral("x"));
    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(quillst::Form26->isVisible());
    key(Qt::Key_Tab, Qt::ControlModifier);
    ASSERT_EQ(w().activePage(), 1);
    EXPECT_EQ(status(), QStringLiteral("Current filename : "));  // page 2's, not page 1's
    EXPECT_TRUE(QTest::qWaitFor([] { return !quillst::Form26->isVisible(); }, 3000));
    QTest::keyClicks(memo(1), QStringLiteral("typed"));
    EXPECT_TRUE(memo(1)->toPlainText().contains(QStringLiteral("typed")));
    EXPECT_FALSE(w().document1->toPlainText().contains(QStringLiteral("typed")));

    // The exit saves page 1 into a directory that is gone: its Retry / Ignore / Cancel box
    // comes with the notice closed, and so does the question about page 2.
    clickTab(0);
    write("gone/B.htm", "<P>b\r\n");
    script.then(press(QMessageBox::Yes));
    script.then(typePath(path("gone/B.htm")));
    key(Qt::Key_O, Qt::AltModifier);
    ASSERT_EQ(w().PageFileName(0), path("gone/B.htm"));
    ASSERT_TRUE(QDir(path("gone")).removeRecursively());
    std::vector<bool> noticeShown;
    const auto answer = [&](QMessageBox::StandardButton which) {
        return [&, which](QWidget *box) {
            noticeShown.push_back(quillst::Form26->isVisible());
            press(which)(box);
        };
    };
    script.then(answer(QMessageBox::Ignore));
    script.then(answer(QMessageBox::No));
    w().BackToWindowsButton->click();
    EXPECT_FALSE(w().isVisible());
    EXPECT_EQ(noticeShown, (std::vector<bool>{false, false})) << ::testing::PrintToString(script.seen);
}

// The notice stands on top of every window, so it keeps away from another command's box: an
// autosave under a prompt writes the page without it, and a prompt opened while it shows
// closes it.
TEST_F(PageGuard, TheSavingNoticeNeverStandsOverAnotherCommandsBox)
{
    start("[autosave]\r\nsaver=ON\r\nsave_After=50\r\n");
    write("A.htm", "<P>a\r\n");
    openByKeys("A.htm");
    w().Timer1->stop();
    ASSERT_TRUE(QTest::qWaitFor([] { return !quillst::Form26->isVisible(); }, 3000));
    typeAtEnd(QStringLiteral("x"));
    std::vector<bool> noticeShown;
    script.then([&](QWidget *prompt) {
        w().Timer1->start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return read("A.htm") == "<P>a\r\nx"; }, 3000));
        noticeShown.push_back(quillst::Form26->isVisible());
        w().Timer1->stop();
        escape()(prompt);
    });
    QAction *title = w().tagCommands->action(QStringLiteral("Title1"));
    ASSERT_NE(title, nullptr);
    title->trigger();

    typeAtEnd(QStringLiteral("y"));
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(read("A.htm").endsWith("y")) << read("A.htm").toStdString();
    ASSERT_TRUE(quillst::Form26->isVisible());
    script.then([&](QWidget *prompt) {
        noticeShown.push_back(quillst::Form26->isVisible());
        escape()(prompt);
    });
    title->trigger();
    EXPECT_EQ(noticeShown, (std::vector<bool>{false, false}));
    EXPECT_EQ(script.seen, (std::vector<QString>{"dialog: Load htm file", "input: State titlename",
                                                 "input: State titlename"}));
}

// Names match without regard to case: Ctrl+S on an untitled page named "b" by the user writes
// B.HTM, which is b.htm on disc. That file is only overwritten once the user says so; No goes
// back to the dialog.
TEST_F(PageGuard, SavingUnderANameThatDiffersOnlyInCaseAsksFirst)
{
    start();
    write("b.htm", "<P>theirs\r\n");
    typeAtEnd(QStringLiteral("mine"));
    const QString question = "b.htm already exists, overwrite?";
    script.then(typeText(QStringLiteral("b")));  // "State new filename "
    script.then(typePath(path("B.HTM")));
    script.then(press(QMessageBox::No));  // back to the dialog, which the script then cancels
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(read("b.htm"), QByteArray("<P>theirs\r\n"));
    EXPECT_FALSE(QFile::exists(path("b.BAK")));
    EXPECT_EQ(w().PageFileName(0), QString());
    EXPECT_EQ(script.seen, (std::vector<QString>{"input: State new filename ", "dialog: Save html file(s)", question,
                                                 "dialog: Save html file(s)"}));

    script.then(typeText(QStringLiteral("b")));
    script.then(typePath(path("B.HTM")));
    script.then(press(QMessageBox::Yes));
    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(read("b.htm"), w().document1->toPlainText().toUtf8());
    EXPECT_TRUE(read("b.htm").endsWith("mine"));
    EXPECT_EQ(script.seen.back(), question);
}

// Keys typed as soon as the window is up go into page 1.
TEST_F(PageGuard, KeysTypedRightAfterStartReachPageOne)
{
    QDir().mkpath(home.filePath(QStringLiteral("config/quillstead")));
    qs::test::writeFile(home.filePath(QStringLiteral("config/quillstead/QUILLST.INI")), QByteArray());
    window = qs::test::showMainWindow();
    QWidget *focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus, w().document1) << focus->objectName().toStdString();
    QTest::keyClicks(focus, QStringLiteral("first"));
    EXPECT_TRUE(w().document1->toPlainText().contains(QStringLiteral("first")));
}

// A ".CMP" file that expands to a line longer than the editor takes is refused with a box that
// names it; no expanded ".HTM" is left beside it and the page stays as it was.
TEST_F(PageGuard, ACompressedPageWithATooLongLineIsRefusedAndLeavesNoFile)
{
    const QByteArray page = "<P>" + QByteArray(quillst::kLongestPageLine + 1, '0') + "\r\n";
    const std::vector<std::uint8_t> stream =
        qs::lzhCompress(reinterpret_cast<const std::uint8_t *>(page.constData()), std::size_t(page.size()));
    write("zeros.cmp", QByteArray(reinterpret_cast<const char *>(stream.data()), qsizetype(stream.size())));
    start();
    const QString before = w().document1->toPlainText();
    script.then(typePath(path("zeros.cmp")));
    script.then(press(QMessageBox::Ok));
    key(Qt::Key_O, Qt::AltModifier);
    ASSERT_EQ(script.seen.size(), 2u) << ::testing::PrintToString(script.seen);
    EXPECT_TRUE(script.seen[1].startsWith("Cannot open file " + path("zeros.cmp") + ": its line 1 has "))
        << script.seen[1].toStdString();
    EXPECT_FALSE(QFile::exists(path("zeros.HTM")));
    EXPECT_EQ(w().document1->toPlainText(), before);
    EXPECT_EQ(w().PageFileName(0), QString());
}

}  // namespace
