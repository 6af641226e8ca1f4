// What the editor takes from its settings file, and the usage stamp it adds at exit.
#include "editor/settings.h"
#include "editor/window_layout.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using quillst::EditorSettings;
using quillst::readEditorSettings;

// Each test gets its own empty temporary directory, so path() names a file that does not exist
// until write() or the code under test creates it. The tests for a missing settings file depend on
// that.
class SettingsFile : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("QUILLST.INI")); }
    void write(const QByteArray &bytes) const { qs::test::writeFile(path(), bytes); }
    QByteArray read() const { return qs::test::readAll(path()); }
    // Writes the bytes first and then builds a new IniFile on the path, so a loop over cases reads
    // the file of the current case and not that of the one before.
    EditorSettings settings(const QByteArray &bytes) const
    {
        write(bytes);
        return readEditorSettings(qs::IniFile(path()));
    }
    QTemporaryDir dir;
};

TEST_F(SettingsFile, AFullFileIsTakenAsWritten)
{
    // Section and key names come in mixed letter case, and the colours in decimal, hexadecimal and
    // negative form, so one file covers the accepted spellings.
    const EditorSettings s = settings(
        "[autosave]\r\nsaver=ON\r\nsave_After=30000\r\n"
        "[extra options]\r\nmacrocheck=ON\r\nBrowserpath=/usr/bin/firefox\r\n"
        "[Userinfo]\r\nname=Ann Author\r\nemail=ann@example.org\r\nStampfile=my.stp\r\n"
        "[Colors]\r\ntabsforeground=255\r\ntabsbackground=0x00FF00\r\neditforeground=0\r\neditbackground=16777215\r\n"
        "panelforeground=8388608\r\npanelbackground=-16\r\nmainforeground=128\r\nmainbackground=32768\r\n"
        "[Fonts]\r\nEditfont=Courier New\r\npanelfont=Arial\r\nmainfont=<>\r\n");
    EXPECT_TRUE(s.fileFound);
    EXPECT_TRUE(s.AutoSaveOn);
    EXPECT_EQ(s.AutoSaveInterval, 30000);
    EXPECT_EQ(s.autoSaveHint, QStringLiteral("Disable autosave feature"));
    EXPECT_TRUE(s.MacroCheckOn);
    EXPECT_EQ(s.BrowserPath, QStringLiteral("/usr/bin/firefox"));
    EXPECT_EQ(s.UserName, QStringLiteral("Ann Author"));
    EXPECT_EQ(s.UserEmail, QStringLiteral("ann@example.org"));
    EXPECT_EQ(s.StampFileName, QStringLiteral("my.stp"));
    EXPECT_EQ(s.tabsForeground, 255);
    // The 0x prefix marks hexadecimal, so this colour is the number 65280.
    EXPECT_EQ(s.tabsBackground, 0x00FF00);
    EXPECT_EQ(s.editForeground, 0);
    EXPECT_EQ(s.editBackground, 16777215);
    EXPECT_EQ(s.panelForeground, 8388608);
    // A negative colour is passed on as it stands, unlike a negative autosave period, which
    // becomes 0.
    EXPECT_EQ(s.panelBackground, -16);
    EXPECT_EQ(s.MainForeground, 128);
    EXPECT_EQ(s.MainBackground, 32768);
    EXPECT_EQ(s.editFont, QStringLiteral("Courier New"));
    EXPECT_EQ(s.panelFont, QStringLiteral("Arial"));
    // The text "<>" stands for no font name, so the optional stays empty instead of holding those
    // two characters.
    EXPECT_FALSE(s.mainFont.has_value());
}

TEST_F(SettingsFile, MissingFileGivesTheStartValues)
{
    // Reads directly and not through settings(), which would create the file first.
    const EditorSettings s = readEditorSettings(qs::IniFile(path()));
    EXPECT_FALSE(s.fileFound);
    EXPECT_FALSE(s.AutoSaveOn);
    // No period is set while autosave is off. The default of 100 appears when saver=ON comes
    // without a usable period.
    EXPECT_FALSE(s.AutoSaveInterval.has_value());
    EXPECT_FALSE(s.MacroCheckOn);
    // Without a file the texts stay empty. Defaults such as "not filled in" need a file that
    // exists but lacks the key.
    EXPECT_EQ(s.UserName, QString());
    EXPECT_EQ(s.BrowserPath, QString());
    EXPECT_EQ(s.StampFileName, QString());
    EXPECT_EQ(s.MainForeground, quillst::kBlue);
    EXPECT_EQ(s.MainBackground, quillst::kSilver);
    EXPECT_FALSE(QFile::exists(path()));   // reading never creates it
}

TEST_F(SettingsFile, SwitchesAndPeriods)
{
    // An empty interval means that no period was set, which is different from 0. The last member
    // has a default so that rows about other keys can leave it out.
    struct Case { const char *file; bool autosave; std::optional<int> interval; bool macro; bool startupTemplate = false; };
    // Periods are held between 0 and 2147483647: -5 becomes 0, and 99999999999, too large for an
    // int, becomes the upper end. Section and key names match in any letter case, while the value
    // ON must match exactly.
    const Case cases[] = {
        {"[autosave]\nsaver=ON\n", true, 100, false},                   // no period: 100 ms
        {"[autosave]\nsaver=ON\nsave_After=0\n", true, 0, false},        // 0: stopped
        {"[autosave]\nsaver=ON\nsave_After=-5\n", true, 0, false},
        {"[autosave]\nsaver=ON\nsave_After=0x10\n", true, 16, false},
        {"[autosave]\nsaver=ON\nsave_After=soon\n", true, 100, false},   // not a number: default
        {"[AUTOSAVE]\nSAVER=ON\nSave_after=99999999999\n", true, 2147483647, false},
        {"[autosave]\nsaver=on\nsave_After=50\n", false, std::nullopt, false},  // switches are exact
        {"[extra options]\nmacrocheck=ON\n", false, std::nullopt, true},
        {"[extra options]\nmacrocheck=OFF\n", false, std::nullopt, false},
        {"[extra options]\nmacrocheck=Yes\n", false, std::nullopt, false},
        {"[autoload]\nltemplate=ON\n", false, std::nullopt, false, true},
        {"[autoload]\nltemplate=OFF\n", false, std::nullopt, false, false},
        {"[autoload]\nltemplate=on\n", false, std::nullopt, false, false},
    };
    for (const Case &c : cases) {
        const EditorSettings s = settings(c.file);
        EXPECT_EQ(s.AutoSaveOn, c.autosave) << c.file;
        EXPECT_EQ(s.AutoSaveInterval, c.interval) << c.file;
        EXPECT_EQ(s.MacroCheckOn, c.macro) << c.file;
        EXPECT_EQ(s.loadStartupTemplate, c.startupTemplate) << c.file;
        // The hint names the change on offer and not the current state, so it says "Disable" while
        // autosave is on.
        EXPECT_EQ(s.autoSaveHint, c.autosave ? QStringLiteral("Disable autosave feature")
                                             : QStringLiteral("Enable autosave feature")) << c.file;
    }
}

TEST_F(SettingsFile, OnlyUserinfoGivesDefaultsForTheRest)
{
    const EditorSettings s = settings("[Userinfo]\nname=Bo\n");
    EXPECT_EQ(s.UserName, QStringLiteral("Bo"));
    EXPECT_EQ(s.UserEmail, QStringLiteral("not filled in"));
    EXPECT_EQ(s.BrowserPath, QStringLiteral("error"));
    EXPECT_EQ(s.StampFileName, QStringLiteral("default.stp"));
    // The colour defaults differ from key to key: 0 for the tab text, silver for the tab
    // background and blue for the page text.
    EXPECT_EQ(s.tabsForeground, 0);
    EXPECT_EQ(s.tabsBackground, quillst::kSilver);
    EXPECT_EQ(s.editForeground, quillst::kBlue);
    EXPECT_FALSE(s.editFont.has_value());
}

// Lines and values the reader cannot use give defaults for those keys only.
TEST_F(SettingsFile, GarbageGivesDefaultsWhereUnreadable)
{
    // The value of editforeground is unusable on two counts: its section header has no closing
    // bracket, and 12abc is not a whole number. The blanks around 255 are dropped, and
    // mainbackground without an equals sign counts as absent.
    QByteArray file("\xff\xfe garbage \x01\x02\r\n=\r\n[Colors\r\neditforeground=12abc\r\n[Colors]\r\n"
                    "editbackground=0xZZ\r\npanelforeground= 255 \r\n=novalue\r\nmainbackground\r\n"
                    "[Userinfo]\r\nname=\xe9t\xe9\r\n[Fonts]\r\nEditfont=\r\n");
    // The file ends in one line of 100000 bytes without a line break, which must not disturb the
    // keys read before it.
    file += QByteArray(100000, 'x');
    const EditorSettings s = settings(file);
    EXPECT_TRUE(s.fileFound);
    EXPECT_EQ(s.editForeground, quillst::kBlue);
    EXPECT_EQ(s.editBackground, quillst::kSilver);
    EXPECT_EQ(s.panelForeground, 255);
    EXPECT_EQ(s.MainBackground, quillst::kSilver);
    EXPECT_EQ(s.UserName, QStringLiteral("\u00e9t\u00e9"));   // a Windows-1252 file
    EXPECT_FALSE(s.editFont.has_value());  // no name: the design font, as "<>" gives
}

TEST_F(SettingsFile, UsageStampChangesOnlyItsTwoSections)
{
    struct Case { const char *name; QByteArray before; QByteArray after; };
    // In the first row neither section exists, so both go to the end and the unclosed header stays
    // an ordinary line. In the second they are found in another letter case, keep their spelling
    // and get new values where they stand. New lines take the line ending the file already uses.
    const Case cases[] = {
        {"appended to a CR LF file", "; mine\r\n[Colors]\r\neditforeground = 5 \r\n\r\n[odd line\r\n",
         "; mine\r\n[Colors]\r\neditforeground = 5 \r\n\r\n[odd line\r\n"
         "[last time used qls]\r\ntime=10:11:12\r\n[last date used qls]\r\ndate=31/12/26\r\n"},
        {"rewritten in place in an LF file", "[last time used qls]\ntime=old\n[Userinfo]\nname=A\n[LAST DATE USED QLS]\nDATE=old\nx\n",
         "[last time used qls]\ntime=10:11:12\n[Userinfo]\nname=A\n[LAST DATE USED QLS]\nDATE=31/12/26\nx\n"},
    };
    for (const Case &c : cases) {
        write(c.before);
        // An empty result means success; a failure returns the text to show.
        EXPECT_EQ(quillst::WriteUsageStamp(path(), QStringLiteral("10:11:12"), QStringLiteral("31/12/26")), QString()) << c.name;
        EXPECT_EQ(read(), c.after) << c.name;
    }
}

TEST_F(SettingsFile, UsageStampCreatesAMissingFile)
{
    EXPECT_EQ(quillst::WriteUsageStamp(path(), QStringLiteral("t"), QStringLiteral("d")), QString());
    // The stamp is read back through IniFile, so the test fixes the values and not the exact bytes
    // of a new file.
    const qs::IniFile ini(path());
    EXPECT_EQ(ini.readString(QStringLiteral("last time used qls"), QStringLiteral("time"), QString()), QStringLiteral("t"));
    EXPECT_EQ(ini.readString(QStringLiteral("last date used qls"), QStringLiteral("date"), QString()), QStringLiteral("d"));
}

TEST_F(SettingsFile, UsageStampThatCannotBeWrittenSaysSo)
{
    write("x");
    // A regular file cannot serve as a directory, so the write fails whatever rights the user
    // running the test has.
    const QString through = path() + QStringLiteral("/QUILLST.INI");   // a path through a regular file
    EXPECT_EQ(quillst::WriteUsageStamp(through, QStringLiteral("t"), QStringLiteral("d")),
              QStringLiteral("Unable to write to ") + through);
    EXPECT_EQ(read(), QByteArray("x"));
}

TEST(MainWindowLayout, FollowsTheScreen)
{
    // The page area is the screen less 73 in width and 120 in height: 640 gives 567 and 480 gives
    // 360, and below 1280 gives 1207 and 1024 gives 904.
    const quillst::MainWindowLayout small = quillst::mainWindowLayout(QSize(640, 480));
    EXPECT_EQ(small.memopanel, QRect(56, 48, 567, 360));
    // The top bar ends at the right edge of the pages, since 8 + 615 and 56 + 567 are both 623.
    EXPECT_EQ(small.Panel1, QRect(8, 0, 615, 49));
    EXPECT_EQ(small.Panel3, QRect(8, 48, 49, 361));
    EXPECT_EQ(quillst::mainWindowLayout(QSize(1280, 1024)).memopanel.size(), QSize(1207, 904));
}

}  // namespace
