#include "installer/install_plan.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace qsinstall {

const QList<CopyStep> &copySequence()
{
    static const QList<CopyStep> steps = {
        {QStringLiteral("quillst"), 's'},      {QStringLiteral("readme.htm"), 's'},
        {QStringLiteral("new.htm"), 's'},      {QStringLiteral("libimlib221.so"), 'w'},
        {QStringLiteral("samples.htm"), 's'},  {QStringLiteral("help.htm"), 's'},
        {QStringLiteral("demo.cmp"), 's'},     {QStringLiteral("macro.dat"), 's'},
        {QStringLiteral("default.stp"), 's'},  {QStringLiteral("url.dat"), 's'},
        {QStringLiteral("javscrip.htm"), 's'}, {QStringLiteral("qlslong.sh"), 's'},
        {QStringLiteral("readme.1st"), 's'},   {QStringLiteral("html.svg"), 's'},
        {QStringLiteral("qv_ftp"), 's'},
    };
    return steps;
}

DirectoryChoice applyDirectoryRule(const QString &base, const QString &field)
{
    DirectoryChoice choice;
    choice.field = field;
    if (choice.field.size() >= 2 && choice.field.at(1) == QLatin1Char(':'))
        choice.field.remove(0, 2);
    QString relative = choice.field.trimmed();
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

QString copyFileWhole(const QString &source, const QString &target, const CopyProgress &progress)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot read %1: %2").arg(source, in.errorString());
    // A link at the target is replaced by the copy, never written through: the file it
    // points to may belong to anything.
    if (QFileInfo(target).isSymLink() && !QFile::remove(target))
        return QStringLiteral("Cannot replace the link %1").arg(target);
    QSaveFile out(target);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return QStringLiteral("Cannot create %1: %2").arg(target, out.errorString());
    const qint64 size = in.size();
    char block[2048];
    for (;;) {
        const qint64 got = in.read(block, sizeof block);
        if (got < 0) {
            out.cancelWriting();
            return QStringLiteral("Cannot read %1: %2").arg(source, in.errorString());
        }
        if (got == 0)
            break;
        if (out.write(block, got) != got) {
            out.cancelWriting();
            return QStringLiteral("Cannot write %1: %2").arg(target, out.errorString());
        }
        if (progress)
            progress(in.pos(), size);
    }
    if (!out.commit())
        return QStringLiteral("Cannot write %1: %2").arg(target, out.errorString());
    if (!QFile::setPermissions(target, in.permissions()))
        return QStringLiteral("Cannot set the permissions of %1").arg(target);
    return {};
}

}  // namespace qsinstall
