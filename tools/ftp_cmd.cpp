// ftpcmd: runs FTP engine commands from the command line, one after the other, for tests and
// measurements. The password comes from the environment variable QVFTP_PASSWORD, never from
// the arguments, which any user can read in the process list. --timeout-ms sets the engine's
// time limits (connecting, a reply, data standing still); a command that keeps moving runs
// as long as it takes. Remote names are taken as the bytes given and go to the server as they
// stand, and listing lines are printed as the server sent them, so a name in any encoding that
// `list` prints can be fetched by the same bytes. A listing cut at the engine's bounds prints
// the lines kept and fails, saying so.
//
//   ftpcmd [--verbose] [--timeout-ms N] connect HOST [PORT] login USER COMMAND...
//   commands: list | cd DIR | get REMOTE LOCAL | put LOCAL REMOTE | rename OLD NEW
//             delete NAME | mkdir NAME | rmdir NAME | ascii | binary | quit
#include "ftpclient/ftp.h"
#include "ftpclient/ftp_runner.h"

#include <QCoreApplication>
#include <QFile>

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

const Command *findCommand(const QByteArray &name)
{
    for (const Command &c : kCommands)
        if (name == c.name)
            return &c;
    return nullptr;
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QList<QByteArray> args;
    for (int i = 1; i < argc; ++i)
        args << QByteArray(argv[i]);
    bool verbose = false;
    int limitMs = 0;
    while (!args.isEmpty() && args.first().startsWith("--")) {
        const QByteArray option = args.takeFirst();
        if (option == "--verbose")
            verbose = true;
        else if (option == "--timeout-ms" && !args.isEmpty() && args.first().toInt() > 0)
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
        const QByteArray name = args.takeFirst();
        const Command *command = findCommand(name);
        if (!command || args.size() < command->arguments) {
            std::fprintf(stderr, "ftpcmd: %s: unknown command or missing arguments\n", name.constData());
            return usage();
        }
        const QList<QByteArray> a = args.mid(0, command->arguments);
        args = args.mid(command->arguments);
        FtpRunResult result{true, ftpNone};
        if (name == "connect") {
            ftp.SetFtpServer(QString::fromLocal8Bit(a[0]));
            if (!args.isEmpty() && args.first().toUInt() > 0)
                ftp.FtpPort = uint16_t(args.takeFirst().toUInt());
        } else if (name == "login") {
            ftp.UserName = QString::fromLocal8Bit(a[0]);
            result = runner.connect(0);
        } else if (name == "ascii" || name == "binary") {
            ftp.TransferMode = name == "ascii" ? AsciiTransfer : BinaryTransfer;
        } else if (name == "list") {
            result = runner.run([](TFtp &f) { f.Refresh(); }, 0);
            if (result.ok)
                for (const QByteArray &line : std::as_const(ftp.Listing)) {
                    std::fwrite(line.constData(), 1, size_t(line.size()), stdout);
                    std::fputc('\n', stdout);
                }
            // A cut listing is not the directory: its start is printed, and the command fails.
            if (result.ok && ftp.ListingCut()) {
                std::fprintf(stderr, "ftpcmd: list: the listing was cut after %lld lines: at most %lld entries or %lld bytes are kept\n",
                             (long long)ftp.Listing.size(), (long long)TFtp::MaxListingEntries,
                             (long long)TFtp::MaxListingBytes);
                return 1;
            }
        } else if (name == "get" || name == "put") {
            const bool get = name == "get";
            const QByteArray remote = get ? a[0] : a[1];
            ftp.LocalFile = QFile::decodeName(get ? a[1] : a[0]);
            result = runner.run([get, &remote](TFtp &f) { get ? f.Download(remote) : f.Upload(remote); }, 0);
            if (result.ok && verbose)
                std::fprintf(stderr, "%lld bytes in %lld ms\n", (long long)ftp.BytesTransferred(),
                             (long long)ftp.TransferTime());
        } else if (name == "quit") {
            result = runner.run([](TFtp &f) { f.Quit(); }, 0);
            if (result.ok)
                runner.waitAvailable(0);
        } else {
            result = runner.run([&](TFtp &f) {
                if (name == "cd") f.ChangeDir(a[0]);
                else if (name == "rename") f.RenameRemoteFile(a[0], a[1]);
                else if (name == "delete") f.DeleteRemoteFile(a[0]);
                else if (name == "mkdir") f.MakeDir(a[0]);
                else f.RemoveDir(a[0]);
            }, 0);
        }
        if (!result.ok) {
            std::fprintf(stderr, "ftpcmd: %s: %s\n", name.constData(), ftpInfoName(result.error));
            return 1;
        }
    }
    return 0;
}
