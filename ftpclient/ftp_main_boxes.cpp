#include "ftpclient/ftp_main_boxes.h"

#include "ftpclient/ftp_input.h"
#include "ftpclient/site_picker.h"
#include "platform/file_filter.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QUrl>

namespace qvftp {

namespace {

bool realMessage(QWidget *parent, const QString &text, const QString &caption, bool yesNo)
{
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);   // server names and replies are never markup
    box.setText(text);
    box.setStandardButtons(yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok);
    const int result = box.exec();
    return yesNo ? result == QMessageBox::Yes : true;
}

InputAnswer realInput(TInputForm &form, const InputRequest &request)
{
    form.setWindowTitle(request.caption);
    form.Prompt->setText(request.prompt);
    form.Prompt->adjustSize();
    form.Input->setEchoMode(request.password ? QLineEdit::Password : QLineEdit::Normal);
    form.Input->clear();
    form.Input->setFocus();
    const bool ok = form.exec() == QDialog::Accepted;
    InputAnswer answer{ok, form.Input->text()};
    form.Input->clear();   // a typed password stays no longer than needed
    return answer;
}

QString realSaveFile(QWidget *parent, const SaveRequest &request)
{
    QFileDialog dialog(parent, request.title, request.directory);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (!request.filter.isEmpty())
        dialog.setNameFilter(qs::qtNameFilters(request.filter));
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

FtpBoxes realBoxes()
{
    FtpBoxes boxes;
    boxes.message = realMessage;
    boxes.input = realInput;
    boxes.saveFile = realSaveFile;
    boxes.pickSite = [](TForm2 &picker) { return picker.exec() == QDialog::Accepted; };
    boxes.openDocument = [](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    boxes.editorLookup = EditorLookup::system;
    return boxes;
}

}  // namespace

QString applicationTitle() { return QStringLiteral("Velmora"); }

FtpBoxes &ftpBoxes()
{
    static FtpBoxes boxes = realBoxes();
    return boxes;
}

void resetFtpBoxes() { ftpBoxes() = realBoxes(); }

}  // namespace qvftp
