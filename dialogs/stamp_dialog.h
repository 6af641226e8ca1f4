#pragma once
// TForm33, "Stampfile creation": the author's name and e-mail address, and whether to add the
// date and a copyright line, written as a stamp file the user names in a save dialog.

#include "dialogs/stamp_dialog_text.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace quillst {

class TForm33 : public QDialog {
    Q_OBJECT
public:
    explicit TForm33(QWidget *parent = nullptr);

    StampValues values() const;

    QLineEdit *Edit1;       // "Your name"
    QLineEdit *Edit2;       // "Email adress"
    QCheckBox *CheckBox1;   // "Include date and time"
    QCheckBox *CheckBox2;   // "Include copyright message"
    QPushButton *Button1;   // "Create stampfile"
    QPushButton *Button2;   // "Cancel"

public slots:
    void Button1Click();
    void Button2Click();

private:
    QString lastFile_;  // the save dialog keeps its last value
};

extern TForm33 *Form33;

}  // namespace quillst
