#pragma once
// TForm39, "View giffile(s)": a browser at the left and a GIF preview box, stretched at start;
// a double-click on a file shows it, the LED box turns stretching on and off.

#include <QDialog>

class QPushButton;

namespace qs {
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
class TGifBox;
class TLEDCheckBox;
}  // namespace qs

namespace quillst {

class TForm39 : public QDialog {
    Q_OBJECT
public:
    explicit TForm39(QWidget *parent = nullptr);

    qs::TDriveComboBox *DriveComboBox1;  // the picture's drive
    qs::TDirectoryListBox *DirectoryListBox1;  // the picture's directory
    qs::TFileListBox *FileListBox1;  // "*.GIF"
    qs::TGifBox *GifBox1;  // the picture, stretched
    qs::TLEDCheckBox *stretch2;      // "Stretch"
    QPushButton *BitBtn1;            // "&Back to QLS"

public slots:
    void FileListBox1DblClick();
    void stretch2Click();
    void BitBtn1Click();
};

extern TForm39 *Form39;

}  // namespace quillst
