#pragma once
// The common dialogs (colour, font, open and save) that every window of the programs opens,
// behind one replaceable runner so tests answer them. The real ones are Qt's non-native
// dialogs, modal over the window that opens them.

#include <QColor>
#include <QFont>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

namespace qs {

struct CommonDialogRequest {
    enum Kind { Colour, Font, OpenFile, SaveFile };
    Kind kind = OpenFile;
    QWidget *parent = nullptr;  // the form that opens the dialog
    QString objectName;         // the dialog's own name, where the window names it
    QString title;
    QString filter;            // "description|mask", as the forms give it
    QString defaultExtension;  // for the file dialogs, without the point
    QString initialFile;       // for the file dialogs: the file chosen last
    QString directory;         // for the file dialogs: where they open; empty: where the last one was left
    bool mustExist = true;     // for the open dialog: only an existing file is taken
    bool typedNameAsIs = false;  // for the open dialog: a typed name that exists is taken without the extension
    QColor initialColour;
    QFont initialFont;
};

// The choice made, or nothing for a Cancel.
struct CommonDialogAnswer {
    QString fileName;  // file dialogs
    QColor colour;     // colour dialog
    QFont font;        // font dialog
};

// A request for an open or save dialog.
CommonDialogRequest fileDialogRequest(CommonDialogRequest::Kind kind, QWidget *parent, const QString &title,
                                      const QString &filter, const QString &defaultExtension,
                                      const QString &initialFile);

using CommonDialogRunner = std::function<std::optional<CommonDialogAnswer>(const CommonDialogRequest &)>;

// Replaces the dialogs (tests); an empty runner brings back the real ones. Returns the
// runner that was in place.
CommonDialogRunner setCommonDialogRunner(CommonDialogRunner runner);

std::optional<CommonDialogAnswer> runCommonDialog(const CommonDialogRequest &request);

// An open dialog that starts at `remembered`, the file chosen last in it: a choice replaces it,
// a Cancel keeps it. Returns whether a file was chosen.
bool openRememberedFile(QWidget *parent, const QString &title, const QString &filter, const QString &defaultExtension,
                        QString &remembered);

}  // namespace qs
