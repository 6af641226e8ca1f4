// The settings file as the settings dialog writes and reads it: the entries in their order,
// the defaults of a missing file, protected passwords, and nothing half-written.
#include "dialogs/settings_dialog_file.h"
#include "dialogs/settings_dialog_unset.h"
#include "platform/app_paths.h"
#include "platform/secret_store.h"
#include "tests/dialogs/settings_test_support.h"

#include <QFileInfo>

namespace quillst {
namespace {

// The tests save dialog values through saveSettingsDialog to one file under a temporary home, then
// check the raw bytes or read them back through readSettingsDialog. The fixture's save() and
// load() share the path, the fake system and the secret store, so a password sealed by one can be
// opened by the other. save() returns an empty string on success and a non-empty one on refusal or
// failure. Tests that need a particular starting file write its bytes first.
class SettingsFileTest : public test::SettingsHome {
protected:
    QString path() const { return qs::AppPaths::settingsFile(); }
    QString save(const SettingsDialogValues &v)
    {
        return saveSettingsDialog(path(), v, sys, store, clock.now());
    }
    // The argument is both the starting state and the result: the reader fills it in place, so a
    // field the file does not settle can keep the caller's value. The switch test relies on this.
    SettingsDialogValues load(SettingsDialogValues v = {}) const
    {
        readSettingsDialog(qs::IniFile(path()), sys, store, v);
        return v;
    }
    static SettingsDialogValues everyFieldChanged()
    {
        SettingsDialogValues v;
        v.autosave = v.backupFiles = v.lastModified = v.loadTemplate = v.didYouKnow = v.macroCheck = true;
        v.browserPath = "/usr/bin/firefox";
        v.name = "Ann Author";
        v.email = "ann@example.org";
        v.stampFile = "/home/ann/Stamps/Mine.stp";
        v.webServer = "ftp.example.org";
        v.webDirectory = "/users/ann";
        v.webPassword = "Top Secret 7";
        v.saveAfter = 32767;
        // The eight colours all differ, so two entries swapped between writing and reading would
        // break the round trip.
        v.colours = {255, 65280, 16711680, 0, 8421504, 16777215, 128, 32768};
        v.editFont = "DejaVu Sans Mono";
        v.panelFont = "DejaVu Sans";
        v.mainFont = "DejaVu Serif";
        return v;
    }
    qs::SecretStore store = qs::SecretStore::forUser();
};

TEST_F(SettingsFileTest, UntouchedDialogOnAMissingFileWritesTheDefaults)
{
    const SettingsDialogValues untouched = load();
    EXPECT_EQ(untouched.name, sys.user) << "the user the system belongs to stands in for a missing name";
    ASSERT_EQ(save(untouched), QString());
    EXPECT_EQ(comparable(readAll(path())), golden("settings_defaults.golden.ini"));
    // The mask keeps just the read bits of group and others; a zero result means neither may read
    // the file, which can hold a password.
    EXPECT_EQ(QFileInfo(path()).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
}

TEST_F(SettingsFileTest, EveryFieldChangedIsWrittenAndReadBack)
{
    const SettingsDialogValues changed = everyFieldChanged();
    ASSERT_EQ(save(changed), QString());
    const QByteArray onDisk = readAll(path());
    EXPECT_EQ(comparable(onDisk), golden("settings_changed.golden.ini"));
    // This looks at the raw bytes, because comparable() has already replaced the sealed password
    // in the text checked above.
    EXPECT_FALSE(onDisk.contains("Top Secret 7")) << "the password is stored protected";
    // load() starts from default values here, so equality shows that the changed ones came from
    // the file.
    EXPECT_EQ(load(), changed);
}

TEST_F(SettingsFileTest, SavingAgainRewritesTheEntriesInPlaceAndKeepsOtherSections)
{
    // The file starts with a section the dialog does not own, followed by an [autosave] section
    // that already has a saver entry.
    writeRaw(path(), "[last time used qls]\r\ntime=08:00:00\r\n[autosave]\r\nsaver=ON\r\n");
    ASSERT_EQ(save(everyFieldChanged()), QString());
    SettingsDialogValues second = everyFieldChanged();
    second.autosave = false;
    ASSERT_EQ(save(second), QString());
    const QByteArray onDisk = readAll(path());
    // The prefix pins both place and value: the foreign section stays first, and saver turns from
    // ON to OFF on its own line. The two counts after it catch a second save that appends instead
    // of replacing.
    EXPECT_TRUE(onDisk.startsWith("[last time used qls]\r\ntime=08:00:00\r\n[autosave]\r\nsaver=OFF\r\n"));
    EXPECT_EQ(onDisk.count("saver="), 1);
    EXPECT_EQ(onDisk.count("[Colors]"), 1);
}

TEST_F(SettingsFileTest, SwitchesChangeOnlyForExactOnAndOff)
{
    struct Case { const char *stored; bool before; bool after; };
    // Lower-case "on" is tried from both starting values: it leaves true as true and false as
    // false, so it is ignored and not taken for either state. An empty string is an entry without
    // a value, while nullptr means there is no entry at all.
    const Case cases[] = {
        {"ON", false, true}, {"OFF", true, false}, {"on", true, true}, {"on", false, false},
        {"", true, true}, {nullptr, true, true}, {nullptr, false, false},
    };
    for (const Case &c : cases) {
        writeRaw(path(), c.stored ? QByteArray("[backup]\r\nbckfiles=") + c.stored + "\r\n" : QByteArray());
        SettingsDialogValues v;
        v.backupFiles = c.before;
        EXPECT_EQ(load(v).backupFiles, c.after) << (c.stored ? c.stored : "missing") << " from " << c.before;
    }
}

TEST_F(SettingsFileTest, ReadsTextsNumbersAndColoursWithTheirDefaults)
{
    // Numbers may be decimal or hexadecimal: 0x10 reads as 16 and 0xFF as 255. 12abc is rejected
    // whole and does not become 12. A stored name of "not defined" counts as missing, so the
    // system's user replaces it.
    writeRaw(path(),
             "[Userinfo]\r\nname=not defined\r\n"
             "[autosave]\r\nsave_After=0x10\r\n"
             "[Colors]\r\neditforeground=12abc\r\neditbackground=0xFF\r\ntabsbackground=-16\r\n");
    const SettingsDialogValues v = load();
    EXPECT_EQ(v.name, sys.user);
    EXPECT_EQ(v.email, kNotDefined);
    EXPECT_EQ(v.browserPath, kNotDefined);
    EXPECT_EQ(v.stampFile, kNotDefined);
    EXPECT_EQ(v.editFont, QString());
    EXPECT_EQ(v.webServer, QString());
    EXPECT_EQ(v.saveAfter, 16);
    EXPECT_EQ(v.colours[EditForeground], 0) << "unreadable: the default";
    EXPECT_EQ(v.colours[EditBackground], 255);
    EXPECT_EQ(v.colours[PanelBackground], kSilverColor);
    // Colours may be negative, unlike the save interval below, where -5 becomes 0.
    EXPECT_EQ(v.colours[TabsBackground], -16);

    struct Case { const char *stored; int expected; };
    // The interval is clamped and not rejected: 40000 comes back as kMaxSaveAfter, and 7500 lies
    // in range and is unchanged.
    for (const Case &c : {Case{"-5", 0}, Case{"40000", kMaxSaveAfter}, Case{"7500", 7500}}) {
        writeRaw(path(), QByteArray("[autosave]\r\nsave_After=") + c.stored + "\r\n");
        EXPECT_EQ(load().saveAfter, c.expected) << c.stored;
    }
}

TEST_F(SettingsFileTest, PasswordsFromOlderFilesAndTamperedOnes)
{
    SettingsDialogValues v;
    v.webPassword = "hunter2";
    ASSERT_EQ(save(v), QString());
    QByteArray onDisk = readAll(path());
    // The searched text is 19 characters long, so adding 25 lands on the seventh character of the
    // sealed data, past the marker.
    const qsizetype at = onDisk.indexOf("Webpassword=qsenc1:") + 25;
    // Choosing B when the character is already A guarantees a real change, and either letter still
    // fits the sealed text's alphabet.
    onDisk[at] = onDisk[at] == 'A' ? 'B' : 'A';
    struct Case { const char *name; QByteArray file; QString expected; };
    // A damaged sealed value reads as empty, not as garbage, while a value without the marker is
    // taken as it stands.
    const Case cases[] = {
        {"tampered", onDisk, QString()},
        {"plain from an older file", "[Ftp_Client]\r\nWebpassword=oldplain\r\n", "oldplain"},
        {"empty", "[Ftp_Client]\r\nWebpassword=\r\n", QString()},
    };
    for (const Case &c : cases) {
        writeRaw(path(), c.file);
        EXPECT_EQ(load().webPassword, c.expected) << c.name;
    }
}

TEST_F(SettingsFileTest, RefusedValuesLeaveTheFileAsItWas)
{
    writeRaw(path(), "[Userinfo]\r\nname=Before\r\n");
    SettingsDialogValues v = everyFieldChanged();
    // Written as it is, this directory would end its own line and start a second [autosave]
    // section. The whole save is refused, so the valid fields beside it are not written either.
    v.webDirectory = "/users/ann\r\n[autosave]\r\nsaver=ON";
    EXPECT_NE(save(v), QString());
    EXPECT_EQ(readAll(path()), QByteArray("[Userinfo]\r\nname=Before\r\n"));

    // A settings file that is a directory cannot be replaced.
    QFile::remove(path());
    QDir().mkpath(path());
    EXPECT_NE(save(everyFieldChanged()), QString());
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

TEST(SettingOrUnset, ThePlaceholderReadsAsNoValue)
{
    struct Case { const char *value; const char *expected; };
    // The placeholder is matched with its exact case, so "Not Defined" passes through as an
    // ordinary value.
    const Case cases[] = {
        {"not defined", ""}, {"/usr/bin/firefox", "/usr/bin/firefox"}, {"Not Defined", "Not Defined"}, {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(settingOrUnset(QString::fromLatin1(c.value)), QString::fromLatin1(c.expected)) << c.value;
}

}  // namespace
}  // namespace quillst
