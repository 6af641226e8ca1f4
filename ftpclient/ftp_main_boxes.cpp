/*
 * Fills the set of callbacks behind ftpBoxes() with ones that open real windows or ask the
 * desktop. Callers share that one set, so a replaced member answers every later call until
 * resetFtpBoxes() assigns a fresh set. Save dialogs do not pass through it: chooseSaveFile turns
 * its request into a common dialog request and runs that directly.
 */
#include "ftpclient/ftp_main_boxes.h"

#include "components/common_dialogs.h"
#include "ftpclient/ftp_input.h"
#include "ftpclient/site_picker.h"

#include <QDesktopServices>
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
    // With a single OK button the result is true however the box was closed; with Yes and No,
    // anything but Yes counts as a refusal.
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
    // The text is taken here, on Cancel too, because the clear below empties the input.
    InputAnswer answer{ok, form.Input->text()};
    form.Input->clear();   // a typed password stays no longer than needed
    return answer;
}

FtpBoxes realBoxes()
{
    FtpBoxes boxes;
    boxes.message = realMessage;
    boxes.input = realInput;
    boxes.pickSite = [](TForm2 &picker) { return picker.exec() == QDialog::Accepted; };
    boxes.openDocument = [](const QString &path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    boxes.editorLookup = EditorLookup::system;
    return boxes;
}

}  // namespace

QString applicationTitle() { return QStringLiteral("Velmora"); }

QString chooseSaveFile(QWidget *parent, const SaveRequest &request)
{
    qs::CommonDialogRequest r = qs::fileDialogRequest(qs::CommonDialogRequest::SaveFile, parent, request.title,
                                                      request.filter, QString(), request.fileName);
    r.directory = request.directory;
    const auto answer = qs::runCommonDialog(r);
    return answer ? answer->fileName : QString();
}

FtpBoxes &ftpBoxes()
{
    static FtpBoxes boxes = realBoxes();
    return boxes;
}

// Assigns into the existing object, so references obtained earlier from ftpBoxes() stay valid and
// see the real boxes again.
void resetFtpBoxes() { ftpBoxes() = realBoxes(); }

}  // namespace qvftp
