#include "dialogs/stamp_dialog_text.h"

namespace quillst {

QStringList stampFileLines(const StampValues &values)
{
    QStringList lines = {
        QStringLiteral("Page created by : ") + values.name,
        QStringLiteral("Email adress    : ") + values.email,
    };
    if (values.dateAndTime)
        lines << QStringLiteral("Created on      : {DATE} {TIME} ");
    if (values.copyright)
        lines << QStringLiteral("Page copyrighted by : ") + values.name;
    return lines;
}

}  // namespace quillst
