#include "dialogs/table_designer_html.h"

#include <algorithm>

namespace quillst {

QStringList buildTableLines(const TableDesign &d)
{
    QString table = QStringLiteral("<TABLE ");
    if (d.useBorder)
        table += QStringLiteral("BORDER=") + QString::number(d.borderWidth == 0 ? 2 : d.borderWidth);
    QStringList lines{table + u'>'};
    if (!d.caption.isEmpty())
        lines << QStringLiteral(" <CAPTION>") + d.caption + QStringLiteral("</CAPTION>");
    for (const QStringList &row : d.cells) {
        lines << QStringLiteral("  <TR>");
        for (const QString &cell : row)
            lines << QStringLiteral("   <TH>") + cell + u' ';
    }
    lines << QStringLiteral("</TABLE>");
    return lines;
}

QString tableClipboardText(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

QString imageCellText(const QString &imageName)
{
    return QStringLiteral("<IMG SRC=\"") + imageName + QStringLiteral("\">");
}

QString fontSizeCellText(const QString &size, const QString &oldText)
{
    return QStringLiteral("<FONT SIZE=\"") + size + QStringLiteral("\">") + oldText + QStringLiteral("</FONT>");
}

QString linkCellText(const QString &link, const QString &description)
{
    return QStringLiteral("<A HREF=\"") + link + QStringLiteral("\">") + description + QStringLiteral("</A>");
}

GridBarEffect gridBarEffect(GridBar bar, int position)
{
    GridBarEffect e;
    e.position = position > 50 ? 0 : position;
    const bool rows = bar == GridBar::Rows;
    e.completed = rows ? e.position : 2 * e.position;
    e.caption = QString::number(e.position) + (rows ? QStringLiteral(" Rows ") : QStringLiteral(" Cols. "));
    e.count = std::max(1, e.position);
    return e;
}

GridCell keptInGrid(GridCell cell, int rows, int columns)
{
    return {std::clamp(cell.row, 0, std::max(0, rows - 1)), std::clamp(cell.column, 0, std::max(0, columns - 1))};
}

QString cellLabel(GridCell cell)
{
    return QStringLiteral("Col. # ") + QString::number(cell.column) + QStringLiteral(" Row # ") +
           QString::number(cell.row);
}

}  // namespace quillst
