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

    QGroupBox *Panel1;
    qs::TDriveComboBox *DriveComboBox1;
    qs::TDirectoryListBox *DirectoryListBox1;
    qs::TFileListBox *FileListBox1;
    QGroupBox *Panel2;
    qs::TDriveComboBox *DriveComboBox2;
    qs::TDirectoryListBox *DirectoryListBox2;
    qs::TFileListBox *FileListBox2;
    QGroupBox *RadioGroup1;
    QScrollBar *ScrollBar1;
    qs::TNeatoMeter *NeatoMeter1;
    QScrollBar *ScrollBar4;
    qs::TNeatoMeter *NeatoMeter4;
    QGroupBox *RadioGroup2;
    QGroupBox *RadioGroup3;
    QScrollBar *ScrollBar2;
    qs::TNeatoMeter *NeatoMeter2;
    QScrollBar *ScrollBar3;
    qs::TNeatoMeter *NeatoMeter3;
    QPushButton *BitBtn1;
    QPushButton *BitBtn2;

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
