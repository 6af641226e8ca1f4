#include "editor/file_commands_dialog.h"

#include "components/common_dialogs.h"
#include "components/message_dialog.h"
#include "platform/app_paths.h"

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
    if (!answer || answer->fileName.isEmpty())
        return false;
    const QString chosen = QFileInfo(answer->fileName).absoluteFilePath();
    FileName = chosen;
    if (save_ && QFileInfo(FileName).suffix().isEmpty() && !defaultExt_.isEmpty())
        FileName += QLatin1Char('.') + defaultExt_;
    // Names match without regard to case, so the file written may be one the dialog never saw
    // as taken ("B.HTM" for "B.htm"): it is overwritten only when the user says so.
    if (save_) {
        const QString target = qs::AppPaths::resolve(FileName);
        if (target != chosen && QFileInfo(target).isFile() &&
            qs::MessageDlg(parent, QFileInfo(target).fileName() + QStringLiteral(" already exists, overwrite?"),
                           qs::mtConfirmation, qs::mbYes | qs::mbNo) != qs::mrYes)
            return false;
    }
    QDir::setCurrent(QFileInfo(FileName).absolutePath());
    return true;
}

}  // namespace quillst
