#pragma once
// The file commands of the main window: new, open (expanding ".CMP" files), open templates,
// save with a backup copy, save as, save compressed, close, autosave and the exit's saving.
// They reach the window through EditorShell, so they build and test apart from it.

#include "components/message_dialog.h"
#include "editor/editor_shell.h"
#include "editor/file_commands_dialog.h"

#include <QObject>
#include <QString>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QTimer;
class QToolButton;
class QWidget;

namespace qs {
class TLZHCompressor;
}

namespace quillst {

class FileCommands : public QObject {
    Q_OBJECT
public:
    // The items go into the File menu before `insertBefore`; `timer4` closes the saving popup.
    FileCommands(EditorShell &shell, QAction *insertBefore, QTimer *timer4, QObject *parent = nullptr);
    ~FileCommands() override;

    QAction *Newfile1 = nullptr;  // "&New file"
    QAction *Openfile1 = nullptr;  // "&Open file"
    QAction *Loadtemplates1 = nullptr;  // "Open templates"
    QAction *Savefile1 = nullptr;  // "&Save file"
    QAction *Savefileas1 = nullptr;  // "Save file as"
    QAction *Saveascompressed1 = nullptr;  // "Save file as (compressed)"
    QAction *Closecurrentfile1 = nullptr;  // "&Close current file"
    QToolButton *NewFileButton = nullptr;   // "Create new html file"
    QToolButton *SpeedButton1 = nullptr;    // "Open existing html file"
    QToolButton *SaveFileButton = nullptr;  // "Save current html file"

    TFileDialog OpenDialog1;  // "Load htm file"
    TFileDialog SaveDialog1;  // "Save html file(s)"
    TFileDialog SaveDialog3;  // "Save file as.."
    TFileDialog OpenDialog4;  // "Load templates"
    qs::TLZHCompressor *compressed = nullptr;

    void Newfile1Click();
    void Openfile1Click();
    void SpeedButton1Click();
    void Loadtemplates1Click();
    void Savefile1Click();
    void Savefileas1Click();
    void Saveascompressed1Click();
    void Closecurrentfile1Click();
    void Timer1Timer();
    void Timer4Timer();
    // The exit's saving: the active named page with its backup, then a question for every
    // other page changed since it was loaded or saved. False: the program keeps running.
    bool Exittowindows1Click();
    // The template "STARTUP.TPL" of the current directory into the first page, unnamed; the
    // start-up's load when the settings ask for it. Silent when there is none.
    void loadStartupTemplate();

    // The shared saving steps: hourglass, popup, backup copy. False when the backup failed.
    bool SaveWithBackup(const QString &prefix);
    // Whether the page's text differs from what was last loaded or saved.
    bool pageChanged(int page) const;
    // Asks the open command's question before the page's text is replaced: always when the page
    // has unsaved changes, and also for any named page when askWhenNamed. False: keep the page.
    bool mayReplacePage(int page, bool askWhenNamed) const;
    // The page's text was replaced by another command: it no longer names its file, so neither
    // autosave nor a save writes the new text over it.
    void pageReplaced(int page);

private:
    int active() const { return shell_.activePage(); }
    QString pageName(int page) const;
    bool confirm(const QString &question) const;
    void markSaved(int page);
    // Closes the "Saving : " notice and ends the hourglass.
    void endSavingNotice() const;
    // A message box (or the error box) with the notice closed first.
    int ask(const QString &text, qs::TMsgDlgType type, qs::TMsgDlgButtons buttons) const;
    void showError(const QString &text) const;
    // mrYes when the page's file is as the page left it; else the answer to whether the page
    // may overwrite another program's change (buttons: mbYes | mbNo, and mbCancel at the exit).
    int overwriteAnswer(int page, qs::TMsgDlgButtons buttons) const;
    void setInfoFileName(const QString &fileName) const;
    bool saveChangedPage(int page);
    // A page's save at exit ("" or an error); a failure asks whether to retry, leave without
    // the page or stay. False: stay.
    bool saveForExit(const std::function<QString()> &save);
    // SaveWithBackup's steps without the error box: "" or the backup's error.
    QString startSaving(const QString &prefix);
    // The page stops naming its file (its text is kept and counts as unsaved).
    void forgetFile(int page);
    QString readTemplate(int page, const QString &fileName);

    EditorShell &shell_;
    QTimer *timer4_;
    std::array<QString, 3> savedText_;
    std::array<QString, 3> autosaveHeld_;  // a file whose autosave failed, until its next save
    bool autosaving_ = false;
};

}  // namespace quillst
