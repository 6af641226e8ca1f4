#pragma once
// What the file-system list controls show, apart from the controls: filter texts, file masks,
// the file list of a directory and the lines of a directory list. QtCore only.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class QFile;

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

// One file of a directory: its name as shown and the bytes the file system holds it by.
struct FileEntry {
    QString name;
    QByteArray nativeName;
};
// The files of `directory` that match `mask`, sorted by shown name without regard to case.
// Every file is there, also one whose name is not valid UTF-8 (Qt's own listing drops those):
// such a name is shown as Windows-1252 and opened by its bytes. A mask holding "*.EXE" also
// takes every file with an execute bit, the programs of this system. Hidden files and
// directories are left out; a directory that cannot be read gives none.
QList<FileEntry> listFileEntries(const QString &directory, const QString &mask);
// The shown names of listFileEntries.
QStringList listFiles(const QString &directory, const QString &mask);
// How a file name's bytes are shown: UTF-8 when they are valid UTF-8, else Windows-1252.
QString shownFileName(const QByteArray &nativeName);
// A path's bytes shown name by name as shownFileName shows them.
QString shownFilePath(const QByteArray &nativePath);
// `nativeName` in `directory`, as the bytes to open it by.
QByteArray nativeFilePath(const QString &directory, const QByteArray &nativeName);
// Opens the file at the bytes `nativePath` for reading into `file`; on a failure *error gets
// the reason and false is returned.
bool openNativeFile(QFile &file, const QByteArray &nativePath, QString *error = nullptr);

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
