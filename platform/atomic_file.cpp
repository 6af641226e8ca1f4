/*
 * Replaces a file by filling a temporary one in the same directory, setting its mode, flushing it
 * and renaming it over the target. writeFileAtomically hands its path straight to replaceFile,
 * while writeUserFile first asks userFileRefusal and then passes on the path userFileTarget finds
 * behind the links. Failures travel upward as errno values until replaceFile turns them into text,
 * and an empty string means success.
 */
#include "platform/atomic_file.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qs {

namespace {

// Qt keeps separate Owner and User bits, and either one sets the owner's bit here: ReadOwner with
// WriteOwner gives 0600.
mode_t toMode(QFile::Permissions p) {
    mode_t m = 0;
    if (p & (QFile::ReadOwner | QFile::ReadUser)) m |= S_IRUSR;
    if (p & (QFile::WriteOwner | QFile::WriteUser)) m |= S_IWUSR;
    if (p & (QFile::ExeOwner | QFile::ExeUser)) m |= S_IXUSR;
    if (p & QFile::ReadGroup) m |= S_IRGRP;
    if (p & QFile::WriteGroup) m |= S_IWGRP;
    if (p & QFile::ExeGroup) m |= S_IXGRP;
    if (p & QFile::ReadOther) m |= S_IROTH;
    if (p & QFile::WriteOther) m |= S_IWOTH;
    if (p & QFile::ExeOther) m |= S_IXOTH;
    return m;
}

// umask can be read only by setting it, so the old value is put back at once. The mask belongs to
// the whole process.
mode_t currentUmask() {
    const mode_t m = ::umask(0);
    ::umask(m);
    return m;
}

QString errnoText(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

// write may take fewer bytes than asked, so the loop goes on from where it stopped. On false,
// errno holds the reason for the caller.
bool writeAll(int fd, const QByteArray &bytes) {
    const char *p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // A zero return sets no errno, so one is supplied for the caller's message.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        p += n;
        left -= n;
    }
    return true;
}

// Makes the rename itself durable; a failure here no longer threatens the data, so it is
// not reported.
void syncDirectory(const QByteArray &dir) {
    const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

QString writeErrorText(const QString &path, const QString &reason) {
    return QStringLiteral("Unable to write to %1: %2").arg(path, reason);
}

namespace {

// Whether the effective user may replace the existing file st describes. Root passes every
// permission check, so for root only a file with no write bit at all counts as read-only.
bool writableForUser(const QByteArray &target, const struct stat &st) {
    if (::geteuid() == 0)
        return (st.st_mode & 0222) != 0;
    // AT_EACCESS tests the effective ids, where a plain access call would test the real ones.
    return ::faccessat(AT_FDCWD, target.constData(), W_OK, AT_EACCESS) == 0;
}

// Replaces path by bytes; an error names shown.
QString replaceFile(const QString &path, const QString &shown, const QByteArray &bytes, QFile::Permissions perms) {
    const QByteArray target = QFile::encodeName(path);
    const QFileInfo info(path);
    const QByteArray dir = QFile::encodeName(info.absolutePath());

    mode_t mode = (0666 & ~currentUmask());
    struct stat st;
    if (::lstat(target.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return writeErrorText(shown, QStringLiteral("it is a directory"));
        // Only a regular file hands on its mode; a replaced link gets the new-file default, 0644
        // under umask 022.
        if (S_ISREG(st.st_mode))
            mode = st.st_mode & 07777;
    }
    if (perms)
        mode = toMode(perms) & ~currentUmask();

    // Short enough that the temporary name stays within the file-name limit.
    QByteArray temp = dir + "/." + QFile::encodeName(info.fileName()).left(200) + ".XXXXXX";
    // mkostemp writes the chosen name into temp, which the later unlink and rename rely on.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        return writeErrorText(shown, errnoText(errno));

    // The error comes in as a value because close and unlink may change errno.
    auto fail = [&](int err) {
        ::close(fd);
        ::unlink(temp.constData());
        return writeErrorText(shown, errnoText(err));
    };
    if (!writeAll(fd, bytes))
        return fail(errno);
    // fchmod ignores the umask, hence the masking above.
    if (::fchmod(fd, mode) != 0)
        return fail(errno);
    // Flushed before the rename, so that a crash cannot leave the target's name on unwritten data.
    if (::fsync(fd) != 0)
        return fail(errno);
    // After a failed close the descriptor must not be closed again, so this path does not use
    // fail.
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.constData());
        return writeErrorText(shown, errnoText(err));
    }
    // rename replaces a symbolic link at the target by the new file, never its referent.
    if (::rename(temp.constData(), target.constData()) != 0) {
        const int err = errno;
        ::unlink(temp.constData());
        return writeErrorText(shown, errnoText(err));
    }
    syncDirectory(dir);
    return QString();
}

}  // namespace

QString userFileTarget(const QString &path) {
    QString current = path;
    // The limit ends loops: with a and b linking to each other, the original path comes back.
    for (int hops = 0; hops < 40; ++hops) {
        const QByteArray name = QFile::encodeName(current);
        struct stat st;
        if (::lstat(name.constData(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        // The spare byte reveals truncation: a reported size of 10 gives a buffer of 11, and a
        // read that fills all 11 is rejected.
        QByteArray link(qsizetype(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(name.constData(), link.data(), size_t(link.size()));
        if (n < 0 || n >= link.size())
            return current;
        link.truncate(n);
        const QString next = QFile::decodeName(link);
        current = QDir::isAbsolutePath(next) ? next : QFileInfo(current).absolutePath() + '/' + next;
    }
    return path;
}

QString userFileRefusal(const QString &path) {
    const QByteArray name = QFile::encodeName(userFileTarget(path));
    struct stat st;
    if (::lstat(name.constData(), &st) == 0) {
        // Still a link after userFileTarget, so the chain could not be followed to its end.
        if (S_ISLNK(st.st_mode))
            return QStringLiteral("too many levels of symbolic links");
        if (S_ISREG(st.st_mode) && !writableForUser(name, st))
            return QStringLiteral("the file is read-only");
    }
    return QString();
}

QString writeUserFile(const QString &path, const QByteArray &bytes, QFile::Permissions perms) {
    if (path.isEmpty())
        return writeErrorText(path, QStringLiteral("no file name"));
    if (const QString refusal = userFileRefusal(path); !refusal.isEmpty())
        return writeErrorText(path, refusal);
    // Errors name the path the user knows, even when the bytes go to a link's target.
    return replaceFile(userFileTarget(path), path, bytes, perms);
}

QString writeFileAtomically(const QString &path, const QByteArray &bytes, QFile::Permissions perms) {
    if (path.isEmpty())
        return writeErrorText(path, QStringLiteral("no file name"));
    return replaceFile(path, path, bytes, perms);
}

}  // namespace qs
