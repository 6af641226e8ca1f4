/*
 * Holds the decisions of an install apart from any window: which files are copied in what order,
 * which directory the user's input names, and what the menu group contains. applyDirectoryRule
 * yields the install directory, refusedInstallDir can veto it, and programItems builds its paths
 * below it. copyFileWhole carries out one copy and reports failure as text. No call leaves state
 * behind for the next, apart from the constant step list.
 */
#include "installer/install_plan.h"

#include "platform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qsinstall {

const QList<CopyStep> &copySequence()
{
    // Built on the first call and shared afterwards, so the returned reference stays valid. The
    // install window takes its overall meter's total from the size of this list.
    static const QList<CopyStep> steps = {
        {QStringLiteral("quillst"), 's', true},      {QStringLiteral("readme.htm"), 's'},
        {QStringLiteral("new.htm"), 's'},      {QStringLiteral("libimlib221.so"), 'w'},
        {QStringLiteral("samples.htm"), 's'},  {QStringLiteral("help.htm"), 's'},
        {QStringLiteral("demo.cmp"), 's'},     {QStringLiteral("macro.dat"), 's'},
        {QStringLiteral("default.stp"), 's'},  {QStringLiteral("url.dat"), 's'},
        {QStringLiteral("javscrip.htm"), 's'}, {QStringLiteral("qlslong.sh"), 's', true},
        {QStringLiteral("readme.1st"), 's'},   {QStringLiteral("html.svg"), 's'},
        {QStringLiteral("qv_ftp"), 's', true},
    };
    return steps;
}

DirectoryChoice applyDirectoryRule(const QString &base, const QString &field)
{
    DirectoryChoice choice;
    choice.field = field;
    // Any character before the colon counts as a drive: "C:\QUILL\" leaves "\QUILL\" in the field,
    // and with base "/home/" the result is "/home/QUILL". Slashes are changed in a copy, so the
    // field keeps the user's own.
    if (choice.field.size() >= 2 && choice.field.at(1) == QLatin1Char(':'))
        choice.field.remove(0, 2);
    // Users of drive letters type backslashes: "\QUILL" names the same directory as "/QUILL".
    QString relative = choice.field.trimmed();
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    while (relative.endsWith(QLatin1Char('/')))
        relative.chop(1);
    // An empty field would install into the base location itself: that is refused.
    if (relative.isEmpty() || base.isEmpty())
        return choice;
    QString root = base;
    while (root.size() > 1 && root.endsWith(QLatin1Char('/')))
        root.chop(1);
    // The loop above keeps a base of "/" as it is; taking it as empty here gives "/QUILL" rather
    // than "//QUILL".
    choice.installDir = (root == QLatin1String("/") ? QString() : root) + QLatin1Char('/') + relative;
    return choice;
}

QList<ProgramItem> programItems(const QString &installDir)
{
    const QString icon = installDir + QStringLiteral("/html.svg");
    return {
        {installDir + QStringLiteral("/quillst"), QStringLiteral("QUILLSTEAD"), QString()},
        {installDir + QStringLiteral("/new.htm"), QStringLiteral("whats new"), icon},
        {installDir + QStringLiteral("/help.htm"), QStringLiteral("help on quillstead"), icon},
        {installDir + QStringLiteral("/readme.htm"), QStringLiteral("Information"), icon},
    };
}

// The source is read to its end before the target is touched, so a failed read leaves the target
// as it was. A file of 5000 bytes reports 2048, 4096 and 5000; an empty one reports nothing.
QString copyFileWhole(const QString &source, const QString &target, bool program, const CopyProgress &progress)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot read %1: %2").arg(source, in.errorString());
    const qint64 size = in.size();
    QByteArray bytes;
    bytes.reserve(size);
    char block[2048];
    for (;;) {
        const qint64 got = in.read(block, sizeof block);
        if (got < 0)
            return QStringLiteral("Cannot read %1: %2").arg(source, in.errorString());
        if (got == 0)
            break;
        bytes.append(block, got);
        if (progress)
            progress(in.pos(), size);
    }
    return qs::writeUserFile(target, bytes, installedMode(program));
}

QFile::Permissions installedMode(bool program)
{
    const QFile::Permissions readWrite = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                                       | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    const QFile::Permissions execute = QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    return program ? readWrite | execute : readWrite;
}

QString refusedInstallDir(const QString &installDir)
{
    if (installDir.contains(QLatin1Char('%')))
        return QStringLiteral("Cannot install in %1: the desktop menu cannot start programs from a directory "
                              "whose name holds a %").arg(installDir);
    return QString();
}

}  // namespace qsinstall
