#include "platform/line_file.h"

#include "platform/text_codec.h"

#include <QFileInfo>

namespace qs {

namespace {

// An existing file's encoding; a missing or unreadable one is written as a new file.
TextFormat::Encoding encodingOf(const QString &path) {
    TextFormat::Encoding encoding = TextFormat::Utf8;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        decodeText(f.readAll(), &encoding);
    return encoding;
}

}  // namespace

QList<QStringList> readLineRecords(const QString &path, int fieldsPerRecord, bool *ok) {
    QList<QStringList> records;
    if (ok)
        *ok = true;
    if (fieldsPerRecord < 1 || !QFileInfo::exists(path))
        return records;
    QFile f(path);
    if (!QFileInfo(path).isFile() || !f.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return records;
    }
    const QByteArray bytes = f.readAll();
    if (bytes.isEmpty())
        return records;
    QString text = decodeText(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);  // the last line's break ends it; it starts no further line
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); i += fieldsPerRecord) {
        QStringList record = lines.mid(i, fieldsPerRecord);
        while (record.size() < fieldsPerRecord)
            record << QString();
        records << record;
    }
    return records;
}

QString writeLineRecords(const QString &path, int fieldsPerRecord, const QList<QStringList> &records,
                         QFile::Permissions perms) {
    QStringList lines;
    for (const QStringList &record : records) {
        if (record.size() > fieldsPerRecord)
            return writeErrorText(path, QStringLiteral("a record holds more than %1 lines").arg(fieldsPerRecord));
        for (const QString &field : record) {
            if (field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')))
                return writeErrorText(path, QStringLiteral("a field holds a line break"));
            lines << field;
        }
        for (qsizetype i = record.size(); i < fieldsPerRecord; ++i)
            lines << QString();
    }
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1String("\r\n");
    bool lossless = true;
    QByteArray bytes = encodeText(text, encodingOf(path), &lossless);
    if (!lossless)
        bytes = text.toUtf8();
    return writeUserFile(path, bytes, perms);
}

}  // namespace qs
