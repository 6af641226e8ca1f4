#include "components/common_dialogs.h"

#include "platform/file_filter.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QStringList>

#include <utility>

namespace qs {

namespace {

CommonDialogRunner &installedRunner()
{
    static CommonDialogRunner runner;
    return runner;
}

std::optional<CommonDialogAnswer> runFileDialog(const CommonDialogRequest &r)
{
    QFileDialog dialog(r.parent, r.title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(qtNameFilters(r.filter));
    dialog.setDefaultSuffix(r.defaultExtension);
    if (r.kind == CommonDialogRequest::SaveFile) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(r.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    if (!r.initialFile.isEmpty())
        dialog.selectFile(r.initialFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return CommonDialogAnswer{dialog.selectedFiles().first(), {}, {}};
}

std::optional<CommonDialogAnswer> runRealDialog(const CommonDialogRequest &r)
{
    switch (r.kind) {
    case CommonDialogRequest::Colour: {
        const QColor chosen = QColorDialog::getColor(r.initialColour, r.parent, r.title,
                                                     QColorDialog::DontUseNativeDialog);
        if (!chosen.isValid())
            return std::nullopt;
        return CommonDialogAnswer{{}, chosen, {}};
    }
    case CommonDialogRequest::Font: {
        bool ok = false;
        const QFont chosen = QFontDialog::getFont(&ok, r.initialFont, r.parent, r.title,
                                                  QFontDialog::DontUseNativeDialog);
        if (!ok)
            return std::nullopt;
        return CommonDialogAnswer{{}, {}, chosen};
    }
    case CommonDialogRequest::OpenFile:
    case CommonDialogRequest::SaveFile:
        return runFileDialog(r);
    }
    return std::nullopt;
}

}  // namespace

CommonDialogRequest fileDialogRequest(CommonDialogRequest::Kind kind, QWidget *parent, const QString &title,
                                      const QString &filter, const QString &defaultExtension,
                                      const QString &initialFile)
{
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
    if (answer)
        remembered = answer->fileName;
    return answer.has_value();
}

}  // namespace qs
