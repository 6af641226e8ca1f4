/*
 * Asks the user for a file, a colour or a font through one entry point, runCommonDialog. A request
 * goes to the installed runner if there is one, otherwise to a Qt dialog chosen by its kind. An
 * empty answer means that the user cancelled. The runner is shared by the whole program.
 */
#include "components/common_dialogs.h"

#include "components/message_dialog.h"
#include "platform/app_paths.h"
#include "platform/file_filter.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QLineEdit>
#include <QStringList>

#include <utility>

namespace qs {

namespace {

// Created on first use and handed out by reference, so that setCommonDialogRunner can replace it
// in place. An empty function selects the real dialogs.
CommonDialogRunner &installedRunner()
{
    static CommonDialogRunner runner;
    return runner;
}

// The open dialog adds the default extension only to a typed name that does not exist as it
// stands, so a file without an extension ("README") opens as well as "page" opens PAGE.HTM.
class AsTypedFileDialog : public QFileDialog {
public:
    AsTypedFileDialog(QWidget *parent, const QString &title, const QString &directory, const QString &ext,
                      bool asTyped)
        : QFileDialog(parent, title, directory), ext_(ext), asTyped_(asTyped)
    {
    }
    void accept() override
    {
        if (asTyped_ && acceptMode() == AcceptOpen) {
            // This is the object name Qt gives the name field of its own file dialog. If it is not
            // found, the typed name counts as empty and the default extension applies.
            const auto *name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            const QString typed = name ? name->text() : QString();
            const bool asTyped = !typed.isEmpty() && QFileInfo(QDir(directory()).absoluteFilePath(typed)).isFile();
            // Set on every attempt, because an earlier one may have cleared the suffix, and before
            // the base class accepts, since that is where the suffix is added to the name.
            setDefaultSuffix(asTyped ? QString() : ext_);
        }
        QFileDialog::accept();
    }

private:
    QString ext_;
    bool asTyped_;
};

std::optional<CommonDialogAnswer> runFileDialog(const CommonDialogRequest &r)
{
    QString ext = r.defaultExtension;
    // Qt wants the bare suffix: "*.htm" and ".htm" both become "htm".
    ext.remove(QStringLiteral("*")).remove(QLatin1Char('.'));
    AsTypedFileDialog dialog(r.parent, r.title, r.directory, ext, r.typedNameAsIs);
    dialog.setObjectName(r.objectName);
    // AsTypedFileDialog depends on Qt's own widgets: a native dialog has no name field for
    // accept() to find.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (!r.filter.isEmpty())
        dialog.setNameFilter(qtNameFilters(r.filter));
    dialog.setDefaultSuffix(ext);
    if (r.kind == CommonDialogRequest::SaveFile) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(r.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    if (!r.initialFile.isEmpty())
        dialog.selectFile(r.initialFile);
    // A refused overwrite runs the same dialog object again, so the user carries on from there;
    // cancelling is the way out without a file.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return std::nullopt;
        const QString chosen = dialog.selectedFiles().first();
        if (r.kind != CommonDialogRequest::SaveFile)
            return CommonDialogAnswer{chosen, {}, {}};
        // Names match without regard to case, so the file written may be one the dialog never
        // saw as taken ("B.HTM" for "b.htm"): it is overwritten only when the user says so; No
        // goes back to the dialog, as its own question does.
        const QString target = AppPaths::resolve(chosen);
        // The order of the tests decides whether a question appears. If resolving leaves the name
        // unchanged, Qt's dialog has already asked about overwriting; if the resolved name is no
        // file, nothing would be lost. The answer carries the chosen name, not the resolved one.
        if (target == chosen || !QFileInfo(target).isFile() ||
            MessageDlg(r.parent, QFileInfo(target).fileName() + QStringLiteral(" already exists, overwrite?"),
                       mtConfirmation, mbYes | mbNo) == mrYes)
            return CommonDialogAnswer{chosen, {}, {}};
    }
}

std::optional<CommonDialogAnswer> runRealDialog(const CommonDialogRequest &r)
{
    switch (r.kind) {
    case CommonDialogRequest::Colour: {
        const QColor chosen = QColorDialog::getColor(r.initialColour, r.parent, r.title,
                                                     QColorDialog::DontUseNativeDialog);
        // Qt reports a cancelled colour dialog as an invalid colour.
        if (!chosen.isValid())
            return std::nullopt;
        return CommonDialogAnswer{{}, chosen, {}};
    }
    case CommonDialogRequest::Font: {
        QFontDialog dialog(r.initialFont, r.parent);
        dialog.setObjectName(r.objectName);
        if (!r.title.isEmpty())
            dialog.setWindowTitle(r.title);
        dialog.setOption(QFontDialog::DontUseNativeDialog);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return CommonDialogAnswer{{}, {}, dialog.selectedFont()};
    }
    case CommonDialogRequest::OpenFile:
    case CommonDialogRequest::SaveFile:
        return runFileDialog(r);
    }
    // Reached only by a kind outside the listed values, which then counts as cancelled.
    return std::nullopt;
}

}  // namespace

CommonDialogRequest fileDialogRequest(CommonDialogRequest::Kind kind, QWidget *parent, const QString &title,
                                      const QString &filter, const QString &defaultExtension,
                                      const QString &initialFile)
{
    // Fields without a parameter here, such as directory, mustExist and typedNameAsIs, keep their
    // defaults; a caller that needs them sets them on the result.
    CommonDialogRequest r;
    r.kind = kind;
    r.parent = parent;
    r.title = title;
    r.filter = filter;
    r.defaultExtension = defaultExtension;
    r.initialFile = initialFile;
    return r;
}

CommonDialogRunner setCommonDialogRunner(CommonDialogRunner runner)
{
    // The previous runner is returned so that a caller can put it back later.
    return std::exchange(installedRunner(), std::move(runner));
}

std::optional<CommonDialogAnswer> runCommonDialog(const CommonDialogRequest &request)
{
    if (installedRunner())
        return installedRunner()(request);
    return runRealDialog(request);
}

bool openRememberedFile(QWidget *parent, const QString &title, const QString &filter, const QString &defaultExtension,
                        QString &remembered)
{
    const auto answer =
        runCommonDialog(fileDialogRequest(CommonDialogRequest::OpenFile, parent, title, filter, defaultExtension,
                                          remembered));
    // The remembered name serves as the initial file and changes only on acceptance, so cancelling
    // keeps the old one.
    if (answer)
        remembered = answer->fileName;
    return answer.has_value();
}

}  // namespace qs
