#include "editor/file_commands_dialog.h"

#include "platform/file_filter.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace quillst {

namespace {

FileDialogAnswer runRealDialog(const FileDialogRequest &r)
{
    QFileDialog dialog(r.parent, r.title, QDir::currentPath(), qs::qtNameFilters(r.filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    QString ext = r.defaultExt;
    ext.remove(QStringLiteral("*")).remove(QLatin1Char('.'));
    dialog.setDefaultSuffix(ext);
    if (!r.fileName.isEmpty())
        dialog.selectFile(r.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return {true, dialog.selectedFiles().constFirst()};
}

FileDialogRunner &runner()
{
    static FileDialogRunner r;
    return r;
}

}  // namespace

FileDialogRunner setFileDialogRunner(FileDialogRunner r)
{
    FileDialogRunner previous = runner();
    runner() = std::move(r);
    return previous;
}

TFileDialog::TFileDialog(bool save, QString defaultExt, QString filter, QString title)
    : save_(save), defaultExt_(std::move(defaultExt)), filter_(std::move(filter)), title_(std::move(title))
{
}

bool TFileDialog::Execute(QWidget *parent)
{
    const FileDialogRequest request{parent, save_, title_, filter_, defaultExt_, FileName};
    const FileDialogAnswer answer = runner() ? runner()(request) : runRealDialog(request);
    if (!answer.ok || answer.fileName.isEmpty())
        return false;
    FileName = QFileInfo(answer.fileName).absoluteFilePath();
    if (save_ && QFileInfo(FileName).suffix().isEmpty() && !defaultExt_.isEmpty())
        FileName += QLatin1Char('.') + defaultExt_;
    QDir::setCurrent(QFileInfo(FileName).absolutePath());
    return true;
}

}  // namespace quillst
