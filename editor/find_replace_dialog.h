#pragma once
// FindDialog1 and ReplaceDialog1: our own modeless find and replace dialog (find text,
// replace text, match case, whole word, direction). It only reports its buttons; the
// search is the editor's (find_replace_ui.h).

#include "editor/find_replace.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quillst {

class TFindReplaceDialog : public QDialog {
    Q_OBJECT
public:
    enum Mode { FindMode, ReplaceMode };
    TFindReplaceDialog(Mode mode, QWidget *parent);

    QLineEdit *FindEdit = nullptr;
    QLineEdit *ReplaceEdit = nullptr;  // replace dialog only
    QCheckBox *MatchCaseBox = nullptr;
    QCheckBox *WholeWordBox = nullptr;
    QRadioButton *UpButton = nullptr;
    QRadioButton *DownButton = nullptr;  // preset
    QPushButton *FindNextButton = nullptr;
    QPushButton *ReplaceButton = nullptr;     // replace dialog only
    QPushButton *ReplaceAllButton = nullptr;  // replace dialog only
    QPushButton *CancelButton = nullptr;

    QString FindText() const;
    QString ReplaceText() const;
    FindOptions options() const;

    // Shows the dialog (modeless) and brings it to the front with the find text selected.
    void execute();

signals:
    void findNext();
    void replace(bool all);
};

}  // namespace quillst
