#pragma once
// TForm45, "View avi files": a browser at the left, a display panel at the right and the
// media player's Play, Pause and Stop below the browser; a double-click on a file opens it.

#include <QDialog>

class QFrame;
class QPushButton;

namespace qs {
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
}  // namespace qs

namespace quillst {

class TMediaPlayer;

class TForm45 : public QDialog {
    Q_OBJECT
public:
    explicit TForm45(QWidget *parent = nullptr);

    qs::TDriveComboBox *DriveComboBox1;  // the clip's drive
    qs::TDirectoryListBox *DirectoryListBox1;  // the clip's directory
    qs::TFileListBox *FileListBox1;  // "*.AVI"
    QFrame *Panel1;                  // the display
    TMediaPlayer *MediaPlayer1;  // the player and its buttons
    QPushButton *BitBtn1;            // Cancel

public slots:
    void FileListBox1DblClick();
    void BitBtn1Click();
};

extern TForm45 *Form45;

}  // namespace quillst
