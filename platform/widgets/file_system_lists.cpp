#include "platform/widgets/file_system_lists.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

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
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

}  // namespace

QList<FilterEntry> parseFilter(const QString &filter)
{
    QList<FilterEntry> entries;
    const QStringList parts = filter.split(u'|');
    for (qsizetype i = 0; i + 1 <= parts.size() && !filter.isEmpty(); i += 2)
        entries.append({parts[i], i + 1 < parts.size() ? parts[i + 1] : QString()});
    return entries;
}

bool matchesMask(const QString &fileName, const QString &mask)
{
    for (const QString &raw : mask.split(u';', Qt::SkipEmptyParts)) {
        const QString pattern = raw.trimmed();
        if (pattern == QLatin1String("*.*") || pattern == QLatin1String("*"))
            return true;
        if (wildcardMatch(fileName, pattern))
            return true;
    }
    return false;
}

QStringList listFiles(const QString &directory, const QString &mask)
{
    // A Windows program is named *.EXE; here a program is a file with an execute bit.
    const bool programs = mask.split(u';').contains(QStringLiteral("*.EXE"), Qt::CaseInsensitive);
    QStringList names;
    const QFileInfoList entries = QDir(directory).entryInfoList(QDir::Files | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries)
        if (matchesMask(entry.fileName(), mask) || (programs && entry.isExecutable()))
            names.append(entry.fileName());
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

QList<DirectoryItem> directoryItems(const QString &directory)
{
    QList<DirectoryItem> items;
    const QString current = QDir::cleanPath(QFileInfo(directory).absoluteFilePath());
    QStringList chain;
    for (QString path = current;; path = QFileInfo(path).path()) {
        chain.prepend(path);
        if (QDir(path).isRoot() || QFileInfo(path).path() == path)
            break;
    }
    for (qsizetype i = 0; i < chain.size(); ++i) {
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
        const bool holds = clean == b || clean.startsWith(b.endsWith(u'/') ? b : b + u'/');
        if (holds && b.size() > best.size())
            best = base;
    }
    if (best.isEmpty() && !baseLocations.isEmpty())
        best = baseLocations.first();
    return best;
}

}  // namespace qs
