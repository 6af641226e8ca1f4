// TForm20 on the offscreen platform: what an activation loads, what saving writes, the site
// list through its buttons, and that the dialog's own boxes do not count as activations.
#include "components/message_dialog.h"
#include "components/meter.h"
#include "components/toggler.h"
#include "dialogs/settings_dialog.h"
#include "dialogs/common_dialogs.h"
#include "dialogs/stamp_dialog.h"
#include "platform/app_paths.h"
#include "platform/line_file.h"
#include "platform/secret_store.h"
#include "platform/site_list.h"
#include "platform/widgets/file_system_controls.h"
#include "tests/dialogs/settings_test_support.h"
#include "tests/support/activate.h"
#include "tests/support/list_texts.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <functional>
#include <memory>

#include <sys/stat.h>

namespace quillst {
namespace {

using qs::test::activate;

// Opens TForm20 in a temporary home and checks what travels between its fields, the settings file
// and the site list. Activation is the event that loads the settings, so the fixture keeps a
// second window to switch to and back. The site list is read when the form is created, and tests
// that want it read again drop the form first. Message boxes and common dialogs go to runners that
// record or answer them.
class SettingsDialogTest : public test::SettingsHome {
protected:
    void SetUp() override
    {
        SettingsHome::SetUp();
        // Choosing a directory in the dialog changes the current directory of the whole process,
        // so it is held here and put back in TearDown.
        currentDir.emplace();
        qs::setMessageBoxRunner([this](const qs::MessageBoxRequest &r) {
            messages << r.text;
            // answerYes is read when a box appears, so a test can change its answer between two
            // clicks.
            return int(answerYes ? qs::mrYes : qs::mrNo);
        });
        other.show();
        // The second window is active before the form exists, so opening the form is a real
        // activation.
        activate(&other);
    }
    void TearDown() override
    {
        // The form goes first, while the runners and the home it may use are still there.
        form.reset();
        setCommonDialogRunner({});
        qs::setMessageBoxRunner({});
        // The old current directory comes back before the base takes down the home, in which the
        // process may be standing.
        currentDir.reset();
        SettingsHome::TearDown();
    }

    TForm20 &open()
    {
        // The form is made on first use and then kept, so a second call only shows and activates
        // it again. After form.reset() a call gives a new dialog, as the next start of the program
        // would.
        if (!form)
            form = std::make_unique<TForm20>();
        form->show();
        activate(form.get());
        return *form;
    }
    QString ini() const { return qs::AppPaths::settingsFile(); }
    QString sites() const { return qs::siteListFile(); }
    QList<qs::SiteRecord> sitesOnDisk() const { return qs::readSiteList(sites(), qs::SecretStore::forUser()); }
    void writeSites(const QList<qs::SiteRecord> &list) const
    {
        // ASSERT leaves only this helper, not the test that called it; the failure is still
        // recorded.
        ASSERT_EQ(qs::writeSiteList(sites(), list, qs::SecretStore::forUser()), QString());
    }
    static QStringList texts(const QListWidget *list) { return qs::test::items(list); }
    void select(int row)
    {
        form->ListBox1->setCurrentRow(row);
        // Row -1 clears the selection, and without a row there is no click to pass on.
        if (row >= 0)
            form->ListBox1Click();
    }
    void fields(const QString &server, const QString &user, const QString &password)
    {
        form->ftp_site->setText(server);
        form->ftp_user->setText(user);
        form->ftp_passw->setText(password);
    }

    QWidget other;
    std::unique_ptr<TForm20> form;
    QStringList messages;
    bool answerYes = true;
    // Optional, so that its start and end can be placed inside SetUp and TearDown instead of
    // following the fixture's own lifetime.
    std::optional<qs::test::ScopedCurrentDir> currentDir;
};

TEST_F(SettingsDialogTest, ActivationLoadsTheFileAndDiscardsUnsavedEdits)
{
    writeRaw(ini(), "[Userinfo]\r\nname=From file\r\n[backup]\r\nbckfiles=ON\r\n[autoload]\r\nltemplate=on\r\n"
                    "[autosave]\r\nsave_After=1234\r\n");
    TForm20 &f = open();
    EXPECT_EQ(f.Edit1->text(), QString("From file"));
    // The file has no entry for this field, so the default text appears.
    EXPECT_EQ(f.Edit2->text(), QString("not defined"));
    EXPECT_TRUE(f.CheckBoxes[1]->Checked());
    EXPECT_FALSE(f.CheckBoxes[3]->Checked()) << "a lower-case switch leaves the box as it is";
    EXPECT_EQ(f.ScrollBar1->value(), 1234);
    EXPECT_EQ(f.NeatoMeter1->Completed(), 1234);
    EXPECT_EQ(f.NeatoMeter1->Total(), 32767);

    f.Edit1->setText("Typed");
    // Both edits are unsaved. The reload brings back the name, but the file's lower-case "on"
    // decides nothing, so the box keeps the tick it was given here.
    f.CheckBoxes[3]->setChecked(true);
    activate(&other);
    activate(&f);
    EXPECT_EQ(f.Edit1->text(), QString("From file"));
    EXPECT_TRUE(f.CheckBoxes[3]->Checked()) << "still neither ON nor OFF in the file";
}

// Each common dialog is answered by a modal window of the form, activated and closed as the
// real one would be; meanwhile the file changes, so a reload would show.
TEST_F(SettingsDialogTest, ItsOwnColourFontAndFileDialogsDoNotReloadIt)
{
    writeRaw(ini(), "[Userinfo]\r\nname=From file\r\n");
    TForm20 &f = open();
    QList<CommonDialogRequest::Kind> asked;
    // One runner serves all three dialogs: its answer carries a file name, a colour and a font,
    // and each caller takes the part it asked for.
    setCommonDialogRunner([&](const CommonDialogRequest &r) -> std::optional<CommonDialogAnswer> {
        asked << r.kind;
        EXPECT_EQ(r.parent, &f);
        auto *box = new QDialog(r.parent);
        box->setModal(true);
        box->show();
        activate(box);
        // Written while the box is open: if closing the box counted as an activation, this name
        // would replace "Typed".
        writeRaw(ini(), "[Userinfo]\r\nname=Changed on disc\r\n");
        delete box;
        // The activation returns to the form before the runner answers, as it does when a real
        // dialog closes.
        activate(&f);
        return CommonDialogAnswer{home() + "/chosen.stp", QColor(255, 0, 0), QFont("DejaVu Serif")};
    });
    f.Edit1->setText("Typed");

    f.ColorButtons[EditForeground]->click();
    QTest::mouseDClick(f.Edit5, Qt::LeftButton);
    QTest::mouseClick(f.Edit4, Qt::LeftButton);
    // A reload could also be queued, so the event loop gets a few turns before the fields are
    // checked.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();

    EXPECT_EQ(asked, QList<CommonDialogRequest::Kind>({CommonDialogRequest::Colour, CommonDialogRequest::Font,
                                                       CommonDialogRequest::OpenFile}));
    EXPECT_EQ(f.Edit1->text(), QString("Typed"));
    // Pure red is stored as 255, so red sits in the lowest byte of the number, other than in
    // QColor's own rgb value.
    EXPECT_EQ(f.values().colours[EditForeground], 255);
    EXPECT_EQ(f.Edit5->text(), QString("DejaVu Serif"));
    EXPECT_EQ(f.Edit4->text(), home() + "/chosen.stp");
    EXPECT_EQ(f.ColorTests[0]->palette().color(QPalette::WindowText), QColor(255, 0, 0));

    activate(&other);  // coming back from another window does reload
    activate(&f);
    EXPECT_EQ(f.Edit1->text(), QString("Changed on disc"));
}

TEST_F(SettingsDialogTest, CancelledDialogsLeaveFieldsAndColoursAsTheyWere)
{
    TForm20 &f = open();
    std::optional<CommonDialogRequest> last;
    setCommonDialogRunner([&](const CommonDialogRequest &r) -> std::optional<CommonDialogAnswer> {
        // Only the latest request is kept; Edit4Click is called last, so the title and filter
        // below are those of the stamp file dialog.
        last = r;
        return std::nullopt;
    });
    f.Edit4->setText("kept.stp");
    f.Edit6->setText("Kept Font");
    f.ColorButtonClick(PanelBackground);
    f.FontEditDblClick(1);
    f.Edit4Click();
    // ASSERT, because last is dereferenced below.
    ASSERT_TRUE(last);
    EXPECT_EQ(last->title, QString("Stampfile"));
    EXPECT_EQ(last->filter, QString("Stampfiles quillstead|*.STP"));
    EXPECT_EQ(f.Edit4->text(), QString("kept.stp"));
    EXPECT_EQ(f.Edit6->text(), QString("Kept Font"));
    EXPECT_EQ(f.values().colours[PanelBackground], kSilverColor);
}

TEST_F(SettingsDialogTest, SaveWritesTheFieldsWithTheProtectedPasswordAndCloses)
{
    TForm20 &f = open();
    f.Edit1->setText("Ann Author");
    f.Edit3->setText("/opt/Browser/bin/Browse");
    f.edit10->setText("Top Secret 7");
    f.CheckBoxes[5]->setChecked(true);
    f.CheckBoxes[6]->setChecked(true);  // "Buttonbar off" is not saved
    f.ScrollBar1->setValue(7500);
    EXPECT_EQ(f.NeatoMeter1->Completed(), 7500);
    f.SaveConfiguration->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(messages.isEmpty());

    const QByteArray onDisk = readAll(ini());
    // The raw bytes are searched, so the password would be found under whatever key it had been
    // written.
    EXPECT_FALSE(onDisk.contains("Top Secret 7"));
    const qs::IniFile saved(ini());
    EXPECT_EQ(saved.readString("Userinfo", "name", ""), QString("Ann Author"));
    EXPECT_EQ(saved.readString("extra options", "Browserpath", ""), QString("/opt/Browser/bin/Browse"));
    EXPECT_EQ(saved.readString("extra options", "macrocheck", ""), QString("ON"));
    EXPECT_EQ(saved.readInteger("autosave", "save_After", 0), 7500);
    EXPECT_FALSE(onDisk.contains("Buttonbar"));

    // The field is emptied so that the next activation has to bring the password back from the
    // file, which shows that the protected value can be opened again.
    f.edit10->clear();
    activate(&other);
    activate(&f);
    EXPECT_EQ(f.edit10->text(), QString("Top Secret 7"));
}

TEST_F(SettingsDialogTest, SaveThatCannotBeWrittenKeepsTheDialogOpen)
{
    TForm20 &f = open();
    // The directory is put in place after opening, so the load is not disturbed and only the save
    // fails.
    QDir().mkpath(ini());
    f.SaveConfiguration->click();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_TRUE(f.isVisible());
}

// The settings file and the site list are the user's own: a read-only one is refused with the
// write error and left as it was, and one kept elsewhere behind a symbolic link is written
// through to its target, the link kept.
TEST_F(SettingsDialogTest, SettingsFileAndSiteListAreWrittenWhereTheUserKeepsThem)
{
    // save and check are functions because the two files are written by different buttons and read
    // back in different ways; the rest of the test is the same for both.
    struct Case {
        const char *name;
        QString path;
        QByteArray before;
        std::function<void(TForm20 &)> save;
        std::function<void(const QString &target)> check;  // the file written
    };
    const Case cases[] = {
        {"settings file", ini(), "[Userinfo]\r\nname=Before\r\n",
         [](TForm20 &f) {
             f.Edit1->setText("After");
             f.SaveConfiguration->click();
         },
         [](const QString &target) {
             EXPECT_EQ(qs::IniFile(target).readString("Userinfo", "name", ""), QString("After"));
         }},
        {"site list", sites(), "before.example.org\r\nann\r\n\r\n",
         [this](TForm20 &f) {
             fields("after.example.org", "bob", "");
             f.AddSite->click();
             f.SaveSiteList->click();
         },
         [](const QString &target) {
             // The list held one site before, so the added one is at index 1. value() gives an
             // empty record instead of running past the end if it is not there.
             EXPECT_EQ(qs::readSiteList(target, qs::SecretStore::forUser()).value(1).server,
                       QString("after.example.org"));
         }},
    };
    // The folder has to exist before the test can put a file of its own there; no dialog has been
    // opened yet.
    QDir().mkpath(QFileInfo(ini()).absolutePath());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Read-only: the write error, and the file as it was, mode included.
        writeRaw(c.path, c.before);
        // Set after the content is written, as the test itself could not write it otherwise.
        QFile::setPermissions(c.path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
        messages.clear();
        c.save(open());
        EXPECT_EQ(messages, QStringList{"Unable to write to " + c.path + ": the file is read-only"});
        EXPECT_TRUE(form->isVisible());
        // Reading is still allowed, so the content can be compared although writing was refused.
        EXPECT_EQ(readAll(c.path), c.before);
        struct stat st;
        ASSERT_EQ(::stat(QFile::encodeName(c.path).constData(), &st), 0);
        // The mask drops the file type and leaves the permission bits: 0444 is read for owner,
        // group and others, as set above.
        EXPECT_EQ(st.st_mode & 07777, 0444u);
        QFile::setPermissions(c.path, QFile::ReadOwner | QFile::WriteOwner);
        // The name must be free again, because QFile::link does not replace an existing file.
        QFile::remove(c.path);
        // The second half starts with a new dialog, so the site added to the lists before the
        // refused save is not carried along.
        form.reset();

        // A link to the file kept elsewhere: written through, the link stays.
        const QString target = home() + "/dotfiles/" + QFileInfo(c.path).fileName();
        QDir().mkpath(QFileInfo(target).absolutePath());
        writeRaw(target, c.before);
        ASSERT_TRUE(QFile::link(target, c.path));
        messages.clear();
        c.save(open());
        EXPECT_EQ(messages, QStringList());
        // Saving by putting a new file under the old name would turn the link into a plain file;
        // this shows that it did not.
        EXPECT_TRUE(QFileInfo(c.path).isSymLink());
        EXPECT_EQ(QFileInfo(c.path).symLinkTarget(), target);
        c.check(target);
        // Removes the link, not the file it points to.
        QFile::remove(c.path);
        form.reset();
    }
}

TEST_F(SettingsDialogTest, CreateAStampFileShowsTheStampFileDialog)
{
    TForm20 &f = open();
    TForm33 stamp;
    // The button reaches the stamp file dialog through this global pointer, so it has to point to
    // a live form during the click.
    Form33 = &stamp;
    f.CreateStampFile->click();
    // Cleared before stamp goes out of scope, so the pointer never outlives the form.
    Form33 = nullptr;
    EXPECT_TRUE(stamp.isVisible());
    EXPECT_TRUE(f.isVisible());
}

TEST_F(SettingsDialogTest, PasswordFieldsMaskWhatIsTyped)
{
    TForm20 &f = open();
    for (QLineEdit *e : {f.edit10, f.ftp_passw})
        EXPECT_EQ(e->echoMode(), QLineEdit::Password) << e->objectName().toStdString();
    EXPECT_EQ(f.Edit1->echoMode(), QLineEdit::Normal);
}

TEST_F(SettingsDialogTest, ChoosingAFileInTheListSetsTheBrowserPathAsItIsSpelled)
{
    const QString bin = home() + "/Apps";
    QDir().mkpath(bin);
    writeRaw(bin + "/Netscape.EXE", "");
    TForm20 &f = open();
    ASSERT_TRUE(f.DirectoryListBox1->setDirectory(bin));
    // The process now stands inside the temporary home, which is what the fixture's saved
    // directory is for.
    EXPECT_EQ(QDir::currentPath(), bin) << "the directory list changes the current directory";
    ASSERT_EQ(f.FileListBox1->count(), 1);
    f.FileListBox1->setCurrentRow(0);
    f.FileListBox1Click();
    // The name keeps its capitals; on a case-sensitive file system another spelling would be
    // another file.
    EXPECT_EQ(f.Edit3->text(), bin + "/Netscape.EXE");
}

// The browser chooser lists the programs of a directory as Linux has them, files with an
// execute bit, beside any named *.EXE; other files are not offered.
TEST_F(SettingsDialogTest, BrowserChooserListsPrograms)
{
    const QString bin = home() + "/bin";
    QDir().mkpath(bin);
    const QFile::Permissions plain = QFile::ReadOwner | QFile::WriteOwner;
    for (const char *name : {"firefox", "README", "Old.exe", "lynx"}) {
        writeRaw(bin + '/' + name, "");
        // "README" and "Old.exe" both lack the execute bit, so "Old.exe" can be listed only for
        // its ending, and "README" not at all.
        QFile::setPermissions(bin + '/' + name,
                              QByteArray(name) == "README" || QByteArray(name) == "Old.exe" ? plain
                                                                                            : plain | QFile::ExeOwner);
    }
    TForm20 &f = open();
    ASSERT_TRUE(f.DirectoryListBox1->setDirectory(bin));
    // The order ignores case: comparing bytes would put the capital O of "Old.exe" first.
    EXPECT_EQ(texts(f.FileListBox1), QStringList({"firefox", "lynx", "Old.exe"}));
    f.FileListBox1->setCurrentRow(0);
    f.FileListBox1Click();
    EXPECT_EQ(f.Edit3->text(), bin + "/firefox");
}

TEST_F(SettingsDialogTest, SiteListIsReadAtCreationWithShortRecordsPadded)
{
    const QString sealed = qs::SecretStore::forUser().protect("pw1");
    // The second record ends after its server line. It must give an empty user and password, since
    // one site is spread over the same row of three lists.
    writeRaw(sites(), ("one.example.org\r\nann\r\n" + sealed + "\r\ntwo.example.org\r\n").toUtf8());
    TForm20 &f = open();
    EXPECT_EQ(texts(f.ListBox1), QStringList({"one.example.org", "two.example.org"}));
    EXPECT_EQ(texts(f.ListBox2), QStringList({"ann", ""}));
    // The list holds the opened password, not the sealed text from the file, which is why this
    // list and the one of users stay hidden.
    EXPECT_EQ(texts(f.ListBox3), QStringList({"pw1", ""}));
    EXPECT_FALSE(f.ListBox2->isVisible());
    EXPECT_FALSE(f.ListBox3->isVisible());
}

TEST_F(SettingsDialogTest, SitesRoundTripWithoutPasswordsInTheClear)
{
    TForm20 &f = open();
    fields("ftp.example.org", "ann", "Secret Pass 1");
    f.AddSite->click();
    fields("127.0.0.1", "", "");
    // The anonymous login takes this address from the settings page as its password.
    f.Edit2->setText("ann@example.org");
    f.AnonymousLogin->click();
    EXPECT_EQ(f.ftp_user->text(), QString("anonymous"));
    EXPECT_EQ(f.ftp_passw->text(), QString("ann@example.org"));
    f.AddSite->click();
    EXPECT_FALSE(QFile::exists(sites())) << "only the save button writes the list";

    f.SaveSiteList->click();
    EXPECT_EQ(f.ftp_site->text(), QString());
    EXPECT_EQ(f.ftp_passw->text(), QString());
    const QByteArray onDisk = readAll(sites());
    EXPECT_FALSE(onDisk.contains("Secret Pass 1"));
    // The address serves as a password here, so it is sealed like one.
    EXPECT_FALSE(onDisk.contains("ann@example.org"));
    EXPECT_FALSE(readAll(ini()).contains("Secret Pass 1"));
    const QList<qs::SiteRecord> expected = {{"ftp.example.org", "ann", "Secret Pass 1"},
                                            {"127.0.0.1", "anonymous", "ann@example.org"}};
    // Read back through the user's secret store, so the passwords appear in the clear only in
    // memory.
    EXPECT_EQ(sitesOnDisk(), expected);
    EXPECT_EQ(texts(f.ListBox3), QStringList({"Secret Pass 1", "ann@example.org"}));

    // A new dialog (the next start) reads them back.
    form.reset();
    // This is a new object, so what it lists can only come from the file.
    TForm20 &again = open();
    EXPECT_EQ(texts(again.ListBox1), QStringList({"ftp.example.org", "127.0.0.1"}));
    EXPECT_EQ(texts(again.ListBox3), QStringList({"Secret Pass 1", "ann@example.org"}));
}

TEST_F(SettingsDialogTest, TamperedPasswordsReadAsEmptyAndOldPlainOnesStillWork)
{
    QString sealed = qs::SecretStore::forUser().protect("Secret Pass 1");
    // Puts in a letter that is certain to differ: an 'A' becomes 'B' and anything else becomes
    // 'A'. The length stays the same, so only the content is damaged.
    sealed[sealed.size() - 3] = sealed[sealed.size() - 3] == 'A' ? 'B' : 'A';
    writeRaw(sites(), ("tampered.example.org\r\nann\r\n" + sealed + "\r\nold.example.org\r\nbob\r\nplainpw\r\n").toUtf8());
    TForm20 &f = open();
    // The damaged password comes out empty, while text that was never sealed is taken as it
    // stands; neither stops the other site from loading.
    EXPECT_EQ(texts(f.ListBox3), QStringList({"", "plainpw"}));
    select(1);
    // A double click copies the chosen site into the three fields.
    f.ListBox1DblClick();
    EXPECT_EQ(f.ftp_passw->text(), QString("plainpw"));

    f.SaveSiteList->click();  // the old plain password is protected from now on
    EXPECT_FALSE(readAll(sites()).contains("plainpw"));
    EXPECT_EQ(sitesOnDisk().value(1).password, QString("plainpw"));
}

// With the key file gone the sealed passwords cannot be opened: the user is told once, the
// fields are empty, and saving without typing new ones keeps the sealed values as they were.
TEST_F(SettingsDialogTest, PasswordsThatCannotBeOpenedAreToldOnceAndKept)
{
    const qs::SecretStore store = qs::SecretStore::forUser();
    const QString login = store.protect("Login Pass");
    const QString site = store.protect("Site Pass");
    QDir().mkpath(QFileInfo(ini()).absolutePath());
    writeRaw(ini(), ("[Ftp_Client]\r\nWebpassword=" + login + "\r\n").toUtf8());
    writeSites({{"a.example.org", "ua", "Site Pass"}, {"b.example.org", "ub", "Other"}});
    // The sealed text is kept now, to compare it later with what a save leaves in the file.
    const QStringList sealedSites = qs::readLineRecords(sites(), 3).value(0);
    // The key goes after sealing and before the form is made, so the form meets values that it
    // cannot open.
    ASSERT_TRUE(QFile::remove(store.keyFile()));

    TForm20 &f = open();
    // One message covers the login and both sites, instead of three boxes in a row.
    EXPECT_EQ(messages, QStringList{"Cannot read the login password and the passwords of 2 FTP sites: the key file " +
                                    store.keyFile() + " is missing or was changed. Please enter the password "
                                    "again; until then the stored one is kept."});
    EXPECT_EQ(f.edit10->text(), QString());
    EXPECT_EQ(texts(f.ListBox3), QStringList({"", ""}));
    activate(&other);
    activate(&f);
    EXPECT_EQ(messages.size(), 1) << "told once";

    f.SaveConfiguration->click();
    // The field was empty, yet the file still holds the very same sealed text: an untouched field
    // must not wipe a password that may become readable again.
    EXPECT_EQ(qs::IniFile(ini()).readString("Ftp_Client", "Webpassword", ""), login);
    // The second site gets a new password by an edit; the first keeps its sealed one.
    select(1);
    // The first press copies the site into the fields and the second moves them back into the
    // list, so the new password is typed in between.
    f.EditSite->click();
    f.ftp_passw->setText("New Site Pass");
    f.EditSite->click();
    f.SaveSiteList->click();
    const QList<QStringList> records = qs::readLineRecords(sites(), 3);
    // Index 2 is the password line of the record, and it must be the same sealed text as before.
    EXPECT_EQ(records.value(0).value(2), sealedSites.value(2));
    EXPECT_EQ(sitesOnDisk().value(1).password, QString("New Site Pass"));

    // A password typed now replaces the one that could not be opened.
    open();
    EXPECT_EQ(messages.size(), 1) << "the first site's password was told about already";
    f.edit10->setText("New Login");
    f.SaveConfiguration->click();
    EXPECT_EQ(store.unprotect(qs::IniFile(ini()).readString("Ftp_Client", "Webpassword", "")), QString("New Login"));
}

TEST_F(SettingsDialogTest, DeletingTheSecondOfThreeKeepsEachServerWithItsOwnLogin)
{
    writeSites({{"a.example.org", "ua", "pa"}, {"b.example.org", "ub", "pb"}, {"c.example.org", "uc", "pc"}});
    TForm20 &f = open();
    select(1);
    // The runner now answers No, so the click may ask but must not remove anything.
    answerYes = false;
    f.DeleteSite->click();
    EXPECT_EQ(f.ListBox1->count(), 3);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], QString(" Are you shure you want delete this site? "));
    answerYes = true;
    select(1);
    f.DeleteSite->click();
    f.SaveSiteList->click();
    const QList<qs::SiteRecord> expected = {{"a.example.org", "ua", "pa"}, {"c.example.org", "uc", "pc"}};
    EXPECT_EQ(sitesOnDisk(), expected);
    // Two sites of three lines each give six line ends, so nothing of the removed record is left
    // in the file.
    EXPECT_EQ(readAll(sites()).count("\r\n"), 6);

    select(-1);  // nothing selected: nothing removed
    f.DeleteSite->click();
    EXPECT_EQ(f.ListBox1->count(), 2);
}

TEST_F(SettingsDialogTest, EditingReplacesTheSiteChosenAtTheFirstPress)
{
    writeSites({{"a.example.org", "ua", "pa"}, {"b.example.org", "ub", "pb"}, {"c.example.org", "uc", "pc"}});
    TForm20 &f = open();
    // Without a selection there is nothing to edit, so the button starts disabled.
    EXPECT_FALSE(f.EditSite->isEnabled());
    select(0);
    EXPECT_TRUE(f.EditSite->isEnabled());
    f.EditSite->click();
    // The caption shows which of its two steps the button will do next.
    EXPECT_EQ(f.EditSite->text(), QString("Mov&e contents back"));
    EXPECT_EQ(f.ftp_site->text(), QString("a.example.org"));
    EXPECT_EQ(f.ftp_passw->text(), QString("pa"));
    select(2);  // the selection moves before the second press
    fields("new.example.org", "un", "pn");
    f.EditSite->click();
    // Row 0 is replaced although row 2 is now selected: the row was remembered at the first press.
    EXPECT_EQ(texts(f.ListBox1), QStringList({"new.example.org", "b.example.org", "c.example.org"}));
    EXPECT_EQ(texts(f.ListBox3), QStringList({"pn", "pb", "pc"}));
    EXPECT_EQ(f.EditSite->text(), QString("&Edit selected site"));
    // After the second press the button is back in its starting state, with caption, fields and
    // lock reset.
    EXPECT_FALSE(f.EditSite->isEnabled());
    EXPECT_EQ(f.ftp_site->text(), QString());

    f.SaveSiteList->click();
    EXPECT_EQ(sitesOnDisk().value(0), qs::SiteRecord({"new.example.org", "un", "pn"}));
}

TEST_F(SettingsDialogTest, EditingTwiceWithNothingSelectedAddsTheFields)
{
    writeSites({{"a.example.org", "ua", "pa"}});
    TForm20 &f = open();
    select(-1);
    fields("typed.example.org", "ut", "pt");
    // Enabled by hand, because nothing is selected and a disabled button ignores click().
    f.EditSite->setEnabled(true);
    f.EditSite->click();
    EXPECT_EQ(f.ftp_site->text(), QString("typed.example.org")) << "nothing copied without a selection";
    // No row was remembered at the first press, so the fields become a new site at the end.
    f.EditSite->click();
    EXPECT_EQ(texts(f.ListBox1), QStringList({"a.example.org", "typed.example.org"}));
}

TEST_F(SettingsDialogTest, SiteListThatCannotBeWrittenKeepsTheLists)
{
    TForm20 &f = open();
    fields("a.example.org", "ua", "pa");
    f.AddSite->click();
    // Blocks the file only after the site is in the list, so the save is the step that fails.
    QDir().mkpath(sites());
    f.SaveSiteList->click();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(texts(f.ListBox1), QStringList({"a.example.org"}));
    // The fields are cleared only by a save that worked, so here they still hold what was typed.
    EXPECT_EQ(f.ftp_site->text(), QString("a.example.org"));

}

// A line break pasted into a site field would shift every record after it: Add site and the
// edit's second step refuse it, naming the field, and the list stays as it was.
TEST_F(SettingsDialogTest, ASiteFieldWithALineBreakIsRefusedWhereItIsTyped)
{
    TForm20 &f = open();
    fields("a.example.org", "ua", "pa");
    f.AddSite->click();
    struct Case {
        const char *site, *user, *password, *field;
    };
    // Each row breaks one field and uses another kind of break, CR LF, a lone LF and a lone CR, as
    // each of them would end a line in the file.
    const Case cases[] = {{"b\r\nc\nd", "ub", "pb", "Name"},
                          {"b.example.org", "u\nb", "pb", "Username"},
                          {"b.example.org", "ub", "p\rb", "Password"}};
    for (const Case &c : cases) {
        messages.clear();
        fields(c.site, c.user, c.password);
        f.AddSite->click();
        // Comparing the whole list also shows that each refusal brings exactly one message.
        EXPECT_EQ(messages, QStringList{QStringLiteral("The site's %1 holds a line break; type it on one line.")
                                            .arg(QLatin1String(c.field))});
        EXPECT_EQ(texts(f.ListBox1), QStringList({"a.example.org"}));
    }
    select(0);
    f.EditSite->click();
    fields("a\nb", "ua", "pa");
    messages.clear();
    // The second press is the one that would store the fields, so it is the one that refuses.
    f.EditSite->click();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(texts(f.ListBox1), QStringList({"a.example.org"}));
    f.SaveSiteList->click();
    // The record is saved as it was, so the refused edit has neither changed nor removed it.
    EXPECT_EQ(sitesOnDisk(), (QList<qs::SiteRecord>{{"a.example.org", "ua", "pa"}}));
}

}  // namespace
}  // namespace quillst
