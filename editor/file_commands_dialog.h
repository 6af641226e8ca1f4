#pragma once
// TFileDialog: an open or save dialog kept as properties (title, filter, default extension,
// the last file name), shown with one call. A chosen file's directory becomes the current
// directory, as the common dialogs leave it. Tests answer it through an injected runner.

#include <QString>
#include <functional>

class QWidget;

namespace quillst {

struct FileDialogRequest {
    QWidget *parent = nullptr;
    bool save = false;
    QString title;
    QString filter;      // "Description|*.EXT|Description|*.EXT"
    QString defaultExt;  // added when the typed name has no extension
    QString fileName;    // what the name field holds when the dialog opens
};
struct FileDialogAnswer {
    bool ok = false;  // false: Cancel
    QString fileName;
};
using FileDialogRunner = std::function<FileDialogAnswer(const FileDialogRequest &)>;

// Replaces the dialog (tests answer it); an empty runner brings back the real one. Returns the
// runner that was in place.
FileDialogRunner setFileDialogRunner(FileDialogRunner runner);

class TFileDialog {
public:
    TFileDialog(bool save, QString defaultExt, QString filter, QString title);

    QString FileName;  // kept between calls
    // True when a file was chosen; FileName then holds it (with its directory).
    bool Execute(QWidget *parent);

private:
    bool save_;
    QString defaultExt_;
    QString filter_;
    QString title_;
};

}  // namespace quillst
