// Any bytes as a line file (url.dat, macro.dat, the site list): read, then one record put in
// place with putLineRecord and read back. The first three bytes choose the lines per record,
// the record's index and its text; the rest is the file.
#include "platform/line_file.h"
#include "platform/text_codec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// A directory of its own for each input, in memory where the system has it (every put syncs the
// file to its disc), removed as the input ends: libFuzzer ends a run without the exit handlers.
QString scratchBase()
{
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/qs_line_file_fuzz.XXXXXX")
                                                     : QDir::tempPath() + QStringLiteral("/qs_line_file_fuzz.XXXXXX");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 3)
        return 0;
    const int fieldsPerRecord = 1 + data[0] % 4;
    const qsizetype index = data[1] % 8;
    // ASCII, a character Windows-1252 holds, one it does not, and an empty record.
    static const QStringList texts[] = {
        {QStringLiteral("http://a.example/"), QStringLiteral("Home page"), QStringLiteral("x"), QStringLiteral("y")},
        {QStringLiteral("caf\u00e9"), QStringLiteral("\u00a9 1996")},
        {QStringLiteral("\u03a9mega"), QString(), QStringLiteral("\u20ac")},
        {},
    };
    const QStringList record = texts[data[2] % 4].mid(0, fieldsPerRecord);
    const QByteArray bytes(reinterpret_cast<const char *>(data + 3), qsizetype(size - 3));

    const QTemporaryDir scratch(scratchBase());
    if (!scratch.isValid())
        std::abort();
    const QString path = scratch.filePath(QStringLiteral("records.dat"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    file.close();
    bool ok = false;
    const QList<QStringList> before = qs::readLineRecords(path, fieldsPerRecord, &ok);
    if (!ok)
        std::abort();
    qs::TextFormat::Encoding encoding = qs::TextFormat::Utf8;
    qs::decodeText(bytes, &encoding);

    if (!qs::putLineRecord(path, fieldsPerRecord, index, record).isEmpty())
        std::abort();
    const QList<QStringList> after = qs::readLineRecords(path, fieldsPerRecord, &ok);
    QStringList expected = record;
    while (expected.size() < fieldsPerRecord)
        expected << QString();
    if (!ok || after.size() != std::max(before.size(), index + 1) || after[index] != expected)
        std::abort();
    // The other records read as they did, and those added before it are empty. (A file read as
    // Windows-1252 may become valid UTF-8 when the record replaced held its only other bytes.)
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (i == index)
            continue;
        if (i >= before.size()) {
            if (after[i] != QStringList(QList<QString>(fieldsPerRecord)))
                std::abort();
        } else if (encoding == qs::TextFormat::Utf8 && after[i] != before[i]) {
            std::abort();
        }
    }
    return 0;
}
