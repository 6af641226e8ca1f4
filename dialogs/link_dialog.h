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

    QComboBox *ComboBox1;  // the resource type of the link
    QComboBox *ComboBox2;  // the link
    QComboBox *ComboBox3;  // "Description of link"
    QGroupBox *RadioGroup1;  // "Image properties"
    qs::TDriveComboBox *DriveComboBox1;  // the image's drive
    qs::TDirectoryListBox *DirectoryListBox1;  // the image's directory
    qs::TFilterComboBox *FilterComboBox1;  // "GIF" or "JPG"
    qs::TFileListBox *FileListBox1;  // the images; two clicks add one to the link
    QWidget *Panel1;  // the preview's frame
    qs::TGifBox *GifBox1;  // the preview
    QPushButton *BitBtn1;  // "OK"
    QPushButton *BitBtn2;  // "Cancel"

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
