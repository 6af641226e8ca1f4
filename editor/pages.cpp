#include "editor/pages.h"

#include "platform/app_paths.h"
#include "platform/atomic_file.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace quillst {

namespace {

QByteArray digestOf(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

// The digest of the file's bytes now; "" when it cannot be read (gone, a directory).
QByteArray fileDigest(const QString &fileName)
{
    QFile file(qs::AppPaths::resolve(fileName));
    if (fileName.isEmpty() || QFileInfo(file).isDir() || !file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha1);
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError)
        return QByteArray();
    return hash.result();
}

}  // namespace

QString tabCaption(int page, const QString &fileName)
{
    if (fileName.isEmpty())
        return QStringLiteral("Untitled [%1]").arg(page + 1);
    return fileNameOnly(fileName);
}

QString statusMessage(const QString &fileName)
{
    return QStringLiteral("Current filename : ") + fileName;
}

QString fileNameOnly(const QString &path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

QByteArray encodePageText(const QString &text, TextFormat *format)
{
    format->finalBreak = false;
    bool lossless = true;
    QByteArray bytes = qs::encodeDocument(text, *format, &lossless);
    if (!lossless) {
        // Text typed into a Windows-1252 page that the code page cannot hold: keep every
        // character by writing the file as UTF-8 from now on.
        format->encoding = TextFormat::Utf8;
        bytes = qs::encodeDocument(text, *format);
    }
    return bytes;
}

Pages::Pages(std::array<PageBuffer *, kPageCount> buffers) : buffers_(buffers)
{
    formats_.fill(qs::newDocumentFormat());
}

void Pages::setActivePage(int page)
{
    if (page >= 0 && page < kPageCount)
        active_ = page;
}

void Pages::setPageFileName(int page, const QString &fileName)
{
    // The whole path, taken when the page is named: a later change of the current directory
    // (any file dialog makes its directory current) must not move the page's file.
    names_.at(page) = fileName.isEmpty() ? QString() : QFileInfo(fileName).absoluteFilePath();
    rememberDiskFile(page);
}

void Pages::rememberDiskFile(int page)
{
    diskDigests_.at(page) = fileDigest(names_.at(page));
}

bool Pages::fileChangedOnDisk(int page) const
{
    const QByteArray now = fileDigest(names_.at(page));
    return !now.isEmpty() && now != diskDigests_.at(page);
}

void Pages::showCaption(int page)
{
    if (onCaption)
        onCaption(page, caption(page));
}

QString Pages::SavePage(int page)
{
    const QString error = writePageFile(page);
    if (error.isEmpty())
        showCaption(page);
    return error;
}

QString Pages::writePageFile(int page)
{
    const QString &name = names_.at(page);
    if (name.isEmpty())
        return QStringLiteral("No file name for page %1").arg(page + 1);
    TextFormat format = formats_.at(page);
    const QByteArray bytes = encodePageText(buffer(page).text(), &format);
    const QString error = qs::writeUserFile(qs::AppPaths::resolve(name), bytes);
    if (!error.isEmpty())
        return error;
    formats_.at(page) = format;
    diskDigests_.at(page) = digestOf(bytes);
    return QString();
}

QString Pages::LoadPage(int page)
{
    return LoadPage(page, names_.at(page));
}

QString pageLinesError(const QString &fileName, const QString &text)
{
    qsizetype longest = 0;
    qsizetype line = 0;
    qsizetype longestLine = 0;
    for (qsizetype start = 0; start <= text.size(); ++line) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        if (end - start > longest) {
            longest = end - start;
            longestLine = line;
        }
        start = end + 1;
    }
    if (longest <= kLongestPageLine)
        return QString();
    return QStringLiteral("Cannot open file %1: its line %2 has %3 characters, and the editor takes lines of up to %4.")
        .arg(fileName)
        .arg(longestLine + 1)
        .arg(longest)
        .arg(kLongestPageLine);
}

QString pageBytesError(const QString &fileName, const QByteArray &bytes)
{
    // No line is longer than the file's bytes: most files need no decoding here.
    if (bytes.size() <= kLongestPageLine)
        return QString();
    return pageLinesError(fileName, qs::decodeDocument(bytes).text);
}

QString readPageFile(const QString &fileName, qs::DecodedText *decoded, QByteArray *digest)
{
    const QFileInfo info(fileName);
    if (fileName.isEmpty() || info.isDir())
        return QStringLiteral("Cannot open file %1").arg(fileName);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Cannot open file %1: %2").arg(fileName, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return QStringLiteral("Cannot read file %1: %2").arg(fileName, file.errorString());
    qs::DecodedText read = qs::decodeDocument(bytes);
    // Refused before the text reaches the widget, whose layout would stall or overflow.
    if (QString error = pageLinesError(fileName, read.text); !error.isEmpty())
        return error;
    *decoded = std::move(read);
    if (digest)
        *digest = digestOf(bytes);
    // The page shows the file as it is, its final line break included.
    if (decoded->format.finalBreak)
        decoded->text += QLatin1Char('\n');
    return QString();
}

QString Pages::LoadPage(int page, const QString &fileName)
{
    qs::DecodedText decoded;
    QByteArray digest;
    const QString error = readPageFile(fileName, &decoded, &digest);
    if (!error.isEmpty())
        return error;
    buffer(page).setText(decoded.text);
    formats_.at(page) = decoded.format;
    setPageFileName(page, fileName);
    diskDigests_.at(page) = digest;
    showCaption(page);
    return QString();
}

}  // namespace quillst
