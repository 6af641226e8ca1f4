#pragma once
// TForm11, "Create link ": an anchor, optionally with a picture, handed over through the
// hand-off file and PendingLink; every OK records the URL and its description in url.dat,
// whose records the URL and description boxes offer.

#include "dialogs/link_dialog_html.h"

#include <QDialog>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QPushButton;
class QWidget;

namespace qs {
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
class TFilterComboBox;
class TGifBox;
}  // namespace qs

namespace quillst {

class TForm11 : public QDialog {
    Q_OBJECT
public:
    explicit TForm11(QWidget *parent = nullptr);

    LinkValues values() const;

    QComboBox *ComboBox1;
    QComboBox *ComboBox2;
    QComboBox *ComboBox3;
    QGroupBox *RadioGroup1;
    qs::TDriveComboBox *DriveComboBox1;
    qs::TDirectoryListBox *DirectoryListBox1;
    qs::TFilterComboBox *FilterComboBox1;
    qs::TFileListBox *FileListBox1;
    QWidget *Panel1;
    qs::TGifBox *GifBox1;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

public slots:
    void FormActivate();
    void FileListBox1DblClick();
    void BitBtn1Click();
    void BitBtn2Click();

private:
    QButtonGroup *picture_;
};

extern TForm11 *Form11;

}  // namespace quillst
