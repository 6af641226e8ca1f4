#pragma once
// What the picture viewers and the image mapper share: loading a picture file as the class
// library's picture loader does (the kind known by the extension, a file that is not such a
// picture giving the loader's error text), and the viewers' browser column.

#include "dialogs/dialog_kit.h"
#include "platform/widgets/file_system_controls.h"

#include <QHBoxLayout>
#include <QImage>
#include <QString>
#include <QVBoxLayout>

namespace quillst {

struct PictureFile {
    QImage image;   // null on error
    QString error;  // empty on success
};

// `name` is a path or a bare name in the current directory (found whatever its case).
PictureFile loadPictureFile(const QString &name);

// The browser at a viewer's left: drive box over directory list over the file list with
// `mask`, named DriveComboBox1, DirectoryListBox1 and FileListBox1, showing the current
// directory. `column` gets the three in that order.
FileChooser makeViewerBrowser(QWidget *form, const QString &mask, QVBoxLayout *column);

// A viewer's frame: caption and dialog border, the browser in the left column (its members
// DriveComboBox1, DirectoryListBox1, FileListBox1 set, a double-click calling `dblClick`).
// The caller adds its controls below the browser and its display at the right.
struct ViewerLayout {
    QHBoxLayout *top;
    QVBoxLayout *column;
};
template <typename Form>
ViewerLayout setUpViewer(Form *form, const char *name, const QString &caption, const QString &mask,
                         void (Form::*dblClick)())
{
    setUpDialogFrame(form, name, caption);
    ViewerLayout layout{new QHBoxLayout(form), new QVBoxLayout};
    layout.top->addLayout(layout.column);
    takeFileChooser(form, makeViewerBrowser(form, mask, layout.column));
    QObject::connect(form->FileListBox1, &qs::TFileListBox::DblClick, form, dblClick);
    return layout;
}

}  // namespace quillst
