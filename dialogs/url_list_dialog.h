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

    QListWidget *ListBox1;  // "Url": the URLs of the list
    QListWidget *ListBox2;  // "Description" of each URL
    QComboBox *ComboBox1;  // the resource type of a new URL
    QLineEdit *Edit1;  // the new "Url"
    QLineEdit *Edit2;  // the new "Description"
    QPushButton *Button1;  // "Add new url to list"
    QPushButton *BitBtn2;  // "&Move selected url to active document"
    QPushButton *BitBtn1;  // "Cancel"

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
