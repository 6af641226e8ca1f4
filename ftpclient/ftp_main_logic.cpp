/*
 * Decides which commands the FTP window may run, builds the texts it shows and carries out its
 * local file commands. The rename, delete and directory commands return an empty string on success
 * and a finished message otherwise, and they fill an optional out parameter only on success.
 * Nothing is kept between calls: state and paths come in as arguments, and the file system is
 * asked afresh each time.
 */
#include "ftpclient/ftp_main_logic.h"

#include "platform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>

namespace qvftp {

namespace {

// The save dialog's name field held at most 79 characters.
constexpr qsizetype kDialogNameLength = 79;

QString nameOf(const QString &path) { return QFileInfo(path).fileName(); }

// Whether anything stands at a path, a dangling link included.
bool occupied(const QString &path)
{
    // exists() follows a link and is false when its target is gone, so the link itself is asked
    // about too; otherwise a name held by a dangling link would pass as free.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

}  // namespace

// Commands that use the connection need it open with nothing running, except Connect, which needs
// it closed. The purely local ones ignore both flags, so a file can be viewed or renamed during a
// transfer. A new command stays disabled until it gets a case here.
bool commandAllowed(FtpCommand command, const WindowState &s)
{
    const bool idle = s.connected && !s.busy;
    switch (command) {
    case FtpCommand::Connect: return !s.connected && !s.busy;
    case FtpCommand::Disconnect:
    case FtpCommand::RemoteRefresh:
    case FtpCommand::RemoteMakeDir: return idle;
    case FtpCommand::ChangeDir:
    case FtpCommand::RemoteRemoveDir: return idle && s.remoteDirectory;
    case FtpCommand::RemoteRename:
    case FtpCommand::RemoteDelete:
    case FtpCommand::Download: return idle && s.remoteFile;
    case FtpCommand::Upload: return idle && s.localFile;
    case FtpCommand::View:
    case FtpCommand::Exec:
    case FtpCommand::LocalRename:
    case FtpCommand::LocalDelete: return s.localFile;
    case FtpCommand::LocalMakeDir:
    case FtpCommand::LocalRemoveDir: return s.localDirectory;
    case FtpCommand::LocalRefresh:
    case FtpCommand::SaveLog:
    case FtpCommand::Exit: return true;
    }
    return false;
}

bool isPlainFileName(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

QString downloadFileName(const QString &remoteName)
{
    if (!isPlainFileName(remoteName))
        return QString();
    QString name = remoteName.left(kDialogNameLength);
    // The cut counts UTF-16 units, so it can split a surrogate pair. If unit 79 is the high half
    // of one, it is dropped as well and the name ends at 78 units instead of in half a character.
    if (name.size() < remoteName.size() && name.back().isHighSurrogate())
        name.chop(1);
    return name;
}

QString needInfoCaption(TFtpInfoNeeded need)
{
    switch (need) {
    case needHostName: return QStringLiteral("Hostname");
    case needUserName: return QStringLiteral("User ID");
    case needPassword: return QStringLiteral("Password");
    case needAccount: return QStringLiteral("Account");
    }
    return QString();
}

QString needInfoPrompt(TFtpInfoNeeded need)
{
    return QStringLiteral("Enter the ") + needInfoCaption(need).toLower() + QStringLiteral(".");
}

QString transferLine(int64_t bytes, int64_t milliseconds)
{
    if (milliseconds == 0)
        return QString();
    // Bytes per millisecond equal thousands of bytes per second, and the divisions drop the
    // remainder: 3000 bytes in 1500 ms give 1, 500 and a rate of 2. Padding to three digits makes
    // 1050 ms read 1.050, not 1.50.
    return QStringLiteral("%1 bytes transferred in %2.%3 seconds (%4K per second)")
        .arg(bytes)
        .arg(milliseconds / 1000)
        .arg(milliseconds % 1000, 3, 10, QLatin1Char('0'))
        .arg(bytes / milliseconds);
}

QString errorLine(FtpInfo code, const QString &detail)
{
    QString line = QStringLiteral("Error ") + QLatin1String(ftpInfoName(code));
    return detail.isEmpty() ? line : line + QStringLiteral(": ") + detail;
}

QString byteCounterText(int64_t bytes) { return QString::number(bytes); }

QString renameLocalFile(const QString &path, const QString &typed, QString *newPath)
{
    // Only the last part of the typed path counts: "sub/b.txt" means "b.txt" beside the old file.
    // A typed path ending in "/" leaves an empty name, which is refused.
    const QString name = nameOf(typed);
    if (name.isEmpty() || name == QLatin1String("..") || name == QLatin1String("."))
        return QStringLiteral("Cannot rename %1: \"%2\" is not a file name").arg(nameOf(path), typed);
    const QString target = QFileInfo(path).dir().filePath(name);
    // An unchanged name is a success without touching the disc. This must come before the
    // occupied() test, which would find the file itself and report it as a clash.
    if (target == path) {
        if (newPath)
            *newPath = target;
        return QString();
    }
    if (occupied(target))
        return QStringLiteral("Cannot rename %1: %2 already exists").arg(nameOf(path), name);
    // QFile::rename refuses an existing target and renames without replacing where the system
    // can, so a file that appears meanwhile is not overwritten either.
    QFile file(path);
    if (!file.rename(target))
        return QStringLiteral("Cannot rename %1: %2").arg(nameOf(path), file.errorString());
    if (newPath)
        *newPath = target;
    return QString();
}

QString deleteLocalFile(const QString &path)
{
    QFile file(path);
    if (!file.remove())
        return QStringLiteral("Cannot delete %1: %2").arg(nameOf(path), file.errorString());
    return QString();
}

QString makeLocalDirectory(const QString &directory, const QString &typed, QString *created)
{
    const QString path = directory + QStringLiteral("/") + typed;
    // An empty name would make the path the parent directory itself. mkdir creates one level only,
    // so "a/b" fails unless "a" is already there.
    if (typed.isEmpty() || occupied(path) || !QDir().mkdir(path))
        return QStringLiteral("Cannot create the directory %1").arg(QDir::cleanPath(path));
    if (created)
        *created = QDir::cleanPath(path);
    return QString();
}

QString removeLocalDirectory(const QString &directory)
{
    const QFileInfo info(directory);
    // isDir() follows links, so a link to a directory needs its own refusal. rmdir removes only an
    // empty directory; one with contents ends in the same message.
    if (!info.isDir() || info.isSymLink() || !QDir().rmdir(directory))
        return QStringLiteral("Cannot remove the directory %1").arg(directory);
    return QString();
}

QString parentDirectory(const QString &directory)
{
    // cleanPath drops a trailing slash first. Without that, "/a/b/" would give "/a/b" rather than
    // "/a", since the part after the last slash is empty.
    return QFileInfo(QDir::cleanPath(directory)).path();
}

QString saveTraceFile(const QString &path, const QStringList &lines)
{
    // The whole text is gathered in memory so that the file is written by a single call. The last
    // line gets its CR LF too, and an empty trace gives empty contents.
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    return qs::writeUserFile(path, bytes);
}

bool openableByAssociation(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.isExecutable())
        return false;
    QFile file(path);
    // A file that cannot be read is refused, because its content cannot be judged.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // peek leaves the read position at the start, so the content check further down still sees
    // these two bytes.
    if (file.peek(2) == "#!")
        return false;
    // These are compared with inherits(), which also matches types derived from a listed one, so a
    // subtype is refused without an entry of its own.
    static const char *const programs[] = {
        "application/x-desktop", "application/x-executable", "application/x-sharedlib",
        "application/x-pie-executable", "application/x-shellscript", "application/x-ms-dos-executable",
        "application/x-msdownload", "application/x-msi", "application/vnd.microsoft.portable-executable",
        "application/x-java-archive", "application/x-python-bytecode", "application/x-perl",
        "application/x-ruby", "text/x-python", "text/x-python3",
    };
    const QMimeDatabase db;
    // By name and by content: a program under a harmless name is still a program.
    for (const QMimeType &type : {db.mimeTypeForFile(info, QMimeDatabase::MatchExtension),
                                  db.mimeTypeForData(&file)})
        for (const char *program : programs)
            if (type.inherits(QLatin1String(program)))
                return false;
    return true;
}

}  // namespace qvftp
