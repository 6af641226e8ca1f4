#pragma once
// TForm1, the editor's main window: menus, the two tool bars, the notebook with the three
// document pages, the status bar, the hidden buffers and the timers. Commands of later parts
// hook in here; editor/README.md lists the places.

#include "editor/editor_shell.h"
#include "editor/memo_page_buffer.h"
#include "editor/pages.h"
#include "editor/settings.h"

#include <QMainWindow>
#include <memory>

class QListWidget;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QTimer;
class QToolButton;

namespace qs {
class TBalloonHint;
class TExec;
class TMessageDialog;
class TPanel;
class TpbUtilStatusBar;
}  // namespace qs

namespace quillst {

class IntakeUi;
class TagCommands;
class FileCommands;
class MacroCommands;
class ViewCommands;
class TextTools;
class WindowOptions;

// "Quillstead. " and our copyright notice.
extern const QString kMainCaption;

class TForm1 : public QMainWindow, public EditorShell {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // Menu bar: the eleven top-level menus, in menu-bar order. Commands add their items.
    QMenu *FileMenu = nullptr;       // "&File"
    QMenu *EditMenu = nullptr;       // "Edit"
    QMenu *HtmlTagsMenu = nullptr;   // "Html tags "
    QMenu *SsiMenu = nullptr;        // "Ssi"
    QMenu *ScriptsMenu = nullptr;    // "Scripts"
    QMenu *MiscTagsMenu = nullptr;   // "Misc. tags"
    QMenu *SpecialMenu = nullptr;    // "Special"
    QMenu *DocumentMenu = nullptr;   // "Document "
    QMenu *WizardsMenu = nullptr;    // "&Wizards"
    QMenu *OptionsMenu = nullptr;    // "&Options"
    QMenu *HelpMenu = nullptr;       // "&Help"
    // "&File" > "View document via external browser" (Ctrl+F12): enabled once settings are read.
    QAction *Viewdocumentviaexternalbrowser1 = nullptr;
    // "&File" > "Exit to windows " (Alt+F4): always the last item of the File menu.
    QAction *Exittowindows1 = nullptr;
    // Context menu of the window, document1 and document3; the heading popup of button "H".
    QMenu *PopupMenu1 = nullptr;  // the context menu
    QMenu *PopupMenu2 = nullptr;  // the heading popup

    // Tool bars. addToolButton places a button after the bar's last one.
    qs::TPanel *Panel1 = nullptr;   // top row
    qs::TPanel *Panel3 = nullptr;   // left column
    QToolButton *addToolButton(qs::TPanel *bar, const QString &objectName, const QString &hint,
                               const QIcon &icon = QIcon(), const QString &text = QString());
    QToolButton *SpeedButton26 = nullptr;        // left bar: autosave switch
    QToolButton *BackToWindowsButton = nullptr;  // left bar: "Back to windows"

    // The notebook and its pages.
    QTabWidget *memopanel = nullptr;
    QPlainTextEdit *document1 = nullptr;  // the first page
    QPlainTextEdit *document2 = nullptr;  // the second page
    QPlainTextEdit *document3 = nullptr;  // the third page
    qs::TpbUtilStatusBar *pbUtilStatusBar1 = nullptr;  // the status bar

    // Hidden buffers.
    QPlainTextEdit *Memo2 = nullptr;   // scratch: backup copies, view request
    QPlainTextEdit *Memo3 = nullptr;   // undo buffer
    QPlainTextEdit *Memo4 = nullptr;   // line 1: the last changed line
    QListWidget *ListBox1 = nullptr;   // user-defined tags, sorted

    // The tag commands' items and buttons, and the dialog intake that FormActivate runs.
    TagCommands *tagCommands = nullptr;
    IntakeUi *intake = nullptr;
    // The file commands: File menu items, top-bar buttons, dialogs and the compressor.
    FileCommands *fileCommands = nullptr;
    // Macro runs (menu, context item, SpeedButton12/13, macrotimer); also sets up the user-tag
    // list ListBox1 and stamp insertion.
    MacroCommands *macroCommands = nullptr;
    // Preview, browsers, the FTP client, help and print dialogs.
    ViewCommands *viewCommands = nullptr;
    // Text tools, undo buffer and list, find and replace: Edit and Document menu items.
    TextTools *textTools = nullptr;
    // The "&Options" switches (bars, balloon hints, status bar, tips), SpeedButton26 and Timer6.
    WindowOptions *windowOptions = nullptr;

    // Non-visual components.
    qs::TMessageDialog *MessageDialog1 = nullptr;  // warning: the settings file is missing
    qs::TExec *Exec1 = nullptr;                    // program launcher: normal, no waiting
    qs::TBalloonHint *BalloonHint1 = nullptr;      // balloon hints for every hint of the program

    // Timers (intervals in milliseconds).
    QTimer *Timer1 = nullptr;      // autosave, 7500 or the settings period; 0 means stopped
    QTimer *Timer4 = nullptr;      // closes the saving popup, 1500
    QTimer *Timer6 = nullptr;      // tip of the day again, 65535
    QTimer *Timer7 = nullptr;      // undo buffer refresh, 500
    QTimer *macrotimer = nullptr;  // macro processing, 65535, while macro checking is on

    // Values read from the settings file at creation.
    bool settingsFileFound = false;
    bool AutoSaveOn = false;
    int AutoSaveInterval = kDefaultAutoSaveInterval;
    bool MacroCheckOn = false;
    QString UserName;
    QString UserEmail;
    QString BrowserPath;
    QString StampFileName;
    ColorValue MainForeground = kBlue;
    ColorValue MainBackground = kSilver;

    // Pages. Every operation takes the page index last; callers pass activePage().
    int activePage() const override;
    Pages &pages() override { return *pages_; }
    QPlainTextEdit *pageMemo(int page) const override;
    PageBuffer &pageBuffer(int page) const override;
    PageBuffer &undoBuffer() const { return *memo3Buffer_; }
    PageBuffer &repeatBuffer() const { return *memo4Buffer_; }
    QString PageFileName(int page) const { return pages_->PageFileName(page); }
    void setPageFileName(int page, const QString &fileName) { pages_->setPageFileName(page, fileName); }
    // Save and load report a failure in the error box and return false; a failed load leaves
    // the page as it was (text and name).
    bool SavePage(int page) override;
    bool LoadPage(int page);
    bool LoadPage(int page, const QString &fileName) override;
    void InsertDocumentLine(int index, const QString &text, int page);
    void DeleteDocumentLine(int index, int page);
    void AppendToDocument(const QString &text, int page);
    void AfterConfirm() {}
    // "Current filename : " and the active page's file name, in the status bar.
    void showCurrentFileName() override;
    bool mayReplacePage(int page) override;
    void pageReplaced(int page) override;

    // The settings file's usage stamp; "" or the error text.
    QString WriteUsageStamp() override;
    // The class library's error box.
    void showError(const QString &text) override;

    // The rest of what commands need of the window (editor_shell.h).
    QWidget *shellWindow() override { return this; }
    void setActivePage(int page) override;
    qs::TpbUtilStatusBar *shellStatusBar() override { return pbUtilStatusBar1; }
    QString value(Value which) const override;
    bool &switchOn(Switch which) override;
    QMenuBar *mainMenu() override;
    QMenu *menu(Menu which) override;
    QToolButton *addButton(Bar bar, const QString &name, const QString &hint, const QString &caption) override;

public slots:
    void FormShow();
    // Runs each time the window is entered from another window of the program (dialog intake).
    void FormActivate();
    void document1Change();
    void memopanelClick();
    void memopanelChange(int page);
    // The exit command; the window manager's close button and "Back to windows" come here too.
    void Exittowindows1Click();
    void Timer1Timer();
    void Timer4Timer();
    void Timer6Timer();
    void Timer7Timer();
    void macrotimerTimer();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void buildMenus();
    void buildToolBars();
    // The client area, the notebook with its three pages, the hidden buffers and the
    // non-visual components, in that order.
    void buildPages();
    QWidget *buildClientArea();  // the canvas for the bars and the notebook
    void buildNotebook(QWidget *canvas);
    void buildDocumentPages();
    void connectContextMenus();
    void buildHiddenBuffers();
    void buildComponents();
    void connectPageSignals();
    void buildTimers();
    void installTagCommandsAndIntake();
    void orderPopupMenu1();
    void applySettings(const EditorSettings &settings);
    void applyLayout();
    void terminate();

    std::unique_ptr<MemoPageBuffer> buffers_[kPageCount];
    std::unique_ptr<MemoPageBuffer> memo3Buffer_;
    std::unique_ptr<MemoPageBuffer> memo4Buffer_;
    std::unique_ptr<Pages> pages_;
    bool terminating_ = false;
    bool inCloseEvent_ = false;
};

extern TForm1 *Form1;

}  // namespace quillst
