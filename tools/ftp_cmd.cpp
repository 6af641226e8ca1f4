// ftpcmd: runs FTP engine commands from the command line, one after the other, for tests and
// measurements. The password comes from the environment variable QVFTP_PASSWORD, never from
// the arguments, which any user can read in the process list. --timeout-ms sets the engine's
// time limits (connecting, a reply, data standing still); a command that keeps moving runs
// as long as it takes.
//
//   ftpcmd [--verbose] [--timeout-ms N] connect HOST [PORT] login USER COMMAND...
//   commands: list | cd DIR | get REMOTE LOCAL | put LOCAL REMOTE | rename OLD NEW
//             delete NAME | mkdir NAME | rmdir NAME | ascii | binary | quit
#include "ftpclient/ftp.h"
#include "ftpclient/ftp_runner.h"

#include <QCoreApplication>

#include <cstdio>

using namespace qvftp;

namespace {

int usage()
{
    std::fprintf(stderr,
                 "usage: ftpcmd [--verbose] [--timeout-ms N] connect HOST [PORT] login USER COMMAND...\n"
                 "commands: list | cd DIR | get REMOTE LOCAL | put LOCAL REMOTE | rename OLD NEW |\n"
                 "          delete NAME | mkdir NAME | rmdir NAME | ascii | binary | quit\n"
                 "the password is taken from QVFTP_PASSWORD\n");
    return 2;
}

struct Command {
    const char *name;
    int arguments;
};

const Command kCommands[] = {
    {"connect", 1}, {"login", 1},  {"list", 0},   {"cd", 1},    {"get", 2},    {"put", 2},     {"rename", 2},
    {"delete", 1},  {"mkdir", 1},  {"rmdir", 1},  {"ascii", 0}, {"binary", 0}, {"quit", 0},
};

const Command *findCommand(const QString &name)
{
    for (const Command &c : kCommands)
        if (name == QLatin1String(c.name))
            return &c;
    return nullptr;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    bool verbose = false;
    int limitMs = 0;
    while (!args.isEmpty() && args.first().startsWith(QLatin1String("--"))) {
        QString option = args.takeFirst();
        if (option == QLatin1String("--verbose"))
            verbose = true;
        else if (option == QLatin1String("--timeout-ms") && !args.isEmpty() && args.first().toInt() > 0)
            limitMs = args.takeFirst().toInt();
        else
            return usage();
    }
    if (args.isEmpty())
        return usage();

    TFtp ftp;
    ftp.UserPassword = QString::fromLocal8Bit(qgetenv("QVFTP_PASSWORD"));
    if (limitMs > 0)
        ftp.setTimeouts({limitMs, limitMs, limitMs});
    ftp.OnFtpInfo = [verbose](TFtp *, FtpInfo info, const QByteArray &text) {
        if (verbose && (info == ftpTraceIn || info == ftpTraceOut))
            std::fprintf(stderr, "%s %s\n", info == ftpTraceIn ? "<" : ">", text.constData());
    };
    // What failed, as the engine tells it (the command as traced and the server's reply).
    ftp.OnFtpError = [](TFtp *, FtpInfo info, const QByteArray &text) {
        std::fprintf(stderr, "ftpcmd: %s: %s\n", ftpInfoName(info), text.constData());
    };
    FtpRunner runner(ftp);

    while (!args.isEmpty()) {
        const QString name = args.takeFirst();
        const Command *command = findCommand(name);
        if (!command || args.size() < command->arguments) {
            std::fprintf(stderr, "ftpcmd: %s: unknown command or missing arguments\n", qPrintable(name));
            return usage();
        }
        QStringList a = args.mid(0, command->arguments);
        args = args.mid(command->arguments);
        FtpRunResult result{true, ftpNone};
        if (name == QLatin1String("connect")) {
            ftp.SetFtpServer(a[0]);
            if (!args.isEmpty() && args.first().toUInt() > 0)
                ftp.FtpPort = uint16_t(args.takeFirst().toUInt());
        } else if (name == QLatin1String("login")) {
            ftp.UserName = a[0];
            result = runner.connect(0);
        } else if (name == QLatin1String("ascii") || name == QLatin1String("binary")) {
            ftp.TransferMode = name == QLatin1String("ascii") ? AsciiTransfer : BinaryTransfer;
        } else if (name == QLatin1String("list")) {
            result = runner.run([](TFtp &f) { f.Refresh(); }, 0);
            if (result.ok)
                for (const QString &line : std::as_const(ftp.Listing))
                    std::printf("%s\n", qPrintable(line));
        } else if (name == QLatin1String("get") || name == QLatin1String("put")) {
            bool get = name == QLatin1String("get");
            ftp.RemoteFile = get ? a[0] : a[1];
            ftp.LocalFile = get ? a[1] : a[0];
            result = runner.run([get](TFtp &f) { get ? f.Download() : f.Upload(); }, 0);
            if (result.ok && verbose)
                std::fprintf(stderr, "%lld bytes in %lld ms\n", (long long)ftp.BytesTransferred(),
                             (long long)ftp.TransferTime());
        } else if (name == QLatin1String("quit")) {
            result = runner.run([](TFtp &f) { f.Quit(); }, 0);
            if (result.ok)
                runner.waitAvailable(0);
        } else {
            result = runner.run([&](TFtp &f) {
                if (name == QLatin1String("cd")) f.ChangeDir(a[0]);
                else if (name == QLatin1String("rename")) f.RenameRemoteFile(a[0], a[1]);
                else if (name == QLatin1String("delete")) f.DeleteRemoteFile(a[0]);
                else if (name == QLatin1String("mkdir")) f.MakeDir(a[0]);
                else f.RemoveDir(a[0]);
            }, 0);
        }
        if (!result.ok) {
            std::fprintf(stderr, "ftpcmd: %s: %s\n", qPrintable(name), ftpInfoName(result.error));
            return 1;
        }
    }
    return 0;
}
