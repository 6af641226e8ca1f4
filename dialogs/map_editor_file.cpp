/*
 * Reads a map file into text plus format and writes it back the same way. Both directions resolve
 * the name through pathOf, so a bare name leads to the same place for loading and saving.
 */
#include "dialogs/map_editor_file.h"

#include "platform/app_paths.h"
#include "platform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quillst {

namespace {
QString pathOf(const QString &name) { return qs::AppPaths::resolve(QDir::current().absoluteFilePath(name)); }
}  // namespace

MapFileText readMapFile(const QString &name)
{
    MapFileText read;
    if (name.trimmed().isEmpty())
        return read;
    const QString path = pathOf(name);
    // A directory of that name counts as not existing, too, and gives no error.
    if (!QFileInfo(path).isFile())
        return read;
    // Set before opening, so that a file that cannot be opened is told apart from a missing one.
    read.exists = true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = QStringLiteral("Cannot open file %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return read;
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns whatever it got before a failure, so the error state has to be checked
    // before the bytes are used.
    if (file.error() != QFileDevice::NoError) {
        read.error = QStringLiteral("Read error in %1: %2").arg(QDir::toNativeSeparators(path), file.errorString());
        return read;
    }
    const qs::DecodedText decoded = qs::decodeDocument(bytes);
    read.text = decoded.text;
    read.format = decoded.format;
    return read;
}

QString writeMapFile(const QString &name, const QString &text, const qs::TextFormat &format)
{
    if (name.trimmed().isEmpty())
        return qs::writeErrorText(name, QStringLiteral("no file name given"));
    return qs::writeUserFile(pathOf(name), qs::encodeDocument(text, format));
}

}  // namespace quillst
