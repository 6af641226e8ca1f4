#include "components/message_dialog_text.h"

namespace qs {

namespace {
bool isBlankOrTab(QChar c) { return c == u' ' || c == u'\t'; }
}  // namespace

QString expandLineSeparators(const QString &text, const QString &separator)
{
    qsizetype first = 0;
    qsizetype last = separator.size();
    while (first < last && isBlankOrTab(separator[first]))
        ++first;
    while (last > first && isBlankOrTab(separator[last - 1]))
        --last;
    const QString marker = separator.mid(first, last - first);
    if (marker.isEmpty())
        return text;

    // One pass left to right: the breaks put in are never searched again.
    return QString(text).replace(marker, QStringLiteral("\r\n"));
}

}  // namespace qs
