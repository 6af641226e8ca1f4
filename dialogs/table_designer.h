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

    QGroupBox *RadioGroup1;
    QScrollBar *ScrollBar3;
    QLineEdit *Edit1;
    QScrollBar *ScrollBar1;
    qs::TNeatoMeter *NeatoMeter1;
    QScrollBar *ScrollBar2;
    qs::TNeatoMeter *NeatoMeter2;
    QFrame *Panel1;
    QTableWidget *StringGrid1;
    QLabel *Label2;
    QLabel *Label1;
    QPushButton *Button4;
    QPushButton *Button2;
    QPushButton *Button3;
    QPushButton *Button1;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;
    QPushButton *BitBtn3;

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
