// The FTP engine's command sequences under a scripted transport.
#include "tests/ftpclient/fake_transport.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QRandomGenerator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace qvftp;
using namespace qvftp::test;

namespace {

using qs::test::readAll;
using qs::test::writeFile;

// Waits in a nested event loop instead of sleeping, so the engine's timers still fire meanwhile.
// The loop is also the timer's context object, so the shot cannot outlive it.
void waitMs(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Files this process writes cannot grow past a few bytes while it lives: writes fail short
// instead, as on a full disk, and that works as root too.
class FileSizeLimit {
public:
    // The signal is ignored in the initialiser list, before the body lowers the limit. The default
    // action of SIGXFSZ ends the process; once ignored, a write past the limit simply returns an
    // error, which is what the engine has to handle.
    explicit FileSizeLimit(rlim_t bytes) : m_handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Only the soft limit is lowered; the hard one is copied unchanged. An unprivileged
        // process may raise its soft limit again up to the hard one, and the destructor depends on
        // that.
        rlimit small = m_old;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit()
    {
        // Undone in reverse order: the limit goes up while the signal is still ignored. The other
        // way round, a write between the two calls could end the process.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_handler);
    }
    // A copy would lift the limit in its own destructor while the original was still meant to hold
    // it.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_old{};
    void (*m_handler)(int);
};

// Logs in and starts an upload or download up to the accepted data connection.
void startAcceptedTransfer(ScriptedEngine &e, bool upload, const QString &remote, const QString &local)
{
    // Expects an engine that has not logged in yet. The names are set before the call because
    // Upload() and Download() take them from the fields here. It stops short of the preliminary
    // reply, so each caller sends its own 150 and can set up limits and queues on the transport
    // first.
    e.login();
    e.ftp->RemoteFile = remote;
    e.ftp->LocalFile = local;
    if (upload)
        e.ftp->Upload();
    else
        e.ftp->Download();
    // The first 200 answers the TYPE command and the second the PORT command that follows it. Only
    // then does the server's data connection come in.
    e.server("200 type set");
    e.server("200 PORT ok");
    e.t->accept();
}

}

TEST(FtpEngineLogin, RepliesDriveTheLogin)
{
    struct Case {
        const char *name;
        QList<QByteArray> replies;
        QStringList commands;
        // Only the end of the log is compared, so a case need not list the reports that come
        // before it. The commands above, by contrast, are compared in full.
        QStringList tail;   // the last reports
        QString user = QStringLiteral("u");
    };
    const Case cases[] = {
        {"password", {"220 hi", "331 pw", "230 ok", "215 UNIX Type: L8"},
         {"USER u", "PASS p", "SYST"}, {"ftpLoggedIn", "ready"}},
        {"no password", {"220 hi", "230 ok", "215 UNIX"}, {"USER u", "SYST"}, {"ftpLoggedIn", "ready"}},
        {"account", {"220 hi", "331 pw", "332 acct", "230 ok", "215 UNIX"},
         {"USER u", "PASS p", "ACCT a", "SYST"}, {"ftpLoggedIn", "ready"}},
        {"multi-line greeting", {"220-Welcome", "220-still welcome", "221 another code inside", "220x no end", "220 end"},
         {"USER u"}, {"ftpServerConnected"}},
        {"multi-line closed by bare code", {"220-Welcome", "text", "220", "230 ok"}, {"USER u", "SYST"}, {"ftpServerConnected"}},
        {"preliminary before greeting", {"120 ready in a minute", "220 now"}, {"USER u"}, {"ftpServerConnected"}},
        {"LF-only lines count", {"220 hi\n331 pw"}, {"USER u", "PASS p"}, {"ftpServerConnected"}},
        {"user refused", {"220 hi", "530 no"}, {"USER u"}, {"error ftpAccessDenied", "ready", "ftpAvailable"}},
        {"password refused", {"220 hi", "331 pw", "530 no"}, {"USER u", "PASS p"},
         {"error ftpAccessDenied", "ready", "ftpAvailable"}},
        {"greeting refused", {"421 busy"}, {}, {"error ftpServerDown", "ready", "ftpAvailable"}},
        {"garbage greeting", {"hello there"}, {}, {"error ftpServerDown", "ready", "ftpAvailable"}},
        {"SYST refused", {"220 hi", "230 ok", "502 no"}, {"USER u", "SYST"}, {"ftpLoggedIn", "ready"}},
        {"empty user, nobody to ask", {"220 hi"}, {"USER "}, {"ftpServerConnected"}, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedEngine e;
        e.ftp->SetFtpServer(QStringLiteral("10.0.0.1"));
        e.ftp->UserName = c.user;
        e.ftp->UserPassword = QStringLiteral("p");
        // UserAccount stays unset, so the "a" in "ACCT a" can only come from this callback. The
        // case with the empty user gets no callback at all: the engine then sends USER with
        // nothing after it and goes on waiting for a reply, with no error.
        if (!c.user.isEmpty())
            e.ftp->OnFtpNeedInfo = [](TFtp *, TFtpInfoNeeded need, QString &value) {
                if (need == needAccount)
                    value = QStringLiteral("a");
            };
        e.ftp->Connect();
        e.t->events->controlConnected();
        for (const QByteArray &r : c.replies)
            e.server(r);
        EXPECT_EQ(e.t->commands(), c.commands);
        // Stops the test before mid() gets a negative start. With 5 reports and a tail of 2, the
        // comparison begins at index 3.
        ASSERT_GE(e.log.size(), c.tail.size());
        EXPECT_EQ(e.log.mid(e.log.size() - c.tail.size()), c.tail) << e.log.join(QLatin1Char(',')).toStdString();
    }
}

TEST(FtpEngineLogin, SystemTypeIsTheFirstWordAndSurvivesARefusal)
{
    ScriptedEngine e;
    e.login();
    EXPECT_EQ(e.ftp->SystemType(), QStringLiteral("UNIX"));
    EXPECT_EQ(e.ftp->Status(), ftpReady);
    EXPECT_TRUE(e.ftp->Connected());
}

TEST(FtpEngineLogin, SecretsAreMaskedInTheTraceButSentWhole)
{
    ScriptedEngine e;
    e.ftp->SetFtpServer(QStringLiteral("10.0.0.1"));
    e.ftp->UserName = QStringLiteral("u");
    e.ftp->UserPassword = QStringLiteral("s3cret");
    e.ftp->UserAccount = QStringLiteral("acc0unt");
    e.ftp->Connect();
    e.t->events->controlConnected();
    // The server asks for each secret in turn: 331 calls for the password, 332 for the account,
    // and 230 completes the login, after which SYST goes out.
    for (const char *r : {"220 hi", "331 pw", "332 acct", "230 ok"})
        e.server(r);
    EXPECT_EQ(e.t->commands(), (QStringList{"USER u", "PASS s3cret", "ACCT acc0unt", "SYST"}));
    const QString trace = e.trace.join(QLatin1Char('\n'));
    // The secrets are searched for in the whole joined trace, not just in the lines of their own
    // commands. The check for the masked PASS line shows that the command was traced at all, so a
    // missing secret cannot be due to a missing line.
    EXPECT_FALSE(trace.contains(QStringLiteral("s3cret")));
    EXPECT_FALSE(trace.contains(QStringLiteral("acc0unt")));
    EXPECT_TRUE(trace.contains(QStringLiteral("PASS ****")));
}

TEST(FtpEngineLogin, AskedValuesWithLineBreaksEndTheSession)
{
    ScriptedEngine e;
    e.ftp->SetFtpServer(QStringLiteral("10.0.0.1"));
    // Sent as it stands, this answer would reach the server as two commands, USER u and DELE x.
    // The engine has to drop it whole: not even the part before the line break goes out, and the
    // login ends as a denied one.
    e.ftp->OnFtpNeedInfo = [](TFtp *, TFtpInfoNeeded, QString &value) { value = QStringLiteral("u\r\nDELE x"); };
    e.ftp->Connect();
    e.t->events->controlConnected();
    e.server("220 hi");
    EXPECT_TRUE(e.t->sent.isEmpty());
    EXPECT_TRUE(e.log.contains(QStringLiteral("error ftpAccessDenied")));
}

TEST(FtpEngineCommands, RepliesToSimpleCommands)
{
    struct Case {
        const char *name;
        // Each case gives one call and the server's whole answer to it. RNFR shows how replies
        // steer the engine: 350 makes it send RNTO, while 550 ends the rename there, so the second
        // command is missing from that case's list.
        std::function<void(TFtp &)> op;
        QList<QByteArray> replies;
        QStringList commands;
        QStringList log;
    };
    const Case cases[] = {
        {"cwd", [](TFtp &f) { f.ChangeDir(QStringLiteral("pub")); }, {"250 ok"}, {"CWD pub"}, {"ready"}},
        {"cwd refused", [](TFtp &f) { f.ChangeDir(QStringLiteral("x")); }, {"550 no"}, {"CWD x"},
         {"error ftpPermissionDenied", "ready"}},
        {"mkd", [](TFtp &f) { f.MakeDir(QStringLiteral("new dir")); }, {"257 \"/new dir\" created"}, {"MKD new dir"}, {"ready"}},
        {"rmd", [](TFtp &f) { f.RemoveDir(QStringLiteral("d")); }, {"250 ok"}, {"RMD d"}, {"ready"}},
        {"dele refused", [](TFtp &f) { f.DeleteRemoteFile(QStringLiteral("f")); }, {"450 busy"}, {"DELE f"},
         {"error ftpPermissionDenied", "ready"}},
        {"rename", [](TFtp &f) { f.RenameRemoteFile(QStringLiteral("a"), QStringLiteral("b")); }, {"350 go on", "250 ok"},
         {"RNFR a", "RNTO b"}, {"ready"}},
        {"rename refused at RNFR", [](TFtp &f) { f.RenameRemoteFile(QStringLiteral("a"), QStringLiteral("b")); },
         {"550 no such file"}, {"RNFR a"}, {"error ftpPermissionDenied", "ready"}},
        {"rename refused at RNTO", [](TFtp &f) { f.RenameRemoteFile(QStringLiteral("a"), QStringLiteral("b")); },
         {"350 go on", "553 no"}, {"RNFR a", "RNTO b"}, {"error ftpPermissionDenied", "ready"}},
        {"quit", [](TFtp &f) { f.Quit(); }, {"221 bye"}, {"QUIT"}, {"ready"}},
        {"quit refused", [](TFtp &f) { f.Quit(); }, {"500 what"}, {"QUIT"}, {"error ftpNone", "ready", "ftpAvailable"}},
        {"a multi-line reply is one reply", [](TFtp &f) { f.ChangeDir(QStringLiteral("pub")); },
         {"250-Directory changed", "550 this line is only text", "250 done"}, {"CWD pub"}, {"ready"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedEngine e;
        e.login();
        c.op(*e.ftp);
        for (const QByteArray &r : c.replies)
            e.server(r);
        EXPECT_EQ(e.t->commands(), c.commands);
        // Both lists are compared whole, so the commands and reports of login() must not be in
        // them. A second "ready" or a stray report fails the case as surely as a missing one.
        EXPECT_EQ(e.log, c.log);
    }
}

TEST(FtpEngineCommands, ArgumentsWithLineBreaksAreRefusedUnsent)
{
    struct Case {
        const char *name;
        std::function<void(TFtp &)> op;
        const char *error;
    };
    // Between them the cases cover CR LF, a lone LF and a NUL character, each in the middle of an
    // otherwise ordinary name. For the rename, both names are tried, since the target would
    // otherwise go out only after the server had accepted the source.
    const QString evil = QStringLiteral("x\r\nDELE important");
    const Case cases[] = {
        {"cwd", [&](TFtp &f) { f.ChangeDir(evil); }, "error ftpPermissionDenied"},
        {"mkd", [&](TFtp &f) { f.MakeDir(QStringLiteral("a\nb")); }, "error ftpPermissionDenied"},
        {"rmd", [&](TFtp &f) { f.RemoveDir(QStringLiteral("a") + QChar(0) + QStringLiteral("b")); }, "error ftpPermissionDenied"},
        {"dele", [&](TFtp &f) { f.DeleteRemoteFile(evil); }, "error ftpPermissionDenied"},
        {"rename source", [&](TFtp &f) { f.RenameRemoteFile(evil, QStringLiteral("b")); }, "error ftpPermissionDenied"},
        {"rename target", [&](TFtp &f) { f.RenameRemoteFile(QStringLiteral("a"), evil); }, "error ftpPermissionDenied"},
        {"download", [&](TFtp &f) { f.RemoteFile = evil; f.LocalFile = QStringLiteral("/tmp/x"); f.Download(); },
         "error ftpFileNotFound"},
        {"upload", [&](TFtp &f) { f.RemoteFile = evil; f.LocalFile = QStringLiteral("/etc/hostname"); f.Upload(); },
         "error ftpFileNotFound"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedEngine e;
        e.login();
        c.op(*e.ftp);
        e.pump();
        EXPECT_TRUE(e.t->sent.isEmpty()) << e.t->sent.toStdString();
        EXPECT_EQ(e.log, QStringList{QString::fromLatin1(c.error)});
        EXPECT_EQ(e.ftp->Status(), ftpReady);
        // A refused call must leave the engine free for the next one. Refresh() sends PWD at once,
        // and as PWD is the only command in the list, nothing of the refused call was kept back
        // and sent later.
        e.ftp->Refresh();
        EXPECT_EQ(e.t->commands(), QStringList{"PWD"});
    }
}

TEST(FtpEngineCommands, LongCommandsAreSentWholeAcrossShortWrites)
{
    ScriptedEngine e;
    e.login();
    // Makes the control connection take only a few bytes per send, so the command cannot leave in
    // one piece and the engine has to remember where it stopped.
    e.t->controlSendLimit = 7;
    const QString name(300, QLatin1Char('n'));
    e.ftp->MakeDir(name);
    // Each round reports the connection writable, the engine's cue to send more of the command. If
    // the engine forgot the remainder, this loop would not end.
    while (e.t->sent.size() < 300)
        e.t->events->controlWritable();
    EXPECT_EQ(e.t->commands(), QStringList{QStringLiteral("MKD ") + name});
}

TEST(FtpEngineCommands, GuardsRefuseWithoutSideEffects)
{
    ScriptedEngine e;
    // Called before any login, so the engine refuses for want of a connection.
    e.ftp->Refresh();
    e.pump();
    EXPECT_EQ(e.log, QStringList{"error ftpServerDisconnected"});
    e.login();
    e.ftp->ChangeDir(QStringLiteral("a"));
    // The first CWD has had no reply yet, so the engine is busy. The second call is refused and
    // not queued: "CWD b" does not appear among the commands. Connect() meets the same guard
    // below, where last() is used because the log then holds both refusals.
    e.ftp->ChangeDir(QStringLiteral("b"));
    e.pump();
    EXPECT_EQ(e.log, QStringList{"error ftpAlreadyBusy"});
    EXPECT_EQ(e.t->commands(), QStringList{"CWD a"});
    e.ftp->Connect();
    e.pump();
    EXPECT_EQ(e.log.last(), QStringLiteral("error ftpAlreadyBusy"));
}

TEST(FtpEngineCommands, ConnectFailuresLeaveTheEngineAvailable)
{
    struct Case {
        const char *name;
        std::function<void(FakeTransport &, TFtp &)> setup;
        const char *error;
    };
    const Case cases[] = {
        {"no sockets", [](FakeTransport &t, TFtp &) { t.canStart = false; }, "error ftpNoWinsock"},
        {"no server", [](FakeTransport &t, TFtp &) { t.serverName.clear(); }, "error ftpNoServer"},
        {"unknown host", [](FakeTransport &t, TFtp &) { t.lookupFails = true; }, "error ftpInvalidServer"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedEngine e;
        // Set before the case's own setup, so that "no server" can clear it again while the others
        // get past the check for a name and fail where they are meant to.
        e.t->serverName = QStringLiteral("example");
        c.setup(*e.t, *e.ftp);
        e.ftp->Connect();
        e.pump();
        EXPECT_EQ(e.log, QStringList{QString::fromLatin1(c.error)});
        EXPECT_EQ(e.ftp->Status(), ftpAvailable);
    }
}

TEST(FtpEngineCommands, HostNameIsAskedForWhenMissing)
{
    ScriptedEngine e;
    // Answers only the question for the host name. The port is not asked for or set here, and 21,
    // the standard FTP control port, must come out. The status is busy since the connection is
    // only under way: nothing has reported it as made.
    e.ftp->OnFtpNeedInfo = [](TFtp *, TFtpInfoNeeded need, QString &value) {
        if (need == needHostName)
            value = QStringLiteral("ftp.example");
    };
    e.ftp->Connect();
    EXPECT_EQ(e.t->serverName, QStringLiteral("ftp.example"));
    EXPECT_EQ(e.t->port, 21);
    EXPECT_EQ(e.ftp->Status(), ftpBusy);
}

TEST(FtpEngineCommands, ServerCloseEndsTheSession)
{
    ScriptedEngine e;
    e.login();
    e.ftp->Quit();
    e.server("221 bye");
    // The close follows a QUIT the server has already confirmed, so the session ends with plain
    // reports and no error.
    e.t->events->controlClosed(0);
    e.pump();
    EXPECT_EQ(e.log, (QStringList{"ready", "ftpServerDisconnected", "ready", "ftpAvailable"}));
    EXPECT_FALSE(e.ftp->Connected());
    EXPECT_EQ(e.ftp->Status(), ftpAvailable);

    ScriptedEngine mid;
    mid.login();
    mid.ftp->ChangeDir(QStringLiteral("a"));
    // The bytes have no line end and the dash after 250 marks a reply that goes on. When the
    // connection closes on top of them, they must not pass for the success that 250 would mean:
    // the pending CWD fails with an error.
    mid.t->inbox = "250-partial repl";
    mid.t->events->controlClosed(0);
    mid.pump();
    EXPECT_EQ(mid.log, (QStringList{"ftpServerDisconnected", "error ftpServerDisconnected", "ready", "ftpAvailable"}));
}

TEST(FtpEngineCommands, OverlongReplyLineIsAProtocolError)
{
    ScriptedEngine e;
    e.login();
    e.ftp->ChangeDir(QStringLiteral("a"));
    // Ten bytes more than the splitter's limit and no line break, so no reply can be completed.
    // The engine must give up on the connection and not go on collecting.
    e.t->inbox = QByteArray(FtpLineSplitter::MaxLine + 10, 'x');
    // The check on controlOpen is needed because the engine may close the connection with bytes
    // still unread; the inbox then might not become empty.
    while (!e.t->inbox.isEmpty() && e.t->controlOpen)   // readiness repeats while bytes wait
        e.t->events->controlReadable();
    e.pump();
    EXPECT_EQ(e.log, (QStringList{"error ftpProtocolError", "ready", "ftpAvailable"}));
    EXPECT_FALSE(e.t->controlOpen);
}

TEST(FtpEngineCommands, PwdSetsTheInitialDirectory)
{
    struct Case { QByteArray reply; QString dir; };
    // A path with a space is taken whole from between the quotes, and a long one is not cut.
    // Without quotes the directory stays empty, yet the refresh goes on to TYPE A as in the other
    // cases, so a server with an odd PWD reply can still be listed.
    const Case cases[] = {
        {"257 \"/home/a b\" is current", "/home/a b"},
        {"257 no quotes here", ""},
        {"257 \"" + QByteArray(300, 'd') + "\"", QString(300, QLatin1Char('d'))},
    };
    for (const Case &c : cases) {
        ScriptedEngine e;
        e.login();
        e.ftp->Refresh();
        e.server(c.reply);
        EXPECT_EQ(e.ftp->InitialDirectory, c.dir);
        EXPECT_EQ(e.t->commands(), (QStringList{"PWD", "TYPE A"}));
    }
}

// --- transfers -----------------------------------------------------------------------------

namespace {

// Selects the command chain under test. A listing starts with PWD, which needs a 257 of its own
// before TYPE; a download starts directly with TYPE.
enum class Kind { List, Retr };

// Runs one listing or download with the server's steps in the given order:
// A accept, P preliminary reply, D data, C data close, F final reply; E accepts at PORT time.
ScriptedEngine *runTransfer(ScriptedEngine &e, Kind kind, const QString &order, const QByteArray &payload,
                            const QString &localFile)
{
    e.login();
    if (kind == Kind::List) {
        e.ftp->Refresh();
        e.server("257 \"/\"");
    } else {
        e.ftp->RemoteFile = QStringLiteral("file.bin");
        e.ftp->LocalFile = localFile;
        e.ftp->Download();
    }
    // Answers TYPE for both kinds. The reply to PORT is left to the order string, because with E
    // the data connection arrives before that reply. An empty order therefore stops with PORT
    // still unanswered.
    e.server("200 type set");
    for (QChar step : order) {
        switch (step.toLatin1()) {
        case 'E': e.t->accept(); e.server("200 PORT ok"); break;
        // O answers PORT without connecting; the connection then comes with a later A. An order
        // needs either O or E to get past PORT.
        case 'O': e.server("200 PORT ok"); break;
        case 'A': e.t->accept(); break;
        // The reply names the payload's size, for example "(24 bytes)" for a payload of 24, which
        // is the number the tests expect to see reported as the file size.
        case 'P': e.server("150 Opening data connection (" + QByteArray::number(payload.size()) + " bytes)"); break;
        case 'D':
            // Sent in two halves so that a transfer spans more than one read. A payload of 24
            // bytes goes as 12 and 12; with an odd size the second part is the longer one.
            e.t->data(payload.left(payload.size() / 2));
            e.t->data(payload.mid(payload.size() / 2));
            break;
        case 'C': e.t->dataClose(); break;
        case 'F': e.server("226 Transfer complete"); break;
        }
        // Lets the engine deal with each step before the next one arrives; otherwise several steps
        // could be handled together and the order under test would be lost.
        e.pump();
    }
    return &e;
}

// Every order of the server's steps that the protocol allows.
QStringList legalOrders()
{
    QStringList orders;
    QString steps = QStringLiteral("ACDFP");
    // next_permutation stops after the highest arrangement, so it visits all of them only when
    // started from the lowest, the sorted one.
    std::sort(steps.begin(), steps.end());
    do {
        auto at = [&](char c) { return steps.indexOf(QLatin1Char(c)); };
        // The data needs an open connection and ends with its close, and the final reply follows
        // the preliminary one. The two chains are otherwise independent, so both replies may
        // arrive before the connection does. Of 120 permutations, one in 6 has A, D, C in order
        // and half of those have P before F, which leaves 10.
        if (at('A') < at('D') && at('D') < at('C') && at('P') < at('F'))
            orders << QStringLiteral("O") + steps;
    } while (std::next_permutation(steps.begin(), steps.end()));
    QString late = QStringLiteral("CDFP");
    do {
        auto at = [&](char c) { return late.indexOf(QLatin1Char(c)); };
        // The connection is already there in these orders, so only two pairs are bound: a quarter
        // of the 24 permutations, 6 orders, remain.
        if (at('D') < at('C') && at('P') < at('F'))
            orders << QStringLiteral("E") + late;
    } while (std::next_permutation(late.begin(), late.end()));
    return orders;
}

}

TEST(FtpEngineTransfer, EveryOrderOfADownloadCompletesOnce)
{
    const QStringList orders = legalOrders();
    // 10 orders starting with O and 6 starting with E. The check keeps a mistake in the generator
    // from quietly shrinking the loop below.
    ASSERT_EQ(orders.size(), 16);
    // The line break, the control byte and the byte above 127 would show any text conversion on
    // the way to the file.
    const QByteArray payload = "0123456789abcdefghij\r\n\x01\xff";
    for (const QString &order : orders) {
        SCOPED_TRACE(order.toStdString());
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("file.bin"));
        writeFile(target, "old");
        ScriptedEngine e;
        runTransfer(e, Kind::Retr, order, payload, target);
        EXPECT_EQ(e.log.count(QStringLiteral("ftpTransferDone")), 1) << e.log.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(e.log.last(), QStringLiteral("ready"));
        EXPECT_FALSE(e.log.join(QLatin1Char(',')).contains(QStringLiteral("error")));
        EXPECT_EQ(readAll(target), payload);
        EXPECT_EQ(e.ftp->BytesTransferred(), payload.size());
        EXPECT_EQ(e.fileSize, QByteArray::number(payload.size()));
        EXPECT_EQ(e.t->commands(), (QStringList{"TYPE I", "PORT 10,0,0,2,4,6", "RETR file.bin"}));
        EXPECT_FALSE(e.t->listening);
        // The target must be the only file listed: whatever the engine may have used while
        // receiving has to be gone or have become the target.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"file.bin"});
        EXPECT_EQ(e.ftp->Status(), ftpReady);
    }
}

TEST(FtpEngineTransfer, EveryOrderOfAListingCompletesOnce)
{
    // The lines hold the awkward cases: names with spaces, a link whose target must be cut from
    // its name, and a last line with no line end, which has to be taken up when the data
    // connection closes. The link counts as a file, although it points to a directory.
    const QByteArray listing =
        "drwxr-xr-x   2 ftp ftp 4096 Mar 14  2019 pub\r\n"
        "-rw-r--r--   1 ftp ftp   12 Jan  5 10:00 read me.txt\r\n"
        "lrwxrwxrwx   1 ftp ftp    4 Jan  5 10:00 current -> pub\r\n"
        "-rw-r--r--   1 ftp ftp   12 Jan  5 10:00 last without break";
    for (const QString &order : legalOrders()) {
        SCOPED_TRACE(order.toStdString());
        ScriptedEngine e;
        runTransfer(e, Kind::List, order, listing, QString());
        EXPECT_EQ(e.log.count(QStringLiteral("ftpTransferDone")), 1) << e.log.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(e.log.count(QStringLiteral("ftpDirectoryRefresh")), 1);
        EXPECT_EQ(e.log.last(), QStringLiteral("ready"));
        // The ".." is not in the server's listing; the engine puts it in. Listing has 4 entries,
        // one for each line received.
        EXPECT_EQ(e.ftp->Directories, (QStringList{"..", "pub"}));
        EXPECT_EQ(e.ftp->Files, (QStringList{"read me.txt", "current", "last without break"}));
        EXPECT_EQ(e.ftp->Listing.size(), 4);
        EXPECT_EQ(e.ftp->BytesTransferred(), listing.size());
    }
}

TEST(FtpEngineTransfer, FailedDownloadsLeaveTheLocalFileAlone)
{
    struct Case {
        const char *name;
        QString order;     // as runTransfer, then the failure
        // Runs after the steps in order have been played, so each failure strikes at a known
        // point: before any data, with the data connection open, or with it closed and only the
        // final reply outstanding.
        std::function<void(ScriptedEngine &)> fail;
        const char *error;
    };
    const Case cases[] = {
        {"refused", "O", [](ScriptedEngine &e) { e.server("550 no such file"); }, "error ftpFileNotFound"},
        {"refused after data", "OAPD", [](ScriptedEngine &e) { e.t->dataClose(); e.server("426 aborted"); },
         "error ftpFileNotFound"},
        {"data reset", "OAPD", [](ScriptedEngine &e) { e.t->dataClose(10054); }, "error ftpReadError"},
        {"control closed mid-transfer", "OAPD", [](ScriptedEngine &e) { e.t->events->controlClosed(0); },
         "error ftpServerDisconnected"},
        {"control closed mid-reply", "OAPDC", [](ScriptedEngine &e) {
             // Starts with the success code but has no line end when the connection drops. A
             // half-received reply is no confirmation, so the download must fail although all its
             // data came in and the data connection closed normally.
             e.t->inbox = "226 Transf";
             e.t->events->controlReadable();
             e.t->events->controlClosed(0);
         }, "error ftpServerDisconnected"},
        {"port refused", "", [](ScriptedEngine &e) { e.server("500 PORT not understood"); }, "error ftpProtocolError"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("file.bin"));
        writeFile(target, "precious");
        ScriptedEngine e;
        runTransfer(e, Kind::Retr, c.order, "new content", target);
        c.fail(e);
        e.pump();
        EXPECT_TRUE(e.log.contains(QString::fromLatin1(c.error))) << e.log.join(QLatin1Char(',')).toStdString();
        EXPECT_FALSE(e.log.contains(QStringLiteral("ftpTransferDone")));
        // The old content must survive even where new data had already arrived, so the target may
        // be replaced only after the server has confirmed the transfer.
        EXPECT_EQ(readAll(target), QByteArray("precious"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"file.bin"});
        EXPECT_FALSE(e.t->listening);
        EXPECT_FALSE(e.t->dataOpen);
    }
}

TEST(FtpEngineTransfer, ShortWriteIsAnErrorAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("file.bin"));
    writeFile(target, "precious");
    ScriptedEngine e;
    {
        // The limit lives only in this block, so the checks below read and list files under normal
        // conditions. The payload comes in halves of 2500 bytes, so the first one is already past
        // the 1000 bytes allowed.
        FileSizeLimit limit(1000);
        runTransfer(e, Kind::Retr, QStringLiteral("OAPDCF"), QByteArray(5000, 'z'), target);
    }
    EXPECT_TRUE(e.log.contains(QStringLiteral("ftpFileWrite")));
    EXPECT_TRUE(e.log.contains(QStringLiteral("error ftpFileWrite")));
    EXPECT_FALSE(e.log.contains(QStringLiteral("ftpTransferDone")));
    EXPECT_EQ(e.log.last(), QStringLiteral("ready"));
    // All 5000 bytes count as transferred although they could not be stored: the engine goes on
    // receiving after the failed write. That lets the server finish normally and keeps the session
    // usable, as the last check confirms.
    EXPECT_EQ(e.ftp->BytesTransferred(), 5000);
    // The write's own error, not the cancel that followed it.
    EXPECT_EQ(e.errorTexts, QStringList{target + QStringLiteral(": File too large")});
    EXPECT_EQ(readAll(target), QByteArray("precious"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"file.bin"});
    EXPECT_TRUE(e.ftp->Connected());
}

TEST(FtpEngineTransfer, DownloadChecksItsFilesFirst)
{
    QTemporaryDir dir;
    struct Case { QString remote, local; const char *error; };
    // An empty remote name is reported as a file not found, and a local path that cannot be
    // written as an open error. The unusable paths are an empty one, an existing directory and a
    // file in a directory that does not exist.
    const Case cases[] = {
        {"", dir.filePath("a"), "error ftpFileNotFound"},
        {"a", "", "error ftpFileOpen"},
        {"a", dir.path(), "error ftpFileOpen"},
        {"a", dir.filePath("missing/a"), "error ftpFileOpen"},
    };
    for (const Case &c : cases) {
        ScriptedEngine e;
        e.login();
        e.ftp->RemoteFile = c.remote;
        e.ftp->LocalFile = c.local;
        e.ftp->Download();
        e.pump();
        EXPECT_EQ(e.log, QStringList{QString::fromLatin1(c.error)});
        e.ftp->Refresh();
        // PWD as the only command shows that the bad names were caught before anything went to the
        // server, and that the engine was free again afterwards.
        EXPECT_EQ(e.t->commands(), QStringList{"PWD"});
    }
}

TEST(FtpEngineTransfer, DownloadLeavesAReadOnlyFileAlone)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("kept.htm"));
    const QString link = dir.filePath(QStringLiteral("link.htm"));
    writeFile(file, "precious");
    // Replacing a file needs write permission on its directory, not on the file itself, so a
    // download could succeed here in spite of the mode. The engine has to refuse on account of the
    // mode, before sending any command.
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    // The link gives a relative name, resolved in its own directory. Through it, the engine has to
    // look at the mode of the file behind the link, and must not put a new file in the link's
    // place.
    ASSERT_TRUE(QFile::link(QStringLiteral("kept.htm"), link));
    for (const QString &local : {file, link}) {
        SCOPED_TRACE(local.toStdString());
        ScriptedEngine e;
        e.login();
        e.ftp->LocalFile = local;
        e.ftp->Download(QByteArray("a.htm"));
        e.pump();
        EXPECT_EQ(e.log, QStringList{"error ftpFileOpen"});
        EXPECT_EQ(e.errorTexts, QStringList{local + QStringLiteral(": the file is read-only")});
        EXPECT_TRUE(e.t->commands().isEmpty());
        EXPECT_EQ(readAll(file), QByteArray("precious"));
        EXPECT_FALSE(QFileInfo(file).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther));
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
}

TEST(FtpEngineTransfer, UploadInEveryOrderSendsTheWholeFile)
{
    QTemporaryDir dir;
    struct Case { const char *order; qsizetype size; int64_t sendLimit; };
    // Sizes include the empty file and 255 and 256 bytes. The small send limits force partial
    // sends: 256 bytes at 100 a time need at least three, and 600000 at 70000 at least nine.
    const Case cases[] = {
        {"OAPF", 0, 1 << 20},      {"OPAF", 255, 1 << 20}, {"EPF", 256, 100},
        {"OAPF", 600000, 70000},   {"OPAF", 600000, 1 << 20},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.order) + " " + std::to_string(c.size));
        QByteArray content(c.size, Qt::Uninitialized);
        // i * 7 alone repeats every 256 bytes; adding i / 251 shifts the pattern as it goes, so
        // that a repeated, lost or swapped block of a round size shows up in the comparison.
        for (qsizetype i = 0; i < c.size; ++i)
            content[i] = char(i * 7 + i / 251);
        const QString source = dir.filePath(QStringLiteral("up.bin"));
        writeFile(source, content);
        ScriptedEngine e;
        e.login();
        e.t->dataSendLimit = c.sendLimit;
        e.ftp->RemoteFile = QStringLiteral("up.bin");
        e.ftp->LocalFile = source;
        e.ftp->Upload();
        e.server("200 type set");
        // The letters mean the same as in runTransfer, without D and C: in an upload the engine
        // itself sends the data and closes the connection.
        for (char step : std::string(c.order)) {
            if (step == 'E') { e.t->accept(); e.server("200 PORT ok"); }
            if (step == 'O') e.server("200 PORT ok");
            if (step == 'A') e.t->accept();
            if (step == 'P') e.server("150 ok to send");
            if (step == 'F') {
                // Before the final reply, the connection is reported writable until the engine has
                // sent everything and closed it. The guard turns an upload that gets stuck into a
                // failed check instead of an endless loop.
                for (int guard = 0; e.t->dataOpen && guard < 100000; ++guard)
                    e.t->events->dataWritable();
                // Sending the last byte is not yet success; only the server's 226 makes the upload
                // done.
                EXPECT_FALSE(e.log.contains(QStringLiteral("ftpTransferDone")));
                e.server("226 stored");
            }
        }
        EXPECT_EQ(e.t->dataSent, content);
        EXPECT_EQ(e.log.count(QStringLiteral("ftpTransferDone")), 1) << e.log.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(e.log.last(), QStringLiteral("ready"));
        // "150 ok to send" names no size, so the reported one must come from the local file.
        EXPECT_EQ(e.fileSize, QByteArray::number(c.size));
        EXPECT_EQ(e.ftp->BytesTransferred(), c.size);
        EXPECT_EQ(e.t->commands(), (QStringList{"TYPE I", "PORT 10,0,0,2,4,6", "STOR up.bin"}));
    }
}

// The engine's byte counter goes past 2^32 in both directions; nothing of that size is kept.
// The download's local file stops taking data at once (a file size limit), so the bytes are
// only received and counted; the upload reads a sparse file of that size, which takes no room.
TEST(FtpEngineTransfer, ByteCountersGoPastFourGigabytes)
{
    // 4294967296 + 12345 = 4294979641. A counter cut to 32 bits would show 12345, a number that
    // could not be mistaken for the right one.
    constexpr int64_t beyond = (int64_t(1) << 32) + 12345;
    QTemporaryDir dir;
    {
        SCOPED_TRACE("download");
        const QString target = dir.filePath(QStringLiteral("big.bin"));
        writeFile(target, "old");
        ScriptedEngine e;
        e.keepDataTraces = false;
        startAcceptedTransfer(e, false, QStringLiteral("big.bin"), target);
        e.server("150 Opening data connection (" + QByteArray::number(beyond) + " bytes)");
        EXPECT_EQ(e.fileSize, QByteArray::number(beyond));
        e.t->dataStream = beyond;
        {
            // The limit needs to cover only the first read. The write fails there, and the engine
            // does not go back to writing for the rest of the download, even though the limit is
            // lifted again.
            FileSizeLimit limit(1000);
            e.t->events->dataReadable();
        }
        // An assertion that stops the test, because without the failed write the loop below would
        // put more than four gigabytes on disc.
        ASSERT_TRUE(e.log.contains(QStringLiteral("ftpFileWrite")));
        while (e.t->dataStream > 0 && e.ftp->Connected())
            e.t->events->dataReadable();
        EXPECT_EQ(e.ftp->BytesTransferred(), beyond);
        e.t->dataClose();
        e.server("226 Transfer complete");
        // Checked a second time because the end of the transfer must not reset the count.
        EXPECT_EQ(e.ftp->BytesTransferred(), beyond);
        EXPECT_EQ(e.log.last(), QStringLiteral("ready"));
        EXPECT_EQ(readAll(target), QByteArray("old"));
    }
    {
        SCOPED_TRACE("upload");
        ScriptedEngine e;
        e.keepDataTraces = false;
        e.t->keepDataSent = false;
        // In memory: holes of a file on disc can be slow to read.
        const int fd = ::memfd_create("sparse.bin", MFD_CLOEXEC);
        ASSERT_GE(fd, 0);
        // Extending the file this way makes it one long hole that reads as zeros.
        ASSERT_EQ(::ftruncate(fd, beyond), 0);
        // The engine wants a path, and this one leads to the open descriptor. The file has no
        // other name, so the descriptor must stay open until the upload is over.
        const QString source = QStringLiteral("/proc/self/fd/%1").arg(fd);
        startAcceptedTransfer(e, true, QStringLiteral("sparse.bin"), source);
        e.server("150 ok to send");
        while (e.t->dataOpen && e.ftp->Connected())
            e.pump();
        EXPECT_EQ(e.t->dataSentTotal, beyond);
        EXPECT_EQ(e.ftp->BytesTransferred(), beyond);
        EXPECT_EQ(e.fileSize, QByteArray::number(beyond));
        e.server("226 stored");
        EXPECT_EQ(e.log.count(QStringLiteral("ftpTransferDone")), 1) << e.log.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(e.ftp->BytesTransferred(), beyond);
        ::close(fd);
    }
}

TEST(FtpEngineTransfer, UploadRefusedAfterTheDataIsAnError)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("up.bin"));
    writeFile(source, "data");
    // The two replies come at opposite moments. 452 arrives after the four bytes have gone and
    // must undo what looked like a complete upload; 226 arrives while nothing has been sent and
    // must not be believed.
    for (const char *refusal : {"452 disk full", "226 early confirmation"}) {
        ScriptedEngine e;
        startAcceptedTransfer(e, true, QStringLiteral("up.bin"), source);
        e.t->dataSendLimit = 0;   // nothing moves yet for the early confirmation
        e.server("150 ok");
        if (QByteArray(refusal).startsWith("452")) {
            // Room is made only for the 452 case, and one writable event is enough for the small
            // file.
            e.t->dataSendLimit = 1 << 20;
            e.t->events->dataWritable();
        }
        e.server(refusal);
        EXPECT_FALSE(e.log.contains(QStringLiteral("ftpTransferDone"))) << refusal;
        EXPECT_TRUE(e.log.join(QLatin1Char(',')).contains(QStringLiteral("error"))) << refusal;
        // Both ways the session itself ends, and the engine can connect anew.
        EXPECT_EQ(e.ftp->Status(), ftpAvailable);
    }
}

TEST(FtpEngineTransfer, FileSizeComesFromThePreliminaryReply)
{
    struct Case { QByteArray reply, size; };
    // The count in brackets is taken as the size. In the second reply the only number is the reply
    // code, and the size reported is then "150".
    const Case cases[] = {
        {"150 Opening BINARY mode data connection for f (1234 bytes).", "1234"},
        {"150 Opening data connection", "150"},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        ScriptedEngine e;
        // Stops before the preliminary reply, so the case can send its own wording.
        runTransfer(e, Kind::Retr, QStringLiteral("OA"), "", dir.filePath(QStringLiteral("f")));
        e.server(c.reply);
        EXPECT_EQ(e.fileSize, c.size);
    }
}

TEST(FtpEngineTransfer, ListenerFailureEndsTheSession)
{
    ScriptedEngine e;
    e.login();
    e.t->listenFails = true;
    e.ftp->Refresh();
    e.server("257 \"/\"");
    e.server("200 type set");
    // The engine opens its listener before it sends PORT, as the command has to name the listening
    // port. When that fails, PORT is not sent and the session ends with a socket error.
    EXPECT_EQ(e.t->commands(), (QStringList{"PWD", "TYPE A"}));
    EXPECT_EQ(e.log, (QStringList{"error ftpSocketError", "ready", "ftpAvailable"}));
}

TEST(FtpEngineTimeouts, EveryWaitEndsInATimeOut)
{
    struct Case {
        const char *name;
        // Brings the engine to the wait under test and then falls silent. The cases follow a
        // session from connecting to a data connection that opened, gave one line and stopped.
        std::function<void(ScriptedEngine &)> reach;
    };
    const Case cases[] = {
        {"connect", [](ScriptedEngine &e) {
             e.ftp->SetFtpServer(QStringLiteral("10.0.0.1"));
             e.ftp->Connect();
         }},
        {"greeting", [](ScriptedEngine &e) {
             e.ftp->SetFtpServer(QStringLiteral("10.0.0.1"));
             e.ftp->Connect();
             e.t->events->controlConnected();
         }},
        {"reply", [](ScriptedEngine &e) { e.login(); e.ftp->ChangeDir(QStringLiteral("a")); }},
        {"data connection never comes", [](ScriptedEngine &e) {
             e.login();
             e.ftp->Refresh();
             e.server("257 \"/\"");
             e.server("200 ok");
             e.server("200 PORT ok");
             e.server("150 here it comes");
         }},
        {"data stands still", [](ScriptedEngine &e) {
             e.login();
             e.ftp->Refresh();
             e.server("257 \"/\"");
             e.server("200 ok");
             e.server("200 PORT ok");
             e.t->accept();
             e.server("150 here it comes");
             e.t->data("-rw-r--r-- 1 a b 1 Jan 1 2020 x");
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedEngine e;
        // Must come before the case runs, since the wait to be timed begins inside it.
        e.ftp->setTimeouts({20, 20, 20});
        c.reach(e);
        // The reports made on the way differ from case to case; from here on all of them must
        // report the same ending.
        e.log.clear();
        // Polls for up to 100 rounds of 5 ms, about 500 ms against limits of 20 ms, and leaves as
        // soon as the session has ended. A slow machine thus has plenty of slack without slowing
        // the usual run.
        for (int i = 0; i < 100 && !e.log.contains(QStringLiteral("ftpAvailable")); ++i)
            waitMs(5);
        EXPECT_EQ(e.log, (QStringList{"error ftpTimeOut", "ready", "ftpAvailable"}));
        EXPECT_FALSE(e.t->controlOpen);
        EXPECT_FALSE(e.t->listening);
    }
}

TEST(FtpEngineTimeouts, ServerThatStaysAfterGoodbyeIsLeft)
{
    ScriptedEngine e;
    e.ftp->setTimeouts({20, 20, 20});
    e.login();
    e.ftp->Quit();
    e.server("221 bye");
    // The server has said goodbye but does not close, so the engine has to do it. The limit
    // running out here is no error: the reports are the same as when the server closes after QUIT.
    for (int i = 0; i < 100 && !e.log.contains(QStringLiteral("ftpAvailable")); ++i)
        waitMs(5);
    EXPECT_EQ(e.log, (QStringList{"ready", "ftpServerDisconnected", "ready", "ftpAvailable"}));
    EXPECT_FALSE(e.t->controlOpen);
    EXPECT_FALSE(e.ftp->Connected());
}

// Random server behaviour during a download: whatever comes, the engine ends the session
// cleanly and the local file is either the old one or exactly what arrived.
TEST(FtpEngineTransfer, RandomServerBehaviourNeverDamagesTheFile)
{
    // Besides plausible replies in the wrong place there are malformed ones. "150-multi" opens a
    // multi-line reply that swallows later lines until one with 150 closes it; "xyz" and the empty
    // line have no code, and the last "226" has no text.
    const QList<QByteArray> replies = {"150 go", "200 ok", "226 done", "250 fine", "331 more", "425 no data",
                                       "550 refused", "150-multi", "150 ", "xyz", "", "226"};
    int completed = 0;
    for (quint32 seed = 0; seed < 300; ++seed) {
        SCOPED_TRACE(seed);
        // The loop index is the seed, so each run can be repeated exactly, and the trace above
        // names it when a check fails.
        QRandomGenerator gen(seed);
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("t.bin"));
        writeFile(target, "old");
        ScriptedEngine e;
        e.login();
        e.ftp->RemoteFile = QStringLiteral("t.bin");
        e.ftp->LocalFile = target;
        e.ftp->Download();
        for (int step = 0; step < 14 && e.t->controlOpen; ++step) {
            switch (gen.bounded(5)) {
            // Two of the five numbers lead here, so replies come twice as often as each other kind
            // of step.
            case 0: case 1: e.t->reply(replies[gen.bounded(replies.size())]); break;
            case 2: e.t->accept(); break;
            // Each step sends a different letter, which makes missing or misplaced blocks visible
            // in the file. A length of zero is possible too.
            case 3: e.t->data(QByteArray(int(gen.bounded(3000)), char('a' + step))); break;
            case 4: e.t->dataClose(gen.bounded(4) == 0 ? 10054 : 0); break;
            }
            e.pump();
        }
        // Fourteen steps may leave the session open. Closing it here brings every run to an end,
        // so the checks below hold for all seeds.
        if (e.t->controlOpen)
            e.t->events->controlClosed(0);
        e.pump();
        EXPECT_EQ(e.ftp->Status(), ftpAvailable);
        EXPECT_FALSE(e.t->listening);
        // The success report decides which content is right: all the bytes that arrived, or the
        // old file untouched. Nothing in between is allowed, whatever the server did.
        if (e.log.contains(QStringLiteral("ftpTransferDone"))) {
            ++completed;
            EXPECT_EQ(readAll(target), e.dataBytes);
        } else {
            EXPECT_EQ(readAll(target), QByteArray("old"));
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"t.bin"});
    }
    EXPECT_GT(completed, 0);   // some runs must reach the end, or the success side goes untested
}

// A source that gives its bytes slowly (a slow stick, a network mount) while the server takes
// each send at once: the sends never wait for room, yet the upload lasts several times the
// stall limit. Every byte that goes restarts the limit, so it completes.
TEST(FtpEngineTimeouts, UploadFromASlowSourceKeepsItsStallLimitMoving)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("up.bin"));
    QByteArray content(40 * 1024, Qt::Uninitialized);
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char(i * 11);
    writeFile(source, content);
    ScriptedEngine e;
    e.ftp->setTimeouts({60, 60, 60});
    startAcceptedTransfer(e, true, QStringLiteral("up.bin"), source);
    // Set after the connection is accepted but before the 150, so it applies to the whole upload:
    // 40 KiB at 1024 bytes a send.
    e.t->dataSendLimit = 1024;
    e.t->onDataSend = [] { QThread::msleep(5); };   // 40 sends: 200 ms, over three limits
    QElapsedTimer clock;
    clock.start();
    e.t->reply("150 ok to send");   // the event loop, timers and all, runs the rest
    // Waits for events between rounds. The clock ends a run that goes on without finishing, but it
    // is looked at only after some event has been handled.
    while (e.t->dataOpen && e.ftp->Connected() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // More than twice the limit of 60 ms: a limit counted once from the start of the upload would
    // have struck by then.
    EXPECT_GT(clock.elapsed(), 120);
    EXPECT_FALSE(e.log.contains(QStringLiteral("error ftpTimeOut"))) << e.log.join(QLatin1Char(',')).toStdString();
    e.server("226 stored");
    EXPECT_EQ(e.t->dataSent, content);
    EXPECT_EQ(e.log.count(QStringLiteral("ftpTransferDone")), 1) << e.log.join(QLatin1Char(',')).toStdString();
}

// The kernel takes an upload's bytes long before they leave. Over a slow link its send queue
// drains for many times the stall limit: with a queue larger than the whole file (every byte
// taken at once) or smaller (sends wait for room), the draining counts as progress, and the data
// connection closes, which starts the wait for the final reply, only once the queue is empty.
// A queue that stops draining ends in the stall limit.
TEST(FtpEngineTimeouts, UploadThatDrainsSlowlyKeepsItsStallLimitMoving)
{
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("up.bin"));
    const QByteArray content = qs::test::patternedBytes(256 * 1024);
    writeFile(source, content);
    // capacity is how much the transport takes before sends must wait, and drain how much of it
    // leaves at each look. With a drain of 0 the whole file is taken at once, yet nothing moves
    // on.
    struct Case { const char *name; int64_t capacity, drain; bool stalls; };
    const Case cases[] = {
        {"queue larger than the file", 1 << 20, 8 * 1024, false},
        {"queue smaller than the file", 32 * 1024, 8 * 1024, false},
        {"queue that stops draining", 1 << 20, 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedEngine e;
        e.ftp->setTimeouts({80, 80, 80});
        startAcceptedTransfer(e, true, QStringLiteral("up.bin"), source);
        // The queue must be in place before the 150, for the sending starts with that reply.
        e.t->queueCapacity = c.capacity;
        e.t->queueDrain = c.drain;
        QElapsedTimer clock;
        clock.start();
        e.t->reply("150 ok to send");   // the event loop, timers and all, runs the rest
        while (e.t->dataOpen && e.ftp->Connected() && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        e.pump();
        if (c.stalls) {
            // Exactly one error is expected, and its text names the command and the limit. That
            // every byte had been accepted by the queue must not count as a finished upload.
            EXPECT_EQ(e.log.filter(QStringLiteral("error ")), QStringList{"error ftpTimeOut"});
            EXPECT_EQ(e.errorTexts, QStringList{"STOR up.bin: no data moved for 80 ms"});
            continue;
        }
        // 32 looks at 8 KiB each: several times the limit at the engine's pace of looking.
        EXPECT_GT(clock.elapsed(), 2 * 80);
        EXPECT_FALSE(e.log.contains(QStringLiteral("error ftpTimeOut"))) << e.log.join(QLatin1Char(',')).toStdString();
        // What the queue held when the data connection was closed. Anything above zero would mean
        // that the engine had started to wait for the final reply with data still to go.
        EXPECT_EQ(e.t->queuedAtClose, 0);
        EXPECT_EQ(e.t->dataSent, content);
        EXPECT_FALSE(e.log.contains(QStringLiteral("ftpTransferDone")));
        e.server("226 stored");
        EXPECT_EQ(e.log.count(QStringLiteral("ftpTransferDone")), 1) << e.log.join(QLatin1Char(',')).toStdString();
    }
}

// A listing past its bounds is cut: the entries up to the bound are kept and shown, a trace line
// says so, the data connection closes at once, and the server's complaint about that ends the
// listing, not the session.
TEST(FtpEngineTransfer, ListingIsCutAtItsBounds)
{
    struct Case { const char *name; QByteArray line; qsizetype kept; };
    const QByteArray shortLine = "-rw-r--r-- 1 a b 1 Jan 1 2020 ";
    // The short line has 30 characters, so this one has 1031. With the seven digits added below, a
    // line comes to 1038 characters. Dividing the byte bound by that gives the entries expected,
    // which means that line breaks are not counted towards the bound.
    const QByteArray longLine = shortLine + QByteArray(1000, 'n') + ' ';
    const Case cases[] = {
        {"entries", shortLine, TFtp::MaxListingEntries},
        {"bytes", longLine, TFtp::MaxListingBytes / (longLine.size() + 7)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedEngine e;
        e.keepDataTraces = false;
        e.login();
        e.ftp->Refresh();
        e.server("257 \"/\"");
        e.server("200 type set");
        e.server("200 PORT ok");
        e.server("150 here it comes");
        e.t->accept();
        // The server offers 5000 lines more than the bound, in reads of 64 KiB.
        const qsizetype offered = c.kept + 5000;
        QByteArray chunk;
        qsizetype i = 0;
        for (; e.t->dataOpen && i < offered; ++i) {
            // Counting from 1000000 keeps each number at seven digits, so all lines of a case have
            // the same length, and each name tells its position in the listing.
            chunk += c.line + QByteArray::number(1000000 + i) + "\r\n";
            // The second condition sends the last, shorter chunk; without it, the lines left over
            // would not be offered.
            if (chunk.size() > 64 * 1024 || i == offered - 1) {
                e.t->data(chunk);
                chunk.clear();
            }
        }
        EXPECT_FALSE(e.t->dataOpen);
        // A chunk holds 1681 short lines or 64 long ones, so an engine that closes in the read
        // that crosses the bound does so well within the 5000 extra lines.
        EXPECT_LT(i, offered);   // closed soon after the bound, not at the end
        e.server("426 Connection closed; transfer aborted");
        EXPECT_EQ(e.ftp->Files.size(), c.kept);
        EXPECT_EQ(e.ftp->FileNames.size(), c.kept);
        // The last name carries index kept - 1, so the listing kept is the beginning, without
        // gaps. Cutting off the first 30 characters leaves nothing before the number for the short
        // line, and the long run of letters and a space for the long one.
        EXPECT_EQ(e.ftp->Files.last(), QString::fromLatin1(c.line.mid(shortLine.size()) + QByteArray::number(1000000 + c.kept - 1)));
        EXPECT_EQ(e.trace.filter(QStringLiteral("the listing was cut after ")).size(), 1) << e.trace.join(u'\n').toStdString();
        EXPECT_EQ(e.log.filter(QStringLiteral("error")), QStringList());
        EXPECT_EQ(e.log.count(QStringLiteral("ftpDirectoryRefresh")), 1);
        EXPECT_EQ(e.log.last(), QStringLiteral("ready"));
        EXPECT_TRUE(e.ftp->Connected());
    }
}

// Every error says what failed: the command as the trace shows it (a password masked) and the
// server's reply, or the fault. A session the server drops while idle is an error too, and a
// connection that never comes up is a socket error; a close after QUIT is none.
TEST(FtpEngineCommands, ErrorsSayWhatFailed)
{
    struct Case {
        const char *name;
        std::function<void(ScriptedEngine &)> run;
        QStringList errors;   // "code: text" of every error reported
    };
    const Case cases[] = {
        {"refused download", [](ScriptedEngine &e) {
             QTemporaryDir dir;
             e.login();
             e.ftp->RemoteFile = QStringLiteral("gone.htm");
             e.ftp->LocalFile = dir.filePath(QStringLiteral("gone.htm"));
             e.ftp->Download();
             e.server("200 type set");
             e.server("200 PORT ok");
             e.server("550 gone.htm: No such file");
         }, {"error ftpFileNotFound: RETR gone.htm: 550 gone.htm: No such file"}},
        {"refused password", [](ScriptedEngine &e) {
             e.ftp->SetFtpServer(QStringLiteral("10.0.0.1"));
             e.ftp->UserName = QStringLiteral("u");
             e.ftp->UserPassword = QStringLiteral("s3cret");
             e.ftp->Connect();
             e.t->events->controlConnected();
             e.server("220 hi");
             e.server("331 password");
             e.server("530 Login incorrect");
         }, {"error ftpAccessDenied: PASS ****: 530 Login incorrect"}},
        {"refused directory", [](ScriptedEngine &e) {
             e.login();
             e.ftp->MakeDir(QStringLiteral("new"));
             e.server("550 exists");
         }, {"error ftpPermissionDenied: MKD new: 550 exists"}},
        {"dropped while idle", [](ScriptedEngine &e) {
             e.login();
             e.t->events->controlClosed(0);
         }, {"error ftpServerDisconnected: the server closed the connection"}},
        {"dropped mid-command", [](ScriptedEngine &e) {
             e.login();
             // The unanswered CWD makes the difference from the idle case: the error text then
             // begins with the command that was cut off.
             e.ftp->ChangeDir(QStringLiteral("a"));
             e.t->events->controlClosed(0);
         }, {"error ftpServerDisconnected: CWD a: the server closed the connection"}},
        {"connection refused", [](ScriptedEngine &e) {
             e.ftp->SetFtpServer(QStringLiteral("10.0.0.1"));
             e.ftp->Connect();
             // The control connection closes without having been reported as made, so the text
             // speaks of connecting and gives host, port and the name of the error code 10061.
             e.t->events->controlClosed(10061);
         }, {"error ftpSocketError: cannot connect to 10.0.0.1 port 21 (WSAECONNREFUSED)"}},
        {"closed after QUIT", [](ScriptedEngine &e) {
             e.login();
             e.ftp->Quit();
             e.server("221 bye");
             e.t->events->controlClosed(0);
         }, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedEngine e;
        c.run(e);
        e.pump();
        QStringList errors;
        // Pairs the reports with their texts by position. value() gives an empty string when there
        // are more texts than reports, so a mismatch shows up in the comparison below instead of
        // reading past the end.
        for (qsizetype i = 0; i < e.errorTexts.size(); ++i)
            errors << e.log.filter(QStringLiteral("error ")).value(i) + QStringLiteral(": ") + e.errorTexts[i];
        EXPECT_EQ(errors, c.errors);
        EXPECT_FALSE(e.errorTexts.join(u',').contains(QStringLiteral("s3cret")));
    }
}
