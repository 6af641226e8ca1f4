/*
 * Builds the text and names for page files, and copies, compresses or expands those files. The
 * functions that touch files return an empty string on success and an error text otherwise. Each
 * gathers its whole output in memory before calling qs::writeUserFile, so a failed read or run
 * never reaches the target. compressFile and expandFile both refuse a target that sameFile matches
 * with the source, then share runCompressor. The compressor belongs to the caller and is lent
 * handlers for one run at a time, so two runs on it must not overlap.
 */
#include "editor/file_commands_logic.h"

#include "components/lzh_compressor.h"
#include "platform/app_paths.h"
#include "platform/atomic_file.h"

#include <QFile>
#include <QFileInfo>

namespace quillst {

QStringList newFileHead(const QString &version, const QString &date, const QString &time, const QString &userName,
                        const QString &userEmail)
{
    return {
        QStringLiteral("<! Form created by Quillstead version ") + version + QStringLiteral(" at ") + date +
            QStringLiteral(">"),
        QStringLiteral("<!-- Form created by Quillstead version ") + version + QStringLiteral(" at ") + date +
            QStringLiteral(" ") + time,
        QStringLiteral(" This page is copyrighted by : ") + userName,
        QStringLiteral(" Anyone who wishes to contact me can reach me at : ") + userEmail,
        QStringLiteral("-->"),
        QString(),
        QStringLiteral("<HTML>"),
    };
}

QStringList newFileTail(const QString &pageName, const QString &date, const QString &time)
{
    return {
        QStringLiteral("<HEAD>") + pageName + QStringLiteral(" </HEAD>"),
        QStringLiteral("<TITLE>") + pageName + QStringLiteral(" </TITLE>"),
        QString(),
        QStringLiteral("<HR>"),
        QStringLiteral("<NOTE>Page last modified at - ") + date + QStringLiteral(" on ") + time +
            QStringLiteral("</NOTE><BR>"),
        QStringLiteral("<HR>"),
        QStringLiteral("</HTML>"),
    };
}

QString htmName(const QString &typed)
{
    // "index" becomes "INDEX.HTM" and "a.Htm" becomes "A.HTM". The upper-casing covers the whole
    // string, including any directory typed with it.
    QString name = typed;
    if (!name.endsWith(QStringLiteral(".HTM"), Qt::CaseInsensitive))
        name += QStringLiteral(".HTM");
    return name.toUpper();
}

QString changeExtension(const QString &name, const QString &ext)
{
    // lastIndexOf gives -1 when there is no separator, so lastPart is then 0. In "pages.old/index"
    // the dot is at 5 and lastPart is 10: the dot belongs to the directory, and ext is appended.
    // For ".profile" both are 0, so the name is also kept whole.
    const qsizetype lastPart = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return (dot > lastPart ? name.left(dot) : name) + ext;
}

bool isCompressedName(const QString &name)
{
    return name.endsWith(QStringLiteral(".CMP"), Qt::CaseInsensitive);
}

BackupNames backupNames(const QString &fileName)
{
    return {qs::AppPaths::resolve(fileName), qs::AppPaths::resolve(changeExtension(fileName, QStringLiteral(".BAK")))};
}

namespace {

// Returns an empty string when the file was read completely. After an error *bytes may hold only
// part of the file, so callers must test the result first.
QString readWhole(const QString &path, QByteArray *bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot open file %1: %2").arg(path, file.errorString());
    *bytes = file.readAll();
    // readAll cannot report a failure itself; without this test a read that broke off would pass
    // for a shorter file.
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("Cannot read file %1: %2").arg(path, file.errorString());
    return QString();
}

}  // namespace

QString makeBackup(const QString &fileName, bool *made)
{
    // Cleared before any return, because an empty result also covers a missing source, a directory
    // and a page that is its own backup. *made is what tells those cases from a written copy.
    if (made)
        *made = false;
    const BackupNames names = backupNames(fileName);
    const QFileInfo source(names.source);
    // A page whose own name ends in ".BAK" has no backup apart from itself.
    if (!source.exists() || source.isDir() || sameFile(names.source, names.backup))
        return QString();
    QByteArray bytes;
    QString error = readWhole(names.source, &bytes);
    // Writing only after a complete read keeps an earlier backup intact when the source cannot be
    // read.
    if (error.isEmpty())
        error = qs::writeUserFile(names.backup, bytes);
    if (made)
        *made = error.isEmpty();
    return error;
}

bool sameFile(const QString &a, const QString &b)
{
    // Canonical paths follow links, so a link and its target compare equal. They are empty for a
    // file that does not exist, and two missing files would then match each other; hence the
    // fallback to absolute paths unless both exist.
    const QFileInfo x(qs::AppPaths::resolve(a));
    const QFileInfo y(qs::AppPaths::resolve(b));
    if (x.exists() && y.exists())
        return x.canonicalFilePath() == y.canonicalFilePath();
    return x.absoluteFilePath().compare(y.absoluteFilePath(), Qt::CaseInsensitive) == 0;
}

namespace {

// Shared by both directions. The handlers feed the compressor from the input file and collect what
// it puts out; the error text then decides whether anything is written.
QString runCompressor(qs::TLZHCompressor &compressor, const QString &from, const QString &to, bool compress,
                      const OutputCheck &check = {})
{
    QFile CompressInFile(from);
    if (!CompressInFile.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot open file %1: %2").arg(from, CompressInFile.errorString());
    // The output collects in memory and replaces the target in one step once the run is whole.
    QByteArray CompressOutFile;
    compressor.OnGetBytes = [&](QObject *, void *dta, quint16 nBytes, quint16 &bytesGot) {  // ReadCompressedBlock
        const qint64 got = CompressInFile.read(static_cast<char *>(dta), nBytes);
        // The exception carries the read error out of the handler, which has no return value to
        // report it with. The catch below turns it back into a text.
        if (got < 0)
            throw qs::EInOutError(QStringLiteral("Cannot read file %1: %2").arg(from, CompressInFile.errorString()).toStdString());
        // The cast loses nothing, since read returns at most nBytes; 0 stands for the end of the
        // input.
        bytesGot = static_cast<quint16>(got);
    };
    compressor.OnPutBytes = [&](QObject *, void *dta, quint16 nBytes, quint16 &bytesPut) {  // WriteCompressedBlock
        CompressOutFile.append(static_cast<const char *>(dta), nBytes);
        bytesPut = nBytes;
    };
    QString error;
    try {
        if (compress)
            compressor.Compress();
        else
            compressor.Decompress();
    } catch (const qs::ECompress &) {
        error = QStringLiteral("The compressed file %1 is damaged or incomplete.").arg(from);
    } catch (const std::exception &e) {
        error = QString::fromStdString(e.what());
    }
    // Both handlers refer to local variables of this call, while the compressor lives on, so they
    // are removed after a caught error as well.
    compressor.OnGetBytes = nullptr;
    compressor.OnPutBytes = nullptr;
    // An empty check is skipped, which is how compressFile runs. After a failed run the check is
    // not called, so it never sees partial output.
    if (error.isEmpty() && check)
        error = check(CompressOutFile);
    if (!error.isEmpty())
        return error;
    return qs::writeUserFile(to, CompressOutFile);
}

}  // namespace

QString compressFile(qs::TLZHCompressor &compressor, const QString &from, const QString &to)
{
    // Without this test the result would be written over its own source.
    if (sameFile(from, to))
        return QStringLiteral("%1 cannot be compressed into itself.").arg(from);
    return runCompressor(compressor, from, to, true);
}

QString expandFile(qs::TLZHCompressor &compressor, const QString &from, const QString &to, const OutputCheck &check)
{
    if (sameFile(from, to))
        return QStringLiteral("%1 cannot be expanded into itself.").arg(from);
    return runCompressor(compressor, from, to, false, check);
}

}  // namespace quillst
