#include "dialogs/template_dialog_text.h"

#include "platform/app_paths.h"
#include "platform/atomic_file.h"
#include "platform/text_codec.h"

#include <QDir>
#include <QRegularExpression>

namespace quillst {

QStringList templateSkeleton(const QString &title)
{
    return {
        QStringLiteral("<!-- qv-html template file -->"),
        QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//IETF//DTD HTML 3.0//EN\" \"html.dtd\">"),
        QStringLiteral("<HTML>"),
        QStringLiteral("<TITLE>") + title + QStringLiteral("</TITLE>"),
        QString(),
        QStringLiteral("</HTML>"),
    };
}

QStringList memoLines(const QString &text)
{
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray textFileBytes(const QStringList &lines)
{
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QString text;
    for (const QString &line : lines) {
        text += QString(line).replace(lineBreak, QStringLiteral("\r\n"));
        text += QStringLiteral("\r\n");
    }
    return qs::encodeText(text, qs::TextFormat::Utf8);
}

QString saveTextFile(const QString &name, const QStringList &lines)
{
    if (name.trimmed().isEmpty())
        return qs::writeErrorText(name, QStringLiteral("no file name given"));
    const QString path = qs::AppPaths::resolve(QDir::current().absoluteFilePath(name));
    return qs::writeUserFile(path, textFileBytes(lines));
}

}  // namespace quillst
