#include "dialogs/url_list_file.h"

#include "platform/atomic_file.h"
#include "platform/line_file.h"
#include "platform/text_codec.h"
#include "platform/user_data_file.h"

#include <QFile>

#include <QRegularExpression>

namespace quillst {

namespace {

const QString kUrlListName = QStringLiteral("url.dat");

// The format the list is written back in: the encoding and byte-order mark it has (a file the
// user keeps may start with one), always CR LF lines; a new list is UTF-8 without a mark.
qs::TextFormat listFormat(const QString &path)
{
    qs::TextFormat format = qs::newDocumentFormat();
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const qs::TextFormat found = qs::decodeDocument(file.readAll()).format;
        format.encoding = found.encoding;
        format.bom = found.bom;
    }
    return format;
}

}  // namespace

const QString kResourceTypesText = QStringLiteral("rescource types");

QString urlListPath(QString *error) { return qs::userDataFile(kUrlListName, error); }

QList<UrlRecord> readUrlList(const QString &path, bool *ok)
{
    QList<UrlRecord> records;
    for (const QStringList &pair : qs::readLineRecords(path, 2, ok))
        records.append({pair.value(0), pair.value(1)});
    return records;
}

QString rewriteUrlList(const QString &path, const QList<UrlRecord> &records)
{
    QStringList lines;
    for (const UrlRecord &r : records)
        lines << urlListField(r.url) << urlListField(r.description);
    qs::TextFormat format = listFormat(path);
    bool lossless = true;
    QByteArray bytes = qs::encodeDocument(lines.join(u'\n'), format, &lossless);
    if (!lossless) {  // a character Windows-1252 cannot hold: the list becomes UTF-8
        format.encoding = qs::TextFormat::Utf8;
        bytes = qs::encodeDocument(lines.join(u'\n'), format);
    }
    // The user's own file: written through a link to its target. The list is no secret; it
    // keeps the mode an earlier copy had, else the usual one.
    return qs::writeUserFile(path, bytes, {});
}

QString unreadableUrlListText(const QString &path) { return QStringLiteral("Unable to read %1").arg(path); }

QString appendUrlRecord(const QString &path, const UrlRecord &record)
{
    bool ok = true;
    QList<UrlRecord> records = readUrlList(path, &ok);
    if (!ok)
        return unreadableUrlListText(path);
    records.append(record);
    return rewriteUrlList(path, records);
}

QString replaceUrlList(const QString &path, const QList<UrlRecord> &records)
{
    bool ok = true;
    readUrlList(path, &ok);
    return ok ? rewriteUrlList(path, records) : unreadableUrlListText(path);
}

QString urlListField(const QString &text)
{
    static const QRegularExpression kBreak(QStringLiteral("\r\n|\r|\n"));
    QString field = text;
    return field.replace(kBreak, QStringLiteral(" "));
}

QString buildUrlAnchor(const UrlRecord &record)
{
    return QStringLiteral("<A HREF=\"") + record.url + QStringLiteral("\">") + record.description +
           QStringLiteral("</A>");
}

const QStringList &resourceTypes()
{
    static const QStringList types = {
        QStringLiteral("http://"),   QStringLiteral("ftp://"),   QStringLiteral("gopher://"),
        QStringLiteral("file://"),   QStringLiteral("mailto:"),  QStringLiteral("news:"),
        QStringLiteral("newsrc:"),   QStringLiteral("telnet://"), QStringLiteral("wais://"),
        QStringLiteral("afs://"),    QStringLiteral("nntp://"),
    };
    return types;
}

}  // namespace quillst
