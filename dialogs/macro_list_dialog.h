#pragma once
// TForm32, "Macro's": the user's macros from macro.dat, reloaded at every activation; a name
// and its replacement text are edited in two fields and saved into the file.

#include "dialogs/macro_file.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace quillst {

class TForm32 : public QDialog {
    Q_OBJECT
public:
    explicit TForm32(QWidget *parent = nullptr);

    // Fills both lists from the macro file; a missing or unreadable file is reported and the
    // lists keep what they held.
    void loadMacroLists();

    QListWidget *ListBox1;     // macro names
    QListWidget *ListBox2;     // replacement texts, hidden
    QWidget *Panel1;  // the panel of the macro's fields
    QLineEdit *Edit1;          // "Macro name"
    QLineEdit *Edit2;          // "Change to :"
    QPushButton *BitBtn1;      // "&Save"
    QPushButton *BitBtn2;      // "&Cancel"
    QPushButton *BitBtn3;      // "&Add new macro"
    QPushButton *BitBtn4;      // "&Back to quillstead"

public slots:
    void ListBox1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void FormActivate();
};

extern TForm32 *Form32;

}  // namespace quillst
