/*
 * Reads and updates the macro list as records of three lines. The pure functions macrosOf and
 * withMacroSaved work on records in memory, while readMacroList and saveMacro wrap them with the
 * file access and error texts. Saving compares the records before and after the change to find the
 * one to write.
 */
#include "dialogs/macro_file.h"

#include "dialogs/user_tag_file.h"
#include "platform/atomic_file.h"
#include "platform/line_file.h"
#include "platform/user_data_file.h"

#include <QFileInfo>

namespace quillst {

QString macroListFile(QString *error) { return qs::userDataFile(QStringLiteral("macro.dat"), error); }

QList<Macro> macrosOf(const QList<QStringList> &records)
{
    QList<Macro> macros;
    for (const QStringList &r : records)
        macros.push_back({r.value(0), r.value(2)});
    return macros;
}

QList<QStringList> withMacroSaved(QList<QStringList> records, const Macro &macro)
{
    const QString name = singleLine(macro.name);
    const QString replacement = singleLine(macro.replacement);
    for (QStringList &r : records) {
        if (r.value(0) == name) {
            // A short record is padded to three lines first, since the replacement is stored at
            // index 2.
            while (r.size() < 3)
                r << QString();
            r[2] = replacement;
            return records;
        }
    }
    // The size is taken before the append, so with two records present the new one gets the number
    // "2".
    records.push_back({name, QString::number(records.size()), replacement});
    return records;
}

QList<Macro> readMacroList(const QString &path, QString *error)
{
    error->clear();
    if (!QFileInfo::exists(path)) {
        *error = QStringLiteral("File not found: %1").arg(path);
        return {};
    }
    bool ok = true;
    const QList<QStringList> records = qs::readLineRecords(path, 3, &ok);
    if (!ok) {
        *error = QStringLiteral("Unable to read %1").arg(path);
        return {};
    }
    return macrosOf(records);
}

QString saveMacro(const QString &path, const Macro &macro)
{
    bool ok = true;
    const QList<QStringList> records = qs::readLineRecords(path, 3, &ok);
    if (!ok)
        return qs::writeErrorText(path, QStringLiteral("the file cannot be read"));
    const QList<QStringList> saved = withMacroSaved(records, macro);
    // Only the record that changes is written (the first of the name, or a new one at the
    // end); every other record keeps its bytes.
    qsizetype index = 0;
    // The updated list is never shorter than the old one, so both indexes are valid here. With
    // three records and a new name the loop stops at 3, the position of the appended record.
    while (index < records.size() && saved[index] == records[index])
        ++index;
    if (index == saved.size())
        return QString();  // the list already holds the macro as saved
    return qs::putLineRecord(path, 3, index, saved[index]);
}

}  // namespace quillst
