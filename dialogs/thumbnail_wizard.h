#pragma once
// TForm43, "Thumbnail wizard": a page of small pictures from the picture files the author
// selects, saved as a file of its own or, with "Copy to active page", put on the clipboard
// under PendingThumbnails for the active document.

#include "dialogs/thumbnail_wizard_page.h"
#include "dialogs/wizard_form_parts.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qs {
class TChiselCheckBox;
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
class TFilterComboBox;
class TPieMeter;
class TRotaryKnob;
}  // namespace qs

namespace quillst {

class TForm43 : public QDialog {
    Q_OBJECT
public:
    explicit TForm43(QWidget *parent = nullptr);

    // The wizard's values as its controls hold them.
    ThumbnailValues values() const;
    // The result lines of the last OK.
    const QStringList &resultLines() const { return resultLines_; }

    qs::TDriveComboBox *DriveComboBox1;  // the pictures' drive
    qs::TDirectoryListBox *DirectoryListBox1;  // the pictures' directory
    qs::TFilterComboBox *FilterComboBox1;  // "Gif files" or "Jpeg files"
    qs::TFileListBox *FileListBox1;  // the pictures chosen for the page
    qs::TRotaryKnob *RotaryKnob1;  // "Image height"
    qs::TRotaryKnob *RotaryKnob2;  // "Image width"
    qs::TRotaryKnob *RotaryKnob3;  // "Images per row"
    qs::TPieMeter *PieMeter1;  // the image height
    qs::TPieMeter *PieMeter2;  // the image width
    QLabel *Label3;  // the images per row
    QLineEdit *Edit1;  // "Page title"
    QLineEdit *Edit2;  // "Body image"; two clicks open a file
    QCheckBox *Download;
    QCheckBox *borders;
    QCheckBox *centerimg;
    qs::TChiselCheckBox *copytopage;
    QPlainTextEdit *Memo1;  // the page built
    QPushButton *BitBtn1;  // "OK"
    QPushButton *BitBtn2;  // "Cancel"

    PageSaveDialog SaveDialog1;  // "Save thumbnail page"

public slots:
    void BitBtn1Click();
    void BitBtn2Click();
    void Edit2DblClick();
    void FormActivate();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList resultLines_;
    bool bodyImagePicked_ = false;
    QString openDialogFile_;  // the browse dialog's last file
};

extern TForm43 *Form43;

}  // namespace quillst
