#pragma once
// TFileDialog: an open or save dialog kept as properties (title, filter, default extension,
// the last file name), shown with one call. A chosen file's directory becomes the current
// directory, as the common dialogs leave it. Tests answer it through the common dialogs' runner.

#include <QString>

class QWidget;

namespace quillst {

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
