/*
 * Builds a tabbed setup form and moves its contents between the controls and two stores, the
 * settings file and the FTP site list. On activation the settings are read into a
 * SettingsDialogValues and shown by setValues(); saving takes the way back through values(). The
 * site list lives in sites_ and has its own save button, and showSites() redraws the list after a
 * change. Colours and chosen fonts are kept in colourDialogs_ and fontDialogs_, since the controls
 * do not hold them in full. The pages must be built before either store is read.
 */
#include "dialogs/settings_dialog.h"

#include "components/colour_system.h"
#include "components/message_dialog.h"
#include "components/meter.h"
#include "components/toggler.h"
#include "dialogs/common_dialogs.h"
#include "dialogs/dialog_kit.h"
#include "dialogs/stamp_dialog.h"
#include "platform/activation.h"
#include "platform/app_paths.h"
#include "platform/clock.h"
#include "platform/secret_store.h"
#include "platform/sys_info.h"
#include "platform/widgets/file_system_controls.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace quillst {

TForm20 *Form20 = nullptr;

namespace {

// Caption i belongs to CheckBoxes[i], which carries the object name CheckBox(i + 1).
const char *const kSwitchCaptions[9] = {
    "Use autosave feature", "Create backupfiles", "Create last modified on pages", "Load template at startup",
    "Enable did you know feature", "Autocheck for macro's", "Buttonbar off", "Statusbar off", "Balloon hints off",
};
// The member behind each of the first six check boxes, in caption order. values() and setValues()
// both walk this table, so a swapped entry would read and write the wrong switch without any
// compile error.
bool SettingsDialogValues::*const kSwitchValues[6] = {
    &SettingsDialogValues::autosave,     &SettingsDialogValues::backupFiles, &SettingsDialogValues::lastModified,
    &SettingsDialogValues::loadTemplate, &SettingsDialogValues::didYouKnow,  &SettingsDialogValues::macroCheck,
};

QLineEdit *passwordEdit(QLineEdit *edit)
{
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

}  // namespace

// Adds an empty tab and returns its widget as the parent for the page's controls. Tabs stand in
// the order of these calls, and TabbedNotebook1 must exist by then.
QWidget *TForm20::page(const QString &caption)
{
    auto *widget = new QWidget(TabbedNotebook1);
    TabbedNotebook1->addTab(widget, caption);
    return widget;
}

TForm20::TForm20(QWidget *parent) : QDialog(parent)
{
    setUpDialogFrame(this, "Form20", QStringLiteral("Setup QUILLSTEAD"));
    setWindowState(Qt::WindowMaximized);
    // Starts from the default colours of SettingsDialogValues, so the colour dialogs have a valid
    // starting colour before any settings are read.
    colourDialogs_ = SettingsDialogValues{}.colours;
    fontDialogs_.fill(QFont(QStringLiteral("System")));

    TabbedNotebook1 = named(new QTabWidget(this), "TabbedNotebook1");

    buildUserPage();
    buildStampPage();
    buildBrowserPage();
    buildColoursPage();
    buildFontsPage();
    buildGeneralPage();
    buildFtpPage();
    buildSiteListPage();

    SaveConfiguration = formButton(this, "SaveConfiguration", QStringLiteral("&Save configuration"),
                                   &TForm20::SaveConfigurationClick);
    CancelButton = formButton(this, "CancelButton", QStringLiteral("&Cancel"), &TForm20::CancelButtonClick);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(SaveConfiguration);
    buttons->addWidget(CancelButton);
    auto *top = new QVBoxLayout(this);
    top->addWidget(TabbedNotebook1);
    top->addLayout(buttons);

    // Fills ListBox1 to ListBox3, so it has to follow buildSiteListPage().
    loadSiteList();
    // Watching starts last because FormActivate() reads and writes controls on several pages,
    // which must all exist by then.
    qs::FormActivation::watch(this, [this] { FormActivate(); });
}

// The page "User information": name and e-mail.
void TForm20::buildUserPage()
{
    QWidget *user = page(QStringLiteral("User information"));
    Edit1 = named(new QLineEdit(user), "Edit1");
    Edit2 = named(new QLineEdit(user), "Edit2");
    auto *userLayout = new QFormLayout(user);
    userLayout->addRow(QStringLiteral("Your name"), Edit1);
    userLayout->addRow(QStringLiteral("Email adress"), Edit2);
}

// The page "Stamp information": the stamp file and the button that creates one.
void TForm20::buildStampPage()
{
    QWidget *stamp = page(QStringLiteral("Stamp information"));
    Edit4 = named(new QLineEdit(stamp), "Edit4");
    Edit4->setToolTip(QStringLiteral("Double click here for a open dialog box"));
    // The field opens its dialog through eventFilter(), which reacts to a mouse press here.
    Edit4->installEventFilter(this);
    CreateStampFile = named(new QPushButton(QStringLiteral("Create a stamp file"), stamp), "CreateStampFile");
    // Form33 is looked up at the click and not when the page is built, so it may be created after
    // this form. raise() and activateWindow() bring a stamp window that is already open to the
    // front.
    connect(CreateStampFile, &QPushButton::clicked, this, [] {
        if (Form33) {
            Form33->show();
            Form33->raise();
            Form33->activateWindow();
        }
    });
    auto *stampLayout = new QFormLayout(stamp);
    stampLayout->addRow(QStringLiteral("Use info from file"), Edit4);
    stampLayout->addRow(CreateStampFile);
}

// The page "External browserpath". A path is kept as typed: file names here are not all upper case.
void TForm20::buildBrowserPage()
{
    QWidget *browser = page(QStringLiteral("External browserpath"));
    Edit3 = named(new QLineEdit(browser), "Edit3");
    Edit3->setToolTip(QStringLiteral("Path and filename to external browser"));
    // Has to come before the connect and the layout below, which use the drive, directory and file
    // controls.
    takeFileChooser(this, makeFileChooser(browser, 1, QStringLiteral("*.EXE")));
    connect(FileListBox1, &QListWidget::itemClicked, this, &TForm20::FileListBox1Click);
    auto *browserLayout = new QGridLayout(browser);
    browserLayout->addWidget(new QLabel(QStringLiteral("Path & name"), browser), 0, 0);
    browserLayout->addWidget(Edit3, 0, 1, 1, 2);
    browserLayout->addWidget(DriveComboBox1, 1, 0, 1, 3);
    browserLayout->addWidget(DirectoryListBox1, 2, 0, 1, 2);
    browserLayout->addWidget(FileListBox1, 2, 2);
}

// The page "Colors": four groups of a foreground and a background button over a test label.
void TForm20::buildColoursPage()
{
    QWidget *colours = page(QStringLiteral("Colors"));
    auto *coloursLayout = new QGridLayout(colours);
    const char *const groups[4] = {"Editbox colors", "Buttonbar && infopanel", "Main appearance ", "Document tabs"};
    for (int g = 0; g < 4; ++g) {
        auto *box = new QGroupBox(QLatin1String(groups[g]), colours);  // "&&" shows one "&"
        auto *boxLayout = new QVBoxLayout(box);
        // Group g owns the slots 2g and 2g + 1. Group 1, for example, makes slots 2 and 3, named
        // ColorButton3 and ColorButton4, and ColorButtonClick() gets back to the group's label
        // with slot / 2.
        for (int slot = 2 * g; slot <= 2 * g + 1; ++slot) {
            auto *button = new QPushButton(isForegroundSlot(slot) ? QStringLiteral("Foreground color")
                                                                  : QStringLiteral("Background color"), box);
            button->setObjectName(QStringLiteral("ColorButton%1").arg(slot + 1));
            // slot is captured by value: the loop variable is gone by the time the button is
            // clicked.
            connect(button, &QPushButton::clicked, this, [this, slot] { ColorButtonClick(slot); });
            boxLayout->addWidget(button);
            ColorButtons[slot] = button;
        }
        auto *label = new QLabel(QStringLiteral("Color test"), box);
        label->setObjectName(QStringLiteral("ColorTest%1").arg(g + 1));
        // Without this the label would not paint its own background, and a chosen background
        // colour would not show.
        label->setAutoFillBackground(true);
        boxLayout->addWidget(label);
        ColorTests[g] = label;
        // Places the groups two by two: group 2 goes to row 1, column 0.
        coloursLayout->addWidget(box, g / 2, g % 2);
    }
}

// The page "Fonts": a face and a style for each of the three fonts.
void TForm20::buildFontsPage()
{
    QWidget *fonts = page(QStringLiteral("Fonts"));
    auto *fontsLayout = new QGridLayout(fonts);
    // edit points to the form's own member, so the loop below can create each field and store it
    // in Edit5, Edit6 or Edit7.
    struct FontRow { QLineEdit **edit; const char *name; const char *label; const char *hint; };
    const FontRow fontRows[3] = {
        {&Edit5, "Edit5", "Edit window", "Double click here to open font dialogbox|"},
        {&Edit6, "Edit6", "Status panel", "Doubleclick here to open font dialogbox|"},
        {&Edit7, "Edit7", "Global font", "Double click to load font dialogbox|"},
    };
    for (int i = 0; i < 3; ++i) {
        auto *edit = new QLineEdit(fonts);
        edit->setObjectName(QLatin1String(fontRows[i].name));
        edit->setToolTip(QLatin1String(fontRows[i].hint));
        // These fields open the font dialog on a double click, which eventFilter() catches.
        edit->installEventFilter(this);
        *fontRows[i].edit = edit;
        auto *style = new QComboBox(fonts);
        style->setObjectName(QStringLiteral("FontStyle%1").arg(i + 1));
        // The box must be editable for setEditText() to show "Font Style", which is not one of its
        // items.
        style->setEditable(true);
        style->addItems({QStringLiteral("Normal"), QStringLiteral("Bold"), QStringLiteral("Italic")});
        style->setEditText(QStringLiteral("Font Style"));
        FontStyles[i] = style;
        fontsLayout->addWidget(new QLabel(QLatin1String(fontRows[i].label), fonts), i, 0);
        fontsLayout->addWidget(edit, i, 1);
        fontsLayout->addWidget(style, i, 2);
    }
}

// The page "General options": the nine switches and the autosave interval.
void TForm20::buildGeneralPage()
{
    QWidget *general = page(QStringLiteral("General options"));
    auto *generalLayout = new QVBoxLayout(general);
    for (int i = 0; i < 9; ++i) {
        auto *box = new qs::TChiselCheckBox(general);
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i + 1));
        box->setCaption(QLatin1String(kSwitchCaptions[i]));
        generalLayout->addWidget(box);
        CheckBoxes[i] = box;
    }
    NeatoMeter1 = named(new qs::TNeatoMeter(general), "NeatoMeter1");
    NeatoMeter1->setCaption(QStringLiteral("Autosave after"));
    // The meter's total and the bar's maximum must be the same value, so that the meter is full
    // exactly when the bar is at its end.
    NeatoMeter1->setTotal(kMaxSaveAfter);
    NeatoMeter1->setMinimumHeight(20);
    ScrollBar1 = named(new QScrollBar(Qt::Horizontal, general), "ScrollBar1");
    ScrollBar1->setRange(0, kMaxSaveAfter);
    connect(ScrollBar1, &QScrollBar::valueChanged, this, &TForm20::ScrollBar1Change);
    generalLayout->addWidget(NeatoMeter1);
    generalLayout->addWidget(ScrollBar1);
    generalLayout->addStretch();
}

// The page "FTP  Setup": server, web directory and password.
void TForm20::buildFtpPage()
{
    QWidget *ftp = page(QStringLiteral("FTP  Setup"));
    Edit8 = named(new QLineEdit(ftp), "Edit8");
    Edit8->setToolTip(QStringLiteral("The exact name of your webserver, for example ftp.example.org"));
    Edit9 = named(new QLineEdit(ftp), "Edit9");
    Edit9->setToolTip(QStringLiteral("Exact location of your webdirectory, for example /users/yourname"));
    edit10 = passwordEdit(named(new QLineEdit(ftp), "edit10"));
    edit10->setToolTip(QStringLiteral("State your login password"));
    auto *ftpLayout = new QFormLayout(ftp);
    ftpLayout->addRow(QStringLiteral("Name of webserver"), Edit8);
    ftpLayout->addRow(QStringLiteral("Web directory"), Edit9);
    ftpLayout->addRow(QStringLiteral("Login password"), edit10);
}

// The page "Ftp site list": the sites, their fields and buttons.
void TForm20::buildSiteListPage()
{
    QWidget *siteList = page(QStringLiteral("Ftp site list"));
    ListBox1 = named(new QListWidget(siteList), "ListBox1");
    ListBox1->setToolTip(QStringLiteral("Double click a site to edit "));
    ListBox2 = named(new QListWidget(siteList), "ListBox2");
    ListBox3 = named(new QListWidget(siteList), "ListBox3");
    // Both lists are filled row for row with ListBox1 by showSites() but are not shown to the
    // user.
    ListBox2->hide();
    ListBox3->hide();
    ftp_site = named(new QLineEdit(siteList), "ftp_site");
    ftp_user = named(new QLineEdit(siteList), "ftp_user");
    ftp_passw = passwordEdit(named(new QLineEdit(siteList), "ftp_passw"));
    AddSite = named(new QPushButton(QStringLiteral("&Add site"), siteList), "AddSite");
    DeleteSite = named(new QPushButton(QStringLiteral("&Delete site"), siteList), "DeleteSite");
    EditSite = named(new QPushButton(QStringLiteral("&Edit selected site"), siteList), "EditSite");
    // Stays off until a site is clicked, since an edit needs a current row; ListBox1Click() turns
    // it on.
    EditSite->setEnabled(false);
    AnonymousLogin = named(new QPushButton(QStringLiteral("&Create anonymous login"), siteList), "AnonymousLogin");
    SaveSiteList = named(new QPushButton(QStringLiteral("&Update/save ftp list "), siteList), "SaveSiteList");
    SaveSiteList->setToolTip(QStringLiteral("Saves the current ftplist to disc"));
    connect(AddSite, &QPushButton::clicked, this, &TForm20::AddSiteClick);
    connect(DeleteSite, &QPushButton::clicked, this, &TForm20::DeleteSiteClick);
    connect(EditSite, &QPushButton::clicked, this, &TForm20::EditSiteClick);
    connect(AnonymousLogin, &QPushButton::clicked, this, &TForm20::AnonymousLoginClick);
    connect(SaveSiteList, &QPushButton::clicked, this, &TForm20::SaveSiteListClick);
    connect(ListBox1, &QListWidget::itemClicked, this, &TForm20::ListBox1Click);
    // A double click copies the site into the fields without starting an edit, so it can serve as
    // a pattern for a new one.
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TForm20::ListBox1DblClick);
    auto *siteFieldsLayout = new QFormLayout;
    siteFieldsLayout->addRow(QStringLiteral("Name"), ftp_site);
    siteFieldsLayout->addRow(QStringLiteral("Username"), ftp_user);
    siteFieldsLayout->addRow(QStringLiteral("Password"), ftp_passw);
    auto *siteButtons = new QVBoxLayout;
    for (QPushButton *b : {AddSite, DeleteSite, EditSite, AnonymousLogin, SaveSiteList})
        siteButtons->addWidget(b);
    siteButtons->addStretch();
    auto *siteRight = new QVBoxLayout;
    siteRight->addLayout(siteFieldsLayout);
    siteRight->addLayout(siteButtons);
    auto *siteLayout = new QHBoxLayout(siteList);
    siteLayout->addWidget(ListBox1);
    siteLayout->addLayout(siteRight);
}

// Collects the form's present state without changing it. The colours come from colourDialogs_,
// because the buttons and labels do not store them.
SettingsDialogValues TForm20::values() const
{
    SettingsDialogValues v;
    for (int i = 0; i < 6; ++i)
        v.*kSwitchValues[i] = CheckBoxes[i]->Checked();
    v.browserPath = Edit3->text();
    v.name = Edit1->text();
    v.email = Edit2->text();
    v.stampFile = Edit4->text();
    v.webServer = Edit8->text();
    v.webDirectory = Edit9->text();
    v.webPassword = edit10->text();
    // Has no control of its own: it is the value last given to setValues(), passed on unchanged.
    v.unopenedPassword = unopenedPassword_;
    v.saveAfter = ScrollBar1->value();
    v.colours = colourDialogs_;
    v.editFont = Edit5->text();
    v.panelFont = Edit6->text();
    v.mainFont = Edit7->text();
    return v;
}

// The counterpart of values(): a field added to one has to be added to the other, or it is lost on
// the way between file and form.
void TForm20::setValues(const SettingsDialogValues &v)
{
    for (int i = 0; i < 6; ++i)
        CheckBoxes[i]->setChecked(v.*kSwitchValues[i]);
    Edit3->setText(v.browserPath);
    Edit1->setText(v.name);
    Edit2->setText(v.email);
    Edit4->setText(v.stampFile);
    Edit8->setText(v.webServer);
    Edit9->setText(v.webDirectory);
    edit10->setText(v.webPassword);
    unopenedPassword_ = v.unopenedPassword;
    ScrollBar1->setValue(v.saveAfter);
    // setValue() sends valueChanged only when the value differs, so setting 0 on a bar already at
    // 0 would leave the meter untouched. The direct call covers that case, and it passes the bar's
    // own value because the bar limits it to 0 to kMaxSaveAfter.
    ScrollBar1Change(ScrollBar1->value());
    colourDialogs_ = v.colours;  // the test labels keep what they show until a dialog is used
    Edit5->setText(v.editFont);
    Edit6->setText(v.panelFont);
    Edit7->setText(v.mainFont);
}

// Refreshes the form from the settings file and warns about stored passwords that could not be
// opened.
void TForm20::FormActivate()
{
    // Reading starts from what the form shows now, so a value that the reader leaves alone keeps
    // its present state.
    SettingsDialogValues v = values();
    const qs::SecretStore store = qs::SecretStore::forUser();
    readSettingsDialog(qs::IniFile(qs::AppPaths::settingsFile()), qs::SysInfo::instance(), store, v);
    setValues(v);
    // Said once for each stored value, not at every activation; the values stay until new
    // passwords are typed.
    QStringList unopened = sites_.unopened();
    unopened << v.unopenedPassword;
    // An empty entry stands for no unopened password and must not count as news.
    unopened.removeAll(QString());
    bool news = false;
    // A single value not told before is enough. With A told and A and B unopened, B makes news
    // true; once both are in toldUnopened_, the next activation stays silent.
    for (const QString &value : unopened)
        news = !toldUnopened_.contains(value) || news;
    if (news)
        qs::MessageDlg(this,
                       unopenedPasswordsText(!v.unopenedPassword.isEmpty(), sites_.unopenedCount(), store.keyFile()),
                       qs::mtWarning, qs::mbOK);
    toldUnopened_.unite(QSet<QString>(unopened.begin(), unopened.end()));
}

void TForm20::SaveConfigurationClick()
{
    closeUnlessError(this, saveSettingsDialog(qs::AppPaths::settingsFile(), values(), qs::SysInfo::instance(),
                                              qs::SecretStore::forUser(), qs::Clock::instance().now()));
}

void TForm20::CancelButtonClick() { close(); }

// Gives the line edits the mouse actions they lack themselves: a press in Edit4 asks for a stamp
// file, and a double click in a font field asks for a font.
bool TForm20::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit4 && event->type() == QEvent::MouseButtonPress) {
        // Opened once the press is over, so the open dialog does not take the release.
        QMetaObject::invokeMethod(this, &TForm20::Edit4Click, Qt::QueuedConnection);
    } else if (event->type() == QEvent::MouseButtonDblClick) {
        const std::array<QLineEdit *, 3> edits = {Edit5, Edit6, Edit7};
        for (int i = 0; i < 3; ++i) {
            if (watched == edits[i]) {
                FontEditDblClick(i);
                // The double click is used up here, so the field does not also select a word.
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TForm20::Edit4Click()
{
    // stampDialogFile_ keeps the last file chosen in this dialog, apart from the text in Edit4,
    // which may be typed or loaded from the settings.
    const CommonDialogRequest request =
        fileDialogRequest(CommonDialogRequest::OpenFile, this, QStringLiteral("Stampfile"),
                          QStringLiteral("Stampfiles quillstead|*.STP"), QStringLiteral("STP"), stampDialogFile_);
    // A Cancel leaves the field as it was.
    if (const std::optional<CommonDialogAnswer> answer = runCommonDialog(request)) {
        stampDialogFile_ = answer->fileName;
        Edit4->setText(answer->fileName);
    }
}

void TForm20::FileListBox1Click()
{
    // The signal's item is not used; the list's current item is read instead, and nothing happens
    // without one.
    const QListWidgetItem *item = FileListBox1->currentItem();
    if (!item)
        return;
    Edit3->setText(DirectoryListBox1->Directory() + QLatin1Char('/') + item->text());
}

// Asks for a colour and shows it on the group's test label. Slot 5, for example, belongs to label
// 2, "Main appearance".
void TForm20::ColorButtonClick(int slot)
{
    CommonDialogRequest request;
    request.kind = CommonDialogRequest::Colour;
    request.parent = this;
    request.initialColour = qs::toQColor(qs::TColor(colourDialogs_[slot]));
    // A Cancel keeps the stored colour, but the label is still painted below. It then shows the
    // stored colour even if it had not been painted since the settings were read.
    if (const std::optional<CommonDialogAnswer> answer = runCommonDialog(request))
        colourDialogs_[slot] = qs::fromQColor(answer->colour);
    QLabel *label = ColorTests[slot / 2];
    // One role is changed in a copy of the label's palette, so the group's other colour stays as
    // it was.
    QPalette palette = label->palette();
    const QColor shown = qs::toQColor(qs::TColor(colourDialogs_[slot]));
    palette.setColor(isForegroundSlot(slot) ? QPalette::WindowText : QPalette::Window, shown);
    label->setPalette(palette);
}

void TForm20::FontEditDblClick(int field)
{
    CommonDialogRequest request;
    request.kind = CommonDialogRequest::Font;
    request.parent = this;
    // Each field remembers its own last font, so its dialog opens on that one and not on the text
    // typed in the field.
    request.initialFont = fontDialogs_[field];
    // A Cancel leaves the field as it was.
    if (const std::optional<CommonDialogAnswer> answer = runCommonDialog(request)) {
        fontDialogs_[field] = answer->font;
        const std::array<QLineEdit *, 3> edits = {Edit5, Edit6, Edit7};
        // The field gets just the family name; size and style remain in fontDialogs_ for the next
        // opening.
        edits[field]->setText(answer->font.family());
    }
}

void TForm20::ScrollBar1Change(int position) { NeatoMeter1->setCompleted(position); }

// Replaces the sites in memory with those in the file, so changes not yet saved are dropped. The
// passwords that could not be opened are kept in sites_ for FormActivate() and for saving.
void TForm20::loadSiteList()
{
    QStringList unopened;
    QList<qs::SiteRecord> sites = qs::readSiteList(qs::siteListFile(), qs::SecretStore::forUser(), &unopened);
    sites_.setSites(std::move(sites), std::move(unopened));
    showSites();
}

// Rebuilds the three lists from sites_. Row numbers must equal positions in sites_, because the
// click handlers pass currentRow() straight on as the index, so the lists must not be sorted or
// filtered.
void TForm20::showSites()
{
    // clear() also drops the current row, so it is noted first and set again if the new list still
    // reaches that far.
    const int selected = ListBox1->currentRow();
    ListBox1->clear();
    ListBox2->clear();
    ListBox3->clear();
    for (const qs::SiteRecord &s : sites_.sites()) {
        ListBox1->addItem(s.server);
        ListBox2->addItem(s.user);
        ListBox3->addItem(s.password);
    }
    if (selected >= 0 && selected < ListBox1->count())
        ListBox1->setCurrentRow(selected);
}

void TForm20::setSiteFields(const qs::SiteRecord &site)
{
    ftp_site->setText(site.server);
    ftp_user->setText(site.user);
    ftp_passw->setText(site.password);
}

qs::SiteRecord TForm20::siteFields() const { return {ftp_site->text(), ftp_user->text(), ftp_passw->text()}; }

// Stops at the first field with a line break, names it in the message and puts the cursor there.
// Callers must leave sites_ alone when this returns false.
bool TForm20::siteFieldsFitOneLine()
{
    // A site list keeps each field on a line of its own: a pasted break would split a record.
    const std::pair<const char *, QLineEdit *> named[] = {{"Name", ftp_site}, {"Username", ftp_user},
                                                         {"Password", ftp_passw}};
    for (const auto &[label, edit] : named) {
        if (edit->text().contains(QLatin1Char('\n')) || edit->text().contains(QLatin1Char('\r'))) {
            qs::MessageDlg(this,
                           QStringLiteral("The site's %1 holds a line break; type it on one line.")
                               .arg(QLatin1String(label)),
                           qs::mtError, qs::mbOK);
            edit->setFocus();
            return false;
        }
    }
    return true;
}

// Changes just the list in memory; the file follows when SaveSiteListClick() runs. The fields keep
// their text after adding.
void TForm20::AddSiteClick()
{
    if (!siteFieldsFitOneLine())
        return;
    sites_.add(siteFields());
    showSites();
}

void TForm20::DeleteSiteClick()
{
    // The row is read before the question is asked, so the answer applies to the site that was
    // current at the click.
    const int index = ListBox1->currentRow();
    if (qs::MessageDlg(this, QStringLiteral(" Are you shure you want delete this site? "), qs::mtInformation,
                       qs::mbYes | qs::mbNo) != qs::mrYes)
        return;
    sites_.remove(index);
    // Without this, showSites() would set the same row number again and so select the site that
    // moved up into the deleted one's place.
    ListBox1->setCurrentRow(-1);
    showSites();
}

void TForm20::ListBox1Click() { EditSite->setEnabled(true); }

void TForm20::ListBox1DblClick()
{
    // Without a site for the current row, the fields keep what they hold.
    if (const std::optional<qs::SiteRecord> site = sites_.site(ListBox1->currentRow()))
        setSiteFields(*site);
}

// One button does both halves of an edit, told apart by editPending(): the first click copies the
// site into the fields, the second writes them back to the list.
void TForm20::EditSiteClick()
{
    if (!sites_.editPending()) {
        EditSite->setText(QStringLiteral("Mov&e contents back"));
        if (const std::optional<qs::SiteRecord> site = sites_.beginEdit(ListBox1->currentRow()))
            setSiteFields(*site);
        return;
    }
    // A refused field leaves the edit pending, so the user can correct it and click again.
    if (!siteFieldsFitOneLine())
        return;
    sites_.finishEdit(siteFields());
    showSites();
    EditSite->setText(QStringLiteral("&Edit selected site"));
    // An empty record clears the three fields.
    setSiteFields({});
    // The next edit needs a fresh click on a site, which turns the button on again.
    EditSite->setEnabled(false);
}

// Anonymous FTP by custom takes the e-mail address as the password, so it is copied from the "User
// information" page as it stands there. The server name is left alone.
void TForm20::AnonymousLoginClick()
{
    ftp_user->setText(QStringLiteral("anonymous"));
    ftp_passw->setText(Edit2->text());
}

// Writes the sites in memory to disk, together with the passwords that could not be opened. After
// an error the list and the fields stay as they are, so saving can be tried again.
void TForm20::SaveSiteListClick()
{
    const QString error =
        qs::writeSiteList(qs::siteListFile(), sites_.sites(), qs::SecretStore::forUser(), sites_.unopened());
    if (!error.isEmpty()) {
        qs::MessageDlg(this, error, qs::mtError, qs::mbOK);
        return;
    }
    // Reading the file back makes the form show what was really stored, and renews the record of
    // unopened passwords.
    loadSiteList();
    setSiteFields({});
}

}  // namespace quillst
