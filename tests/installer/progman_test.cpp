/*
 * Checks both ends of the "progman" conversation: TProgMan, which turns calls into bracketed
 * command strings, and ProgmanService, which parses them and writes desktop entries and menu
 * files. Where the strings or the error events matter, a recorder stands behind the service name;
 * where the files matter, the real service writes into a temporary directory. The tests register a
 * service first and open the conversation afterwards, and the one that swaps the service midway
 * opens it again. The parsing and escaping test needs no registry, as it calls static functions
 * only.
 */
#include "installer/progman.h"
#include "platform/progman_service.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "tests/installer/recording_progman.h"

namespace {

class ProgmanTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Some tests register a service whose directories lie in a QTemporaryDir that is gone once
        // the test body ends, so a default one takes its place.
        qs::DdeRegistry::instance().registerService(QStringLiteral("progman"), std::make_shared<qs::ProgmanService>());
    }
};

TEST_F(ProgmanTest, SendsTheExactCommandStrings)
{
    auto fake = std::make_shared<RecordingProgman>();
    qs::DdeRegistry::instance().registerService(QStringLiteral("progman"), fake);
    qsinstall::TProgMan progman;
    progman.OpenConversation();
    progman.CreateGroup(QStringLiteral("Quorvex products"));
    progman.AddItem(QStringLiteral("/opt/q/quillst"), QStringLiteral("QUILLSTEAD"), QString());
    progman.AddItem(QStringLiteral("/opt/q/new.htm"), QStringLiteral("whats new"), QStringLiteral("/opt/q/html.png"));
    // Empty fields are left out together with their commas: this gives [AddItem(/opt/q/x)], with
    // no trailing separators.
    progman.AddItem(QStringLiteral("/opt/q/x"), QString(), QString());
    // On by default, as the first group shows: its CreateGroup is followed by a ShowGroup command.
    // Switched off, G2 sends CreateGroup alone.
    progman.ShowGroup = false;
    progman.CreateGroup(QStringLiteral("G2"));
    progman.CloseConversation();
    // Must not reach the service: the expected list ends with G2 and has no seventh command.
    progman.AddItem(QStringLiteral("after close"), QString(), QString());

    EXPECT_EQ(fake->commands, (QStringList{
        "[CreateGroup(Quorvex products)]\r\n", "[ShowGroup(Quorvex products,3)]\r\n",
        "[AddItem(/opt/q/quillst,QUILLSTEAD)]\r\n", "[AddItem(/opt/q/new.htm,whats new,/opt/q/html.png)]\r\n",
        "[AddItem(/opt/q/x)]\r\n", "[CreateGroup(G2)]\r\n"}));
}

TEST_F(ProgmanTest, FailuresReachTheErrorEventsOnlyWhenAssigned)
{
    auto fake = std::make_shared<RecordingProgman>();
    // The recorder still notes each command but reports failure, so both the attempts and the
    // errors can be counted.
    fake->accept = false;
    qs::DdeRegistry::instance().registerService(QStringLiteral("progman"), fake);
    qsinstall::TProgMan progman;
    progman.OpenConversation();
    progman.CreateGroup(QStringLiteral("G"));  // unassigned events: silent
    int groupErrors = 0, itemErrors = 0;
    progman.OnGroupError = [&](qsinstall::TProgMan *) { ++groupErrors; };
    progman.OnItemError = [&](qsinstall::TProgMan *) { ++itemErrors; };
    progman.CreateGroup(QStringLiteral("G"));
    progman.AddItem(QStringLiteral("/a"), QStringLiteral("A"), QString());
    EXPECT_EQ(groupErrors, 1);
    EXPECT_EQ(itemErrors, 1);
    // Two CreateGroup commands, one before and one after the handlers were assigned, and one
    // AddItem.
    EXPECT_EQ(fake->commands.size(), 3);  // no ShowGroup after a failed CreateGroup

    // With no service behind the name, an item must still be reported as failed, which takes the
    // count from 1 to 2.
    qs::DdeRegistry::instance().registerService(QStringLiteral("progman"), nullptr);
    progman.OpenConversation();
    progman.AddItem(QStringLiteral("/a"), QStringLiteral("A"), QString());
    EXPECT_EQ(itemErrors, 2);
}

TEST_F(ProgmanTest, BuiltInServiceWritesValidDesktopEntries)
{
    QTemporaryDir home;
    const QString apps = home.filePath("share/applications");
    // All three places lie below the temporary home, so the run leaves the user's own menus alone.
    qs::DdeRegistry::instance().registerService(
        QStringLiteral("progman"),
        std::make_shared<qs::ProgmanService>(qs::ProgmanService::Places{
            apps, home.filePath("share/desktop-directories"), home.filePath("config/menus/applications-merged")}));

    // The comma and parentheses would break up an unquoted command, and the space and dollar sign
    // need quoting in the Exec line, so this one name exercises both layers.
    const QString install = home.filePath("Quill Stead $dir, (2)");
    QDir().mkpath(install);
    QFile program(install + "/quillst");
    ASSERT_TRUE(program.open(QIODevice::WriteOnly));
    program.write("#!/bin/sh\n");
    program.close();
    program.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    qsinstall::TProgMan progman;
    progman.OpenConversation();
    progman.CreateGroup(QStringLiteral("Quorvex products"));
    progman.AddItem(install + "/quillst", QStringLiteral("QUILLSTEAD"), QString());
    // Neither this document nor the next is created on disk; their entries are expected all the
    // same.
    progman.AddItem(install + "/help.htm", QStringLiteral("help on quillstead"), install + "/html.png");
    progman.AddItem(install + "/new.htm", QStringLiteral("what's \"new\" 100%"), QString());
    progman.CloseConversation();

    const QStringList entries = QDir(apps).entryList({"*.desktop"}, QDir::Files, QDir::Name);
    ASSERT_EQ(entries.size(), 3) << entries.join(' ').toStdString();
    for (const QString &e : entries)
        EXPECT_TRUE(e.startsWith("quillstead-quorvex_products-")) << e.toStdString();

    QFile main(apps + "/quillstead-quorvex_products-quillstead.desktop");
    ASSERT_TRUE(main.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(main.readAll());
    QString escaped = install;
    // The literal stands for two backslashes and a dollar sign. Exec quoting puts one backslash
    // before the dollar, and the string escape of the desktop entry format doubles it, so $dir is
    // stored as \\$dir.
    escaped.replace("$", "\\\\$");
    EXPECT_TRUE(text.contains("Exec=\"" + escaped + "/quillst\"\n")) << text.toStdString();

    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    // A missing validator fails the test instead of skipping it, so the format check cannot drop
    // out unnoticed.
    ASSERT_FALSE(validator.isEmpty()) << "desktop-file-utils is in the package list";
    QStringList files;
    for (const QString &e : entries)
        files << apps + "/" + e;
    files << home.filePath("share/desktop-directories/quillstead-quorvex_products.directory");

    // The merged menu is well-formed XML that names the group's directory entry.
    QFile menu(home.filePath("config/menus/applications-merged/quillstead-quorvex_products.menu"));
    ASSERT_TRUE(menu.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&menu);
    QStringList directories;
    // atEnd() also turns true on a parse error, which ends the loop early; that is why hasError()
    // is checked after it.
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Directory")
            directories << xml.readElementText();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_EQ(directories, QStringList{"quillstead-quorvex_products.directory"});
    for (const QString &e : files) {
        QProcess check;
        check.start(validator, {e});
        ASSERT_TRUE(check.waitForFinished(10000));
        EXPECT_EQ(check.exitCode(), 0) << e.toStdString() << ": " << check.readAllStandardOutput().toStdString();
    }
}

// The Exec line of the one entry the service made for `target`.
QString execLineFor(const QString &apps, const QString &target)
{
    // Talks to whichever service the caller has registered. Group and item names are fixed, so
    // each call is expected to rewrite the same file, quillstead-g-item.desktop.
    qsinstall::TProgMan progman;
    progman.OpenConversation();
    progman.CreateGroup(QStringLiteral("g"));
    progman.AddItem(target, QStringLiteral("item"), QString());
    progman.CloseConversation();
    QFile entry(apps + "/quillstead-g-item.desktop");
    // Failures come back as text, so the caller's comparison fails and prints the reason.
    if (!entry.open(QIODevice::ReadOnly))
        return QStringLiteral("no entry");
    // Cuts off the five characters of "Exec=" and returns the rest as stored, with any quoting
    // still in place.
    for (const QByteArray &line : entry.readAll().split('\n'))
        if (line.startsWith("Exec="))
            return QString::fromUtf8(line.mid(5));
    return QStringLiteral("no Exec line");
}

TEST_F(ProgmanTest, DocumentsOpenAsDocumentsWhateverTheirMode)
{
    QTemporaryDir home;
    const QString apps = home.filePath("apps");
    qs::DdeRegistry::instance().registerService(
        QStringLiteral("progman"),
        std::make_shared<qs::ProgmanService>(qs::ProgmanService::Places{apps, home.filePath("dirs"), home.filePath("menus")}));
    // Supplies the bytes of a real executable for the quillst case.
    QFile elf(QStringLiteral("/bin/true"));
    ASSERT_TRUE(elf.open(QIODevice::ReadOnly));
    struct Case { const char *name; QByteArray bytes; QFile::Permissions mode; bool program; };
    const QFile::Permissions rw = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    const QFile::Permissions rwx = rw | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
    const QFile::Permissions all = rwx | QFile::WriteGroup | QFile::WriteOther;
    // Neither mode nor content is enough alone: help.htm is executable but holds HTML, and
    // readme.htm starts with "#!" but lacks the execute bit, so both open as documents. Only the
    // two cases with program content and execute bits run directly.
    const Case cases[] = {
        {"new.htm", "<html><body>new</body></html>", rw, false},
        {"help.htm", "<html><body>help</body></html>", rwx, false},
        {"readme.htm", "#!/bin/sh\n<html>", rw, false},
        {"demo.cmp", QByteArray("\x1f\x8b\x08", 3), all, false},
        {"readme.1st", "text", all, false},
        {"quillst", elf.readAll(), rwx, true},
        {"qlslong.sh", "#!/bin/sh\nexec ./quillst\n", rwx, true},
    };
    for (const Case &c : cases) {
        const QString target = home.filePath(QString::fromLatin1(c.name));
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        file.close();
        // Set explicitly after writing, so the umask has no say in the mode being tested.
        ASSERT_TRUE(file.setPermissions(c.mode));
        const QString exec = execLineFor(apps, target);
        EXPECT_EQ(exec, c.program ? target : "xdg-open " + target) << c.name << " of mode " << std::oct << int(c.mode);
    }
}

TEST(ProgmanCommands, ParseAndEscape)
{
    QString name;
    QStringList args;
    ASSERT_TRUE(qs::ProgmanService::parseCommand("[AddItem(/a b,Name,/i.png)]\r\n", &name, &args));
    EXPECT_EQ(name, "AddItem");
    EXPECT_EQ(args, (QStringList{"/a b", "Name", "/i.png"}));
    // Refused forms: no brackets, an empty command name and, last, a quote that is never closed.
    EXPECT_FALSE(qs::ProgmanService::parseCommand("AddItem(/a)", &name, &args));
    EXPECT_FALSE(qs::ProgmanService::parseCommand("[(x)]", &name, &args));
    EXPECT_FALSE(qs::ProgmanService::parseCommand("[AddItem(\"/a,b)]", &name, &args)) << "unclosed quote";

    // Fields with commas, parentheses or quotes travel quoted and come back whole; plain ones
    // are sent as they are.
    struct Fields { QString command, name, icon; };
    for (const Fields &f : {Fields{"/home/ann/a,b/quillst", "QUILLSTEAD", ""},
                            Fields{"/opt/(x)/new.htm", "say \"hi\", then", "/opt/(x)/html.png"},
                            Fields{"/opt/q/x", "", ""}}) {
        const QString command = qsinstall::TProgMan::addItemCommand(f.command, f.name, f.icon);
        // args is reused from pass to pass, so parseCommand must replace its contents: the second
        // case leaves three fields, the third must leave one.
        ASSERT_TRUE(qs::ProgmanService::parseCommand(command, &name, &args)) << command.toStdString();
        QStringList expected{f.command};
        if (!f.name.isEmpty())
            expected << f.name;
        if (!f.icon.isEmpty())
            expected << f.icon;
        EXPECT_EQ(args, expected) << command.toStdString();
    }
    // Quoting is decided field by field: the path with a comma gets quotes, the plain name beside
    // it does not.
    EXPECT_EQ(qsinstall::TProgMan::addItemCommand("/home/ann/a,b/quillst", "QUILLSTEAD", ""),
              "[AddItem(\"/home/ann/a,b/quillst\",QUILLSTEAD)]\r\n");
    EXPECT_EQ(qsinstall::TProgMan::createGroupCommand("A (b)"), "[CreateGroup(\"A (b)\")]\r\n");

    struct Case { QString in, safe; };
    // Letters become lower case and a run of unsuitable characters becomes one underscore, so the
    // six characters of "../../" shrink to a single "_". An empty name gives "_", so a file name
    // is never empty.
    for (const Case &c : {Case{"../../etc/passwd", "_etc_passwd"}, Case{"Quorvex products", "quorvex_products"},
                          Case{"", "_"}, Case{"a/b\nc", "a_b_c"}})
        EXPECT_EQ(qs::ProgmanService::safeFileName(c.in), c.safe) << c.in.toStdString();
    EXPECT_EQ(qs::ProgmanService::quoteExecArgument("/usr/bin/x"), "/usr/bin/x");
    // A space or special character puts the whole argument in double quotes, and each quote,
    // dollar sign, backtick and backslash inside gets a backslash.
    EXPECT_EQ(qs::ProgmanService::quoteExecArgument("/a b/\"$x`\\"), "\"/a b/\\\"\\$x\\`\\\\\"");
    // A percent sign starts a field code in an Exec line, so a literal one is doubled.
    EXPECT_EQ(qs::ProgmanService::quoteExecArgument("/50%"), "/50%%");
    // The leading space becomes \s, the backslash is doubled and the line break becomes \n, which
    // keeps the value on one line.
    EXPECT_EQ(qs::ProgmanService::escapeString(" a\\b\nc"), "\\sa\\\\b\\nc");
}

}  // namespace
