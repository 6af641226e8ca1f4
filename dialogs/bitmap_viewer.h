#pragma once
// TForm40, "View bitmaps": a browser at the left and an image filling a bevelled panel; a
// double-click on a file loads it, the LED box stretches it to the panel while checked.

#include <QDialog>
#include <QImage>

class QFrame;
class QLabel;
class QPushButton;

namespace qs {
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
class TLEDCheckBox;
}  // namespace qs

namespace quillst {

class TForm40 : public QDialog {
    Q_OBJECT
public:
    explicit TForm40(QWidget *parent = nullptr);

    qs::TDriveComboBox *DriveComboBox1;  // the bitmap's drive
    qs::TDirectoryListBox *DirectoryListBox1;  // the bitmap's directory
    qs::TFileListBox *FileListBox1;  // "*.BMP"
    QFrame *Panel1;  // the raised frame round the picture
    QLabel *Image1;  // the picture
    qs::TLEDCheckBox *LEDCheckBox1;  // "Stretch image"
    QPushButton *BitBtn1;            // "Back to QLS"

    // The picture shown, null before the first load.
    const QImage &picture() const { return picture_; }

public slots:
    void FileListBox1DblClick();
    void LEDCheckBox1Click();
    void BitBtn1Click();

private:
    QImage picture_;
};

extern TForm40 *Form40;

}  // namespace quillst
