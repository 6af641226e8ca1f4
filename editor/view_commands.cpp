/*
 * Adds the viewing, FTP, help and printing commands to the File, Help and context menus and to
 * both tool bars, with one handler for each command however it is reached. Handlers ask the shell
 * for the active page's file name when they run, then write a view request, talk to the browser
 * service or start a program through exec_. Forms and print dialogs open through replaceable
 * function members, which the constructor fills with defaults. These are called unchecked, and
 * calling an empty std::function throws, so a replacement must not be empty.
 */
#include "editor/view_commands.h"

#include "editor/pages.h"
#include "platform/app_paths.h"
#include "platform/view_request.h"
#include "viewer/viewer_windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>
#include <QWidget>

namespace quillst {

namespace {

// One printer for the whole run, created on first use. Both dialogs work on it, so what is chosen
// in the setup dialog is there when the print dialog opens.
QPrinter &applicationPrinter()
{
    static QPrinter printer;
    return printer;
}

}  // namespace

ViewCommands::ViewCommands(EditorShell &shell, QAction *externalBrowserItem, QAction *exitItem, qs::TExec *exec,
                           QObject *parent)
    : QObject(parent), shell_(shell), externalBrowserItem_(externalBrowserItem), exitItem_(exitItem), exec_(exec)
{
    // A null form is ignored, so a command whose window has not been created does nothing. For a
    // form that is already open, raise and activate bring it back to the front.
    showForm = [](QWidget *form) {
        if (!form)
            return;
        form->show();
        form->raise();
        form->activateWindow();
    };
    runPrintDialog = [this] {
        QPrintDialog dialog(&applicationPrinter(), shell_.shellWindow());
        // setOptions() replaces the whole set, so dialog options that are on by default, such as
        // printing to a file, are turned off here.
        dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintSelection);
        dialog.exec();  // nothing is printed: the result is not used
    };
    runPrinterSetupDialog = [this] {
        QPageSetupDialog dialog(&applicationPrinter(), shell_.shellWindow());
        dialog.exec();
    };

    QMenu *file = shell_.menu(EditorShell::Menu::File);
    // Each insertion goes directly before the same item, so items end up in the order of the
    // calls: internal view, netscape, then the external item. The FTP, print and printer setup
    // items line up before exitItem_ in the same way.
    QAction *external = externalBrowserItem_;
    addItem(file, external, QStringLiteral("Viewcurrentdocument1"), QStringLiteral("View current document"),
            QKeySequence(Qt::Key_F10), &ViewCommands::ViewInternal);
    addItem(file, external, QStringLiteral("Viewdocumentvianetscape1"), QStringLiteral("View document via netscape"),
            QKeySequence(Qt::Key_F11), &ViewCommands::ViewNetscape);
    // This item belongs to the window and is already in its menu, so it just gets its key and its
    // handler here.
    external->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12));
    connect(external, &QAction::triggered, this, &ViewCommands::ViewExternal);
    addItem(file, exitItem_, QStringLiteral("StartFTPsession1"), QStringLiteral("Start FTP session"),
            QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F), &ViewCommands::StartFtp);
    addItem(file, exitItem_, QStringLiteral("Printdocument1"), QStringLiteral("Print document"),
            QKeySequence(Qt::ALT | Qt::Key_P), &ViewCommands::PrintDocument);
    addItem(file, exitItem_, QStringLiteral("Setupprinter1"), QStringLiteral("Setup printer"),
            QKeySequence(Qt::ALT | Qt::Key_Z), &ViewCommands::SetupPrinter);
    QMenu *help = shell_.menu(EditorShell::Menu::Help);
    addItem(help, nullptr, QStringLiteral("OnlineHelp1"), QStringLiteral("Online &Help"),
            QKeySequence(Qt::ALT | Qt::Key_H), &ViewCommands::ShowHelp);
    addItem(help, nullptr, QStringLiteral("Information1"), QStringLiteral("Information"),
            QKeySequence(Qt::ALT | Qt::Key_I), &ViewCommands::ShowInformation);

    // The shell window is the parent because QMenu::addMenu() does not take ownership of a menu
    // passed to it.
    QMenu *views = new QMenu(QStringLiteral("View documents"), shell_.shellWindow());
    views->setObjectName(QStringLiteral("Viewdocuments1"));
    QMenu *popup = shell_.menu(EditorShell::Menu::Context);
    popup->addMenu(views);
    // The context menu's items carry no keys. The File and Help items already hold them, and Qt
    // treats a key shared by two enabled actions in one window as ambiguous and triggers neither.
    addItem(views, nullptr, QStringLiteral("Viewdocumentinternal1"), QStringLiteral("View document (internal)"), {},
            &ViewCommands::ViewInternal);
    addItem(views, nullptr, QStringLiteral("Viewdocumentexternal1"), QStringLiteral("View document (external)"), {},
            &ViewCommands::ViewExternal);
    addItem(views, nullptr, QStringLiteral("Viewdocumentnetscape1"), QStringLiteral("View document (netscape)"), {},
            &ViewCommands::ViewNetscape);
    addItem(popup, nullptr, QStringLiteral("Onlinehelpfile1"), QStringLiteral("Online helpfile"), {},
            &ViewCommands::ShowHelp);

    // One row for each button: the bar (true is the top one), the object name, the hint and the
    // handler. The name also selects the picture in toolGlyph(), so the two must be changed
    // together.
    struct Button { bool top; const char *name; const char *hint; void (ViewCommands::*handler)(); };
    const Button buttons[] = {
        {true, "SpeedButton18", "View current html file", &ViewCommands::ViewInternal},
        {false, "SpeedButton29", "View current html file", &ViewCommands::ViewInternal},
        {true, "SpeedButton20", "View document via netscape", &ViewCommands::ViewNetscape},
        {true, "SpeedButton19", "External html viewer", &ViewCommands::ViewExternal},
        {false, "SpeedButton22", "", &ViewCommands::ViewExternal},
        {true, "SpeedButton21", "Start ftp session, make sure you have Winsock active and dialed in to your server",
         &ViewCommands::StartFtp},
        {true, "SpeedButton15",
         "Click here to get help on usage of quillstead, this will\ropen the help file in html format|",
         &ViewCommands::ShowHelp},
        {true, "SpeedButton28", "Displays information about quillstead", &ViewCommands::ShowInformation},
    };
    // addButton() may return null; that row is then left unconnected and the loop goes on.
    for (const Button &b : buttons)
        if (QAbstractButton *button = shell_.addButton(b.top ? EditorShell::Bar::Top : EditorShell::Bar::Left,
                                                       QString::fromLatin1(b.name), QString::fromLatin1(b.hint)))
            connect(button, &QAbstractButton::clicked, this, b.handler);
}

// The menu becomes the action's parent and deletes it. With a null `before`, insertAction()
// appends the item at the end, as the Help and context items need; an empty key sequence means no
// shortcut.
QAction *ViewCommands::addItem(QMenu *menu, QAction *before, const QString &name, const QString &caption,
                               const QKeySequence &key, void (ViewCommands::*handler)())
{
    auto *action = new QAction(caption, menu);
    action->setObjectName(name);
    action->setShortcut(key);
    connect(action, &QAction::triggered, this, handler);
    menu->insertAction(before, action);
    return action;
}

QString ViewCommands::netscapeItem(const QString &fileName)
{
    return fileName + qs::NetscapeService::kItemSuffix;
}

// Ignores case and surrounding spaces but compares the whole text: " Error " and "Not Defined" are
// placeholders, while "/opt/error/browser" is taken as a program.
bool ViewCommands::isBrowserPlaceholder(const QString &path)
{
    const QString value = path.trimmed();
    return value.isEmpty() || value.compare(QStringLiteral("error"), Qt::CaseInsensitive) == 0
        || value.compare(QStringLiteral("not defined"), Qt::CaseInsensitive) == 0;
}

QString ViewCommands::ftpClientPath()
{
    return qs::AppPaths::programDir() + QStringLiteral("/qv_ftp");
}

void ViewCommands::ViewInternal()
{
    // The request is written before the form is shown. If writing fails, the error is reported and
    // the form stays as it was, so it does not come up for a page that was never requested.
    const QString error = qs::writeViewRequest(shell_.pages().PageFileName(shell_.activePage()));
    if (!error.isEmpty()) {
        shell_.showError(error);
        return;
    }
    showForm(Form7);
}

void ViewCommands::ViewNetscape()
{
    // A new conversation each time; without the service nothing is sent and nothing is shown.
    if (DdeClientConv1.SetLink(QStringLiteral("Netscape"), QStringLiteral("WWW_OpenURL")))
        DdeClientConv1.RequestData(netscapeItem(shell_.pages().PageFileName(shell_.activePage())), 1000);
}

void ViewCommands::ViewExternal()
{
    const QString browser = shell_.value(EditorShell::Value::BrowserPath);
    // Without a browser set up the command ends here, with no message.
    if (isBrowserPlaceholder(browser))
        return;
    exec_->ProgName = browser;
    exec_->ProgParams = shell_.pages().PageFileName(shell_.activePage());
    exec_->Execute();
}

void ViewCommands::StartFtp()
{
    exec_->ProgName = ftpClientPath();
    // exec_ is shared with ViewExternal, which puts a page's file name in ProgParams; without the
    // clear that name could be passed to the FTP client.
    exec_->ProgParams.clear();
    exec_->Execute();
}

void ViewCommands::ShowHelp()
{
    showForm(Form8);
}

void ViewCommands::ShowInformation()
{
    showForm(Form16);
}

void ViewCommands::PrintDocument()
{
    runPrintDialog();
}

void ViewCommands::SetupPrinter()
{
    runPrinterSetupDialog();
}

}  // namespace quillst
