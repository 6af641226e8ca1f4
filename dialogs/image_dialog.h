#pragma once
// TForm3, "Create image source ": picks a picture file and its attributes and hands one IMG
// line to the editor through the hand-off file and PendingImage.

#include "dialogs/image_dialog_html.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QScrollBar;

namespace qs {
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
class TFilterComboBox;
class TGauge;
class TGifBox;
}  // namespace qs

namespace quillst {

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget *parent = nullptr);

    // The dialog's values as its controls hold them.
    ImageTagValues values() const;

    qs::TDriveComboBox *DriveComboBox1;  // the picture's drive
    qs::TDirectoryListBox *DirectoryListBox1;  // the picture's directory
    qs::TFilterComboBox *FilterComboBox1;  // "GIF files" or "JPG files"
    qs::TFileListBox *FileListBox1;  // the pictures; a double click previews one
    QGroupBox *RadioGroup1;  // "Alignment of image"
    QGroupBox *RadioGroup2;  // "Border"
    QLineEdit *Edit1;  // "Alternate text"
    QScrollBar *ScrollBar1;  // "Width"
    QScrollBar *ScrollBar2;  // "Height"
    QScrollBar *ScrollBar3;  // "Hspace"
    QScrollBar *ScrollBar4;  // "Vspace"
    qs::TGauge *Gauge1;  // the width
    qs::TGauge *Gauge2;  // the height
    qs::TGauge *Gauge3;  // the horizontal space
    qs::TGauge *Gauge4;  // the vertical space
    QWidget *Panel1;  // the preview's frame
    qs::TGifBox *GifBox1;  // the preview
    QPushButton *BitBtn1;  // "OK"
    QPushButton *BitBtn2;  // "Cancel"

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void FileListBox1DblClick();

private:
    QButtonGroup *alignment_;
    QButtonGroup *border_;
};

extern TForm3 *Form3;

// Shows the GIF entry chosen in a file list in a preview box (the rule the rule and link
// dialogs share): only an entry whose extension is ".GIF" in upper case is shown. A picture
// too large to decode is refused with a message.
void previewGifEntry(const qs::TFileListBox *list, qs::TGifBox *box);

}  // namespace quillst
