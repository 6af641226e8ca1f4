// The FTP client window's rules without a display: command guards, the names a server's file
// may take locally, prompts, the transfer line, the local file commands, the trace file and the
// text-editor lookup.
#include "ftpclient/ftp_main_logic.h"
#include "ftpclient/ftp_main_viewer.h"
#include "tests/support/temp_home.h"
#include "tests/support/test_files.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace qvftp;

namespace {

using qs::test::readAll;
using qs::test::writeFile;

TEST(FtpMainLogic, CommandGuards)
{
    // `idle` and `nothingSelected` differ only in their last four flags, so a command open in the
    // first and closed in the second depends on a selection. The offline state has no selection
    // either, which is why View and the other local file commands are expected closed there
    // although they need no connection.
    const WindowState offline{};
    const WindowState idle{true, false, true, true, true, true};
    WindowState busy = idle;
    busy.busy = true;
    WindowState nothingSelected{true, false, false, false, false, false};
    struct Case {
        FtpCommand command;
        bool offline, idle, busy, nothingSelected;
    } cases[] = {
        {FtpCommand::Connect, true, false, false, false},
        {FtpCommand::Disconnect, false, true, false, true},
        {FtpCommand::ChangeDir, false, true, false, false},
        {FtpCommand::RemoteRefresh, false, true, false, true},
        {FtpCommand::RemoteMakeDir, false, true, false, true},
        {FtpCommand::RemoteRemoveDir, false, true, false, false},
        {FtpCommand::RemoteRename, false, true, false, false},
        {FtpCommand::RemoteDelete, false, true, false, false},
        {FtpCommand::Download, false, true, false, false},
        {FtpCommand::Upload, false, true, false, false},
        // Local commands stay open during a transfer and without a connection.
        {FtpCommand::View, false, true, true, false},
        {FtpCommand::Exec, false, true, true, false},
        {FtpCommand::LocalRename, false, true, true, false},
        {FtpCommand::LocalDelete, false, true, true, false},
        {FtpCommand::LocalMakeDir, false, true, true, false},
        {FtpCommand::LocalRemoveDir, false, true, true, false},
        {FtpCommand::LocalRefresh, true, true, true, true},
        {FtpCommand::SaveLog, true, true, true, true},
        {FtpCommand::Exit, true, true, true, true},
    };
    for (const Case &c : cases) {
        // Names the failing row by the number of its command, since four checks share each row.
        SCOPED_TRACE(int(c.command));
        EXPECT_EQ(commandAllowed(c.command, offline), c.offline);
        EXPECT_EQ(commandAllowed(c.command, idle), c.idle);
        EXPECT_EQ(commandAllowed(c.command, busy), c.busy);
        EXPECT_EQ(commandAllowed(c.command, nothingSelected), c.nothingSelected);
    }
    // Connect is closed while busy even when not connected.
    WindowState connecting{};
    // This state differs from the offline one only in its busy flag. Connect thus needs both: no
    // connection, and nothing running that may be about to make one.
    connecting.busy = true;
    EXPECT_FALSE(commandAllowed(FtpCommand::Connect, connecting));
}

TEST(FtpMainLogic, DownloadNamesAreOnlyPlainNames)
{
    // A hundred characters is over the limit of 79, so this name is shortened instead of refused.
    const QString longName = QString(100, u'n');
    struct Case {
        QString remote;
        QString local;
    } cases[] = {
        {QStringLiteral("index.htm"), QStringLiteral("index.htm")},
        {QStringLiteral("my page.htm"), QStringLiteral("my page.htm")},
        {QStringLiteral("..hidden"), QStringLiteral("..hidden")},
        {QString::fromUtf8("caf\xc3\xa9.txt"), QString::fromUtf8("caf\xc3\xa9.txt")},
        {longName, QString(79, u'n')},
        {QStringLiteral("../x"), QString()},
        {QStringLiteral("../../../etc/passwd"), QString()},
        {QStringLiteral("/etc/passwd"), QString()},
        {QStringLiteral("dir/file"), QString()},
        {QStringLiteral(".."), QString()},
        {QStringLiteral("."), QString()},
        {QString(), QString()},
        {QStringLiteral("a\rb"), QString()},
        {QStringLiteral("a\nb"), QString()},
        {QStringLiteral("x\r../y"), QString()},
        {QStringLiteral("esc\x1b[2J"), QString()},
        {QStringLiteral("tab\tname"), QString()},
        {QStringLiteral("nul") + QChar(0) + QStringLiteral("x"), QString()},
        {QStringLiteral("del\x7f"), QString()},
    };
    // An empty result means refusal. A name is refused whole and never repaired: "../x" does not
    // become "x", and a control character such as CR, ESC, NUL or DEL is not just dropped.
    for (const Case &c : cases) {
        EXPECT_EQ(downloadFileName(c.remote), c.local) << c.remote.toStdString();
        // Ties the two functions together: a name is plain exactly when a download name comes out.
        // The overlong name counts as plain, because being cut is no refusal.
        EXPECT_EQ(isPlainFileName(c.remote), !c.local.isEmpty()) << c.remote.toStdString();
    }
    // A cut never leaves half of a surrogate pair.
    const QString emoji = QString(78, u'a') + QString::fromUtf8("\xf0\x9f\x98\x80") + QStringLiteral("b");
    // The emoji takes two UTF-16 units, the 79th and 80th. A cut at 79 would keep only its first
    // half, so the cut moves back and 78 characters remain.
    EXPECT_EQ(downloadFileName(emoji), QString(78, u'a'));
}

TEST(FtpMainLogic, LoginQuestions)
{
    struct Case {
        TFtpInfoNeeded need;
        const char *caption, *prompt;
    } cases[] = {
        {needHostName, "Hostname", "Enter the hostname."},
        {needUserName, "User ID", "Enter the user id."},
        {needPassword, "Password", "Enter the password."},
        {needAccount, "Account", "Enter the account."},
    };
    // Each missing login value has a caption and a prompt of its own, so the user can tell which
    // one the server is waiting for.
    for (const Case &c : cases) {
        EXPECT_EQ(needInfoCaption(c.need), QLatin1String(c.caption));
        EXPECT_EQ(needInfoPrompt(c.need), QLatin1String(c.prompt));
    }
}

TEST(FtpMainLogic, TransferLine)
{
    // A K is 1000 bytes here: 3000 bytes in 1500 ms is 2000 a second, shown as 2K, where a
    // division by 1024 would give less than 2. The 1005 row comes to exactly 1000 a second, so a
    // quotient a hair below that, cut to a whole number, would show as 0K. With zero milliseconds
    // there is no rate to work out, and the line is empty.
    struct Case {
        int64_t bytes, ms;
        const char *line;
    } cases[] = {
        {3000, 1500, "3000 bytes transferred in 1.500 seconds (2K per second)"},
        {1005, 1005, "1005 bytes transferred in 1.005 seconds (1K per second)"},
        {5, 42, "5 bytes transferred in 0.042 seconds (0K per second)"},
        {0, 7, "0 bytes transferred in 0.007 seconds (0K per second)"},
        {8589934592LL, 2000, "8589934592 bytes transferred in 2.000 seconds (4294967K per second)"},
        {3000, 0, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(transferLine(c.bytes, c.ms), QLatin1String(c.line));
    // This count is 2 to the 33rd power, so it comes out right only if no step narrows it to 32
    // bits.
    EXPECT_EQ(byteCounterText(8589934592LL), QStringLiteral("8589934592"));
}

// Gives each test a fresh directory with two known files. They lie in "panel", one level below the
// temporary root, so a name that climbs out by one ".." still lands inside the fixture, where a
// test can look for it and the cleanup removes it.
class LocalFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test works on a
        // directory that was not made.
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("panel")));
        writeFile(at(QStringLiteral("a.txt")), "first");
        writeFile(at(QStringLiteral("b.txt")), "second");
    }
    QString at(const QString &name) const { return dir.path() + QStringLiteral("/panel/") + name; }

    // Removes its whole tree when the fixture is destroyed, after each test.
    QTemporaryDir dir;
};

TEST_F(LocalFiles, RenameTakesOnlyTheNameAndStaysInItsDirectory)
{
    // `typed` is what the user enters and `lands` the name expected in the panel: just the last
    // path component counts, whether the path is relative, absolute or winds through "..".
    struct Case {
        const char *typed;
        const char *lands;
    } cases[] = {
        {"c.txt", "c.txt"},
        {"../escape.txt", "escape.txt"},
        {"/tmp/elsewhere/far.txt", "far.txt"},
        {"sub/../near.txt", "near.txt"},
    };
    // Follows the file through the loop. Each row renames what the row before left behind: a.txt,
    // c.txt, escape.txt, far.txt, near.txt.
    QString current = at(QStringLiteral("a.txt"));
    for (const Case &c : cases) {
        QString moved;
        // An empty string means success; a failure returns its message. The new path comes back
        // through the last argument.
        EXPECT_EQ(renameLocalFile(current, QLatin1String(c.typed), &moved), QString()) << c.typed;
        EXPECT_EQ(moved, at(QLatin1String(c.lands)));
        EXPECT_EQ(readAll(moved), "first");
        EXPECT_FALSE(QFileInfo::exists(current));
        current = moved;
    }
    // One level above the panel is where "../escape.txt" would have gone if its directory part had
    // counted.
    EXPECT_FALSE(QFileInfo::exists(dir.path() + QStringLiteral("/escape.txt")));
}

TEST_F(LocalFiles, RenameNeverReplacesAFile)
{
    // A link without a target does not "exist" for QFileInfo::exists, which follows links. A check
    // by that call alone would take the name for free and let the rename replace the link.
    QFile::link(QStringLiteral("/nonexistent/target"), at(QStringLiteral("dangling")));
    // Two names are taken, and the other three leave no usable last component: an empty text,
    // "..", and "dir/" with nothing after the slash.
    for (const char *typed : {"b.txt", "dangling", "", "..", "dir/"}) {
        EXPECT_FALSE(renameLocalFile(at(QStringLiteral("a.txt")), QLatin1String(typed)).isEmpty()) << typed;
        EXPECT_EQ(readAll(at(QStringLiteral("a.txt"))), "first");
        EXPECT_EQ(readAll(at(QStringLiteral("b.txt"))), "second");
    }
    // The link itself must still be there, since a rename on top of it would have left a regular
    // file under that name.
    EXPECT_TRUE(QFileInfo(at(QStringLiteral("dangling"))).isSymLink());
    // The same name is no change.
    EXPECT_EQ(renameLocalFile(at(QStringLiteral("a.txt")), QStringLiteral("a.txt")), QString());
    EXPECT_EQ(readAll(at(QStringLiteral("a.txt"))), "first");
}

TEST_F(LocalFiles, OpenHandsOverDocumentsButNoPrograms)
{
    // Takes the bytes of a real program from the system, so the row below tests content that is
    // truly executable under an image's name.
    QFile program(QStringLiteral("/bin/true"));
    ASSERT_TRUE(program.open(QIODevice::ReadOnly));
    const QByteArray elf = program.readAll();
    // Rows with equal bytes or equal suffixes show which sign decides. "run.txt" has the words of
    // "notes.txt" and fails by its execute bit alone; "innocent.txt" and "script.txt" fail by
    // content despite a harmless suffix; "setup.sh" fails without a "#!" line.
    struct Case { const char *name; QByteArray bytes; bool executable, openable; };
    // The data holds zero bytes, so the QByteArray below is given its length. `sizeof gif - 1`
    // leaves out the terminator that the literal adds.
    static const char gif[] = "GIF89a\x01\x00\x01\x00\x00\x00\x00;";
    const Case cases[] = {
        {"page.htm", "<html><body>hi</body></html>", false, true},
        {"notes.txt", "plain words", false, true},
        {"picture.gif", QByteArray(gif, sizeof gif - 1), false, true},
        {"run.txt", "plain words", true, false},
        {"launcher.desktop", "[Desktop Entry]\nType=Application\nExec=touch /tmp/x\n", false, false},
        {"innocent.txt", "[Desktop Entry]\nType=Application\nExec=touch /tmp/x\n", false, false},
        {"script.txt", "#!/bin/sh\ntouch x\n", false, false},
        {"setup.sh", "touch x\n", false, false},
        {"tool.jpg", elf, false, false},
        {"app.jar", QByteArray("PK\x03\x04", 4) + QByteArray(40, '\0'), false, false},
    };
    for (const Case &c : cases) {
        const QString path = at(QLatin1String(c.name));
        writeFile(path, c.bytes);
        // The mode is set in full for each file, so the execute bit depends on the row and not on
        // the umask or on how writeFile creates files.
        QFile::Permissions mode = QFile::ReadOwner | QFile::WriteOwner;
        if (c.executable)
            mode |= QFile::ExeOwner;
        QFile::setPermissions(path, mode);
        EXPECT_EQ(openableByAssociation(path), c.openable) << c.name;
    }
    // What is not a regular file is refused too, and a path with nothing behind it gives false
    // just like a program does.
    EXPECT_FALSE(openableByAssociation(dir.path() + QStringLiteral("/panel"))) << "a directory";
    EXPECT_FALSE(openableByAssociation(at(QStringLiteral("missing")))) << "a missing file";
}

TEST_F(LocalFiles, DeleteAndDirectories)
{
    EXPECT_EQ(deleteLocalFile(at(QStringLiteral("a.txt"))), QString());
    EXPECT_FALSE(QFileInfo::exists(at(QStringLiteral("a.txt"))));
    // Deleting what is already gone is an error, not a quiet success.
    EXPECT_FALSE(deleteLocalFile(at(QStringLiteral("a.txt"))).isEmpty());

    const QString panel = dir.path() + QStringLiteral("/panel");
    QString created;
    // The full path of the new directory comes back in `created`, and the checks below work on
    // that path.
    EXPECT_EQ(makeLocalDirectory(panel, QStringLiteral("sub"), &created), QString());
    EXPECT_EQ(created, at(QStringLiteral("sub")));
    EXPECT_TRUE(QFileInfo(created).isDir());
    EXPECT_FALSE(deleteLocalFile(created).isEmpty());   // a directory is no file
    // Existing names, an empty name and a path through a regular file are refused.
    for (const char *typed : {"sub", "b.txt", "", "b.txt/inner"})
        EXPECT_FALSE(makeLocalDirectory(panel, QLatin1String(typed)).isEmpty()) << typed;
    // The attempt to make "b.txt/inner" must fail without touching the file in its way.
    EXPECT_EQ(readAll(at(QStringLiteral("b.txt"))), "second");

    writeFile(at(QStringLiteral("sub/keep")), "k");
    // Removal does not reach into the directory: while "keep" is inside, the call reports an error
    // and the file stays.
    EXPECT_FALSE(removeLocalDirectory(created).isEmpty());   // not empty
    EXPECT_EQ(readAll(at(QStringLiteral("sub/keep"))), "k");
    // The counterpart of the refused deletion above: a regular file is not removed as a directory.
    EXPECT_FALSE(removeLocalDirectory(at(QStringLiteral("b.txt"))).isEmpty());
    // Once its only entry is gone, the same directory can be removed.
    EXPECT_EQ(deleteLocalFile(at(QStringLiteral("sub/keep"))), QString());
    EXPECT_EQ(removeLocalDirectory(created), QString());
    EXPECT_FALSE(QFileInfo::exists(created));

    EXPECT_EQ(parentDirectory(QStringLiteral("/a/b")), QStringLiteral("/a"));
    // A trailing slash is not a level of its own. Cutting at the last slash alone would give
    // "/a/b" again.
    EXPECT_EQ(parentDirectory(QStringLiteral("/a/b/")), QStringLiteral("/a"));
    // The root is its own parent, so going up from there stays there.
    EXPECT_EQ(parentDirectory(QStringLiteral("/")), QStringLiteral("/"));
}

TEST_F(LocalFiles, TraceFileIsWrittenWholeWithCrLf)
{
    const QString path = at(QStringLiteral("session.log"));
    EXPECT_EQ(saveTraceFile(path, {QStringLiteral("220 ready"), QStringLiteral("PASS ****")}), QString());
    // Every line ends in CR LF, the last one too.
    EXPECT_EQ(readAll(path), "220 ready\r\nPASS ****\r\n");
    // A directory where the file should be: an error, and the directory is left as it was.
    ASSERT_TRUE(QDir().mkdir(at(QStringLiteral("taken.log"))));
    // The path is taken by a directory, so the save has to fail with a message.
    EXPECT_FALSE(saveTraceFile(at(QStringLiteral("taken.log")), {QStringLiteral("x")}).isEmpty());
    EXPECT_TRUE(QFileInfo(at(QStringLiteral("taken.log"))).isDir());
    // A path through a regular file.
    EXPECT_FALSE(saveTraceFile(at(QStringLiteral("b.txt/x.log")), {QStringLiteral("x")}).isEmpty());
    EXPECT_EQ(readAll(at(QStringLiteral("b.txt"))), "second");
    // The lambda leaves the choice of path to the shared check and passes on the result of the
    // save.
    qs::test::expectWrittenAsUserFile(
        QFileInfo(at(QStringLiteral("b.txt"))).absolutePath(),
        [](const QString &path) { return saveTraceFile(path, {QStringLiteral("221 bye")}); }, "221 bye\r\n");
}

TEST(FtpMainViewer, DesktopEntryCommands)
{
    // An empty `command` means that the entry gives no editor to start. Field codes such as %U and
    // %f are dropped, and an argument with one inside, "--file=%f", goes whole, while "%%" becomes
    // "%". Terminal programs, links, a missing Exec, an unclosed quote and escaped quotes give
    // nothing. Exec counts only in the "[Desktop Entry]" group, whichever group comes first.
    struct Case {
        const char *entry;
        QStringList command;
    } cases[] = {
        {"[Desktop Entry]\nType=Application\nExec=gedit %U\n", {QStringLiteral("gedit")}},
        {"[Desktop Entry]\nType=Application\nExec=\"/opt/My Editor/ed\" --new-window %f\nTerminal=false\n",
         {QStringLiteral("/opt/My Editor/ed"), QStringLiteral("--new-window")}},
        {"[Desktop Entry]\nType=Application\nExec=ed --file=%f --rate=100%%\n",
         {QStringLiteral("ed"), QStringLiteral("--rate=100%")}},
        {"[Desktop Entry]\nType=Application\nExec=\"a \\\"quoted\\\" b\" %f\n", {}},
        {"[Desktop Entry]\nType=Application\nExec=vim %F\nTerminal=true\n", {}},
        {"[Desktop Entry]\nType=Link\nURL=http://example.org\n", {}},
        {"[Desktop Entry]\nType=Application\n", {}},
        {"[Desktop Action new]\nExec=other\n[Desktop Entry]\nType=Application\nExec=mousepad\n",
         {QStringLiteral("mousepad")}},
        {"[Desktop Entry]\nType=Application\nExec=kate\n[Desktop Action x]\nExec=other %f\n", {QStringLiteral("kate")}},
        {"[Desktop Entry]\nType=Application\nExec=\"unterminated %f\n", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(desktopEntryCommand(QByteArray(c.entry)), c.command) << c.entry;
}

TEST_F(LocalFiles, SystemLookupNeverFindsAnEditorInTheCurrentDirectory)
{
    // A planted "gedit" in the working directory, with PATH holding a relative entry.
    const QString planted = at(QStringLiteral("gedit"));
    // The planted file is given the execute bit next, so nothing but its place keeps it from being
    // a match.
    writeFile(planted, "#!/bin/sh\n");
    QFile::setPermissions(planted, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The environment belongs to the whole process, so PATH is kept and put back for the tests
    // that follow.
    const QByteArray savedPath = qgetenv("PATH");
    QString found;
    {
        // Lives to the end of this block, so the working directory is the panel only during the
        // lookup.
        const qs::test::ScopedCurrentDir inPanel(dir.path() + QStringLiteral("/panel"));
        // The relative entry stands first; a plain walk along PATH would meet the planted file
        // before any installed editor.
        qputenv("PATH", ".:" + savedPath);
        found = EditorLookup::system().findProgram(QStringLiteral("gedit"));
    }
    qputenv("PATH", savedPath);
    // Canonical paths are compared, so another spelling of the planted file would be caught too.
    // If nothing was found, the left side is empty and differs as well.
    EXPECT_NE(QFileInfo(found).canonicalFilePath(), QFileInfo(planted).canonicalFilePath()) << found.toStdString();
    // Both outcomes are fine, as the machine may or may not have gedit, but a hit must be an
    // absolute path.
    EXPECT_TRUE(found.isEmpty() || found.startsWith(u'/')) << found.toStdString();
}

TEST(FtpMainViewer, EditorLookupOrder)
{
    // Holds three desktop entries: one usable, one that wants a terminal, and one whose program is
    // on no row's path.
    QTemporaryDir apps;
    writeFile(apps.filePath(QStringLiteral("gui.desktop")), "[Desktop Entry]\nType=Application\nExec=xed %F\n");
    writeFile(apps.filePath(QStringLiteral("tty.desktop")), "[Desktop Entry]\nType=Application\nExec=vi %F\nTerminal=true\n");
    writeFile(apps.filePath(QStringLiteral("gone.desktop")), "[Desktop Entry]\nType=Application\nExec=removed %F\n");
    // The default entry comes first, if it exists, needs no terminal and its program is found.
    // Otherwise a list of known editors is tried, in which kate comes before pluma and gedit
    // before mousepad. "vi" alone gives no command, since it is not taken as a fallback.
    struct Case {
        const char *defaultEntry;
        QStringList onPath;
        QStringList command;
    } cases[] = {
        {"gui.desktop", {QStringLiteral("xed"), QStringLiteral("gedit")}, {QStringLiteral("/usr/bin/xed")}},
        {"tty.desktop", {QStringLiteral("vi"), QStringLiteral("pluma")}, {QStringLiteral("/usr/bin/pluma")}},
        {"gone.desktop", {QStringLiteral("kate"), QStringLiteral("pluma")}, {QStringLiteral("/usr/bin/kate")}},
        {"missing.desktop", {QStringLiteral("mousepad")}, {QStringLiteral("/usr/bin/mousepad")}},
        {"", {QStringLiteral("gedit"), QStringLiteral("mousepad")}, {QStringLiteral("/usr/bin/gedit")}},
        {"", {QStringLiteral("vi")}, {}},
    };
    for (const Case &c : cases) {
        // Each row builds its own lookup. The lambdas hold `c` by reference, which is enough
        // because the lookup ends with the iteration.
        EditorLookup lookup;
        lookup.defaultEntry = [&] { return QLatin1String(c.defaultEntry); };
        lookup.entryFile = [&](const QString &id) {
            // An empty path stands for an unknown entry, as with "missing.desktop".
            return QFileInfo::exists(apps.filePath(id)) ? apps.filePath(id) : QString();
        };
        lookup.findProgram = [&](const QString &name) {
            // The row's list plays the part of PATH. The expected commands hold the full path
            // returned here, not the bare name from the Exec line.
            return c.onPath.contains(name) ? QStringLiteral("/usr/bin/") + name : QString();
        };
        EXPECT_EQ(textEditorCommand(lookup), c.command) << c.defaultEntry;
    }
}

}  // namespace
