#pragma once
// TForm42, "Url master": the records of url.dat in two parallel lists; adds records, and puts
// an anchor for the chosen URL on the clipboard under PendingUrl.

#include "dialogs/url_list_file.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quillst {

class TForm42 : public QDialog {
    Q_OBJECT
public:
    explicit TForm42(QWidget *parent = nullptr);

    QListWidget *ListBox1;
    QListWidget *ListBox2;
    QComboBox *ComboBox1;
    QLineEdit *Edit1;
    QLineEdit *Edit2;
    QPushButton *Button1;
    QPushButton *BitBtn2;
    QPushButton *BitBtn1;

public slots:
    void FormActivate();
    void Button1Click();
    void BitBtn2Click();
    void BitBtn1Click();

private:
    // Empties both lists and fills them from the file; a file that cannot be read is reported.
    void readList();
};

extern TForm42 *Form42;

}  // namespace quillst
