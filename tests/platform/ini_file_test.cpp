/*
 * Checks that IniFile reads settings leniently and changes a file as little as possible. The
 * constructor takes a path, the read methods look up names without regard to case, and the write
 * methods change only the text in memory, which bytes() shows and save() puts on disk. Lines that
 * are not touched, line ends and the encoding are kept, so most tests compare whole files byte for
 * byte.
 */
#include "platform/ini_file.h"

#include "tests/platform/platform_test_env.h"

#include <QFileInfo>

#include <sys/stat.h>

namespace qs {
namespace {

class IniFileTest : public test::TempHome {
protected:
    QString path() const { return dir() + "/QUILLST.INI"; }
    IniFile load(const QByteArray &bytes) {
        writeRaw(path(), bytes);
        return IniFile(path());
    }
};

// Each odd line serves a test: a key before any section, a padded section name, a line without
// "=", a key given twice, a value with its own "=" and an empty value.
const QByteArray kSample =
    "; written by hand\r\n"
    "orphan=before any section\r\n"
    "[autosave]\r\n"
    "saver = ON \r\n"
    "save_After=7500\r\n"
    "\r\n"
    "[ Colors ]\r\n"
    "EditForeground=\t255\r\n"
    "this line is not understood\r\n"
    "editforeground=1\r\n"
    "\r\n"
    "[userinfo]\r\n"
    "name=Ann = Author\r\n"
    "empty=\r\n";

TEST_F(IniFileTest, LooksUpWithoutRegardToCaseAndTrimsValues) {
    const IniFile ini = load(kSample);
    struct Case {
        QString section, key, expected;
    };
    const Case cases[] = {
        {"autosave", "saver", "ON"},
        {"AUTOSAVE", "Saver", "ON"},
        {"colors", "editforeground", "255"},     // the first of two keys wins
        {"Userinfo", "name", "Ann = Author"},    // only the first "=" separates
        {"userinfo", "empty", ""},
        {"userinfo", "email", "not filled in"},  // missing key: the default
        {"nosuch", "saver", "not filled in"},
        {"autosave", "orphan", "not filled in"}, // keys before any section belong to none
        {"autosave", "; written by hand", "not filled in"},
        {" autosave ", " saver ", "ON"},         // names are trimmed like the file's
    };
    // The default is a text that the sample does not contain, so an empty value that was found
    // differs from a missing key.
    for (const Case &c : cases)
        EXPECT_EQ(ini.readString(c.section, c.key, "not filled in"), c.expected)
            << c.section.toStdString() << "/" << c.key.toStdString();
    EXPECT_TRUE(ini.sectionExists("COLORS"));
    EXPECT_FALSE(ini.sectionExists("Fonts"));
    EXPECT_TRUE(ini.valueExists("userinfo", "EMPTY"));
    EXPECT_FALSE(ini.valueExists("userinfo", "email"));
}

TEST_F(IniFileTest, IntegersAreDecimalOrHexElseTheDefault) {
    struct Case {
        QByteArray value;
        long long expected;
    };
    // The default -1 marks a refused value. The whole value must be a number: "12abc" is not read
    // as 12, a sign goes with decimal digits only, and the number of twenty nines is past the
    // largest 64-bit integer, about 9.2 * 10^18, so it gives the default and not a wrapped number.
    const Case cases[] = {
        {"7500", 7500},       {"-6", -6},          {"+12", 12},        {"0x1F", 31},
        {"0XfF", 255},        {"16711680", 16711680}, {" 12abc", -1},   {"12abc", -1},
        {"abc", -1},          {"", -1},            {"0x", -1},         {"0xZZ", -1},
        {"-0x10", -1},        {"1 2", -1},         {"99999999999999999999", -1},
        {"\xd9\xa3", -1},     // an Arabic-Indic digit is not a decimal digit here
    };
    for (const Case &c : cases) {
        const IniFile ini = load("[s]\r\nk=" + c.value + "\r\n");
        EXPECT_EQ(ini.readInteger("s", "k", -1), c.expected) << c.value.toStdString();
    }
    EXPECT_EQ(load("").readInteger("s", "k", 100), 100);
}

TEST_F(IniFileTest, UpdateRewritesOnlyItsOwnLine) {
    IniFile ini = load(kSample);
    ASSERT_TRUE(ini.writeString("AutoSave", "SAVER", "OFF"));
    ASSERT_TRUE(ini.writeInteger("colors", "editforeground", 16711680));
    QByteArray expected = kSample;
    // Everything up to the "=" stays, including the file's own spelling and the blank before it;
    // all after it is replaced, so the blanks around ON go.
    expected.replace("saver = ON \r\n", "saver =OFF\r\n");
    // Only the first of the two keys changes, the one that reading finds. The later
    // editforeground=1 stays as it was.
    expected.replace("EditForeground=\t255\r\n", "EditForeground=16711680\r\n");
    EXPECT_EQ(ini.bytes(), expected);
    EXPECT_EQ(ini.readString("autosave", "saver", ""), "OFF");
    ASSERT_EQ(ini.save(), "");
    EXPECT_EQ(readAll(path()), expected);
}

TEST_F(IniFileTest, NewKeysGoToTheEndOfTheirSectionAndNewSectionsToTheEnd) {
    struct Case {
        const char *what;
        QByteArray before;
        QByteArray after;
    };
    // A new key goes after the last filled line of its section, so in the first case k=v stands
    // before the blank line and not after it. In the third the file ends without a line break: one
    // is added after x=1 to keep the lines apart, but none after the new last line.
    const Case cases[] = {
        {"CR LF, blank line after the section",
         "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n",
         "[a]\r\nx=1\r\nk=v\r\n\r\n[b]\r\ny=2\r\n[New]\r\nk=v\r\n"},
        {"LF kept",
         "[a]\nx=1\n[b]\n",
         "[a]\nx=1\nk=v\n[b]\n[New]\nk=v\n"},
        {"no final line break stays without one",
         "[a]\r\nx=1",
         "[a]\r\nx=1\r\nk=v\r\n[New]\r\nk=v"},
        {"empty file gets CR LF",
         "",
         "[New]\r\nk=v\r\n"},
    };
    for (const Case &c : cases) {
        IniFile ini = load(c.before);
        // The empty file has no section a, and writing to it would create one and spoil the
        // expected result.
        if (c.before.startsWith("[a]")) {
            ASSERT_TRUE(ini.writeString("A", "k", "v")) << c.what;
        }
        ASSERT_TRUE(ini.writeString("New", "k", "v")) << c.what;
        EXPECT_EQ(ini.bytes(), c.after) << c.what;
    }
}

TEST_F(IniFileTest, SectionsSpelledInAnotherCaseAreOneSection) {
    IniFile ini(path());
    ASSERT_TRUE(ini.writeString("Userinfo", "name", "Ann"));
    ASSERT_TRUE(ini.writeString("Userinfo", "email", "ann@example.org"));
    // The section is found as [Userinfo] despite the small u, so the key joins it and the first
    // spelling stays.
    ASSERT_TRUE(ini.writeString("userinfo", "Stampfile", "default.stp"));
    // The blank at the end of the key and the one at the start of the value are both written to
    // the file, yet reading trims them, as the next lookup shows.
    ASSERT_TRUE(ini.writeString("Windows_debug", "Debug information ", " !!!DO NOT ALTER THIS!!!"));
    EXPECT_EQ(ini.bytes(),
              "[Userinfo]\r\nname=Ann\r\nemail=ann@example.org\r\nStampfile=default.stp\r\n"
              "[Windows_debug]\r\nDebug information = !!!DO NOT ALTER THIS!!!\r\n");
    EXPECT_EQ(ini.readString("windows_debug", "debug information", ""), "!!!DO NOT ALTER THIS!!!");
    ASSERT_TRUE(ini.writeString("Windows_debug", "Debug information ", "changed"));
    // The line is found by its trimmed key and keeps the blank before "=", so it is changed in
    // place and no second key is added.
    EXPECT_TRUE(ini.bytes().endsWith("[Windows_debug]\r\nDebug information =changed\r\n"));
}

TEST_F(IniFileTest, RefusesWhatCouldNotBeReadBack) {
    IniFile ini = load(kSample);
    struct Case {
        QString section, key, value;
    };
    // Each of these would read back as something else: a line break splits the entry, "=" ends the
    // key early, "]" ends the section name, "[" looks like a section line and ";" like a comment.
    // Empty or blank names could not be found again.
    const Case cases[] = {
        {"s", "k", "two\r\nlines"}, {"s", "k", "cr\ronly"}, {"s", "k=x", "v"},  {"s]", "k", "v"},
        {"", "k", "v"},             {"s", " ", "v"},        {"s", "[k", "v"},   {"s", ";k", "v"},
        {"s\n", "k", "v"},
    };
    for (const Case &c : cases)
        EXPECT_FALSE(ini.writeString(c.section, c.key, c.value)) << c.key.toStdString();
    // A refused write must leave no trace, not even a new section for a key that was turned down.
    EXPECT_EQ(ini.bytes(), kSample);
}

TEST_F(IniFileTest, ReadingNeverCreatesAndSavingCreatesPrivately) {
    const QString nested = dir() + "/config/quillstead/QUILLST.INI";
    // A missing file counts as an empty one: lookups give the default, and neither the file nor
    // its folders appear before save().
    IniFile ini(nested);
    EXPECT_FALSE(ini.exists());
    EXPECT_EQ(ini.readString("autosave", "saver", "error"), "error");
    EXPECT_FALSE(QFileInfo::exists(nested));
    EXPECT_FALSE(QFileInfo::exists(dir() + "/config"));

    ASSERT_TRUE(ini.writeString("last time used qls", "time", "10:11:12"));
    // Saving has to make both missing folders, config and quillstead, before it can write the
    // file.
    ASSERT_EQ(ini.save(), "");
    EXPECT_TRUE(ini.exists());
    EXPECT_EQ(readAll(nested), "[last time used qls]\r\ntime=10:11:12\r\n");
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(nested).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(IniFileTest, FailedSaveReportsAndKeepsTheFile) {
    QDir().mkpath(path());  // a directory where the file is expected
    IniFile ini(path());
    // The write succeeds because it only changes memory; the bad path shows first in the text
    // save() returns.
    ASSERT_TRUE(ini.writeString("s", "k", "v"));
    const QString err = ini.save();
    EXPECT_TRUE(err.startsWith("Unable to write to " + path())) << err.toStdString();
    EXPECT_TRUE(QFileInfo(path()).isDir());

    writeRaw(dir() + "/plain", "x");
    IniFile through(dir() + "/plain/QUILLST.INI");  // its directory would be a regular file
    ASSERT_TRUE(through.writeString("s", "k", "v"));
    EXPECT_FALSE(through.save().isEmpty());
    EXPECT_EQ(readAll(dir() + "/plain"), "x");
}

TEST_F(IniFileTest, Windows1252FileKeepsItsEncoding) {
    // A lone byte E9 followed by a line break is not valid UTF-8, so the file is read as
    // Windows-1252, where it is the letter é.
    IniFile ini = load("[Userinfo]\r\nname=Ren\xe9\r\ncity=K\xf6ln\r\n");
    EXPECT_EQ(ini.readString("userinfo", "name", ""), QString::fromUtf8("Ren\u00e9"));
    ASSERT_TRUE(ini.writeString("userinfo", "name", QString::fromUtf8("Zo\u00eb \u20ac")));
    // The euro sign is byte 80 in Windows-1252 and has no place in Latin-1, so this tells the two
    // encodings apart.
    EXPECT_EQ(ini.bytes(), "[Userinfo]\r\nname=Zo\xeb \x80\r\ncity=K\xf6ln\r\n");
}

TEST_F(IniFileTest, Windows1252FileThatCannotHoldANewValueBecomesUtf8) {
    IniFile ini = load("[Userinfo]\r\nname=Ren\xe9\r\ncity=K\xf6ln\r\n");
    ASSERT_TRUE(ini.writeString("userinfo", "name", QString::fromUtf8("\u0141ukasz")));
    // The letter Ł does not exist in Windows-1252, so the whole file changes to UTF-8. The ö of
    // the untouched city line has to become C3 B6 too, or the file would mix two encodings.
    EXPECT_EQ(ini.bytes(), "[Userinfo]\r\nname=\xc5\x81ukasz\r\ncity=K\xc3\xb6ln\r\n");
    EXPECT_EQ(ini.readString("userinfo", "city", ""), QString::fromUtf8("K\u00f6ln"));
    ASSERT_EQ(ini.save(), "");
    EXPECT_EQ(IniFile(path()).readString("userinfo", "name", ""), QString::fromUtf8("\u0141ukasz"));
}

TEST_F(IniFileTest, Utf8FileWithByteOrderMark) {
    IniFile ini = load("\xEF\xBB\xBF[Fonts]\r\nEditfont=Courier New\r\n");
    // The mark stands right before "[Fonts]"; unless it is skipped, the first section would not be
    // recognised.
    EXPECT_EQ(ini.readString("fonts", "editfont", "<>"), "Courier New");
    ASSERT_TRUE(ini.writeString("Fonts", "mainfont", QString::fromUtf8("\u00c9cole")));
    // The literal is split after \x89 because the c of "cole" is a hex digit and would otherwise
    // be taken into the escape.
    EXPECT_EQ(ini.bytes(), "\xEF\xBB\xBF[Fonts]\r\nEditfont=Courier New\r\nmainfont=\xC3\x89" "cole\r\n");
}

}  // namespace
}  // namespace qs
