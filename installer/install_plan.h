#pragma once
// What the installer copies and where: the copy sequence, the directory rule and the copy of
// one file. No widgets here; the install window drives these and shows their progress.

#include <QFile>
#include <QList>
#include <QString>
#include <functional>

namespace qsinstall {

struct CopyStep {
    QString file;
    char kind;             // 's': the install directory; 'w': the system directory of the settings directory
    bool program = false;  // a program is installed executable; every other file is not, whatever its source
};

// The files in the order they are copied. The two VBX files of the old system have no
// counterpart here (the GIF preview is built into the programs), so the sequence has 15 steps.
const QList<CopyStep> &copySequence();

// The directory rule: a leading drive prefix ("C:") is removed from the field, and the install
// directory is the field's path below the chosen base location ("/QUILL", "\QUILL" and "QUILL"
// all name <base>/QUILL; a backslash separates directories like a slash). Case is kept; no
// trailing slash.
struct DirectoryChoice {
    QString field;       // the field's text after the rule
    QString installDir;  // empty when the field names no directory
};
DirectoryChoice applyDirectoryRule(const QString &base, const QString &field);

// The program items of the menu group: command line, item name, icon.
struct ProgramItem {
    QString commandLine;
    QString name;
    QString icon;
};
QList<ProgramItem> programItems(const QString &installDir);

// Copies source to target, reading in blocks of 2048 bytes and reporting the position after
// each block. The target is written as the user's own file: replaced whole or not at all,
// through a link at the target, refused when read-only, with the user's umask (installedMode).
// "" on success, else the error.
using CopyProgress = std::function<void(qint64 position, qint64 size)>;
QString copyFileWhole(const QString &source, const QString &target, bool program, const CopyProgress &progress = {});

// The mode an installed copy is given before the umask: 0777 for a program, else 0666. The
// source's own mode says nothing: a FAT stick or an archive may give every file 0777.
QFile::Permissions installedMode(bool program);

// Why a directory cannot be installed in, "" when it can: desktop launchers find no program
// whose path holds a '%' (the entry's escape "%%" is taken literally when they look for it).
QString refusedInstallDir(const QString &installDir);

}  // namespace qsinstall
