#pragma once
// What the file-system list controls show, apart from the controls: filter texts, file masks,
// the file list of a directory and the lines of a directory list. QtCore only.

#include <QList>
#include <QString>
#include <QStringList>

namespace qs {

// One entry of a filter text "GIF files|*.GIF|JPG files|*.JPG": a description and its mask.
struct FilterEntry {
    QString description;
    QString mask;
};
// The entries of a filter text; a description without a mask gets an empty one.
QList<FilterEntry> parseFilter(const QString &filter);

// Whether a file name matches a mask of ";"-separated patterns with "*" and "?", compared
// without regard to case, as on Windows ("*.*" matches every name, with or without a dot).
bool matchesMask(const QString &fileName, const QString &mask);

// The names of the files of `directory` that match `mask`, sorted without regard to case.
// A mask holding "*.EXE" also takes every file with an execute bit, the programs of this
// system. Hidden files and directories are left out; a directory that cannot be read gives none.
QStringList listFiles(const QString &directory, const QString &mask);

// One line of a directory list: the directories from the root down to the current one are
// open, the current one's subdirectories closed and one level deeper.
struct DirectoryItem {
    QString name;
    QString path;
    int level = 0;
    bool open = false;
};
QList<DirectoryItem> directoryItems(const QString &directory);

// The base location ("drive") that holds `path`: the longest one that is `path` or a parent
// of it; the first base location when none is.
QString driveOf(const QString &path, const QStringList &baseLocations);

}  // namespace qs
