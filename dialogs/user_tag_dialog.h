#pragma once
// TForm13, "New htmltag": adds a tag of the user's own, with a short description and a hint,
// to the user-tag file the editor's user-tag list shows.

#include "dialogs/user_tag_file.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace quillst {

class TForm13 : public QDialog {
    Q_OBJECT
public:
    explicit TForm13(QWidget *parent = nullptr);

    UserTag values() const;

    QLineEdit *Edit1;      // "New tag ", upper case
    QLineEdit *Edit2;      // "Description"
    QLineEdit *Edit3;      // "Hint "
    QPushButton *Button1;  // "Add tag to list"
    QPushButton *Button2;  // "Cancel"

public slots:
    void Button1Click();
    void Button2Click();
};

extern TForm13 *Form13;

// Makes a line edit turn what is typed or pasted into upper case, as the class library's
// upper-case edit does.
void setUpperCase(QLineEdit *edit);

}  // namespace quillst
