#pragma once
// TForm28, "Undo feature": the recent lines that the editor's undo command lists. A click on
// a line copies it to the clipboard and sets PendingUndo, so the editor pastes it into the
// first page when its window is active again; OK does the same and closes.

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace quillst {

class TForm28 : public QDialog {
    Q_OBJECT
public:
    explicit TForm28(QWidget *parent = nullptr);

    QListWidget *ListBox1 = nullptr;  // the recent lines (silver)
    QLineEdit *Edit1 = nullptr;       // the chosen line (silver)
    QPushButton *Button1 = nullptr;   // "&Ok"
    QPushButton *Button2 = nullptr;   // "&Cancel"

    // The editor's undo command: the list holds these lines and nothing else.
    void setLines(const QStringList &lines);

public slots:
    void ListBox1Click();
    void Button1Click();
    void Button2Click();

private:
    // Hands the selected line over; false when no line is selected.
    bool handOverSelected();
};

extern TForm28 *Form28;

}  // namespace quillst
