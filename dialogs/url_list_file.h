#pragma once
// The URL list "url.dat": records of two lines, the URL then its description, oldest first.
// The user's own copy lies in the private data directory, made from the file shipped beside
// the program on first use. Shared by the link dialog and the URL master. QtCore only.

#include <QList>
#include <QString>
#include <QStringList>

namespace quillst {

struct UrlRecord {
    QString url;
    QString description;
    bool operator==(const UrlRecord &) const = default;
};

// The user's url.dat, seeded from the shipped copy when there is none yet. *error gets "" or
// the text of a failed seeding (the path is returned either way).
QString urlListPath(QString *error = nullptr);

// Every record in file order; a file with an odd number of lines gives its last URL an empty
// description; lines are kept whole. A missing file is an empty list with *ok true, a file that
// cannot be read an empty list with *ok false.
QList<UrlRecord> readUrlList(const QString &path, bool *ok = nullptr);
// The error text for a list that exists but cannot be read.
QString unreadableUrlListText(const QString &path);
// Replaces the file whole (atomically) with the records. Returns "" or the error text; on an
// error the file is as it was.
QString rewriteUrlList(const QString &path, const QList<UrlRecord> &records);
// Adds one record at the end, creating the file when it is missing; an unreadable file is
// left alone and reported. Returns "" or the error text.
QString appendUrlRecord(const QString &path, const UrlRecord &record);
// Rewrites the file with the records, unless a file is there that cannot be read: the records
// it holds may be missing from `records`, so it is left alone and reported.
QString replaceUrlList(const QString &path, const QList<UrlRecord> &records);

// A line break typed or pasted into a field would shift every later record by a line, so
// each break becomes one blank.
QString urlListField(const QString &text);

// The anchor the URL master hands over: values as stored, never escaped.
QString buildUrlAnchor(const UrlRecord &record);

// The resource types the link dialog and the URL master offer, in their order.
const QStringList &resourceTypes();
// What those boxes show before a type is chosen (the misspelling is the program's own).
extern const QString kResourceTypesText;

}  // namespace quillst
