/*
 * Supplies the data behind the file-system widgets: filter entries, the files that match a mask,
 * the rows of a directory tree and the base location that holds a path. A file name travels as a
 * pair, its bytes on disk and a text form used for display, matching and sorting, so a name that
 * is not valid UTF-8 can still be listed. nativeFilePath joins such bytes to a directory, and
 * openNativeFile opens a path given as bytes. A directory that cannot be opened gives an empty
 * file list and no error.
 */
#include "platform/widgets/file_system_lists.h"

#include "platform/text_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qs {

namespace {

bool wildcardMatch(QStringView name, QStringView pattern)
{
    // Iterative match with one point of return for the last "*", so no pattern backtracks badly.
    qsizetype n = 0, p = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p].toCaseFolded() == name[n].toCaseFolded())) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (starP >= 0) {
            // On a mismatch the last star takes one more character and matching resumes behind it.
            // With "*.c" and "a.b.c" the star grows from nothing to "a", fails at "b", and grows
            // on to "a.b", after which ".c" fits.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // The name is used up, so only stars may remain, as they also match nothing: "a*" accepts "a".
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

}  // namespace

QList<FilterEntry> parseFilter(const QString &filter)
{
    QList<FilterEntry> entries;
    const QStringList parts = filter.split(u'|');
    // Parts are taken in pairs, and a last description without a mask gets an empty one: "A|*.a|B"
    // gives (A, *.a) and (B, empty). An empty filter splits into one empty part, hence the extra
    // test.
    for (qsizetype i = 0; i + 1 <= parts.size() && !filter.isEmpty(); i += 2)
        entries.append({parts[i], i + 1 < parts.size() ? parts[i + 1] : QString()});
    return entries;
}

bool matchesMask(const QString &fileName, const QString &mask)
{
    // The masks are alternatives, as in "*.htm; *.html"; an empty mask matches no file.
    for (const QString &raw : mask.split(u';', Qt::SkipEmptyParts)) {
        const QString pattern = raw.trimmed();
        // "*.*" stands for every file, also one without a dot such as "README", which
        // wildcardMatch would refuse.
        if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*"))
            return true;
        if (wildcardMatch(fileName, pattern))
            return true;
    }
    return false;
}

QString shownFileName(const QByteArray &nativeName)
{
    return isValidUtf8(nativeName) ? decodeUtf8(nativeName) : decodeWindows1252(nativeName);
}

QString shownFilePath(const QByteArray &nativePath)
{
    QStringList parts;
    // Decoded part by part, so one name that is not UTF-8 does not change how the other folders
    // are shown.
    for (const QByteArray &part : nativePath.split('/'))
        parts.append(shownFileName(part));
    return parts.join(u'/');
}

QByteArray nativeFilePath(const QString &directory, const QByteArray &nativeName)
{
    QByteArray path = QFile::encodeName(directory);
    // The root already ends in a slash: "/" and "a" give "/a".
    if (!path.endsWith('/'))
        path += '/';
    return path + nativeName;
}

QList<FileEntry> listFileEntries(const QString &directory, const QString &mask)
{
    QList<FileEntry> entries;
    // A Windows program is named *.EXE; here a program is a file with an execute bit.
    const bool programs = mask.split(u';').contains(QStringLiteral("*.EXE"), Qt::CaseInsensitive);
    // Read with the system calls: QDir leaves out every name that is not valid UTF-8.
    DIR *dir = ::opendir(QFile::encodeName(directory).constData());
    if (!dir)
        return entries;
    const int dirFd = ::dirfd(dir);
    while (const dirent *e = ::readdir(dir)) {
        const QByteArray native(e->d_name);
        if (native.startsWith('.'))
            continue;  // hidden, and "." and ".."
        FileEntry entry{shownFileName(native), native};
        const bool matched = matchesMask(entry.name, mask);
        if (!matched && !programs)
            continue;  // looked at by name first: a large directory is not stat'ed file by file
        struct stat st {};
        if (::fstatat(dirFd, e->d_name, &st, 0) != 0 || !S_ISREG(st.st_mode))
            continue;  // links count by what they name; a dangling one is no file
        // An unmatched file gets this far only when the mask includes *.EXE; an execute bit for
        // owner, group or others is enough.
        if (matched || (st.st_mode & 0111) != 0)
            entries.append(entry);
    }
    ::closedir(dir);
    std::sort(entries.begin(), entries.end(), [](const FileEntry &a, const FileEntry &b) {
        // Names that differ only in case fall back to their bytes, so the order does not depend on
        // what readdir returns first.
        const int c = a.name.compare(b.name, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a.nativeName < b.nativeName;
    });
    return entries;
}

QStringList listFiles(const QString &directory, const QString &mask)
{
    QStringList names;
    for (const FileEntry &entry : listFileEntries(directory, mask))
        names.append(entry.name);
    return names;
}

bool openNativeFile(QFile &file, const QByteArray &nativePath, QString *error)
{
    // Opening by descriptor passes the bytes on unchanged, with no conversion through QString.
    // Once file.open succeeds, file owns the descriptor and closes it.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (error)
            *error = fd < 0 ? QString::fromLocal8Bit(std::strerror(errno)) : file.errorString();
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    return true;
}

QList<DirectoryItem> directoryItems(const QString &directory)
{
    QList<DirectoryItem> items;
    const QString current = QDir::cleanPath(QFileInfo(directory).absoluteFilePath());
    QStringList chain;
    // Climbs to the root, prepending each step: /usr/share gives "/", "/usr", "/usr/share", and
    // its subdirectories then get level 3.
    for (QString path = current;; path = QFileInfo(path).path()) {
        chain.prepend(path);
        if (QDir(path).isRoot() || QFileInfo(path).path() == path)
            break;
    }
    for (qsizetype i = 0; i < chain.size(); ++i) {
        // fileName() of the root is empty, so the first row shows its path instead.
        const QString name = i == 0 ? chain[i] : QFileInfo(chain[i]).fileName();
        items.append({name, chain[i], int(i), true});
    }
    const int childLevel = int(chain.size());
    QDir dir(current);
    QStringList children = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    std::sort(children.begin(), children.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    for (const QString &child : children)
        items.append({child, dir.filePath(child), childLevel, false});
    return items;
}

QString driveOf(const QString &path, const QStringList &baseLocations)
{
    const QString clean = QDir::cleanPath(path);
    QString best;
    for (const QString &base : baseLocations) {
        const QString b = QDir::cleanPath(base);
        // The added slash keeps "/home/al" from holding "/home/alan".
        const bool holds = clean == b || clean.startsWith(b.endsWith(u'/') ? b : b + u'/');
        // The longest holder wins: of "/" and "/mnt/usb", the path "/mnt/usb/x" belongs to
        // "/mnt/usb".
        if (holds && b.size() > best.size())
            best = base;
    }
    // When no location holds the path, the first is taken; the result is empty only if none are
    // offered.
    if (best.isEmpty() && !baseLocations.isEmpty())
        best = baseLocations.first();
    return best;
}

}  // namespace qs
