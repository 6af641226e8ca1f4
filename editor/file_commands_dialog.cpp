/*
 * Runs a common dialog from stored settings, carrying FileName and the process's current directory
 * over from one call to the next.
 */
#include "editor/file_commands_dialog.h"

#include "components/common_dialogs.h"

#include <QDir>
#include <QFileInfo>

namespace quillst {

TFileDialog::TFileDialog(bool save, QString defaultExt, QString filter, QString title)
    : save_(save), defaultExt_(std::move(defaultExt)), filter_(std::move(filter)), title_(std::move(title))
{
}

bool TFileDialog::Execute(QWidget *parent)
{
    using qs::CommonDialogRequest;
    const auto kind = save_ ? CommonDialogRequest::SaveFile : CommonDialogRequest::OpenFile;
    CommonDialogRequest request = qs::fileDialogRequest(kind, parent, title_, filter_, defaultExt_, FileName);
    request.directory = QDir::currentPath();
    request.typedNameAsIs = true;
    const auto answer = qs::runCommonDialog(request);
    // Cancel or an empty name leaves FileName and the current directory untouched.
    if (!answer || answer->fileName.isEmpty())
        return false;
    // Made absolute before setCurrent below moves the base of relative names.
    FileName = QFileInfo(answer->fileName).absoluteFilePath();
    // With default HTM, a typed "index" becomes "index.HTM", while "index.txt" stays.
    if (save_ && QFileInfo(FileName).suffix().isEmpty() && !defaultExt_.isEmpty())
        FileName += QLatin1Char('.') + defaultExt_;
    QDir::setCurrent(QFileInfo(FileName).absolutePath());
    return true;
}

}  // namespace quillst
