#pragma once
// Looking at the active page's file and leaving for other programs: the built-in preview, the
// web browser through the "Netscape" conversation, the external browser, the FTP client, the
// help and information windows, and the print dialogs. Every command acts on the page's file
// as last saved; none saves the page first.

#include "components/exec.h"
#include "platform/dde_client.h"

#include <QObject>
#include <QString>
#include <functional>

class QAbstractButton;
class QAction;
class QMenu;
class QWidget;

namespace quillst {

// What the commands need of the main window.
struct ViewCommandsHost {
    QWidget *window = nullptr;
    QMenu *fileMenu = nullptr;
    QMenu *helpMenu = nullptr;
    QMenu *popupMenu = nullptr;
    QAction *externalBrowserItem = nullptr;  // the window's own "View document via external browser"
    QAction *exitItem = nullptr;             // file menu items go before it
    std::function<QAbstractButton *(bool topBar, const QString &name, const QString &hint)> addButton;
    std::function<QString()> activeFileName;
    std::function<QString()> browserPath;
    std::function<void(const QString &)> showError;
    qs::TExec *exec = nullptr;
};

class ViewCommands : public QObject {
    Q_OBJECT
public:
    ViewCommands(ViewCommandsHost host, QObject *parent = nullptr);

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
    ViewCommandsHost host_;
};

}  // namespace quillst
