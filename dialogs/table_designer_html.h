#pragma once
// The table designer's logic apart from its widgets: the table lines built from the grid and
// the border and caption choices, the new cell texts of the cell buttons, what a row or
// column bar position does, and the remembered cell kept inside the grid.

#include <QList>
#include <QString>
#include <QStringList>

namespace quillst {

struct TableDesign {
    bool useBorder = true;    // "Use border", else "No border"
    int borderWidth = 0;      // the border bar; 0 is written as 2
    QString caption;
    QList<QStringList> cells = {{QString()}};  // rows top to bottom, each its cells left to right
};

// "<TABLE ...>", the caption line when there is a caption, "  <TR>" and "   <TH>" + text + " "
// per row and cell, "</TABLE>". Cell texts go in as typed.
QStringList buildTableLines(const TableDesign &design);
// The clipboard text: every line followed by CR LF.
QString tableClipboardText(const QStringList &lines);

// New cell texts of "Insert image", "Change fontsize" and "Insert link".
QString imageCellText(const QString &imageName);
QString fontSizeCellText(const QString &size, const QString &oldText);
QString linkCellText(const QString &link, const QString &description);

// What a move of the rows or columns bar (range 0 to 100) does. A position above 50 first puts
// the bar back to 0, which is then handled as 0.
struct GridBarEffect {
    int position = 0;   // where the bar ends up
    int completed = 0;  // the meter's Completed (Total 50)
    QString caption;    // the meter's caption
    int count = 1;      // rows or columns of the grid, never fewer than one
};
enum class GridBar { Rows, Columns };
GridBarEffect gridBarEffect(GridBar bar, int position);

// The cell the cell buttons act on: a row and column of the grid, the top-left one until the
// first click; a grid made smaller keeps it on its last row or column.
struct GridCell {
    int row = 0;
    int column = 0;
    bool operator==(const GridCell &) const = default;
};
GridCell keptInGrid(GridCell cell, int rows, int columns);
// "Col. # " + column + " Row # " + row, 0-based.
QString cellLabel(GridCell cell);

}  // namespace quillst
