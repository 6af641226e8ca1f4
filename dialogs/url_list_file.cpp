/*
 * Loads and stores the two-line records of the URL list and builds the anchor text for one of
 * them. A change is a rewrite of the whole list: the records go through toLines, which flattens
 * both fields, and then through rewriteUrlList. appendUrlRecord and replaceUrlList read the file
 * first and stop with an error text when that fails; rewriteUrlList has no such check, so its
 * caller must already know that the file could be read.
 */
#include "dialogs/url_list_file.h"

#include "platform/line_file.h"
#include "platform/user_data_file.h"

#include <QRegularExpression>

namespace quillst {

namespace {

const QString kUrlListName = QStringLiteral("url.dat");

QList<QStringList> toLines(const QList<UrlRecord> &records)
{
    QList<QStringList> lines;
    lines.reserve(records.size());
    for (const UrlRecord &r : records)
        lines.append({urlListField(r.url), urlListField(r.description)});
    return lines;
}

}  // namespace

// The extern declaration in the header gives this const external linkage; a const at namespace
// scope would otherwise be private to this source.
const QString kResourceTypesText = QStringLiteral("rescource types");

QString urlListPath(QString *error) { return qs::userDataFile(kUrlListName, error); }

QList<UrlRecord> readUrlList(const QString &path, bool *ok)
{
    QList<UrlRecord> records;
    // QStringList::value returns an empty string for an index past the end, so a record short of
    // its second line needs no length test.
    for (const QStringList &pair : qs::readLineRecords(path, 2, ok))
        records.append({pair.value(0), pair.value(1)});
    return records;
}

QString rewriteUrlList(const QString &path, const QList<UrlRecord> &records)
{
    // The user's own file, kept in its encoding with its mark. The list is no secret; it keeps
    // the mode an earlier copy had, else the usual one.
    return qs::writeLineRecords(path, 2, toLines(records), {});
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
    // Only the flag is wanted; the records read are dropped.
    readUrlList(path, &ok);
    return ok ? rewriteUrlList(path, records) : unreadableUrlListText(path);
}

QString urlListField(const QString &text)
{
    // The pair CR LF stands first so that it counts as one break: a, CR LF, b becomes "a b", while
    // two LFs in a row become two blanks.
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
