// The boxes the FTP client's windows open (message boxes, the one-line input dialog, the site
// picker) and the two ways it hands a local file to the desktop. All of them sit in one
// replaceable set, so tests answer them instead of a user; save dialogs go through the common
// dialogs' runner, which tests replace as everywhere else.
#pragma once

#include "ftpclient/ftp_main_viewer.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace qvftp {

class TForm2;
class TInputForm;

// The application title, the caption of the plain message boxes.
QString applicationTitle();

struct InputRequest {
    QString caption;
    QString prompt;
    bool password = false;   // the input masks what is typed
};
struct InputAnswer {
    bool ok = false;         // false: Cancel or the box was closed
    QString text;            // what the input held, whichever button closed the box
};

struct SaveRequest {
    QString title;
    QString filter;          // "Description|*.EXT|..."; empty: every file
    QString directory;       // where the dialog opens
    QString fileName;        // what the name field holds when it opens
};

struct FtpBoxes {
    // A message box; yesNo: buttons Yes and No (true for Yes), else one OK button.
    std::function<bool(QWidget *parent, const QString &text, const QString &caption, bool yesNo)> message;
    // The input dialog, shown modally with an empty input.
    std::function<InputAnswer(TInputForm &form, const InputRequest &request)> input;
    // The site picker, shown modally: true when it was closed with OK.
    std::function<bool(TForm2 &picker)> pickSite;
    // Hands a local file to the desktop to open by its type; false when nothing took it.
    std::function<bool(const QString &path)> openDocument;
    // Where "View" looks for the text editor.
    std::function<EditorLookup()> editorLookup;
};

// A save dialog (the common one): the chosen path, empty on Cancel.
QString chooseSaveFile(QWidget *parent, const SaveRequest &request);

// The set in use, real boxes at first. Tests replace members; resetFtpBoxes brings back all.
FtpBoxes &ftpBoxes();
void resetFtpBoxes();

}  // namespace qvftp
