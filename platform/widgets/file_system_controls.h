#pragma once
// The class library's file-system list controls: drive box, directory list, file list and
// filter box. Linked as on Windows: the drive box drives a directory list, the directory list
// a file list, the filter box the file list's mask. The directory list makes its directory the
// process's current directory (as on Windows); the dialogs still take the file list's full
// paths, since any other dialog's directory list may have moved it meanwhile.

#include <QComboBox>
#include <QListWidget>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace qs {

class TFileListBox : public QListWidget {
    Q_OBJECT
public:
    // Lists the current directory through `mask`; giving the mask here saves the second read
    // that setMask would make.
    explicit TFileListBox(QWidget *parent = nullptr, const QString &mask = QStringLiteral("*.*"));

    QString Directory() const { return directory_; }
    void setDirectory(const QString &directory);
    QString Mask() const { return mask_; }
    void setMask(const QString &mask);
    // Full path of the selected file; empty when none is selected, and also when the file's
    // name is not valid UTF-8 (such a file is reached only by NativeFileName).
    QString FileName() const;
    // The bytes of that path, which open the file also when its name is not valid UTF-8.
    QByteArray NativeFileName() const;
    int ItemIndex() const { return currentRow(); }
    void setItemIndex(int index) { setCurrentRow(index); }
    // Reads the directory again.
    void Update();

signals:
    void DblClick();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString directory_;
    QString mask_ = QStringLiteral("*.*");
};

class TDirectoryListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TDirectoryListBox(QWidget *parent = nullptr);

    QString Directory() const { return directory_; }
    // Shows `directory`, makes it the current directory and passes it to the file list.
    // A directory that does not exist or cannot be entered changes nothing (returns false).
    bool setDirectory(const QString &directory);
    void setFileList(TFileListBox *list);
    TFileListBox *FileList() const { return fileList_; }

signals:
    void Change();

private:
    void fill();

    QString directory_;
    QPointer<TFileListBox> fileList_;
};

class TDriveComboBox : public QComboBox {
    Q_OBJECT
public:
    // Offers the base locations (home first, then mounted volumes); shows the one holding the
    // current directory.
    explicit TDriveComboBox(QWidget *parent = nullptr);

    QString Drive() const { return currentText(); }
    void setDrive(const QString &drive);
    void setDirList(TDirectoryListBox *list);
    TDirectoryListBox *DirList() const { return dirList_; }
    // Replaces the locations offered (the base locations by default).
    void setLocations(const QStringList &locations);

    // How much of the chosen place the box shows: its width never follows the names (a long
    // home directory would push a dialog's buttons off the screen); a longer name is elided
    // in the middle and shown whole in the tooltip.
    static constexpr int kShownCharacters = 20;
    QString shownText() const;

signals:
    void Change();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    int textWidth() const;

    QPointer<TDirectoryListBox> dirList_;
};

class TFilterComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TFilterComboBox(QWidget *parent = nullptr);

    QString Filter() const { return filter_; }
    // "description|mask|description|mask..."; the first entry is chosen.
    void setFilter(const QString &filter);
    // The mask of the chosen entry.
    QString Mask() const;
    // The file list whose mask the box sets when the user chooses an entry.
    void setFileList(TFileListBox *list) { fileList_ = list; }
    TFileListBox *FileList() const { return fileList_; }

signals:
    void Change();

private:
    QString filter_;
    QPointer<TFileListBox> fileList_;
};

}  // namespace qs
