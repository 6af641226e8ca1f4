/*
 * Builds the main window in a fixed order and then mostly forwards its events to command objects
 * that are handed the finished widgets. Each notebook page is a plain text edit wrapped in a page
 * buffer; Pages loads and saves through those buffers and reports a failure as text, which goes to
 * showError, an empty string meaning success. Changes on the first page also feed two hidden memos
 * that the text tools receive as undo and repeat buffers. Timers are created before the command
 * objects, so some tick handlers check for null. Leaving the program runs through
 * Exittowindows1Click and terminate, with two flags shared with closeEvent to keep the close from
 * starting over.
 */
#include "editor/main_window.h"

#include "components/balloon.h"
#include "components/colour_system.h"
#include "components/exec.h"
#include "components/message_dialog.h"
#include "components/status_bar.h"
#include "dialogs/info_screen.h"
#include "dialogs/saving_popup.h"
#include "editor/file_commands.h"
#include "editor/intake_ui.h"
#include "editor/macros_ui.h"
#include "editor/page_lines.h"
#include "editor/tag_commands_ui.h"
#include "editor/text_tools_ui.h"
#include "editor/tool_glyphs.h"
#include "editor/user_tags_ui.h"
#include "editor/view_commands.h"
#include "editor/window_layout.h"
#include "editor/window_options_ui.h"
#include "platform/activation.h"
#include "platform/app_paths.h"
#include "platform/clock.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace quillst {

TForm1 *Form1 = nullptr;

const QString kMainCaption = QStringLiteral("Quillstead. Copyright (c) 2026 the Quillstead developers");

namespace {

// Height of a tool button and of a button row, in pixels, and the least width of a button that
// shows text.
constexpr int kButtonCell = 21;

QColor colour(ColorValue value)
{
    return qs::toQColor(qs::TColor(value));
}

// Changes two roles in a copy of the widget's palette, so the roles not named here keep their
// colours.
void setColours(QWidget *widget, QPalette::ColorRole background, const QColor &back, QPalette::ColorRole text,
                const QColor &fore)
{
    QPalette pal = widget->palette();
    pal.setColor(background, back);
    pal.setColor(text, fore);
    widget->setPalette(pal);
}

// Replaces the family only. Size, weight and slant stay, so a document page keeps its 13 pixels
// when the settings name another font.
void setFontName(QWidget *widget, const QString &name)
{
    QFont f = widget->font();
    f.setFamily(name);
    widget->setFont(f);
}

// The parent owns the memo. The explicit hide matters: a child that was never hidden would appear
// together with its window.
QPlainTextEdit *hiddenMemo(QWidget *parent, const char *name, const QString &text)
{
    auto *memo = new QPlainTextEdit(parent);
    memo->setObjectName(QString::fromLatin1(name));
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setPlainText(text);
    memo->hide();
    return memo;
}

}  // namespace

// The order of the calls is a chain of dependencies. The tool bars look up the canvas that
// buildPages makes, FormCreate needs the menus, pages, bars and timers, and the later command
// objects take tagCommands and the page buffers by reference.
TForm1::TForm1(QWidget *parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kMainCaption);
    buildMenus();
    buildPages();
    buildToolBars();
    buildTimers();
    FormCreate();
    installTagCommandsAndIntake();
    // No member keeps this object; having the window as its parent keeps it alive and deletes it
    // with the window.
    new UserTagCommands(*this, ListBox1, memopanel->parentWidget(), *tagCommands, this);
    macroCommands = new MacroCommands(*this, macrotimer, *tagCommands, this);
    textTools = new TextTools(*this, Memo3, undoBuffer(), repeatBuffer(), this);
    // The search across the disc stands after the Edit menu's own search items.
    if (QAction *acrossDisc = tagCommands->action(QStringLiteral("Searchreplaceacrossdisc1"))) {
        // Removing and adding again moves the item to the end of the menu as it stands now.
        EditMenu->removeAction(acrossDisc);
        EditMenu->addAction(acrossDisc);
    }
    windowOptions = new WindowOptions(*this, Panel1, Panel3, memopanel, BalloonHint1, SpeedButton26, this);
    // Runs after the command objects above are created, because an item added to the context menu
    // later would not be sorted into its group.
    orderPopupMenu1();
    // Keys typed as soon as the window is up go into the first page, not to a button.
    document1->setFocus();
    qs::FormActivation::watch(this, [this] { FormActivate(); });
}

// Takes every item out of the context menu, throws the old separators away and adds the items
// again group by group. Items are recognised by their visible text, so a changed caption must be
// changed in this list too, or the item drops to the end.
void TForm1::orderPopupMenu1()
{
    // The commands add their context items as they are installed; the menu shows them in
    // this order, in groups between separators. Items not listed keep their order at the end.
    const QStringList groups[] = {
        {QStringLiteral("Insert current time & date"), QStringLiteral("Insert external link"),
         QStringLiteral("Process macro's")},
        {QStringLiteral("View documents")},
        {QStringLiteral("Cut selected text"), QStringLiteral("Copy selected text"), QStringLiteral("Paste selected text"),
         QStringLiteral("Delete selected text"), QStringLiteral("Undo deleted text")},
        {QStringLiteral("Search"), QStringLiteral("Search and replace")},
        {QStringLiteral("Online helpfile")},
    };
    const auto shown = [](const QAction *action) {
        // The text as the menu shows it, without a shortcut after a tab: "&&" is an ampersand,
        // a lone "&" marks the mnemonic.
        QString text = action->text().section(QLatin1Char('\t'), 0, 0);
        // The control character stands in for a doubled ampersand while the single ones are
        // removed. "Cu&t && paste" becomes "Cut & paste"; removing every ampersand at once would
        // lose the one meant to be seen.
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
        return text.replace(QLatin1Char('\x01'), QLatin1Char('&')).trimmed();
    };
    QList<QAction *> rest;
    // actions() returns a list of its own, so removing items from the menu does not disturb the
    // loop.
    for (QAction *action : PopupMenu1->actions()) {
        PopupMenu1->removeAction(action);
        // removeAction only detaches an action. Separators are made anew below, so the old ones
        // are deleted here; the other actions are still used by their commands and must survive.
        if (action->isSeparator())
            delete action;
        else
            rest.append(action);
    }
    // first stays true until some item has been placed, and opened is reset for each group.
    // Together they put a separator only before a group that has at least one item and follows
    // another, so missing items never leave a leading or doubled line.
    bool first = true;
    for (const QStringList &group : groups) {
        bool opened = false;
        for (const QString &text : group) {
            // The match is exact and case-sensitive. It takes the first hit and the item then
            // leaves rest, so a second item with the same text ends up after the groups.
            const auto it = std::find_if(rest.begin(), rest.end(), [&](QAction *a) { return shown(a) == text; });
            if (it == rest.end())
                continue;
            if (!opened && !first)
                PopupMenu1->addSeparator();
            opened = true;
            first = false;
            PopupMenu1->addAction(*it);
            rest.erase(it);
        }
    }
    // Leftover items get a separator only when a group stands above them.
    if (!rest.isEmpty() && !first)
        PopupMenu1->addSeparator();
    PopupMenu1->addActions(rest);
}

void TForm1::installTagCommandsAndIntake()
{
    // Must exist before the constructor goes on, since UserTagCommands and MacroCommands are given
    // a reference to it.
    tagCommands = new TagCommands(*this, this);
    preferWindowShortcuts(this, {document1, document2, document3});

    intake = new IntakeUi(*this, this);
}

// The buffers are members and are destroyed after this body, while the memos are child widgets
// that the base class deletes later still. A textChanged signal in between would make
// document1Change use a buffer that is gone.
TForm1::~TForm1()
{
    // The page buffers point into the memos; disconnect before the widgets go.
    disconnect(document1, nullptr, this, nullptr);
}

void TForm1::buildMenus()
{
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    const auto top = [this](const char *name, const char *caption) {
        QMenu *menu = menuBar()->addMenu(QString::fromLatin1(caption));
        menu->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    FileMenu = top("FileMenu", "&File");
    EditMenu = top("EditMenu", "Edit");
    HtmlTagsMenu = top("HtmlTagsMenu", "Html tags ");
    SsiMenu = top("SsiMenu", "Ssi");
    ScriptsMenu = top("ScriptsMenu", "Scripts");
    MiscTagsMenu = top("MiscTagsMenu", "Misc. tags");
    SpecialMenu = top("SpecialMenu", "Special");
    DocumentMenu = top("DocumentMenu", "Document ");
    WizardsMenu = top("WizardsMenu", "&Wizards");
    OptionsMenu = top("OptionsMenu", "&Options");
    HelpMenu = top("HelpMenu", "&Help");

    Viewdocumentviaexternalbrowser1 = FileMenu->addAction(QStringLiteral("View document via external browser"));
    Viewdocumentviaexternalbrowser1->setObjectName(QStringLiteral("Viewdocumentviaexternalbrowser1"));
    Viewdocumentviaexternalbrowser1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F12));
    // Stays disabled until applySettings has found a settings file, which is where BrowserPath is
    // filled.
    Viewdocumentviaexternalbrowser1->setEnabled(false);
    FileMenu->addSeparator();
    Exittowindows1 = FileMenu->addAction(QStringLiteral("Exit to windows "));
    Exittowindows1->setObjectName(QStringLiteral("Exittowindows1"));
    Exittowindows1->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(Exittowindows1, &QAction::triggered, this, &TForm1::Exittowindows1Click);

    // Both popups start empty and are filled by commands through menu(); the context menu handler
    // shows nothing while its menu is empty.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
}

// The next free place is kept on the bar itself, as a dynamic property, so each bar fills
// independently. With Panel3 49 wide the buttons must end by 46: two fit at x 3 and 24, and the
// third would end at 66, so it goes to x 3 in the next row, at y 24.
QToolButton *TForm1::addToolButton(qs::TPanel *bar, const QString &objectName, const QString &hint, const QIcon &icon,
                                   const QString &text)
{
    // Buttons fill the bar's inside row by row, in the order they are added; a button that
    // shows text is as wide as its text.
    const int inset = 3;
    // A button with neither picture nor caption would show its whole hint: it gets a glyph.
    const QIcon picture = icon.isNull() && text.isEmpty() ? toolGlyph(objectName, hint) : icon;
    auto *button = new QToolButton(bar);
    button->setObjectName(objectName);
    button->setToolTip(hint);
    button->setAutoRaise(true);
    if (!picture.isNull())
        button->setIcon(picture);
    // An icon button gets the text as well, though its style does not show it. Text and style are
    // both set before the width is taken, because sizeHint depends on them.
    button->setText(text.isEmpty() ? hint : text);
    button->setToolButtonStyle(picture.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonIconOnly);
    const int width = picture.isNull() ? std::max(kButtonCell, button->sizeHint().width()) : kButtonCell;
    // The property is unset until the bar has its first button, which then goes to the inset
    // corner.
    const QVariant next = bar->property("qsNextButton");
    QPoint at = next.isValid() ? next.toPoint() : QPoint(inset, inset);
    // Only a button that is not first in its row can wrap. One wider than the whole bar therefore
    // stays at the start of its row and does not leave an empty row behind. The test uses the
    // bar's width at this moment; buttons placed earlier are not moved when the bar is resized.
    if (at.x() > inset && at.x() + width > bar->width() - inset)
        at = QPoint(inset, at.y() + kButtonCell);
    button->setGeometry(at.x(), at.y(), width, kButtonCell);
    bar->setProperty("qsNextButton", QPoint(at.x() + width, at.y()));
    // A child added to a window that is already visible stays hidden until it is shown explicitly.
    button->show();
    return button;
}

void TForm1::buildToolBars()
{
    // Found by object name inside the central widget, so buildPages must have run and the name
    // must stay the same as in buildClientArea.
    auto *canvas = centralWidget()->findChild<QWidget *>(QStringLiteral("canvas"));
    Panel1 = new qs::TPanel(canvas);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setBevelInner(qs::bvRaised);
    Panel1->setBorderStyle(qs::bsSingle);
    Panel1->setGeometry(8, 0, 625, 49);
    Panel3 = new qs::TPanel(canvas);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setBorderStyle(qs::bsSingle);
    Panel3->setGeometry(8, 48, 49, 361);

    SpeedButton26 = addToolButton(Panel3, QStringLiteral("SpeedButton26"), QStringLiteral("Enable / Disable autosave feature"),
                                  style()->standardIcon(QStyle::SP_DialogSaveButton));
    BackToWindowsButton = addToolButton(Panel3, QStringLiteral("BackToWindowsButton"), QStringLiteral("Back to windows"),
                                        style()->standardIcon(QStyle::SP_DialogCloseButton));
    connect(BackToWindowsButton, &QToolButton::clicked, this, &TForm1::Exittowindows1Click);
}

// The signals are connected last. Filling the pages and adding the first tab emit textChanged and
// currentChanged, and their handlers need the hidden buffers and pages_, which do not exist at
// that point.
void TForm1::buildPages()
{
    QWidget *canvas = buildClientArea();
    buildNotebook(canvas);
    buildDocumentPages();
    connectContextMenus();
    buildHiddenBuffers();
    buildComponents();
    connectPageSignals();
}

QWidget *TForm1::buildClientArea()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    auto *column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The bars and the notebook keep the design's fixed places inside the canvas.
    auto *canvas = new QWidget(client);
    canvas->setObjectName(QStringLiteral("canvas"));
    // The stretch of 1 gives the canvas all the height the status bar does not need.
    column->addWidget(canvas, 1);
    pbUtilStatusBar1 = new qs::TpbUtilStatusBar(client);
    pbUtilStatusBar1->setObjectName(QStringLiteral("pbUtilStatusBar1"));
    column->addWidget(pbUtilStatusBar1);
    setCentralWidget(client);
    return canvas;
}

void TForm1::buildNotebook(QWidget *canvas)
{
    memopanel = new QTabWidget(canvas);
    memopanel->setObjectName(QStringLiteral("memopanel"));
    memopanel->setGeometry(56, 48, 567, 360);
    QFont tabFont(QStringLiteral("MS Sans Serif"));
    tabFont.setPixelSize(11);
    tabFont.setBold(true);
    tabFont.setItalic(true);
    memopanel->tabBar()->setFont(tabFont);
}

void TForm1::buildDocumentPages()
{
    const char *const names[kPageCount] = {"document1", "document2", "document3"};
    // Addresses of the members, so that the loop can fill document1 to document3 by index.
    QPlainTextEdit **memos[kPageCount] = {&document1, &document2, &document3};
    // Plain pointers for Pages to work with; buffers_ keeps the ownership. In the class pages_ is
    // declared after buffers_, so it is destroyed first and never outlives the buffers it points
    // to.
    std::array<PageBuffer *, kPageCount> buffers{};
    for (int page = 0; page < kPageCount; ++page) {
        auto *memo = new QPlainTextEdit(memopanel);
        memo->setObjectName(QString::fromLatin1(names[page]));
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        // One font for all three pages.
        QFont f(QStringLiteral("Times New Roman CE"));
        f.setPixelSize(13);
        memo->setFont(f);
        setColours(memo, QPalette::Base, colour(kSilver), QPalette::Text, Qt::black);
        memo->setPlainText(QStringLiteral(" "));
        memopanel->addTab(memo, tabCaption(page, QString()));
        memopanel->tabBar()->setTabTextColor(page, Qt::red);
        *memos[page] = memo;
        buffers_[page] = std::make_unique<MemoPageBuffer>(memo);
        buffers[page] = buffers_[page].get();
    }
    pages_ = std::make_unique<Pages>(buffers);
    pages_->onCaption = [this](int page, const QString &caption) { memopanel->setTabText(page, caption); };
}

// document2 is not in the list, so this code leaves its context menu policy alone. For a menu 200
// pixels wide and a click at x 500, the popup's left edge is placed at x 400.
void TForm1::connectContextMenus()
{
    for (QWidget *target : {static_cast<QWidget *>(this), static_cast<QWidget *>(document1), static_cast<QWidget *>(document3)}) {
        target->setContextMenuPolicy(Qt::CustomContextMenu);
        // A text page reports the click in its viewport's coordinates.
        auto *area = qobject_cast<QAbstractScrollArea *>(target);
        QWidget *origin = area ? area->viewport() : target;
        connect(target, &QWidget::customContextMenuRequested, this, [this, origin](const QPoint &pos) {
            if (PopupMenu1->isEmpty())
                return;
            // The menu is centred on the click, not hung from it by its left edge.
            PopupMenu1->popup(origin->mapToGlobal(pos) - QPoint(PopupMenu1->sizeHint().width() / 2, 0));
        });
    }
}

void TForm1::buildHiddenBuffers()
{
    Memo2 = hiddenMemo(this, "Memo2", QStringLiteral("Memo2"));
    Memo3 = hiddenMemo(this, "Memo3", QString());
    // One newline makes two empty lines, so a line with index 1 is already there when
    // document1Change first writes to it.
    Memo4 = hiddenMemo(this, "Memo4", QStringLiteral("\n"));
    memo3Buffer_ = std::make_unique<MemoPageBuffer>(Memo3);
    memo4Buffer_ = std::make_unique<MemoPageBuffer>(Memo4);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    ListBox1->setSortingEnabled(true);
    ListBox1->hide();
}

void TForm1::buildComponents()
{
    MessageDialog1 = new qs::TMessageDialog(this);
    MessageDialog1->setObjectName(QStringLiteral("MessageDialog1"));
    MessageDialog1->MsgType = qs::mtWarning;
    // The separator is the two characters backslash and n as they stand in the text, not a line
    // break.
    MessageDialog1->LineSeparator = QStringLiteral("\\n");
    MessageDialog1->Text = kMissingSettingsText;
    Exec1 = new qs::TExec(this);
    Exec1->setObjectName(QStringLiteral("Exec1"));
    Exec1->Show = qs::TExec::Tshow::Normal;
    Exec1->Wait = false;
    Exec1->Timeout = 0;
    BalloonHint1 = qs::mainWindowBalloonHint(this);
    BalloonHint1->setObjectName(QStringLiteral("BalloonHint1"));
}

void TForm1::connectPageSignals()
{
    // Only the first page is connected, so edits on the other two pages do not reach the undo and
    // repeat buffers through this handler.
    connect(document1, &QPlainTextEdit::textChanged, this, &TForm1::document1Change);
    connect(memopanel, &QTabWidget::currentChanged, this, &TForm1::memopanelChange);
    // Queued, so the click is handled once the notebook shows the clicked page.
    connect(memopanel->tabBar(), &QTabBar::tabBarClicked, this, &TForm1::memopanelClick, Qt::QueuedConnection);
}

void TForm1::buildTimers()
{
    // Each timer is connected before it is started. Even a running timer delivers its ticks only
    // through the event loop, so starting one here does not call its handler on the spot.
    const auto timer = [this](const char *name, int interval, bool enabled, void (TForm1::*handler)()) {
        auto *t = new QTimer(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setInterval(interval);
        connect(t, &QTimer::timeout, this, handler);
        if (enabled)
            t->start();
        return t;
    };
    // Starts with the default period; applySettings may change the period or stop the timer.
    Timer1 = timer("Timer1", kDefaultAutoSaveInterval, true, &TForm1::Timer1Timer);
    Timer4 = timer("Timer4", 1500, false, &TForm1::Timer4Timer);
    Timer6 = timer("Timer6", 65535, true, &TForm1::Timer6Timer);
    Timer7 = timer("Timer7", 500, true, &TForm1::Timer7Timer);
    // Created stopped. FormCreate starts it when the settings turn macro checking on.
    macrotimer = timer("macrotimer", 65535, false, &TForm1::macrotimerTimer);
}

// Creates the file and view commands, sets default colours and texts, and then lets the settings
// override them. The defaults must come first, because applySettings changes nothing but
// settingsFileFound when there is no settings file. The startup template needs fileCommands, so it
// is loaded after both.
void TForm1::FormCreate()
{
    // The file commands; they set the compressor's block handlers for each of its runs.
    fileCommands = new FileCommands(*this, Viewdocumentviaexternalbrowser1, Timer4, this);
    viewCommands = new ViewCommands(*this, Viewdocumentviaexternalbrowser1, Exittowindows1, Exec1, this);
    pbUtilStatusBar1->setFontColor(colour(kBlue));
    pbUtilStatusBar1->setColor(colour(kSilver));
    QFont barFont(QStringLiteral("MS Serif"));
    barFont.setPixelSize(12);
    pbUtilStatusBar1->setFont(barFont);
    pbUtilStatusBar1->setGaugeBoxColor(colour(kBlue));
    pbUtilStatusBar1->setGaugeMin(1);
    pbUtilStatusBar1->setGaugeMax(100);
    pbUtilStatusBar1->setLeftMessage(QStringLiteral("Current filename : None"));
    pbUtilStatusBar1->setCursor(Qt::WaitCursor);
    pbUtilStatusBar1->setToolTip(QStringLiteral("Displays current filename and file status\ron the fly"));
    MainForeground = kBlue;
    MainBackground = kSilver;

    const EditorSettings settings = readEditorSettings(qs::IniFile(qs::AppPaths::settingsFile()));
    applySettings(settings);
    applyLayout();
    if (settings.loadStartupTemplate)
        fileCommands->loadStartupTemplate();
    // macroCommands is still null here; macrotimerTimer checks for that.
    if (MacroCheckOn)
        macrotimer->start();
}

// Copies the settings into the members and widgets. Without a file it returns early, so the
// built-in colours and autosave period stay and the external browser item remains disabled.
void TForm1::applySettings(const EditorSettings &s)
{
    settingsFileFound = s.fileFound;
    if (!s.fileFound)
        return;
    AutoSaveOn = s.AutoSaveOn;
    // A file without a period leaves the default running. A value of 30000 makes the running timer
    // start over with 30 seconds, while 0 is stored in the member and stops the timer.
    if (s.AutoSaveInterval) {
        AutoSaveInterval = *s.AutoSaveInterval;
        // A period of 0 stops autosave: a Qt timer of interval 0 would fire all the time.
        Timer1->setInterval(AutoSaveInterval);
        if (AutoSaveInterval == 0)
            Timer1->stop();
    }
    SpeedButton26->setToolTip(s.autoSaveHint);
    MacroCheckOn = s.MacroCheckOn;

    for (int page = 0; page < kPageCount; ++page)
        memopanel->tabBar()->setTabTextColor(page, colour(s.tabsForeground));
    QPalette notebook = memopanel->palette();
    notebook.setColor(QPalette::WindowText, colour(s.tabsBackground));
    memopanel->setPalette(notebook);
    for (QPlainTextEdit *memo : {document1, document2, document3})
        setColours(memo, QPalette::Base, colour(s.editBackground), QPalette::Text, colour(s.editForeground));
    Panel1->setFontColor(colour(s.panelForeground));
    Panel1->setColor(colour(s.panelBackground));
    pbUtilStatusBar1->setFontColor(colour(s.panelForeground));
    pbUtilStatusBar1->setColor(colour(s.panelBackground));
    MainForeground = s.MainForeground;
    MainBackground = s.MainBackground;

    UserName = s.UserName;
    UserEmail = s.UserEmail;
    BrowserPath = s.BrowserPath;
    Viewdocumentviaexternalbrowser1->setEnabled(true);
    StampFileName = s.StampFileName;

    if (s.editFont)
        for (QPlainTextEdit *memo : {document1, document2, document3})
            setFontName(memo, *s.editFont);
    if (s.panelFont)
        setFontName(pbUtilStatusBar1, *s.panelFont);
    // Set on the window itself, so child widgets inherit the family unless they have been given
    // one of their own, as the document pages have.
    if (s.mainFont)
        setFontName(this, *s.mainFont);
}

// Sizes the top bar and the notebook from the full size of the primary screen. With no screen they
// keep the places given when they were built.
void TForm1::applyLayout()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const MainWindowLayout layout = mainWindowLayout(screen->geometry().size());
    Panel1->setGeometry(layout.Panel1);
    memopanel->setGeometry(layout.memopanel);
}

void TForm1::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example when a minimised window is
    // restored; the colours are not applied again for those.
    if (!event->spontaneous())
        FormShow();
}

void TForm1::FormShow()
{
    setColours(this, QPalette::Window, colour(MainBackground), QPalette::WindowText, colour(MainForeground));
}

void TForm1::FormActivate()
{
    // The dialog intake takes the pending results here.
    if (intake)
        intake->FormActivate();
}

int TForm1::activePage() const
{
    return memopanel->currentIndex();
}

// The index is not checked here, so callers must pass 0 to kPageCount - 1. The same holds for
// pageBuffer.
QPlainTextEdit *TForm1::pageMemo(int page) const
{
    return buffers_[page]->memo();
}

PageBuffer &TForm1::pageBuffer(int page) const
{
    return *buffers_[page];
}

void TForm1::showError(const QString &text)
{
    // The saving notice stays on top of every window: it must not hide the box.
    if (Form26)
        Form26->closeSaving();
    qs::MessageDlg(this, text, qs::mtError, qs::mbOK, 0);
}

void TForm1::setActivePage(int page)
{
    // The rest follows from the currentChanged signal, which runs memopanelChange. Choosing the
    // page already shown emits no signal.
    memopanel->setCurrentIndex(page);
}

// The enumerator is used as an index, so this table must keep the order of Value and grow with it.
QString TForm1::value(Value which) const
{
    const QString *const values[] = {&UserName, &UserEmail, &BrowserPath, &StampFileName};
    return *values[int(which)];
}

// Returns the member itself, so callers can flip it in place. Writing to it does not start or stop
// a timer. Every value other than AutoSave selects the macro switch.
bool &TForm1::switchOn(Switch which)
{
    return which == Switch::AutoSave ? AutoSaveOn : MacroCheckOn;
}

QMenuBar *TForm1::mainMenu()
{
    return menuBar();
}

// Indexed by the enumerator as in value(): the order of the table must follow Menu.
QMenu *TForm1::menu(Menu which)
{
    QMenu *const menus[] = {FileMenu, EditMenu, DocumentMenu, OptionsMenu, HelpMenu, PopupMenu1, PopupMenu2};
    return menus[int(which)];
}

// Passes no icon, so a button without a caption gets a glyph from addToolButton and one with a
// caption shows its text.
QToolButton *TForm1::addButton(Bar bar, const QString &name, const QString &hint, const QString &caption)
{
    return addToolButton(bar == Bar::Top ? Panel1 : Panel3, name, hint, QIcon(), caption);
}

bool TForm1::SavePage(int page)
{
    const QString error = pages_->SavePage(page);
    if (!error.isEmpty())
        showError(error);
    else
        showCurrentFileName();
    return error.isEmpty();
}

// Loads the page again from the file name it already has.
bool TForm1::LoadPage(int page)
{
    return LoadPage(page, PageFileName(page));
}

bool TForm1::LoadPage(int page, const QString &fileName)
{
    const QString error = pages_->LoadPage(page, fileName);
    // The page's text changes before it takes the new name: the status bar is set again once
    // the name is there.
    if (!error.isEmpty())
        showError(error);
    else
        showCurrentFileName();
    return error.isEmpty();
}

void TForm1::InsertDocumentLine(int index, const QString &text, int page)
{
    insertLine(pageBuffer(page), index, text);
}

void TForm1::DeleteDocumentLine(int index, int page)
{
    deleteLine(pageBuffer(page), index);
}

void TForm1::AppendToDocument(const QString &text, int page)
{
    appendToDocument(pageBuffer(page), text);
}

void TForm1::showCurrentFileName()
{
    pbUtilStatusBar1->setLeftMessage(statusMessage(PageFileName(activePage())));
}

bool TForm1::mayReplacePage(int page)
{
    return fileCommands->mayReplacePage(page, false);
}

void TForm1::pageReplaced(int page)
{
    fileCommands->pageReplaced(page);
}

void TForm1::document1Change()
{
    // Reads only the caret's line and counts from the document's line table: no copy of the
    // page per keystroke.
    const QString line = buffers_[0]->caretLineText();
    // Inserting at the line count appends. Typing abc on an empty line therefore adds three lines,
    // "a", "ab" and "abc", while the repeat buffer below is overwritten and holds only "abc".
    insertLine(*memo3Buffer_, lineCount(*memo3Buffer_), line);
    setLine(*memo4Buffer_, 1, line);
    showCurrentFileName();
    // The form's pointer may be null, so its counters are updated only when it exists.
    if (Form29) {
        Form29->setLinesInDocument(buffers_[0]->shownLineCount());
        Form29->setLinesInUndoBuffer(lineCount(*memo3Buffer_));
    }
}

void TForm1::memopanelClick()
{
    showCurrentFileName();
}

// Keeps the active page in Pages equal to the notebook's, whether the change came from a click,
// the keyboard or setActivePage.
void TForm1::memopanelChange(int page)
{
    pages_->setActivePage(page);
    // Ctrl+Tab changes the page without a click on its tab.
    showCurrentFileName();
}

QString TForm1::WriteUsageStamp()
{
    // The namespace is needed: inside the class the plain name finds this method, not the free
    // function with three arguments.
    return quillst::WriteUsageStamp(qs::AppPaths::settingsFile(), qs::Clock::longTimeNow(), qs::Clock::shortDateNow());
}

void TForm1::Exittowindows1Click()
{
    // The file commands save the active named page with its backup and ask about every other
    // changed page; a page that cannot be saved, or a Cancel, keeps the program running.
    if (!fileCommands->Exittowindows1Click())
        return;
    terminate();
}

void TForm1::terminate()
{
    // Must be set before close(), which calls closeEvent; with the flag still false, that would
    // run the exit command and its questions a second time.
    terminating_ = true;
    // Inside the window manager's close the closing event itself hides the window.
    if (!inCloseEvent_)
        close();
    // quit() asks every shown window to close first; one that refuses (a form with its own
    // question) would keep the program running without its main window. They go with it.
    for (QWidget *other : QApplication::topLevelWidgets())
        if (other != this && other->isVisible())
            other->hide();
    QCoreApplication::quit();
}

// A close from the window manager runs the exit command first. If it succeeds, terminate has set
// terminating_ and the event is accepted; after a Cancel or a failed save the flag is still false
// and the window stays open.
void TForm1::closeEvent(QCloseEvent *event)
{
    if (!terminating_) {
        // The window manager's close button is the exit command.
        inCloseEvent_ = true;
        Exittowindows1Click();
        // Reset so that a later exit from the menu, after a cancelled close, calls close() itself
        // again.
        inCloseEvent_ = false;
    }
    if (terminating_)
        event->accept();
    else
        event->ignore();
}

// Needs no null check, unlike the handlers further down: FormCreate makes fileCommands before
// anything else, and ticks arrive only through the event loop.
void TForm1::Timer1Timer()
{
    fileCommands->Timer1Timer();
}

void TForm1::Timer4Timer()
{
    fileCommands->Timer4Timer();
}

// The timer runs from buildTimers on, but windowOptions is made near the end of the constructor; a
// tick before that is dropped.
void TForm1::Timer6Timer()
{
    if (windowOptions)
        windowOptions->Timer6Timer();
}

// textTools is created after this timer starts, so an early tick does nothing.
void TForm1::Timer7Timer()
{
    if (textTools)
        textTools->Timer7Timer();
}

void TForm1::macrotimerTimer()
{
    if (macroCommands)
        macroCommands->macrotimerTimer();
}

}  // namespace quillst
