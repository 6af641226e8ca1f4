#include "dialogs/text_import_html.h"

#include "platform/text_codec.h"

#include <QRegularExpression>

namespace quillst {

QStringList textFileLines(const QByteArray &bytes)
{
    // Only the decoding is shared with documents: the lines are split here, since a text
    // file may break its lines in any of the three styles, even mixed.
    const QString text = qs::decodeText(bytes);
    if (text.isEmpty())
        return {};
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    if (text.endsWith(u'\r') || text.endsWith(u'\n'))
        lines.removeLast();  // the last line's own break opens no line
    return lines;
}

QStringList importOpeners(const TextImportOptions &o, const QString &version)
{
    QStringList lines{QStringLiteral("<!-- inserted textfile by quillstead vs.") + version + QStringLiteral(" -->")};
    if (o.scrolling) {
        lines << QStringLiteral("<MARQUEE BORDER=2>");
        return lines;
    }
    if (o.center)
        lines << QStringLiteral("<CENTER>");
    if (o.indent)
        lines << QStringLiteral("<DL><DL>");
    if (o.rule)
        lines << QStringLiteral("<HR>");
    if (o.box)
        lines << QStringLiteral("<TABLE BORDER=2><TR><TH>");
    if (o.otherFont)
        lines << QStringLiteral("<FONT FACE=\"") + o.fontName + QStringLiteral("\">");
    if (o.otherColour)
        lines << QStringLiteral("<FONT COLOR=\"#") + o.colour + QStringLiteral("\">");
    return lines;
}

QString importLine(const TextImportOptions &o, const QString &line)
{
    QString text = line;
    text.replace(QChar(12), u' ');
    const QString suffix = o.breakAfterLine ? QStringLiteral("<BR>") : QString();
    if (o.indent)
        text.prepend(QStringLiteral(" <DT>"));
    if (!o.bigFirstLetter)
        return text + suffix;
    // The first character of the text (or of the indent before it) is enlarged; the break
    // after the line is not part of it, so an empty line never splits its own "<BR>".
    const qsizetype first = text.isEmpty() ? 0 : (text.at(0).isHighSurrogate() && text.size() > 1 ? 2 : 1);
    return QStringLiteral("<FONT SIZE=+6>") + text.left(first) + QStringLiteral("</FONT>") + text.mid(first) + suffix;
}

QStringList importClosers(const TextImportOptions &o)
{
    if (o.scrolling)
        return {QStringLiteral("</MARQUEE>")};
    QStringList lines;
    if (o.center)
        lines << QStringLiteral("</CENTER>");
    if (o.indent)
        lines << QStringLiteral("</DL></DL>");
    if (o.rule)
        lines << QStringLiteral("<HR>");
    if (o.box)
        lines << QStringLiteral("</TABLE>");
    if (o.otherFont)
        lines << QStringLiteral("</FONT>");
    if (o.otherColour)
        lines << QStringLiteral("</FONT>");
    return lines;
}

QStringList convertTextLines(const TextImportOptions &options, const QString &version, const QStringList &lines)
{
    QStringList out = importOpeners(options, version);
    for (const QString &line : lines)
        out << importLine(options, line);
    out << importClosers(options);
    return out;
}

}  // namespace quillst
