// The FTP client's main window on the offscreen platform, its engine over a scripted transport:
// login questions, the remote lists, every command with its guard, hostile listings, the trace,
// the local commands and the way out.
#include "components/common_dialogs.h"
#include "components/message_dialog.h"
#include "ftpclient/ftp_input.h"
#include "ftpclient/ftp_main.h"
#include "ftpclient/ftp_main_boxes.h"
#include "components/led_display.h"
#include "ftpclient/site_picker.h"
#include "platform/widgets/file_system_controls.h"
#include "tests/ftpclient/fake_transport.h"
#include "tests/ftpclient/ftp_window_fixture.h"
#include "tests/support/list_texts.h"
#include "tests/support/temp_home.h"
#include "tests/support/test_files.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <unistd.h>

using namespace qvftp;
using qvftp::test::FakeTransport;
using qvftp::test::answerSaveDialogs;
using qvftp::test::restoreAfterWindow;

namespace {

// One call of the message box as the window made it; `yesNo` tells a question from a notice.
struct Box {
    QString text, caption;
    bool yesNo;
};

using qs::test::items;
using qs::test::readAll;
using qs::test::writeFile;

// Builds one line of a Unix-style directory listing. `kind` is its first character, "d" for a
// directory or "-" for a file, and the name is appended byte for byte, so names that are not UTF-8
// or hold control characters reach the parser unchanged.
QByteArray listLine(const QByteArray &kind, const QByteArray &name)
{
    return kind + "rw-r--r--   1 owner    group        5 Jan 01 00:00 " + name;
}

// Runs the real window and engine, with a scripted transport in place of the network and recorded
// answers in place of the dialogs. A test presses a button, plays the server's replies through
// `server`, then checks what was sent, shown and stored. The engine moves on with each reply, so
// replies must come in protocol order.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid() && root.isValid());
        // The local panel sits two levels down, so names climbing out of it stay in the fixture.
        panel = root.path() + QStringLiteral("/a/b/panel");
        // mkpath makes the levels in between as well.
        ASSERT_TRUE(QDir().mkpath(panel));
        writeFile(panel + QStringLiteral("/a.txt"), "alpha");
        writeFile(panel + QStringLiteral("/b.txt"), "beta");
        // Must come before the window is built, because its local lists start in the current
        // directory.
        ASSERT_TRUE(QDir::setCurrent(panel));

        // Begins from the default set. What is not replaced below, such as editorLookup, keeps its
        // default unless a test sets it.
        resetFtpBoxes();
        FtpBoxes &boxes = ftpBoxes();
        // A question gets the answer the test has chosen; a notice has just one way to close and
        // gives true.
        boxes.message = [this](QWidget *, const QString &text, const QString &caption, bool yesNo) {
            messages.push_back({text, caption, yesNo});
            return yesNo ? answerYes : true;
        };
        // Records the request, then hands out the scripted answers in order.
        boxes.input = [this](TInputForm &, const InputRequest &request) {
            inputs.push_back(request);
            // The wait runs the event loop, so the engine's timers can fire as they would while a
            // real dialog is open.
            if (inputMs > 0)
                QTest::qWait(inputMs);   // the user takes a while to type
            // With no answer left, the prompt acts as if cancelled with nothing typed.
            if (answers.empty())
                return InputAnswer{false, QString()};
            InputAnswer a = answers.front();
            answers.pop_front();
            return a;
        };
        // Tests change saveAnswer after this point, and the next dialog follows the new value.
        savedDialogs = answerSaveDialogs(saveAnswer, [this](const SaveRequest &request) { saves.push_back(request); });
        // Fills the picker's three lists with one site at row 0: host, user and password.
        // Selecting that row in the first list stands for the user's click; without it the picker
        // closes with nothing chosen.
        boxes.pickSite = [this](TForm2 &picker) {
            if (!site.isEmpty()) {
                for (QListWidget *list : {picker.ListBox1, picker.ListBox2, picker.ListBox3})
                    list->clear();
                picker.ListBox1->addItem(site[0]);
                picker.ListBox2->addItem(site[1]);
                picker.ListBox3->addItem(site[2]);
                if (selectSite)
                    picker.ListBox1->setCurrentRow(0);
            }
            return pickOk;
        };
        boxes.openDocument = [this](const QString &path) {
            opened << path;
            return openWorks;
        };

        // The window takes ownership of the transport, so the plain pointer is taken before the
        // move.
        auto owned = std::make_unique<FakeTransport>();
        t = owned.get();
        form = std::make_unique<TForm1>(nullptr, std::move(owned));
        form->show();
    }
    void TearDown() override
    {
        // The window goes first, while the members its dialogs write to still exist and before the
        // dialogs are put back. `t` is dangling from here on.
        form.reset();
        restoreAfterWindow(savedDialogs);
    }

    // Delivers the events already queued, so that work the window has put off is done before a
    // check. It does not wait for timers.
    void pump() { QCoreApplication::sendPostedEvents(); }
    // Delivers one reply line of the server, then the work that follows from it.
    void server(const QByteArray &line)
    {
        t->reply(line);
        pump();
    }
    // An empty string when nothing was sent, so a comparison fails cleanly instead of reading past
    // an empty list.
    QString lastCommand() const { return t->commands().isEmpty() ? QString() : t->commands().last(); }

    // Logs in through the site picker as bob and answers the first listing.
    void login(const QList<QByteArray> &listing = {})
    {
        // The fake picker answers inside this click, so the engine has host, user and password
        // when it returns.
        form->Button1->click();
        ASSERT_TRUE(t->controlOpen);
        // The server's greeting can follow only once the control connection is up.
        t->events->controlConnected();
        server("220 welcome");
        server("331 password please");
        server("230 logged in");
        server("215 UNIX Type: L8");
        // Logging in leads straight into a listing, which starts by asking for the current
        // directory.
        ASSERT_EQ(lastCommand(), QStringLiteral("PWD"));
        answerListing(listing);
    }
    void answerListing(const QList<QByteArray> &listing)
    {
        // Plays one whole refresh: the reply to PWD, then to the type and port commands, and after
        // those LIST must be out.
        server("257 \"/home/bob\" is current");
        server("200 type set");
        server("200 PORT ok");
        ASSERT_EQ(lastCommand(), QStringLiteral("LIST"));
        server("150 listing");
        // The server opens the data connection to the client, as PORT asks; the listing travels
        // there and not on the control connection.
        t->accept();
        QByteArray bytes;
        for (const QByteArray &line : listing)
            bytes += line + "\r\n";
        t->data(bytes);
        // The end of the data is marked by closing its connection, and the 226 on the control
        // connection then completes the command.
        t->dataClose();
        server("226 done");
    }
    // Runs a download or upload that the window started, the data going the given way.
    void answerTransfer(const QByteArray &download)
    {
        server("200 type set");
        server("200 PORT ok");
        // The size in brackets matches "hello" and the other five-byte contents the tests use.
        server("150 opening (5 bytes)");
        t->accept();
        // With an empty argument no data arrives, and the connection just opens and closes.
        if (!download.isEmpty())
            t->data(download);
        t->dataClose();
        server("226 done");
    }
    // Demands exactly one match. Tests with entries that look alike choose by row number instead.
    void select(QListWidget *list, const QString &text)
    {
        const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        list->setCurrentItem(found.first());
    }
    // Looks at the hourglass cursor, which is not the same as `form->busy()`: a plain refresh sets
    // the latter and leaves the cursor alone.
    bool busy() const { return qs::ScreenCursor::get() == qs::crHourGlass; }

    // Declared before scopedHome, which needs the path of `home`; members are built in the order
    // of declaration.
    QTemporaryDir home, root;
    qs::test::ScopedHome scopedHome{home.path()};
    QString panel;
    // Not owned; valid until TearDown destroys the window.
    FakeTransport *t = nullptr;
    std::unique_ptr<TForm1> form;

    std::vector<Box> messages;
    bool answerYes = true;
    std::vector<InputRequest> inputs;
    // Used up from the front, one for each prompt.
    std::deque<InputAnswer> answers;
    int inputMs = 0;
    std::vector<SaveRequest> saves;
    // Unset accepts the name the dialog proposes, an empty string cancels, and any other text is
    // taken as the chosen path.
    std::optional<QString> saveAnswer;
    qs::CommonDialogRunner savedDialogs;
    // Host, user and password, in the order of the picker's lists. An empty password makes the
    // engine ask for one.
    QStringList site{QStringLiteral("ftp.example.org"), QStringLiteral("bob"), QStringLiteral("secret")};
    bool selectSite = true, pickOk = true;
    QStringList opened;
    bool openWorks = true;
};

TEST_F(WindowTest, StartsOfflineWithItsControls)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("QUILLSTEAD FTP CLIENT VS 1.0/B"));
    EXPECT_EQ(form->size(), QSize(562, 449));
    EXPECT_EQ(form->Label2->text(), QStringLiteral("[OFFLINE]"));
    EXPECT_EQ(form->bytecounter->Caption(), QStringLiteral("0000000"));
    EXPECT_EQ(form->bytecounter->Columns(), 12);
    EXPECT_EQ(form->bytecounter->SegmentSize(), 1);
    EXPECT_EQ(form->SpeedButton2->toolTip(), QStringLiteral("Transfer selected file(s) to local disc"));
    EXPECT_EQ(form->SaveDialog1.Title, QStringLiteral("Save logfile to disc"));
    EXPECT_EQ(form->Log->isReadOnly(), true);
    // The window took the working directory that SetUp had set before building it.
    EXPECT_EQ(form->FileListBox1->Directory(), panel);
    EXPECT_EQ(items(form->FileListBox1), (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.txt")}));
    // The controls can also be found by object name, so those names have to stay as they are.
    for (const char *name : {"Panel1", "DirectoryListBox1", "ListBox2", "bytecounter", "Log", "Button10", "SpeedButton1"})
        EXPECT_NE(form->findChild<QWidget *>(QLatin1String(name)), nullptr) << name;
}

TEST_F(WindowTest, LoginFillsTheRemoteListsAndMasksThePassword)
{
    // The "total" line is part of a normal listing but names no entry, so it must not show up in
    // either list.
    login({"total 2", listLine("d", "public_html"), listLine("-", "index.htm"), listLine("-", "<b>bold</b>.htm")});
    EXPECT_FALSE(busy());
    EXPECT_TRUE(form->Ftp1->Connected());
    EXPECT_EQ(form->Label2->text(), QStringLiteral("ftp.example.org"));
    EXPECT_EQ(form->Label2->textFormat(), Qt::PlainText);
    // The entry for the parent directory stands first although the server did not list it, so
    // names from the server start at row 1.
    EXPECT_EQ(items(form->ListBox1), (QStringList{QStringLiteral(".."), QStringLiteral("public_html")}));
    // Markup in a file name is kept as text.
    EXPECT_EQ(items(form->ListBox2), (QStringList{QStringLiteral("index.htm"), QStringLiteral("<b>bold</b>.htm")}));
    // The server gets the real password; only the trace replaces it, as checked below.
    EXPECT_TRUE(t->commands().contains(QStringLiteral("PASS secret")));
    const QStringList log = form->logLines();
    EXPECT_TRUE(log.contains(QStringLiteral("USER bob")));
    EXPECT_TRUE(log.contains(QStringLiteral("PASS ****")));
    // Searches the joined trace, so the password would be found in any line and not just in the
    // one for PASS.
    EXPECT_FALSE(log.join(u'\n').contains(QStringLiteral("secret")));
    EXPECT_TRUE(log.contains(QStringLiteral("226 done")));
    EXPECT_TRUE(messages.empty());
}

TEST_F(WindowTest, CancelledPickerAsksForEveryLoginValue)
{
    // The fake picker still fills and selects its row, but since it was cancelled none of those
    // values may be used.
    pickOk = false;
    answers = {{true, QStringLiteral("ftp.example.org")}, {false, QStringLiteral("bob")}, {true, QStringLiteral("s3cret")}};
    form->Button1->click();
    ASSERT_TRUE(t->controlOpen);
    t->events->controlConnected();
    server("220 welcome");
    server("331 password please");
    // Cancelling the picker does not cancel the connection: each login value is asked for in turn
    // when the engine needs it.
    ASSERT_EQ(inputs.size(), 3u);
    const struct {
        const char *caption, *prompt;
        bool password;
    } expected[] = {{"Hostname", "Enter the hostname.", false},
                    {"User ID", "Enter the user id.", false},
                    {"Password", "Enter the password.", true}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(inputs[i].caption, QLatin1String(expected[i].caption));
        EXPECT_EQ(inputs[i].prompt, QLatin1String(expected[i].prompt));
        EXPECT_EQ(inputs[i].password, expected[i].password);
    }
    // Cancel still gives what was typed.
    EXPECT_TRUE(t->commands().contains(QStringLiteral("USER bob")));
    EXPECT_EQ(lastCommand(), QStringLiteral("PASS s3cret"));
    EXPECT_FALSE(form->logLines().join(u'\n').contains(QStringLiteral("s3cret")));
    // The host name appears once the login is complete, and here the PASS has had no answer yet.
    EXPECT_EQ(form->Label2->text(), QStringLiteral("[OFFLINE]"));
}

TEST_F(WindowTest, PickerWithoutASelectionStartsNothing)
{
    // The picker is closed with OK but no row is chosen, so there is no host to connect to and no
    // prompt either.
    selectSite = false;
    form->Button1->click();
    EXPECT_FALSE(t->controlOpen);
    EXPECT_FALSE(busy());
    EXPECT_TRUE(inputs.empty());
}

TEST_F(WindowTest, EngineErrorsShownAndTheBusyMarkEnds)
{
    // A server name that cannot be resolved.
    t->lookupFails = true;
    // The lookup fails before a connection exists, so the error is the only thing that can end the
    // busy mark.
    form->Button1->click();
    pump();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Invalid Server"));
    EXPECT_EQ(messages[0].caption, QStringLiteral("Velmora"));
    EXPECT_FALSE(messages[0].yesNo);
    EXPECT_FALSE(busy());
    EXPECT_FALSE(form->Ftp1->Connected());
    // A refused password.
    t->lookupFails = false;
    form->Button1->click();
    t->events->controlConnected();
    server("220 welcome");
    server("331 password please");
    // Here the failure comes after the connection was made: the refusal has to end the busy mark
    // and leave the window disconnected.
    server("530 no");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, QStringLiteral("Access Denied"));
    EXPECT_FALSE(busy());
    EXPECT_FALSE(form->Ftp1->Connected());
    // Connect opens again.
    form->Button1->click();
    // A second busy mark proves that the guard let Connect through, which it does only when the
    // window is idle and offline.
    EXPECT_TRUE(busy());
}

TEST_F(WindowTest, RemoteCommandsSendTheirNames)
{
    login({listLine("d", "public_html"), listLine("-", "index.htm")});
    struct Case {
        const char *what;
        QListWidget *list;
        const char *selected;
        QPushButton *button;
        // What the user types in the prompt. Rows for removing and deleting leave it empty, as
        // they ask a yes-or-no question instead.
        std::deque<InputAnswer> answers;
        QStringList commands;    // sent, each answered by the reply below
        QByteArray reply;
        const char *box;         // the question asked, if any
    } cases[] = {
        {"mkdir", nullptr, nullptr, form->Button4, {{true, QStringLiteral("new dir")}}, {QStringLiteral("MKD new dir")},
         "257 created", nullptr},
        {"rmdir", form->ListBox1, "public_html", form->Button5, {}, {QStringLiteral("RMD public_html")}, "250 gone",
         "Are you sure you want to remove public_html ?"},
        {"delete", form->ListBox2, "index.htm", form->Button13, {}, {QStringLiteral("DELE index.htm")}, "250 gone",
         "Are you sure you want to remove index.htm ?"},
        {"rename", form->ListBox2, "index.htm", form->Button12, {{true, QStringLiteral("home.htm")}},
         {QStringLiteral("RNFR index.htm"), QStringLiteral("RNTO home.htm")}, "", nullptr},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        // Clears what the login and earlier rows sent, so the commands compared below are those of
        // this row alone.
        t->sent.clear();
        if (c.list)
            select(c.list, QLatin1String(c.selected));
        answers = c.answers;
        c.button->click();
        // The hourglass shows from the click until the last reply.
        EXPECT_TRUE(busy());
        // A rename takes two commands. RNTO goes out only after the server's 350 to RNFR, so this
        // row has two fixed replies and leaves its own `reply` empty.
        if (c.commands.size() == 2) {
            server("350 go on");
            server("250 renamed");
        } else {
            server(c.reply);
        }
        pump();
        EXPECT_EQ(t->commands(), c.commands);
        EXPECT_FALSE(busy());
        if (c.box) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, QLatin1String(c.box));
            EXPECT_TRUE(messages[0].yesNo);
        } else {
            EXPECT_TRUE(messages.empty());
        }
        // The lists stay as they were until a refresh.
        EXPECT_EQ(items(form->ListBox2), QStringList{QStringLiteral("index.htm")});
    }
}

TEST_F(WindowTest, CancelledOrRefusedCommandsLeaveTheWindowUsable)
{
    login({listLine("d", "pub"), listLine("-", "index.htm")});
    // Cancel in the directory name and No to the delete question send nothing.
    answers = {{false, QStringLiteral("typed")}};
    form->Button4->click();
    select(form->ListBox2, QStringLiteral("index.htm"));
    answerYes = false;
    form->Button13->click();
    // The last command is still the LIST from the login, so neither button sent anything.
    EXPECT_TRUE(t->commands().endsWith(QStringLiteral("LIST")));
    EXPECT_FALSE(busy());
    // A refusal is shown and ends the busy mark.
    answers = {{true, QStringLiteral("x")}};
    // The server's 550 is turned into a message of the client's own, and the window must be usable
    // again after it.
    form->Button4->click();
    server("550 not allowed");
    pump();
    EXPECT_EQ(lastCommand(), QStringLiteral("MKD x"));
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().text, QStringLiteral("Permission Denied"));
    EXPECT_FALSE(busy());
    // While a command runs the others do nothing.
    answers = {{true, QStringLiteral("y")}};
    // This MKD is left without a reply on purpose, so a command is running during the clicks that
    // follow.
    form->Button4->click();
    const qsizetype sent = t->commands().size();
    // Something must be selected, or the next buttons would do nothing for that reason and not
    // because the window is busy.
    select(form->ListBox1, QStringLiteral("pub"));
    form->Button5->click();
    form->Button15->click();
    form->Button11->click();
    emit form->ListBox1->itemDoubleClicked(form->ListBox1->currentItem());
    // An unchanged count shows that removal, refresh, disconnect and change of directory were all
    // held back.
    EXPECT_EQ(t->commands().size(), sent);
}

TEST_F(WindowTest, RefreshShowsNoHourglassButClosesTheOtherCommands)
{
    login({listLine("-", "index.htm")});
    form->Button15->click();
    EXPECT_EQ(lastCommand(), QStringLiteral("PWD"));
    // A refresh runs without the hourglass, and `form->busy()` alone tells that the guards are
    // closed.
    EXPECT_FALSE(busy());
    EXPECT_TRUE(form->busy());
    const qsizetype sent = t->commands().size();
    form->Button11->click();   // disconnect
    form->Button10->click();   // exit
    answers = {{true, QStringLiteral("x")}};
    form->Button4->click();
    EXPECT_EQ(t->commands().size(), sent);
    EXPECT_EQ(form->Label2->text(), QStringLiteral("ftp.example.org"));
    EXPECT_TRUE(form->isVisible());
    // An Exit pressed during the refresh is dropped, not remembered for later.
    EXPECT_FALSE(form->closing());
    // The byte counter follows the data as it comes.
    server("257 \"/\"");
    server("200 type set");
    server("200 PORT ok");
    server("150 listing");
    t->accept();
    const QByteArray line = listLine("-", "fresh.htm") + "\r\n";
    t->data(line);
    // The count includes the line's CR LF and is there before the connection closes.
    EXPECT_EQ(form->bytecounter->Caption(), QString::number(line.size()));
    t->dataClose();
    server("226 done");
    pump();
    EXPECT_EQ(items(form->ListBox2), QStringList{QStringLiteral("fresh.htm")});
    EXPECT_FALSE(form->busy());
    // Now that the refresh is over, the same button that did nothing above sends QUIT.
    form->Button11->click();
    EXPECT_EQ(lastCommand(), QStringLiteral("QUIT"));
}

TEST_F(WindowTest, ChangeDirectoryRefreshesTheLists)
{
    login({listLine("d", "pub"), listLine("-", "index.htm")});
    select(form->ListBox1, QStringLiteral("pub"));
    // Emits the list's signal directly, which stands for a double click on the selected row.
    emit form->ListBox1->itemDoubleClicked(form->ListBox1->currentItem());
    EXPECT_EQ(lastCommand(), QStringLiteral("CWD pub"));
    EXPECT_TRUE(busy());
    server("250 ok");
    pump();
    // The old directory's names are gone as soon as the server confirms the change, before the new
    // listing arrives, so no command can act on a name from the wrong directory.
    EXPECT_EQ(items(form->ListBox1), QStringList{QStringLiteral("..")});
    EXPECT_TRUE(items(form->ListBox2).isEmpty());
    // The refresh has started by itself, and the hourglass stays until it ends.
    EXPECT_EQ(lastCommand(), QStringLiteral("PWD"));
    answerListing({listLine("-", "inner.htm")});
    pump();
    EXPECT_EQ(items(form->ListBox2), QStringList{QStringLiteral("inner.htm")});
    EXPECT_FALSE(busy());
}

TEST_F(WindowTest, DownloadAndUpload)
{
    login({listLine("-", "index.htm")});
    // Cancelling the save dialog neither downloads nor changes the busy mark.
    saveAnswer = QString();
    select(form->ListBox2, QStringLiteral("index.htm"));
    form->SpeedButton2->click();
    EXPECT_FALSE(busy());
    // The last command is still that of the login, so no transfer was started.
    EXPECT_EQ(lastCommand(), QStringLiteral("LIST"));
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].fileName, QStringLiteral("index.htm"));
    // The dialog opens in the directory the local panel shows.
    EXPECT_EQ(saves[0].directory, panel);

    // Unset again, so the dialog accepts the proposed name and the file lands in the panel.
    saveAnswer.reset();
    form->SpeedButton2->click();
    EXPECT_TRUE(busy());
    answerTransfer("hello");
    pump();
    EXPECT_TRUE(t->commands().contains(QStringLiteral("RETR index.htm")));
    EXPECT_EQ(readAll(panel + QStringLiteral("/index.htm")), "hello");
    // The local list is read again after the transfer, without a click on refresh.
    EXPECT_TRUE(items(form->FileListBox1).contains(QStringLiteral("index.htm")));
    // The counter is blank once the transfer is over.
    EXPECT_EQ(form->bytecounter->Caption(), QString());
    EXPECT_FALSE(busy());

    select(form->FileListBox1, QStringLiteral("a.txt"));
    form->SpeedButton1->click();
    EXPECT_TRUE(busy());
    server("200 type set");
    server("200 PORT ok");
    EXPECT_EQ(lastCommand(), QStringLiteral("STOR a.txt"));
    // The data connection comes before the 150 this time, so the engine has to accept either
    // order.
    t->accept();
    server("150 send it");
    // Each call tells the engine that it may send more, until it closes the data connection at the
    // end of the file. The limit of 1000 keeps a failure from looping without end.
    for (int guard = 0; t->dataOpen && guard < 1000; ++guard)
        t->events->dataWritable();
    server("226 stored");
    pump();
    EXPECT_EQ(t->dataSent, "alpha");
    EXPECT_FALSE(busy());
    // A local file that cannot be written is reported.
    saveAnswer = panel + QStringLiteral("/b.txt/inside");
    select(form->ListBox2, QStringLiteral("index.htm"));
    form->SpeedButton2->click();
    pump();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back().text, QStringLiteral("Cannot open the local file ") + *saveAnswer);
    EXPECT_FALSE(busy());
}

TEST_F(WindowTest, HostileListingCannotPlaceADownloadOutsideTheDirectory)
{
    // A bare CR or LF inside a CR LF listing stays in its name, which no command may carry.
    login({listLine("-", "../../escape.txt"), listLine("-", "/abs-escape.txt"), listLine("-", "esc\x1b[2Jname"),
           listLine("-", "evil\r../../escaped-by-line-break.txt"), listLine("-", "..\x0a"), listLine("-", "ok.txt")});
    const QStringList names = items(form->ListBox2);
    // The list shows such a name as the server gave it; the rule about names applies when a local
    // file is to be made from it.
    ASSERT_TRUE(names.contains(QStringLiteral("../../escape.txt")));
    ASSERT_TRUE(names.contains(QStringLiteral("evil\u240D../../escaped-by-line-break.txt")));
    ASSERT_TRUE(names.contains(QStringLiteral("..\u240A")));
    for (const QString &name : names) {
        SCOPED_TRACE(name.toStdString());
        saves.clear();
        messages.clear();
        // Cleared for each name, so an empty command list means that this name caused no traffic.
        t->sent.clear();
        select(form->ListBox2, name);
        form->SpeedButton2->click();
        // U+240D and U+240A are the visible signs that the list shows in place of a real CR and
        // LF. Such a name is stopped before the save dialog, because it could not be sent as one
        // command line.
        if (name.contains(QChar(0x240D)) || name.contains(QChar(0x240A))) {
            EXPECT_TRUE(saves.empty());
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_TRUE(messages[0].text.endsWith(QStringLiteral(" holds a line break: no command can name it on the server")));
            EXPECT_TRUE(t->commands().isEmpty());
            continue;
        }
        ASSERT_EQ(saves.size(), 1u);
        // The one harmless name shows that downloads do work here, so the refusals are not due to
        // something else.
        if (name == QLatin1String("ok.txt")) {
            EXPECT_EQ(saves[0].fileName, name);
            answerTransfer("plain");
            pump();
        } else {
            EXPECT_EQ(saves[0].fileName, QString());   // the dialog proposes no name: nothing is fetched
            EXPECT_TRUE(t->commands().isEmpty());
        }
        EXPECT_FALSE(busy());
    }
    QStringList files;
    // Searches the whole fixture and not just the panel. From a/b/panel, "../../escape.txt" would
    // land in "a", which is still below this root.
    QDirIterator it(root.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root.path()).relativeFilePath(it.next());
    files.sort();
    // The two files from SetUp and the one allowed download are all there is.
    EXPECT_EQ(files, (QStringList{QStringLiteral("a/b/panel/a.txt"), QStringLiteral("a/b/panel/b.txt"),
                                  QStringLiteral("a/b/panel/ok.txt")}));
}

TEST_F(WindowTest, ExitWhileConnectedQuitsFirst)
{
    login({listLine("-", "index.htm")});
    // During a transfer the window just stays.
    select(form->ListBox2, QStringLiteral("index.htm"));
    form->SpeedButton2->click();
    // The transfer still waits for its replies, so Exit must be ignored: no QUIT, and no closing
    // later on.
    form->Button10->click();
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->closing());
    EXPECT_FALSE(t->commands().contains(QStringLiteral("QUIT")));
    answerTransfer("hello");
    pump();
    EXPECT_FALSE(busy());
    // Idle: QUIT, and the program ends when the server has closed.
    form->Button10->click();
    EXPECT_EQ(lastCommand(), QStringLiteral("QUIT"));
    EXPECT_TRUE(form->isVisible());
    // `closing` is set with the QUIT, but the window stays until the server has answered and the
    // connection is closed.
    EXPECT_TRUE(form->closing());
    server("221 bye");
    t->events->controlClosed(0);
    pump();
    // `ended` follows the closed connection, which completes the exit begun above.
    EXPECT_TRUE(form->ended());
    EXPECT_FALSE(form->isVisible());
}

TEST_F(WindowTest, DisconnectGoesOffline)
{
    login({});
    form->Button11->click();
    EXPECT_EQ(lastCommand(), QStringLiteral("QUIT"));
    // The label changes as soon as QUIT is sent, while the busy mark waits for the connection to
    // close.
    EXPECT_EQ(form->Label2->text(), QStringLiteral("[OFFLINE]"));
    EXPECT_TRUE(busy());
    server("221 bye");
    t->events->controlClosed(0);
    pump();
    EXPECT_FALSE(busy());
    EXPECT_FALSE(form->Ftp1->Connected());
    EXPECT_TRUE(form->isVisible());
    // A disconnect takes the same path through QUIT as Exit does, but it must leave the program
    // running.
    EXPECT_FALSE(form->ended());
    form->Button10->click();   // offline: closes at once
    EXPECT_FALSE(form->isVisible());
}

TEST_F(WindowTest, FullTraceStartsAfresh)
{
    // Eighty characters are far fewer than a login produces, so the trace must overflow during it.
    form->setLogCapacity(80);
    login({});
    const QStringList lines = form->logLines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.contains(QStringLiteral("226 done")));
    // The limit counts the line breaks between the lines too.
    EXPECT_LE(lines.join(u'\n').size(), 80);
    // The old lines make room for new ones: the greeting is gone, while the last reply is kept.
    EXPECT_FALSE(lines.contains(QStringLiteral("220 welcome")));
}

TEST_F(WindowTest, TraceSavedAsLogfile)
{
    login({});
    // Nothing has been saved yet, so the dialog proposes no file name.
    form->Button16->click();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves[0].title, QStringLiteral("Save logfile to disc"));
    EXPECT_EQ(saves[0].filter, QStringLiteral("Logfile|*.LOG"));
    // The fake dialog takes an empty proposal as Cancel: nothing is written.
    EXPECT_EQ(QDir(panel).entryList(QDir::Files).size(), 2);
    saveAnswer = panel + QStringLiteral("/session.log");
    form->Button16->click();
    QByteArray expected;
    for (const QString &line : form->logLines())
        expected += line.toUtf8() + "\r\n";
    // The file holds the trace exactly as the window shows it, with the password masked, in UTF-8
    // and with CR LF after each line.
    EXPECT_EQ(readAll(*saveAnswer), expected);
    EXPECT_TRUE(expected.contains("PASS ****\r\n"));
    // The chosen path is remembered in the dialog for the next time.
    EXPECT_EQ(form->SaveDialog1.FileName, *saveAnswer);
    // A directory in the way: an error box.
    saveAnswer = panel;
    form->Button16->click();
    ASSERT_FALSE(messages.empty());
    EXPECT_TRUE(messages.back().text.startsWith(QStringLiteral("Unable to write to"))) << messages.back().text.toStdString();
    // A log kept elsewhere through a link: the link's target gets the trace, the link stays.
    QTemporaryDir elsewhere;
    // The target lies in another directory, so a save that replaced the link by a new file would
    // leave "old" here.
    const QString kept = elsewhere.filePath(QStringLiteral("kept.log"));
    writeFile(kept, "old");
    const QString link = panel + QStringLiteral("/linked.log");
    ASSERT_EQ(::symlink(QFile::encodeName(kept).constData(), QFile::encodeName(link).constData()), 0);
    saveAnswer = link;
    messages.clear();
    form->Button16->click();
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    QByteArray now;
    for (const QString &line : form->logLines())
        now += line.toUtf8() + "\r\n";
    // Reads the target directly and not through the link.
    EXPECT_EQ(readAll(kept), now);
}

// A Latin-1 "caf\xE9.txt" shows as "café.txt", the name a UTF-8 file beside it has: the local
// commands must never reach the UTF-8 file when the other one is chosen.
TEST_F(WindowTest, LocalCommandsNeverReachAnotherFileOfTheSameShownName)
{
    // The path is put together as bytes, because a Latin-1 name is not valid UTF-8 and would not
    // survive a trip through QString.
    const QByteArray latin = QFile::encodeName(panel) + "/caf\xE9.txt";
    const QString unicode = panel + QString::fromUtf8("/café.txt");
    const qs::test::NativeFile latinFile(latin, "latin");
    ASSERT_TRUE(latinFile.ok());
    writeFile(unicode, "unicode");
    form->FileListBox1->Update();
    // Both entries show the same text, so the right one is found by the raw name kept in the
    // item's data.
    for (int i = 0; i < form->FileListBox1->count(); ++i)
        if (form->FileListBox1->item(i)->data(Qt::UserRole).toByteArray() == "caf\xE9.txt")
            form->FileListBox1->setCurrentRow(i);
    // The control gives the exact bytes here, and an empty FileName, since no text would lead back
    // to this file.
    ASSERT_EQ(form->FileListBox1->NativeFileName(), latin);
    EXPECT_EQ(form->FileListBox1->FileName(), QString());

    answerYes = true;
    answers = {{true, QStringLiteral("renamed.txt")}};
    // The question is answered with Yes, so just the way the file is named can keep the other one
    // from being deleted.
    form->Button9->click();  // delete
    form->Button8->click();  // rename
    // A command that went by the shown name would have deleted or renamed this file.
    EXPECT_EQ(readAll(unicode), "unicode");
    EXPECT_FALSE(QFile::exists(panel + QStringLiteral("/renamed.txt")));
    // Checks the bytes through the system call, as QFile takes its names as QString.
    EXPECT_EQ(::access(latin.constData(), F_OK), 0);
}

TEST_F(WindowTest, LocalFileCommands)
{
    select(form->FileListBox1, QStringLiteral("a.txt"));
    // Rename never replaces a file.
    answers = {{true, QStringLiteral("b.txt")}};
    form->Button8->click();
    // The one message is the error about the name already taken.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(readAll(panel + QStringLiteral("/a.txt")), "alpha");
    EXPECT_EQ(readAll(panel + QStringLiteral("/b.txt")), "beta");
    EXPECT_EQ(inputs.back().caption, QStringLiteral("Rename"));
    EXPECT_EQ(inputs.back().prompt, QStringLiteral("Enter new name:"));
    // Selects the file afresh for the second attempt.
    select(form->FileListBox1, QStringLiteral("a.txt"));
    answers = {{true, QStringLiteral("../c.txt")}};
    form->Button8->click();
    // The directory part of "../c.txt" is dropped, so the file stays in the panel under its new
    // name.
    EXPECT_EQ(readAll(panel + QStringLiteral("/c.txt")), "alpha");
    EXPECT_EQ(items(form->FileListBox1), (QStringList{QStringLiteral("b.txt"), QStringLiteral("c.txt")}));

    // Delete asks first; No keeps the file.
    messages.clear();
    select(form->FileListBox1, QStringLiteral("c.txt"));
    answerYes = false;
    form->Button9->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Are you sure you want to delete c.txt ?"));
    EXPECT_EQ(messages[0].caption, QStringLiteral("Delete File"));
    EXPECT_TRUE(QFile::exists(panel + QStringLiteral("/c.txt")));
    answerYes = true;
    form->Button9->click();
    EXPECT_FALSE(QFile::exists(panel + QStringLiteral("/c.txt")));
    EXPECT_EQ(items(form->FileListBox1), QStringList{QStringLiteral("b.txt")});

    // Make a directory: it becomes current; remove it: back to the parent.
    answers = {{true, QStringLiteral("sub")}};
    form->Button2->click();
    const QString sub = panel + QStringLiteral("/sub");
    EXPECT_EQ(form->DirectoryListBox1->Directory(), sub);
    // The process follows the panel into the new directory.
    EXPECT_EQ(QDir::currentPath(), sub);
    messages.clear();
    // A file inside makes the first removal fail.
    writeFile(sub + QStringLiteral("/keep"), "k");
    form->Button3->click();
    ASSERT_EQ(messages.size(), 2u);   // the question, then the failure
    EXPECT_EQ(messages[0].text, QStringLiteral("Are you sure you want to remove ") + sub + QStringLiteral(" ?"));
    EXPECT_EQ(messages[0].caption, QStringLiteral("Remove Directory"));
    // After the failure both the panel and the process are still in the directory, so the second
    // attempt acts on the same one.
    EXPECT_EQ(QDir::currentPath(), sub);
    EXPECT_EQ(form->DirectoryListBox1->Directory(), sub);
    QFile::remove(sub + QStringLiteral("/keep"));
    form->Button3->click();
    EXPECT_FALSE(QFileInfo::exists(sub));
    EXPECT_EQ(form->DirectoryListBox1->Directory(), panel);
    // The process must move to the parent as well, or it would be left in a directory that no
    // longer exists.
    EXPECT_EQ(QDir::currentPath(), panel);
}

TEST_F(WindowTest, ViewStartsTheEditorAndExecOpensByType)
{
    // A file name a shell would act on reaches the editor as one argument.
    const QString name = QStringLiteral("x; touch pwned.txt");
    writeFile(panel + QLatin1Char('/') + name, "text");
    const QString script = root.path() + QStringLiteral("/editor.sh");
    const QString out = root.path() + QStringLiteral("/args.txt");
    // The script writes one line per argument it gets. It writes to a second name and moves the
    // result into place, so the test, which waits for the file to appear, does not read it half
    // written.
    writeFile(script, ("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " + out + ".tmp\nmv " + out +
                       ".tmp " + out + "\n").toUtf8());
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ftpBoxes().editorLookup = [script] {
        EditorLookup lookup;
        // With no default entry the lookup goes on to the known editors, and the script answers to
        // the name of one of them.
        lookup.defaultEntry = [] { return QString(); };
        lookup.findProgram = [script](const QString &program) {
            return program == QLatin1String("mousepad") ? script : QString();
        };
        return lookup;
    };
    form->FileListBox1->Update();
    select(form->FileListBox1, name);
    form->Button6->click();
    // The editor is a process of its own, so the test has to wait for what it writes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(out); }, 10000));
    // One line with the whole path proves that the name was not split at its space or semicolon.
    EXPECT_EQ(readAll(out), (panel + QLatin1Char('/') + name + QLatin1Char('\n')).toUtf8());
    EXPECT_FALSE(QFile::exists(panel + QStringLiteral("/pwned.txt")));
    EXPECT_TRUE(messages.empty());

    form->Button7->click();
    // Exec hands the full path to the desktop; the fake records it and starts nothing.
    EXPECT_EQ(opened, QStringList{panel + QLatin1Char('/') + name});
    openWorks = false;
    form->Button7->click();
    ASSERT_EQ(messages.size(), 1u);
    // The message names the file without its directory.
    EXPECT_EQ(messages[0].text, QStringLiteral("Cannot open ") + name);

    // No editor anywhere: said so.
    ftpBoxes().editorLookup = [] {
        EditorLookup lookup;
        lookup.findProgram = [](const QString &) { return QString(); };
        return lookup;
    };
    form->Button6->click();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, QStringLiteral("No text editor found to view ") + name);

    // A downloaded launcher is never handed to the desktop, whatever it is called.
    writeFile(panel + QStringLiteral("/readme.txt"), "[Desktop Entry]\nType=Application\nExec=touch pwned.txt\n");
    form->FileListBox1->Update();
    select(form->FileListBox1, QStringLiteral("readme.txt"));
    // Opening would succeed again, so a refusal can come only from the check of the file's
    // content.
    openWorks = true;
    const QStringList openedBefore = opened;
    form->Button7->click();
    EXPECT_EQ(opened, openedBefore) << "nothing more was handed to the desktop";
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[2].text, QStringLiteral("Cannot open readme.txt: programs and launchers are not run"));
}

}  // namespace

// A server that trickles its greeting, a line of a multi-line reply every 20 ms without end,
// holds the window only until the reply's deadline: Exit waits meanwhile, then the trace says
// what happened, the window is idle and offline, and Exit closes it.
TEST_F(WindowTest, TricklingGreetingEndsAndExitIsTaken)
{
    // The second value is the limit for a reply in milliseconds; the trace names it below.
    form->Ftp1->setTimeouts({1000, 100, 1000});
    form->Button1->click();
    ASSERT_TRUE(t->controlOpen);
    t->events->controlConnected();
    // The hyphen after the code opens a multi-line reply, which ends only with a line that has
    // "220" and a space. That line does not come.
    server("220-Welcome");
    QTimer trickle;
    // A line comes every 20 ms, well within the 100 ms limit. A limit restarted by each line would
    // never run out, so it has to count for the reply as a whole.
    QObject::connect(&trickle, &QTimer::timeout, [this] {
        if (t->controlOpen)
            t->reply(" still talking");
    });
    trickle.start(20);
    // Halfway to the deadline the window must still be waiting.
    QTest::qWait(50);
    EXPECT_TRUE(busy());
    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->busy(); }, 3000));
    trickle.stop();
    EXPECT_FALSE(form->Ftp1->Connected());
    EXPECT_EQ(form->Label2->text(), QStringLiteral("[OFFLINE]"));
    EXPECT_TRUE(form->logLines().contains(QStringLiteral("Error ftpTimeOut: no greeting within 100 ms")))
        << form->logLines().join(u'\n').toStdString();
    // The timeout is reported in the trace alone, with no box to close.
    EXPECT_TRUE(messages.empty());
    form->Button10->click();
    EXPECT_FALSE(form->isVisible());
}

// A name the server gives in Latin-1 shows decoded in the list and the trace, goes back to the
// server as its own bytes, and lands in the local panel under the name shown.
TEST_F(WindowTest, Latin1NameShownAndSentAsTheServersBytes)
{
    // The name holds the single byte E9, which is not valid UTF-8.
    login({listLine("-", "caf\xE9.txt")});
    const QString shown = QStringLiteral("caf\u00E9.txt");
    EXPECT_EQ(items(form->ListBox2), QStringList{shown});
    select(form->ListBox2, shown);
    form->SpeedButton2->click();
    answerTransfer("hello");
    pump();
    // Checks the raw bytes sent. Encoding the shown text as UTF-8 would give two bytes for the
    // accented letter, and so a different name on the server.
    EXPECT_TRUE(t->sent.contains("RETR caf\xE9.txt\r\n"));
    EXPECT_TRUE(form->logLines().contains(QStringLiteral("RETR ") + shown));
    EXPECT_EQ(readAll(panel + QLatin1Char('/') + shown), QByteArray("hello"));
}

// Every entry acts on the bytes it was listed with: a UTF-8 and a Latin-1 name that show alike
// each name their own file in DELE, RNFR and RETR (and directories in RMD and CWD), and a name
// holding a bare LF or CR is one entry, shown with a mark, for which no command goes out; above
// all none that reaches the file named by the part before the break.
TEST_F(WindowTest, EachEntryNamesItsOwnBytes)
{
    const QList<QByteArray> listing = {
        listLine("-", "caf\xC3\xA9.txt"), listLine("-", "caf\xE9.txt"), listLine("-", "new\nline.txt"),
        listLine("-", "new"),              listLine("-", "car\rriage.txt"), listLine("d", "r\xC3\xA9p"),
        listLine("d", "r\xE9p"),           listLine("d", "two\nlines"),
    };
    login(listing);
    const QString cafe = QStringLiteral("caf\u00E9.txt"), rep = QStringLiteral("r\u00E9p");
    // The first two rows read the same although their bytes differ, and a line break inside a name
    // does not split it into two entries.
    ASSERT_EQ(items(form->ListBox2), (QStringList{cafe, cafe, QStringLiteral("new\u240Aline.txt"), QStringLiteral("new"),
                                                  QStringLiteral("car\u240Driage.txt")}));
    ASSERT_EQ(items(form->ListBox1), (QStringList{QStringLiteral(".."), rep, rep, QStringLiteral("two\u240Alines")}));

    // One command under test: `run` chooses the button and any typed answer, `verb` is the start
    // of the line expected at the server, and `answer` plays the replies.
    struct Command {
        const char *name;
        bool onDirectories;
        std::function<void()> run;
        QByteArray verb;
        std::function<void()> answer;   // the server's, so that the next command may start
    };
    const Command commands[] = {
        {"delete", false, [this] { form->Button13->click(); }, "DELE ", [this] { server("250 deleted"); }},
        {"rename", false, [this] {
             // Set anew for each run, because a refused entry leaves its answer unused.
             answers = {{true, QStringLiteral("renamed.txt")}};
             form->Button12->click();
         }, "RNFR ", [this] { server("350 go on"); server("250 renamed"); }},
        {"download", false, [this] { form->SpeedButton2->click(); }, "RETR ", [this] { answerTransfer("hello"); }},
        {"remove directory", true, [this] { form->Button5->click(); }, "RMD ", [this] { server("250 removed"); }},
        {"change directory", true, [this] { form->ListBox1DblClick(); }, "CWD ", [&, this] {
             server("250 changed");
             answerListing(listing);   // the same lists again, for the next rows
         }},
    };
    // Entries are chosen by row, as their texts are not unique. The directory rows start at 1,
    // because ".." takes row 0.
    struct Entry { bool directory; int row; QByteArray bytes; bool refused; };
    const Entry entries[] = {
        {false, 0, "caf\xC3\xA9.txt", false}, {false, 1, "caf\xE9.txt", false}, {false, 2, "new\nline.txt", true},
        {false, 3, "new", false},             {false, 4, "car\rriage.txt", true}, {true, 1, "r\xC3\xA9p", false},
        {true, 2, "r\xE9p", false},            {true, 3, "two\nlines", true},
    };
    for (const Command &command : commands) {
        for (const Entry &entry : entries) {
            if (entry.directory != command.onDirectories)
                continue;
            SCOPED_TRACE(std::string(command.name) + " " + entry.bytes.toStdString());
            QListWidget *list = entry.directory ? form->ListBox1 : form->ListBox2;
            list->setCurrentRow(entry.row);
            t->sent.clear();
            messages.clear();
            command.run();
            if (entry.refused) {
                // Nothing at all may go out. The part before the break in "new\nline.txt" is the
                // name of another file in the list.
                EXPECT_TRUE(t->sent.isEmpty()) << t->sent.toStdString();
                ASSERT_EQ(messages.size(), 1u);
                EXPECT_EQ(messages[0].text, list->item(entry.row)->text()
                                                + QStringLiteral(" holds a line break: no command can name it on the server"));
                EXPECT_FALSE(busy());
                continue;
            }
            command.answer();
            pump();
            // Cuts the stream into lines and takes off the CR, so each command is compared as a
            // whole: "DELE new" does not match a longer name that starts the same way.
            QList<QByteArray> sent = t->sent.split('\n');
            for (QByteArray &line : sent)
                line.chop(line.endsWith('\r') ? 1 : 0);
            // A search and not a comparison of the last line, since downloads and changes of
            // directory send other commands too.
            EXPECT_TRUE(sent.contains(command.verb + entry.bytes)) << t->sent.toStdString();
            EXPECT_FALSE(busy());
        }
    }
}

// The password prompt stays open four times the reply limit: that is the user's time, so the
// login goes on with what was typed and nothing fails.
TEST_F(WindowTest, SlowAnswerToThePasswordPromptStillLogsIn)
{
    // Replies are due within 50 ms, while the prompt below takes 200.
    form->Ftp1->setTimeouts({1000, 50, 1000});
    // Without a stored password the engine has to ask for one.
    site[2].clear();
    answers = {{true, QStringLiteral("typed")}};
    inputMs = 200;
    form->Button1->click();
    t->events->controlConnected();
    server("220 welcome");
    server("331 password please");
    ASSERT_EQ(inputs.size(), 1u);
    // Sent although the prompt outlasted the limit, so the time for a reply must not run while the
    // user types.
    EXPECT_EQ(lastCommand(), QStringLiteral("PASS typed"));
    server("230 logged in");
    server("215 UNIX Type: L8");
    answerListing({listLine("-", "index.htm")});
    EXPECT_TRUE(form->Ftp1->Connected());
    EXPECT_EQ(items(form->ListBox2), QStringList{QStringLiteral("index.htm")});
    // A timeout would have left an "Error" line in the trace even if the login had gone on.
    EXPECT_TRUE(form->logLines().filter(QStringLiteral("Error ")).isEmpty()) << form->logLines().join(u'\n').toStdString();
    EXPECT_EQ(form->Label2->text(), QStringLiteral("ftp.example.org"));
}
