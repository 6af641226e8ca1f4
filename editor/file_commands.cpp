#include "editor/file_commands.h"

#include "components/input_dialog.h"
#include "components/lzh_compressor.h"
#include "components/message_dialog.h"
#include "components/status_bar.h"
#include "dialogs/info_screen.h"
#include "dialogs/program_version.h"
#include "dialogs/saving_popup.h"
#include "editor/file_commands_logic.h"
#include "editor/page_lines.h"
#include "editor/pages.h"
#include "platform/app_paths.h"
#include "platform/atomic_file.h"
#include "platform/clock.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

namespace quillst {

namespace {

const QString kOpenQuestion = QStringLiteral("Are you sure you want this? Opening now destroys current file ");
const QString kCloseQuestion = QStringLiteral("Are you sure you want this? Closing now destroys current file ");
const QString kNoDocument = QStringLiteral(" There is no active document\r Open a document first! ");
const QString kSaving = QStringLiteral("Saving : ");
const QString kAutoSaving = QStringLiteral("A-Saving : ");
const QString kExitSaveFailed =
    QStringLiteral("\r\rRetry saves the page again, Ignore leaves without saving it, Cancel keeps the program running.");
constexpr int kDialogNameLength = 79;  // what the dialogs' name field takes

QString changedOnDiskText(const QString &fileName)
{
    return QStringLiteral("%1 was changed by another program since this page was opened or saved.").arg(fileName);
}

QAction *fileItem(QMenu *fileMenu, QAction *insertBefore, const char *name, const char *caption,
                  const QKeySequence &shortcut)
{
    auto *action = new QAction(QString::fromLatin1(caption), fileMenu);
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    fileMenu->insertAction(insertBefore, action);
    return action;
}

}  // namespace

FileCommands::FileCommands(EditorShell &shell, QAction *insertBefore, QTimer *timer4, QObject *parent)
    : QObject(parent),
      OpenDialog1(false, QStringLiteral("HTM"), QStringLiteral("HTML FILE|*.HTM|Compressed html file|*.CMP"),
                  QStringLiteral("Load htm file")),
      SaveDialog1(true, QStringLiteral("HTM"), QStringLiteral("HTML FILE|*.HTM"), QStringLiteral("Save html file(s)")),
      SaveDialog3(true, QStringLiteral("HTM"), QStringLiteral("HTML|*.HTM"), QStringLiteral("Save file as..")),
      OpenDialog4(false, QStringLiteral("TPL"), QStringLiteral("Templates|*.TPL"), QStringLiteral("Load templates")),
      shell_(shell),
      timer4_(timer4)
{
    savedText_.fill(QStringLiteral(" "));  // each memo's text at start
    compressed = new qs::TLZHCompressor(this);
    compressed->setObjectName(QStringLiteral("compressed"));

    QMenu *const menu = shell_.menu(EditorShell::Menu::File);
    QAction *const before = insertBefore;
    Newfile1 = fileItem(menu, before, "Newfile1", "&New file", QKeySequence(Qt::ALT | Qt::Key_N));
    Openfile1 = fileItem(menu, before, "Openfile1", "&Open file", QKeySequence(Qt::ALT | Qt::Key_O));
    Loadtemplates1 = fileItem(menu, before, "Loadtemplates1", "Open templates", QKeySequence(Qt::SHIFT | Qt::Key_F1));
    Savefile1 = fileItem(menu, before, "Savefile1", "&Save file", QKeySequence(Qt::CTRL | Qt::Key_S));
    Savefileas1 = fileItem(menu, before, "Savefileas1", "Save file as", QKeySequence(Qt::CTRL | Qt::Key_1));
    Saveascompressed1 = fileItem(menu, before, "Saveascompressed1", "Save file as (compressed)",
                                 QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    Closecurrentfile1 =
        fileItem(menu, before, "Closecurrentfile1", "&Close current file", QKeySequence(Qt::ALT | Qt::Key_C));
    connect(Newfile1, &QAction::triggered, this, &FileCommands::Newfile1Click);
    connect(Openfile1, &QAction::triggered, this, &FileCommands::Openfile1Click);
    connect(Loadtemplates1, &QAction::triggered, this, &FileCommands::Loadtemplates1Click);
    connect(Savefile1, &QAction::triggered, this, &FileCommands::Savefile1Click);
    connect(Savefileas1, &QAction::triggered, this, &FileCommands::Savefileas1Click);
    connect(Saveascompressed1, &QAction::triggered, this, &FileCommands::Saveascompressed1Click);
    connect(Closecurrentfile1, &QAction::triggered, this, &FileCommands::Closecurrentfile1Click);

    const auto top = EditorShell::Bar::Top;
    NewFileButton = shell_.addButton(top, QStringLiteral("NewFileButton"), QStringLiteral("Create new html file"));
    SpeedButton1 = shell_.addButton(top, QStringLiteral("SpeedButton1"), QStringLiteral("Open existing html file"));
    SaveFileButton = shell_.addButton(top, QStringLiteral("SaveFileButton"), QStringLiteral("Save current html file"));
    connect(NewFileButton, &QToolButton::clicked, this, &FileCommands::Newfile1Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &FileCommands::SpeedButton1Click);
    connect(SaveFileButton, &QToolButton::clicked, this, &FileCommands::Savefile1Click);

    // A caption is shown when a page was just saved or loaded: that text is on disc now.
    auto shown = shell_.pages().onCaption;
    shell_.pages().onCaption = [this, shown](int page, const QString &caption) {
        if (shown)
            shown(page, caption);
        markSaved(page);
    };
}

FileCommands::~FileCommands() = default;

QString FileCommands::pageName(int page) const
{
    return shell_.pages().PageFileName(page);
}

bool FileCommands::confirm(const QString &question) const
{
    return ask(question, qs::mtConfirmation, qs::mbYes | qs::mbNo) == qs::mrYes;
}

void FileCommands::markSaved(int page)
{
    savedText_.at(page) = shell_.pages().buffer(page).text();
    autosaveHeld_.at(page).clear();
}

bool FileCommands::pageChanged(int page) const
{
    return shell_.pages().buffer(page).text() != savedText_.at(page);
}

void FileCommands::setInfoFileName(const QString &fileName) const
{
    if (Form29)
        Form29->setFileName(fileNameOnly(fileName));
}

QString FileCommands::startSaving(const QString &prefix)
{
    const QString name = pageName(active());
    shell_.shellWindow()->setCursor(Qt::WaitCursor);
    timer4_->start();
    if (Form26)
        Form26->showSaving(prefix + fileNameOnly(name));
    return makeBackup(name);
}

bool FileCommands::SaveWithBackup(const QString &prefix)
{
    const QString error = startSaving(prefix);
    if (!error.isEmpty())
        showError(error);
    return error.isEmpty();
}

void FileCommands::forgetFile(int page)
{
    // Not a save: the page's text still counts as changed.
    const QString saved = savedText_.at(page);
    shell_.pages().setPageFileName(page, QString());
    shell_.pages().showCaption(page);
    savedText_.at(page) = saved;
    shell_.showCurrentFileName();
    setInfoFileName(QStringLiteral("None"));
}

void FileCommands::Timer4Timer()
{
    // Whatever page is active by now: the notice belongs to the save that started it.
    endSavingNotice();
}

void FileCommands::endSavingNotice() const
{
    if (Form26)
        Form26->closeSaving();
    timer4_->stop();
    shell_.shellWindow()->unsetCursor();
}

int FileCommands::ask(const QString &text, qs::TMsgDlgType type, qs::TMsgDlgButtons buttons) const
{
    // The notice stays on top of every window: it must not hide the box.
    endSavingNotice();
    return qs::MessageDlg(shell_.shellWindow(), text, type, buttons);
}

void FileCommands::showError(const QString &text) const
{
    endSavingNotice();
    shell_.showError(text);
}

void FileCommands::Newfile1Click()
{
    const int page = active();
    if (!mayReplacePage(page, false))
        return;
    // From here on the page holds the new text, so it no longer names its old file: an
    // autosave while the questions below are open, or a later save or exit after a Cancel,
    // would write the new text over that file.
    const QString oldName = pageName(page);
    if (!oldName.isEmpty())
        forgetFile(page);
    PageBuffer &buffer = shell_.pages().buffer(page);
    buffer.setText(QStringLiteral("\n"));
    const QDateTime now = qs::Clock::instance().now();
    const QString date = qs::Clock::shortDateText(now);
    const QString time = qs::Clock::longTimeText(now);
    for (const QString &line : newFileHead(ProgramVersion, date, time, shell_.value(EditorShell::Value::UserName),
                                           shell_.value(EditorShell::Value::UserEmail)))
        appendToDocument(buffer, line + QLatin1Char('\r'));
    const QString pageTitle =
        qs::InputBox(shell_.shellWindow(), QStringLiteral("State name of page"), QString(), QString());
    for (const QString &line : newFileTail(pageTitle, date, time))
        appendToDocument(buffer, line + QLatin1Char('\r'));

    SaveDialog1.FileName = fileNameOnly(oldName).toUpper().left(kDialogNameLength);
    // Cancel writes nothing; the page stays unnamed.
    if (!SaveDialog1.Execute(shell_.shellWindow()))
        return;
    shell_.pages().setPageFileName(page, SaveDialog1.FileName);
    if (shell_.SavePage(page))
        setInfoFileName(pageName(page));
}

bool FileCommands::mayReplacePage(int page, bool askWhenNamed) const
{
    // Unsaved text is asked about whether or not the page is named: an untitled page's typing
    // is lost as surely as a named one's.
    const bool asks = pageChanged(page) || (askWhenNamed && !pageName(page).isEmpty());
    return !asks || confirm(kOpenQuestion);
}

int FileCommands::overwriteAnswer(int page, qs::TMsgDlgButtons buttons) const
{
    if (!shell_.pages().fileChangedOnDisk(page))
        return qs::mrYes;
    QString question = changedOnDiskText(pageName(page)) + QStringLiteral(" Overwrite it with the page?");
    if (buttons & qs::mbCancel)   // at the exit, No is a way out that drops the page's edits
        question += QStringLiteral(" No leaves without saving the page.");
    return ask(question, qs::mtConfirmation, buttons);
}

void FileCommands::pageReplaced(int page)
{
    if (!pageName(page).isEmpty())
        forgetFile(page);
}

void FileCommands::Openfile1Click()
{
    const int page = active();
    if (!mayReplacePage(page, true))
        return;
    if (!OpenDialog1.Execute(shell_.shellWindow()))
        return;
    const QString chosen = OpenDialog1.FileName;
    if (!isCompressedName(chosen)) {
        shell_.LoadPage(page, chosen);
        return;
    }
    if (!QFileInfo(chosen).isFile())
        return;
    const QString htm = qs::AppPaths::resolve(changeExtension(chosen, QStringLiteral(".HTM")));
    if (QFileInfo::exists(htm) && !confirm(fileNameOnly(htm) + QStringLiteral(" already exists, overwrite?")))
        return;
    QString error;
    {
        qs::ScreenCursorScope hourglass(qs::crHourGlass);
        // A page the editor would refuse leaves no expanded file behind.
        error = expandFile(*compressed, chosen, htm,
                           [&chosen](const QByteArray &bytes) { return pageBytesError(chosen, bytes); });
    }
    if (!error.isEmpty()) {
        showError(error);
        return;
    }
    if (shell_.LoadPage(page, htm))
        setInfoFileName(htm);
}

void FileCommands::SpeedButton1Click()
{
    const int page = active();
    if (!mayReplacePage(page, false))
        return;
    if (!OpenDialog1.Execute(shell_.shellWindow()))
        return;
    if (shell_.LoadPage(page, OpenDialog1.FileName))
        setInfoFileName(OpenDialog1.FileName);
}

void FileCommands::Loadtemplates1Click()
{
    const int page = active();
    if (!mayReplacePage(page, true))
        return;
    if (!OpenDialog4.Execute(shell_.shellWindow()) || OpenDialog4.FileName.isEmpty())
        return;
    const QString error = readTemplate(page, OpenDialog4.FileName);
    if (!error.isEmpty()) {
        showError(error);
        return;
    }
    // The page holds the template now and no longer names its old file, so neither an
    // autosave during the question nor a save after a Cancel writes the template over it.
    if (!pageName(page).isEmpty())
        forgetFile(page);
    // Asked until a name is given; Cancel leaves the page unnamed. A name that is taken is
    // asked about first, since autosave would write the template over that file.
    QString name;
    while (name.isEmpty()) {
        QString typed;
        while (typed.isEmpty()) {
            if (!qs::InputQuery(shell_.shellWindow(), QStringLiteral("Filename ? "), QString(), typed))
                return;
        }
        name = htmName(typed);
        if (QFileInfo::exists(qs::AppPaths::resolve(name)) &&
            !confirm(fileNameOnly(name) + QStringLiteral(" already exists, overwrite?")))
            name.clear();
    }
    shell_.pages().setPageFileName(page, name);
    setInfoFileName(name);
}

QString FileCommands::readTemplate(int page, const QString &fileName)
{
    qs::DecodedText decoded;
    const QString error = readPageFile(fileName, &decoded);
    if (error.isEmpty())
        shell_.pages().buffer(page).setText(decoded.text);
    return error;
}

void FileCommands::loadStartupTemplate()
{
    const QString name = qs::AppPaths::resolve(QStringLiteral("STARTUP.TPL"));
    // At start nobody asked for it yet: a missing or unreadable template leaves the page empty
    // and brings no box. The page stays unnamed, so nothing writes over the template.
    if (!QFileInfo(name).isFile() || !readTemplate(0, name).isEmpty())
        return;
    markSaved(0);
}

void FileCommands::Savefile1Click()
{
    const int page = active();
    if (pageName(page).isEmpty()) {
        const QString typed =
            qs::InputBox(shell_.shellWindow(), QStringLiteral("State new filename "), QString(), QString());
        if (typed.isEmpty())
            return;
        SaveDialog1.FileName = htmName(typed).left(kDialogNameLength);
        // The dialog's choice names the page; Cancel writes nothing and leaves it unnamed.
        if (!SaveDialog1.Execute(shell_.shellWindow()))
            return;
        shell_.pages().setPageFileName(page, SaveDialog1.FileName);
        if (!shell_.SavePage(page))
            return;
    }
    if (overwriteAnswer(page, qs::mbYes | qs::mbNo) != qs::mrYes)
        return;
    if (SaveWithBackup(kSaving))
        shell_.SavePage(page);
}

void FileCommands::Savefileas1Click()
{
    if (!SaveDialog3.Execute(shell_.shellWindow()) || SaveDialog3.FileName.isEmpty())
        return;
    // The active page is written; its name, caption and backup stay as they are.
    const int page = active();
    qs::TextFormat format = shell_.pages().format(page);
    const QString error =
        qs::writeUserFile(SaveDialog3.FileName, encodePageText(shell_.pages().buffer(page).text(), &format));
    if (!error.isEmpty())
        showError(error);
    else if (!pageName(page).isEmpty() && sameFile(SaveDialog3.FileName, pageName(page)))
        shell_.pages().rememberDiskFile(page);
}

void FileCommands::Saveascompressed1Click()
{
    const QString name = pageName(active());
    if (name.isEmpty()) {
        ask(kNoDocument, qs::mtCustom, qs::mbOK);
        return;
    }
    // The file on disc is compressed, not the page's unsaved text.
    QString error;
    {
        qs::ScreenCursorScope hourglass(qs::crHourGlass);
        error = compressFile(*compressed, qs::AppPaths::resolve(name),
                             qs::AppPaths::resolve(changeExtension(name, QStringLiteral(".CMP"))));
    }
    if (!error.isEmpty())
        showError(error);
}

void FileCommands::Closecurrentfile1Click()
{
    const int page = active();
    if (pageName(page).isEmpty() || !confirm(kCloseQuestion))
        return;
    shell_.pages().setPageFileName(page, QString());
    shell_.pages().buffer(page).setText(QString());
    shell_.pages().showCaption(page);
    shell_.shellStatusBar()->setLeftMessage(QStringLiteral("Current filename : none"));
    if (Form29) {
        Form29->setFileName(QStringLiteral("None"));
        Form29->Label8->setText(QStringLiteral("None"));
    }
}

void FileCommands::Timer1Timer()
{
    const int page = active();
    const QString name = pageName(page);
    // A tick that comes while an error box of the last one is open waits for it; a file whose
    // autosave failed waits for its next save, so a short period cannot bring the box back
    // for ever and keep the user from the window.
    if (name.isEmpty() || !shell_.switchOn(EditorShell::Switch::AutoSave) || autosaving_ ||
        autosaveHeld_.at(page) == name)
        return;
    autosaving_ = true;
    QString error;
    if (shell_.pages().fileChangedOnDisk(page)) {
        // Another program's edit is never written over unseen: autosave of this file waits
        // until the user saves the page, which asks first.
        error = changedOnDiskText(name) + QStringLiteral(" Autosave leaves it alone until you save the page.");
    } else {
        error = startSaving(kAutoSaving);
        if (error.isEmpty())
            error = shell_.pages().writePageFile(page);
    }
    if (error.isEmpty()) {
        markSaved(page);
    } else {
        autosaveHeld_.at(page) = name;
        showError(error);
    }
    autosaving_ = false;
}

bool FileCommands::saveChangedPage(int page)
{
    const QString question =
        QStringLiteral("Page ") + shell_.pages().caption(page) + QStringLiteral(" has changes that are not saved. Save them?");
    const int answer = ask(question, qs::mtConfirmation, qs::mbYes | qs::mbNo | qs::mbCancel);
    if (answer == qs::mrNo)
        return true;
    if (answer != qs::mrYes)
        return false;
    if (pageName(page).isEmpty()) {
        SaveDialog1.FileName.clear();
        if (!SaveDialog1.Execute(shell_.shellWindow()))
            return false;
        shell_.pages().setPageFileName(page, SaveDialog1.FileName);
    }
    const int overwrite = overwriteAnswer(page, qs::mbYes | qs::mbNo | qs::mbCancel);
    if (overwrite != qs::mrYes)
        return overwrite == qs::mrNo;  // No: leave without this page
    return saveForExit([this, page] { return shell_.pages().SavePage(page); });
}

bool FileCommands::saveForExit(const std::function<QString()> &save)
{
    for (;;) {
        const QString error = save();
        if (error.isEmpty())
            return true;
        // Never a dead end: the user may try again, leave without this page, or stay.
        const int answer = ask(error + kExitSaveFailed, qs::mtError, qs::mbRetry | qs::mbIgnore | qs::mbCancel);
        if (answer == qs::mrIgnore)
            return true;
        if (answer != qs::mrRetry)
            return false;
    }
}

bool FileCommands::Exittowindows1Click()
{
    const int page = active();
    const bool named = !pageName(page).isEmpty();
    const auto saveActive = [this, page] {
        const QString error = startSaving(kSaving);
        return error.isEmpty() ? shell_.pages().SavePage(page) : error;
    };
    if (named) {
        // No leaves the other program's file as it is, and the page without saving it.
        const int answer = overwriteAnswer(page, qs::mbYes | qs::mbNo | qs::mbCancel);
        if (answer != qs::mrNo && (answer != qs::mrYes || !saveForExit(saveActive)))
            return false;
    }
    // The active named page is saved now, or the user chose to leave without it.
    for (int other = 0; other < int(savedText_.size()); ++other) {
        if ((other != page || !named) && pageChanged(other) && !saveChangedPage(other))
            return false;
    }
    if (named) {
        const QString error = shell_.WriteUsageStamp();
        if (!error.isEmpty())
            showError(error);
    }
    return true;
}

}  // namespace quillst
