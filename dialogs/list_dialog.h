#pragma once
// TForm15, "Create list elements": a list skeleton handed over through the hand-off file and
// PendingList (the editor adds its lines at the end of the first document).

#include "dialogs/list_dialog_html.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace quillst {

class TForm15 : public QDialog {
    Q_OBJECT
public:
    explicit TForm15(QWidget *parent = nullptr);

    ListValues values() const;

    QGroupBox *RadioGroup1;
    QLabel *Label1;
    QLineEdit *Edit1;
    QGroupBox *RadioGroup2;
    QLabel *Label2;
    QLineEdit *Edit2;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

public slots:
    void RadioGroup1Click(int item);
    void RadioGroup2Click(int item);
    void BitBtn1Click();
    void BitBtn2Click();

private:
    QButtonGroup *elementType_;
    QButtonGroup *bulletType_;
};

extern TForm15 *Form15;

}  // namespace quillst
