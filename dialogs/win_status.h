#pragma once
// Twinstatus: a borderless window on a blue blotter showing whom the system belongs to, its
// versions and its free resources and memory, read afresh at every activation.

#include <QDialog>

class QLabel;
class QPushButton;

namespace qs {
class TmeiDragBlotter;
}

namespace quillst {

class Twinstatus : public QDialog {
    Q_OBJECT
public:
    explicit Twinstatus(QWidget *parent = nullptr);

    qs::TmeiDragBlotter *meiDragBlotter1;  // the frame that drags the window
    QLabel *Image1;  // the picture
    QLabel *Label1;  // "Windows owner "
    QLabel *Label2;  // "Dosversion"
    QLabel *Label3;  // "Windows version"
    QLabel *Label4;  // "Free gdi resources"
    QLabel *Label5;  // "Free user resources"
    QLabel *Label6;  // "Free memory"
    // The values beside the captions.
    QLabel *OwnerCompany;
    QLabel *OwnerName;
    QLabel *DosVersion;
    QLabel *WinVersion;
    QLabel *FreeGdi;
    QLabel *FreeUser;
    QLabel *FreeMemory;
    QPushButton *BitBtn1;  // "OK"

public slots:
    void FormActivate();
    void BitBtn1Click();
};

extern Twinstatus *winstatus;

}  // namespace quillst
