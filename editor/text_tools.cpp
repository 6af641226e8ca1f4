/*
 * Turns page text into what the text commands store or show, with no window involved. Compacting
 * sends the text through two files and hands back what was read from the second, so the result has
 * passed through the same writing and reading as the files. Stripping works line by line and
 * builds a list that a separate function writes out. The undo functions number lines from 0 and
 * list them from the page's end upwards. File failures travel back as error text, where an empty
 * string means success.
 */
#include "editor/text_tools.h"

#include "editor/page_lines.h"
#include "platform/atomic_file.h"

#include <QFile>

namespace quillst {

namespace {

QString readErrorText(const QString &path, const QString &reason)
{
    return QStringLiteral("Unable to read %1: %2").arg(path, reason);
}

// The text of a file we wrote ourselves (UTF-8).
QString readText(const QString &path, QString *error)
{
    // Opened without text mode, so the CRs reach compactText as they were written.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = readErrorText(path, file.errorString());
        return QString();
    }
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before a failure, so a partial read shows up only here.
    if (file.error() != QFile::NoError) {
        *error = readErrorText(path, file.errorString());
        return QString();
    }
    return QString::fromUtf8(bytes);
}

template <typename Case>
QString mapAscii(QString text, char16_t from, char16_t to, Case change)
{
    for (QChar &c : text)
        if (c.unicode() >= from && c.unicode() <= to)
            c = QChar(change(c.unicode()));
    return text;
}

}  // namespace

// "a\rb\r\nc" gives "a bc": the CR before the LF goes with the line end, the lone CR becomes a
// blank, and nothing is put between the lines.
QString compactText(QStringView fileText)
{
    QString out;
    out.reserve(fileText.size());
    qsizetype at = 0;
    const qsizetype n = fileText.size();
    while (at < n) {
        qsizetype end = fileText.indexOf(u'\n', at);
        // A last line without an LF runs to the end of the text, and one CR at its end is still
        // dropped.
        if (end < 0)
            end = n;
        qsizetype lineEnd = end;
        if (lineEnd > at && fileText[lineEnd - 1] == u'\r')
            --lineEnd;  // the CR of a CR LF line end
        for (qsizetype i = at; i < lineEnd; ++i) {
            const QChar c = fileText[i];
            out += (c == u'\r' || c == u'\f' || c == u'\n') ? QChar(u' ') : c;
        }
        at = end + 1;
    }
    return out;
}

QString compactThroughFiles(const QString &pageText, const QString &firstFile, const QString &secondFile,
                            QString *result)
{
    QString fileText = pageText;
    // A CR the page itself holds before a break ends up as CR CR LF; compactText takes one CR as
    // part of the line end and turns the other into a blank.
    fileText.replace(u'\n', QLatin1String("\r\n"));
    QString error = qs::writeFileAtomically(firstFile, fileText.toUtf8(), qs::kPrivateFileMode);
    if (!error.isEmpty())
        return error;
    const QString readBack = readText(firstFile, &error);
    if (!error.isEmpty())
        return error;
    error = qs::writeFileAtomically(secondFile, compactText(readBack).toUtf8(), qs::kPrivateFileMode);
    if (!error.isEmpty())
        return error;
    const QString compacted = readText(secondFile, &error);
    if (error.isEmpty())
        *result = compacted;
    return error;
}

// "a<b>c<d" gives "ac<d": the first pass copies "a" and jumps past the ">", the second finds no
// ">" and copies the rest.
QString stripTags(QStringView line)
{
    QString out;
    out.reserve(line.size());
    qsizetype at = 0;
    for (;;) {
        const qsizetype open = line.indexOf(u'<', at);
        const qsizetype close = open < 0 ? -1 : line.indexOf(u'>', open + 1);
        if (close < 0) {
            out += line.mid(at);
            return out;
        }
        out += line.mid(at, open - at);
        at = close + 1;
    }
}

QStringList strippedDocument(const QString &pageText, const QString &programVersion, const QString &date,
                             const std::function<void(int percent)> &progress)
{
    QStringList out = {QStringLiteral("Converted by quillstead ") + programVersion + QStringLiteral(" at ") + date,
                       QString()};
    // Splitting comes before stripping, so a tag broken over two lines is not seen as one: its "<"
    // finds no ">" on its own line and stays.
    QStringList lines = pageText.split(u'\n');
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();  // the break that ends the last line starts no line of its own
    const qsizetype total = lines.size();
    for (qsizetype i = 0; i < total; ++i) {
        const QString rest = stripTags(lines[i]);
        // Reported before the empty line test, so the count reaches 100 even when the last line is
        // left out. Three lines report 33, 66 and 100.
        if (progress)
            progress(int((i + 1) * 100 / total));
        if (!rest.isEmpty())
            out.append(rest);
    }
    return out;
}

QString writeTextLines(const QString &path, const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QLatin1String("\r\n");
    return qs::writeUserFile(path, text.toUtf8());
}

QString asciiUpper(QString text)
{
    return mapAscii(std::move(text), u'a', u'z', [](char16_t c) { return char16_t(c - 32); });
}

QString asciiLower(QString text)
{
    return mapAscii(std::move(text), u'A', u'Z', [](char16_t c) { return char16_t(c + 32); });
}

QStringList undoBufferEntries(const PageBuffer &page)
{
    const int n = lineCount(page);
    QStringList entries;
    for (int i = n; i > n - kUndoRefillEntries; --i)
        entries.append(i >= 0 && i < n ? lineText(page, i) : QString());
    return entries;
}

QStringList undoBufferEntriesFromLastLines(const QStringList &lastLinesBottomFirst)
{
    QStringList entries = {QString()};  // line n lies past the last line
    // value() gives "" past the end of the list, so a short page still fills the six entries.
    for (int i = 0; i + 1 < kUndoRefillEntries; ++i)
        entries.append(lastLinesBottomFirst.value(i));
    return entries;
}

QStringList undoListEntries(const PageBuffer &undoBuffer)
{
    QStringList entries;
    // Starts at 1 because entry 0 stands for the line past the page's end.
    for (int i = 1; i <= 5; ++i)
        entries.append(lineText(undoBuffer, i));
    return entries;
}

}  // namespace quillst
