/*
 * Builds the preview, help and information windows, which show HTML pages in a viewer made the
 * same way for all three. The preview and help windows load their page whenever they are
 * activated, while the information window loads during construction. Load failures that raise
 * EInOutError become a message box and a false result, which lets the help window change its
 * navigation state only after a page has loaded. That state is the current file plus one
 * remembered file and position: following a link records it and going back uses it.
 */
#include "viewer/viewer_windows.h"

#include "components/message_dialog.h"
#include "platform/activation.h"
#include "platform/app_paths.h"
#include "platform/view_request.h"
#include "viewer/html_viewer_logic.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

namespace quillst {

TForm7 *Form7 = nullptr;
TForm8 *Form8 = nullptr;
TForm16 *Form16 = nullptr;

namespace {

THTMLViewer *makeViewer(QWidget *form)
{
    // The form is the Qt parent, so it deletes the viewer.
    auto *viewer = new THTMLViewer(form);
    viewer->setObjectName(QStringLiteral("HTMLViewer1"));
    viewer->setViewImages(false);
    viewer->setBorderStyle(bsSingle);
    // The window's keys go to the page from the start: it scrolls without a click first.
    viewer->setFocus();
    return viewer;
}

QAction *menuItem(QMainWindow *form, const char *name, const QString &caption)
{
    QAction *item = form->menuBar()->addAction(caption);
    item->setObjectName(QLatin1String(name));
    return item;
}

void centreOnScreen(QWidget *form)
{
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = form->frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        form->move(frame.topLeft());
    }
}

// Loads into the viewer; a failure is shown in the application's error box over the form.
bool loadShowingError(QWidget *form, THTMLViewer *viewer, const QString &name)
{
    // Only EInOutError is turned into a message; any other exception passes through to the caller.
    try {
        viewer->LoadFromFile(name);
        return true;
    } catch (const EInOutError &e) {
        qs::MessageDlg(form, QString::fromStdString(e.what()), qs::mtError, qs::mbOK, 0);
        return false;
    }
}

// A directory of that name does not count as a file.
bool fileExists(const QString &name) { return QFileInfo(qs::AppPaths::resolve(name)).isFile(); }

// The program directory with its separator, as help links and captions name it.
QString programDirectory()
{
    QString dir = qs::AppPaths::programDir();
    // Callers append a file name directly, so the result must end in exactly one separator; a root
    // of "/" stays "/".
    return dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

} // namespace

TForm7::TForm7(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint)
{
    setObjectName(QStringLiteral("Form7"));
    setWindowTitle(QStringLiteral("View html file"));
    Exit1 = menuItem(this, "Exit1", QStringLiteral("&Exit"));
    connect(Exit1, &QAction::triggered, this, &TForm7::Exit1Click);
    HTMLViewer1 = makeViewer(this);
    setCentralWidget(HTMLViewer1);
    centreOnScreen(this);
    setWindowState(Qt::WindowMaximized);
    // The handler uses HTMLViewer1, so the viewer is created before activation is watched.
    qs::FormActivation::watch(this, [this] { FormActivate(); });
}

void TForm7::FormActivate()
{
    // An empty request leaves the page on show as it is.
    const QString name = qs::readViewRequest();
    if (!name.isEmpty())
        loadShowingError(this, HTMLViewer1, name);
}

void TForm7::Exit1Click() { close(); }

TForm8::TForm8(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form8"));
    setWindowTitle(QStringLiteral("HELP ON QUILLSTEAD"));
    Backto1 = menuItem(this, "Backto1", QStringLiteral("&Back to last position"));
    Exit1 = menuItem(this, "Exit1", QStringLiteral("&Exit"));
    connect(Backto1, &QAction::triggered, this, &TForm8::Backto1Click);
    connect(Exit1, &QAction::triggered, this, &TForm8::Exit1Click);
    HTMLViewer1 = makeViewer(this);
    HTMLViewer1->OnHotSpotClick = [this](QObject *, const QString &src) { HTMLViewer1HotSpotClick(src); };
    setCentralWidget(HTMLViewer1);
    Button1 = new QPushButton(QStringLiteral("Back to last position"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(0, 0, 145, 17);
    Button1->setEnabled(false);
    Button1->hide();
    connect(Button1, &QPushButton::clicked, this, &TForm8::Button1Click);
    centreOnScreen(this);
    setWindowState(Qt::WindowMaximized);
    qs::FormActivation::watch(this, [this] { FormActivate(); });
}

void TForm8::FormActivate()
{
    const QString help = programDirectory() + QStringLiteral("help.htm");
    if (!fileExists(help)) {
        qs::MessageDlg(this, QStringLiteral("Place HELP.HTM in current directory"), qs::mtCustom, qs::mbOK, 0);
        return;
    }
    // The page on show is help.htm again: a link back to it reloads nothing, and going back
    // from the first page followed returns here.
    if (loadShowingError(this, HTMLViewer1, help))
        CurrentFile = help;
}

// Must run before CurrentFile is changed, because it copies that as the file to return to. There
// is a single slot: a second link followed overwrites the place kept for the first.
void TForm8::Remember(qint64 position)
{
    LastFile = CurrentFile;
    LastPosition = position;
    Button1->setEnabled(true);
}

void TForm8::HTMLViewer1HotSpotClick(const QString &src)
{
    const THelpLink link = classifyHelpLink(src, programDirectory());
    // An ignored link changes neither the page nor the remembered place; an anchor moves within
    // the current page, so the remembered file equals the current one.
    switch (link.kind) {
    case THelpLink::Ignored:
        return;
    case THelpLink::Anchor:
        Remember(HTMLViewer1->Position());
        HTMLViewer1->PositionTo(link.anchor);
        return;
    case THelpLink::Page:
        break;
    }
    // A link that names the page on show only scrolls. From help.htm, a link to an anchor in
    // help.htm takes this path without a reload.
    if (link.file == CurrentFile) {
        Remember(HTMLViewer1->Position());
        HTMLViewer1->PositionTo(link.anchor);
        return;
    }
    // Read before loading, since afterwards the viewer's position belongs to the new page. It is
    // stored only once the load succeeds, so a failed link leaves the earlier remembered place
    // intact.
    const qint64 position = HTMLViewer1->Position();
    if (!loadShowingError(this, HTMLViewer1, link.file + link.anchor))
        return;
    Remember(position);
    setWindowTitle(HTMLViewer1->Title());
    CurrentFile = link.file;
}

// Reloads only when the remembered place is in another file. After leaving help.htm at position
// 300 for another page, this loads help.htm and then sets 300; after an anchor jump it just sets
// the position. The order matters because the position applies to the remembered page. If the load
// fails, CurrentFile and the button stay unchanged, so going back can be tried again.
void TForm8::GoBack()
{
    // With nothing remembered there is no file to load: only the top of the page.
    if (!LastFile.isEmpty() && LastFile != CurrentFile) {
        if (!loadShowingError(this, HTMLViewer1, LastFile))
            return;
        CurrentFile = LastFile;
    }
    HTMLViewer1->setPosition(LastPosition);
    // LastFile and LastPosition are kept, so the menu item, which is not disabled here, returns to
    // the same place again.
    Button1->setEnabled(false);
}

void TForm8::Button1Click() { GoBack(); }

void TForm8::Backto1Click() { GoBack(); }

void TForm8::Exit1Click() { close(); }

TForm16::TForm16(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form16"));
    setWindowTitle(QStringLiteral("Information about quillstead"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(619, 356);
    HTMLViewer1 = makeViewer(this);
    HTMLViewer1->setGeometry(0, 0, 617, 353);
    centreOnScreen(this);
    // Comes last because it loads into HTMLViewer1; a message box may therefore open before the
    // constructor has finished.
    FormCreate();
}

void TForm16::FormCreate()
{
    const QString dir = programDirectory();
    // Replaces the caption set in the constructor, even when the readme is then not found.
    setWindowTitle(dir);
    const QString readme = dir + QStringLiteral("readme.htm");
    if (!fileExists(readme)) {
        qs::MessageDlg(this, QStringLiteral("Place README.HTM in QUILLSTEAD directory"), qs::mtCustom, qs::mbOK, 0);
        return;
    }
    loadShowingError(this, HTMLViewer1, readme);
}

} // namespace quillst
