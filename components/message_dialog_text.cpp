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

    QString out;
    out.reserve(text.size());
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(marker, from);
        if (at < 0)
            break;
        out += QStringView(text).mid(from, at - from);
        out += QStringLiteral("\r\n");
        from = at + marker.size();
    }
    out += QStringView(text).mid(from);
    return out;
}

}  // namespace qs
