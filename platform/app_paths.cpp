#include "platform/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace qs {

namespace {

QString &programDirOverride() {
    static QString dir;
    return dir;
}

// An XDG base directory: the variable when it holds an absolute path, else the default below
// the home directory (relative values are ignored, as the base-directory rules say).
QString xdgDir(const char *variable, const QString &homeRelative) {
    const QString value = qEnvironmentVariable(variable);
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return QDir::cleanPath(value);
    return QDir::cleanPath(QDir::homePath() + QLatin1Char('/') + homeRelative);
}

// lstat, so that a dangling symbolic link counts as an existing name.
bool nameExists(const QString &path) {
    struct stat st;
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

QString ensureDir(const QString &dir, bool privateMode) {
    if (QFileInfo(dir).isDir()) {
        // A private folder made open by an older version or by hand is closed again.
        struct stat st;
        const QByteArray name = QFile::encodeName(dir);
        if (privateMode && ::lstat(name.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
            && (st.st_mode & 077) != 0)
            ::chmod(name.constData(), st.st_mode & 0700);
        return dir;
    }
    QDir().mkpath(QFileInfo(dir).absolutePath());
    if (privateMode)
        ::mkdir(QFile::encodeName(dir).constData(), 0700);
    else
        QDir().mkdir(dir);
    return dir;
}

QString stripRootPrefix(QString name) {
    while (name.startsWith(QLatin1Char('\\')) || name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    return name;
}

QString fileIn(const QString &dir, const QString &name) {
    return AppPaths::resolve(dir + QLatin1Char('/') + stripRootPrefix(name));
}

// File systems that hold no user files: kernel views and the like.
bool isPseudoFileSystem(const QByteArray &type) {
    static const QList<QByteArray> pseudo = {
        "proc",    "sysfs",   "devtmpfs", "devpts",     "tmpfs",      "cgroup",   "cgroup2",
        "securityfs", "debugfs", "tracefs", "pstore",  "bpf",        "mqueue",   "hugetlbfs",
        "configfs", "fusectl", "autofs",   "binfmt_misc", "efivarfs", "nsfs",     "ramfs",
        "rpc_pipefs", "squashfs", "selinuxfs", "fuse.gvfsd-fuse", "fuse.portal"};
    return pseudo.contains(type);
}

}  // namespace

QString AppPaths::dataHome() { return xdgDir("XDG_DATA_HOME", QStringLiteral(".local/share")); }

QString AppPaths::configHome() { return xdgDir("XDG_CONFIG_HOME", QStringLiteral(".config")); }

QString AppPaths::windowsDir() {
    return ensureDir(configHome() + QStringLiteral("/quillstead"), true);
}

QString AppPaths::systemDir() {
    return ensureDir(windowsDir() + QStringLiteral("/system"), false);
}

QString AppPaths::driveRoot() {
    return ensureDir(dataHome() + QStringLiteral("/quillstead"), true);
}

QString AppPaths::programDir() {
    if (!programDirOverride().isEmpty())
        return programDirOverride();
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

void AppPaths::setProgramDir(const QString &dir) {
    programDirOverride() = dir.isEmpty() ? QString() : QDir::cleanPath(dir);
}

QString AppPaths::rootFile(const QString &name) { return fileIn(driveRoot(), name); }

QString AppPaths::windowsFile(const QString &name) { return fileIn(windowsDir(), name); }

QString AppPaths::programFile(const QString &name) { return fileIn(programDir(), name); }

QString AppPaths::settingsFile() { return windowsFile(QStringLiteral("QUILLST.INI")); }

QString AppPaths::resolve(const QString &path) {
    if (path.isEmpty() || nameExists(path))
        return path;
    const QStringList parts = path.split(QLatin1Char('/'));
    QStringList done;
    for (int i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        const QString prefix = done.join(QLatin1Char('/'));
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..")) {
            done << part;
            continue;
        }
        const QString asWritten = (i == 0 ? QString() : prefix + QLatin1Char('/')) + part;
        if (nameExists(asWritten)) {
            done << part;
            continue;
        }
        const QString dir = i == 0 ? QStringLiteral(".") : (prefix.isEmpty() ? QStringLiteral("/") : prefix);
        // Sorted, so that when two names differ only in case the same one is always taken.
        const QStringList entries =
            QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                QDir::Name);
        QString match;
        for (const QString &entry : entries) {
            if (entry.compare(part, Qt::CaseInsensitive) == 0) {
                match = entry;
                break;
            }
        }
        if (match.isEmpty()) {
            done << parts.mid(i);
            break;
        }
        done << match;
    }
    return done.join(QLatin1Char('/'));
}

QStringList AppPaths::baseLocations() {
    // Every drive box asks when it is made, and the forms made at start hold a dozen of them:
    // the volumes are looked at again only when the home or the mount table has changed.
    struct Answer {
        QString home;
        QByteArray mounts;
        QStringList locations;
    };
    static Answer last;
    const QString home = QDir::homePath();
    QByteArray mounts;
    QFile table(QStringLiteral("/proc/self/mountinfo"));
    if (table.open(QIODevice::ReadOnly))
        mounts = table.readAll();
    if (!mounts.isEmpty() && home == last.home && mounts == last.mounts)
        return last.locations;

    QStringList out{home};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        if (!volume.isValid() || !volume.isReady() || isPseudoFileSystem(volume.fileSystemType()))
            continue;
        const QString root = volume.rootPath();
        if (root.startsWith(QLatin1String("/proc")) || root.startsWith(QLatin1String("/sys")) ||
            root.startsWith(QLatin1String("/dev")) || root.startsWith(QLatin1String("/run")))
            continue;
        if (!out.contains(root))
            out << root;
    }
    last = {home, mounts, out};
    return out;
}

}  // namespace qs
