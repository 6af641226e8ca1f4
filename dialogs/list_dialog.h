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

    QGroupBox *RadioGroup1;  // "Element types"
    QLabel *Label1;  // "List header"
    QLineEdit *Edit1;  // the list header
    QGroupBox *RadioGroup2;  // "Bullet-type"
    QLabel *Label2;  // "State imagename to use"
    QLineEdit *Edit2;  // the image name
    QPushButton *BitBtn1;  // "Create list"
    QPushButton *BitBtn2;  // "Cancel"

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
