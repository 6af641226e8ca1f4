// Fuzz target for line files: any bytes as a file, and a record put into it at some index.
// Reading the file back must give the records read before, with that record (padded with empty
// fields) at the index and empty records before it where the file had none.
//
// Input: byte 0 picks the fields per record (1 to 4), byte 1 the index (0 to 7); the bytes up
// to the next NUL are the record's fields as UTF-8, separated by 0x01 (CR and LF dropped, at
// most as many as the record has); the rest is the file.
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
    if (size < 2)
        return 0;
    const int fields = data[0] % 4 + 1;
    const qsizetype index = data[1] % 8;
    const QByteArray rest(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    const qsizetype nul = rest.indexOf('\0');
    const QByteArray recordBytes = nul < 0 ? rest : rest.left(nul);
    const QByteArray file = nul < 0 ? QByteArray() : rest.mid(nul + 1);
    QStringList record;
    for (const QByteArray &field : recordBytes.split('\x01')) {
        if (record.size() == fields)
            break;
        QString text = qs::decodeUtf8(field);
        text.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        record << text;
    }

    const QTemporaryDir scratch(scratchBase());
    if (!scratch.isValid())
        std::abort();
    const QString path = scratch.filePath(QStringLiteral("records.dat"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file) != file.size())
        std::abort();
    out.close();
    QList<QStringList> expected = qs::readLineRecords(path, fields);
    while (expected.size() <= index)
        expected << QStringList(fields, QString());
    expected[index] = record;
    while (expected[index].size() < fields)
        expected[index] << QString();

    if (!qs::putLineRecord(path, fields, index, record).isEmpty())
        std::abort();
    if (qs::readLineRecords(path, fields) != expected)
        std::abort();
    return 0;
}
