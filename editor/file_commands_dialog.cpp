#include "editor/file_commands_dialog.h"

#include "platform/file_filter.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QStringList>

namespace quillst {

namespace {

// The open dialog adds the default extension only to a typed name that does not exist as it
// stands, so a file without an extension ("README") opens as well as "page" opens PAGE.HTM.
class CommonFileDialog : public QFileDialog {
public:
    CommonFileDialog(QWidget *parent, const QString &title, const QString &filter, const QString &ext)
        : QFileDialog(parent, title, QDir::currentPath(), filter), ext_(ext)
    {
    }
    void accept() override
    {
        if (acceptMode() == AcceptOpen) {
            const auto *name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            const QString typed = name ? name->text() : QString();
            const bool asTyped = !typed.isEmpty() && QFileInfo(QDir(directory()).absoluteFilePath(typed)).isFile();
            setDefaultSuffix(asTyped ? QString() : ext_);
        }
        QFileDialog::accept();
    }

private:
    QString ext_;
};

FileDialogAnswer runRealDialog(const FileDialogRequest &r)
{
    QString ext = r.defaultExt;
    ext.remove(QStringLiteral("*")).remove(QLatin1Char('.'));
    CommonFileDialog dialog(r.parent, r.title, qs::qtNameFilters(r.filter), ext);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(r.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(r.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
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
