#pragma once
// Looking at the active page's file and leaving for other programs: the built-in preview, the
// web browser through the "Netscape" conversation, the external browser, the FTP client, the
// help and information windows, and the print dialogs. Every command acts on the page's file
// as last saved; none saves the page first.

#include "components/exec.h"
#include "editor/editor_shell.h"
#include "platform/dde_client.h"

#include <QObject>
#include <QString>
#include <functional>

class QAbstractButton;
class QAction;
class QMenu;
class QWidget;

namespace quillst {

class ViewCommands : public QObject {
    Q_OBJECT
public:
    // The File menu's items go before `exitItem`; `externalBrowserItem` is the window's own
    // "View document via external browser". Programs start through `exec`.
    ViewCommands(EditorShell &shell, QAction *externalBrowserItem, QAction *exitItem, qs::TExec *exec,
                 QObject *parent = nullptr);

    void ViewInternal();
    void ViewNetscape();
    void ViewExternal();
    void StartFtp();
    void ShowHelp();
    void ShowInformation();
    void PrintDocument();
    void SetupPrinter();

    // The request item of the "WWW_OpenURL" topic for a document.
    static QString netscapeItem(const QString &fileName);
    // Values the settings file holds when no browser was set up: never run as programs.
    static bool isBrowserPlaceholder(const QString &path);
    // The FTP client beside the editor.
    static QString ftpClientPath();

    // How forms and the print dialogs are shown; tests replace them.
    std::function<void(QWidget *form)> showForm;
    std::function<void()> runPrintDialog;
    std::function<void()> runPrinterSetupDialog;

    qs::TDdeClientConv DdeClientConv1;  // the conversation with the "Netscape" service

private:
    QAction *addItem(QMenu *menu, QAction *before, const QString &name, const QString &caption,
                     const QKeySequence &key, void (ViewCommands::*handler)());
    EditorShell &shell_;
    QAction *externalBrowserItem_;
    QAction *exitItem_;
    qs::TExec *exec_;
};

}  // namespace quillst
