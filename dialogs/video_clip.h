#pragma once
// TForm22, "[MSN] Play video clip": an IMG line with a video source handed over through the
// hand-off file and PendingVideo.

#include "dialogs/video_clip_html.h"

#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QPushButton;
class QScrollBar;
class QWidget;

namespace qs {
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
class TNeatoMeter;
}  // namespace qs

namespace quillst {

class TForm22 : public QDialog {
    Q_OBJECT
public:
    explicit TForm22(QWidget *parent = nullptr);

    VideoClipValues values() const;

    QGroupBox *Panel1;  // "Select AVI file"
    qs::TDriveComboBox *DriveComboBox1;  // the clip's drive
    qs::TDirectoryListBox *DirectoryListBox1;  // the clip's directory
    qs::TFileListBox *FileListBox1;  // the clips (*.AVI)
    QGroupBox *Panel2;  // "Select gif file"
    qs::TDriveComboBox *DriveComboBox2;  // the picture's drive
    qs::TDirectoryListBox *DirectoryListBox2;  // the picture's directory
    qs::TFileListBox *FileListBox2;  // the pictures shown until the clip plays (*.GIF)
    QGroupBox *RadioGroup1;  // "Loops": infinite or by the bar
    QScrollBar *ScrollBar1;  // "Set number of loops"
    qs::TNeatoMeter *NeatoMeter1;  // the number of loops
    QScrollBar *ScrollBar4;  // "Loop delay"
    qs::TNeatoMeter *NeatoMeter4;  // the loop delay
    QGroupBox *RadioGroup2;  // "Alignment of video"
    QGroupBox *RadioGroup3;  // "Playing options"
    QScrollBar *ScrollBar2;  // "height of video"
    qs::TNeatoMeter *NeatoMeter2;  // the height
    QScrollBar *ScrollBar3;  // "Width of video"
    qs::TNeatoMeter *NeatoMeter3;  // the width
    QPushButton *BitBtn1;  // "OK"
    QPushButton *BitBtn2;  // "Cancel"

public slots:
    void BitBtn1Click();
    void BitBtn2Click();

private:
    QButtonGroup *loops_;
    QButtonGroup *alignment_;
    QButtonGroup *start_;
};

extern TForm22 *Form22;

}  // namespace quillst
