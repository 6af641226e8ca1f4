#include "platform/line_file.h"

#include "platform/text_codec.h"

#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace qs {

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

// The text of records in the file's own encoding, with the UTF-8 byte-order mark it started
// with (a file the user keeps may have one); UTF-8 when a field does not fit that encoding.
QByteArray encodeLikeFile(const QString &text, TextFormat::Encoding encoding, bool bom) {
    bool lossless = true;
    QByteArray out = encodeText(text, encoding, &lossless);
    // Windows-1252 bytes that happen to form valid UTF-8 would be read back as other characters.
    if (lossless && encoding == TextFormat::Windows1252 && isValidUtf8(out) &&
        std::any_of(out.cbegin(), out.cend(), [](char b) { return (b & 0x80) != 0; }))
        lossless = false;
    if (!lossless) {
        out = text.toUtf8();
        encoding = TextFormat::Utf8;
    }
    // A text that itself starts with U+FEFF needs a mark before it, or reading would take that
    // character for the mark and drop it.
    if ((bom || text.startsWith(QChar(0xFEFF))) && encoding == TextFormat::Utf8)
        out.prepend(kUtf8Bom);
    return out;
}

// Where one line of a file's text lies, without its line end.
struct LineSpan {
    qsizetype start;
    qsizetype length;
};

// The lines of text, each ended by CR LF, LF or a lone CR; the break after the last line starts
// no further line. *open is true when the last line has no break after it.
std::vector<LineSpan> lineSpans(const QString &text, bool *open) {
    std::vector<LineSpan> lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        lines.push_back({start, i - start});
        if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    *open = start < n;
    if (*open)
        lines.push_back({start, n - start});
    return lines;
}

// Why a record cannot be written as lines of a file of `fieldsPerRecord` lines, or "".
QString recordFault(int fieldsPerRecord, const QStringList &record) {
    if (record.size() > fieldsPerRecord)
        return QStringLiteral("a record holds more than %1 lines").arg(fieldsPerRecord);
    for (const QString &field : record)
        if (field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r')))
            return QStringLiteral("a field holds a line break");
    return QString();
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
    const QString text = decodeText(f.readAll());
    bool open = false;
    const std::vector<LineSpan> lines = lineSpans(text, &open);
    for (size_t i = 0; i < lines.size(); i += size_t(fieldsPerRecord)) {
        QStringList record;
        for (size_t k = i; k < i + size_t(fieldsPerRecord); ++k)
            record << (k < lines.size() ? text.mid(lines[k].start, lines[k].length) : QString());
        records << record;
    }
    return records;
}

QString writeLineRecords(const QString &path, int fieldsPerRecord, const QList<QStringList> &records,
                         QFile::Permissions perms) {
    QStringList lines;
    for (const QStringList &record : records) {
        const QString fault = recordFault(fieldsPerRecord, record);
        if (!fault.isEmpty())
            return writeErrorText(path, fault);
        lines << record;
        for (qsizetype i = record.size(); i < fieldsPerRecord; ++i)
            lines << QString();
    }
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1String("\r\n");
    // An existing file keeps its encoding and mark; a missing or unreadable one is a new file.
    TextFormat::Encoding encoding = TextFormat::Utf8;
    bool bom = false;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray old = f.readAll();
        decodeText(old, &encoding);
        bom = encoding == TextFormat::Utf8 && old.startsWith(kUtf8Bom);
    }
    return writeUserFile(path, encodeLikeFile(text, encoding, bom), perms);
}

QString putLineRecord(const QString &path, int fieldsPerRecord, qsizetype index, const QStringList &record,
                      QFile::Permissions perms) {
    if (fieldsPerRecord < 1 || index < 0)
        return writeErrorText(path, QStringLiteral("there is no such record"));
    const QString fault = recordFault(fieldsPerRecord, record);
    if (!fault.isEmpty())
        return writeErrorText(path, fault);

    QByteArray bytes;
    const QFileInfo info(path);
    if (info.exists()) {
        QFile f(path);
        if (!info.isFile() || !f.open(QIODevice::ReadOnly))
            return writeErrorText(path, QStringLiteral("the file cannot be read"));
        bytes = f.readAll();
    }
    TextFormat::Encoding encoding = TextFormat::Utf8;
    QString text = decodeText(bytes, &encoding);
    const bool bom = encoding == TextFormat::Utf8 && bytes.startsWith(kUtf8Bom);
    bool open = false;
    const std::vector<LineSpan> lines = lineSpans(text, &open);

    QStringList fields = record;
    while (fields.size() < fieldsPerRecord)
        fields << QString();
    const qsizetype first = index * fieldsPerRecord;
    const qsizetype count = qsizetype(lines.size());
    // Lines past the end are added after it; the others are replaced where they stand, the
    // last first so the earlier ones keep their places.
    if (first + fieldsPerRecord > count) {
        if (open)
            text += QLatin1String("\r\n");
        for (qsizetype line = count; line < first + fieldsPerRecord; ++line)
            text += (line >= first ? fields[line - first] : QString()) + QLatin1String("\r\n");
    }
    for (qsizetype f = fieldsPerRecord - 1; f >= 0; --f) {
        const qsizetype line = first + f;
        if (line >= count)
            continue;
        const LineSpan span = lines[size_t(line)];
        const qsizetype end = span.start + span.length;
        QString with = fields[f];
        qsizetype replaced = span.length;
        if (with.isEmpty() && end == text.size()) {
            with = QStringLiteral("\r\n");   // an empty last line without a break would be no line
        } else if (with.isEmpty() && span.start > 0 && text[span.start - 1] == QLatin1Char('\r')
                   && text[end] == QLatin1Char('\n')) {
            // An empty line between a lone CR and an LF would leave the two as one CR LF, and the
            // line would be gone: this line's own end becomes CR LF.
            with = QStringLiteral("\r\n");
            ++replaced;
        }
        text.replace(span.start, replaced, with);
    }

    return writeUserFile(path, encodeLikeFile(text, encoding, bom), perms);
}

QString readRecordHeads(const QString &path, int linesPerRecord, QStringList *heads)
{
    if (!QFileInfo::exists(path))
        return QStringLiteral("File not found: %1").arg(path);
    bool ok = true;
    const QList<QStringList> records = qs::readLineRecords(path, linesPerRecord, &ok);
    if (!ok)
        return QStringLiteral("Unable to read %1").arg(path);
    heads->clear();
    for (const QStringList &record : records)
        heads->append(record.constFirst());
    return QString();
}

}  // namespace qs
