#pragma once
// TForm24, "Create tables easy": sizes a table in a grid, fills its cells through input
// boxes and puts the table's HTML on the clipboard under PendingTable. It stays open with OK
// disabled until the editor, having pasted the table, closes it.

#include "dialogs/table_designer_html.h"

#include <QDialog>

class QButtonGroup;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QTableWidget;

namespace qs {
class TNeatoMeter;
}

namespace quillst {

class TForm24 : public QDialog {
    Q_OBJECT
public:
    explicit TForm24(QWidget *parent = nullptr);

    // The dialog's values as its controls hold them.
    TableDesign design() const;
    // The cell the cell buttons act on.
    GridCell currentCell() const { return cell_; }
    QString cellText(int row, int column) const;

    QGroupBox *RadioGroup1;  // "Table border": "Use border" or "No border"
    QScrollBar *ScrollBar3;  // the border width beside it, shown on the grid's frame
    QLineEdit *Edit1;  // "Table caption"
    QScrollBar *ScrollBar1;  // "Number of rows"
    qs::TNeatoMeter *NeatoMeter1;  // the number of rows
    QScrollBar *ScrollBar2;  // "Number of columns"
    qs::TNeatoMeter *NeatoMeter2;  // the number of columns
    QFrame *Panel1;  // the frame round the grid, as wide as the border
    QTableWidget *StringGrid1;  // the table's cells; a click picks one
    QLabel *Label2;  // "Cell :"
    QLabel *Label1;  // the cell picked last
    QPushButton *Button4;  // "Insert string"
    QPushButton *Button2;  // "Insert image"
    QPushButton *Button3;  // "Change fontsize"
    QPushButton *Button1;  // "Insert link"
    QPushButton *BitBtn1;  // "OK"
    QPushButton *BitBtn2;  // "Cancel"
    QPushButton *BitBtn3;  // "Back to QLS"

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void FormActivate();
    void ScrollBar1Change();
    void ScrollBar2Change();
    void ScrollBar3Change();
    // A mouse-button release at `point` of the grid's cell area.
    void StringGrid1MouseUp(const QPoint &point);
    void Button4Click();
    void Button2Click();
    void Button3Click();
    void Button1Click();
    void BitBtn1Click();
    void BitBtn2Click();

private:
    void applyBar(GridBar bar, QScrollBar *scrollBar, qs::TNeatoMeter *meter);
    void setCellText(const QString &text);
    QString ask(const QString &caption);

    QButtonGroup *border_;
    GridCell cell_;
};

extern TForm24 *Form24;

}  // namespace quillst
