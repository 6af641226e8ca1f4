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

    qs::TDriveComboBox *DriveComboBox1;
    qs::TDirectoryListBox *DirectoryListBox1;
    qs::TFilterComboBox *FilterComboBox1;
    qs::TFileListBox *FileListBox1;
    QGroupBox *RadioGroup1;
    QGroupBox *RadioGroup2;
    QLineEdit *Edit1;
    QScrollBar *ScrollBar1;
    QScrollBar *ScrollBar2;
    QScrollBar *ScrollBar3;
    QScrollBar *ScrollBar4;
    qs::TGauge *Gauge1;
    qs::TGauge *Gauge2;
    qs::TGauge *Gauge3;
    qs::TGauge *Gauge4;
    QWidget *Panel1;
    qs::TGifBox *GifBox1;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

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
