/*
 * Checks where AppPaths puts settings, data and program files, and how it finds existing files
 * whose names are spelled in another case. The tests run in the temporary home of their fixture
 * and change the environment, the current directory or the program directory between calls, so the
 * answers have to follow that state when asked. The program directory override is shared by the
 * whole process and is taken back at the end of its test. The permission test also relies on the
 * first call making a folder that the second round then opens up.
 */
#include "platform/app_paths.h"

#include "tests/platform/platform_test_env.h"

#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

namespace qs {
namespace {

using AppPathsTest = test::TempHome;

// The body makes no folder itself, so the isDir checks need each place to exist once it has been
// asked for.
TEST_F(AppPathsTest, PlacesFollowTheXdgDirectories) {
    EXPECT_EQ(AppPaths::windowsDir(), home() + "/config/quillstead");
    EXPECT_EQ(AppPaths::systemDir(), home() + "/config/quillstead/system");
    EXPECT_EQ(AppPaths::driveRoot(), home() + "/data/quillstead");
    EXPECT_EQ(AppPaths::settingsFile(), home() + "/config/quillstead/QUILLST.INI");
    EXPECT_TRUE(QFileInfo(AppPaths::windowsDir()).isDir());
    EXPECT_TRUE(QFileInfo(AppPaths::systemDir()).isDir());
    EXPECT_TRUE(QFileInfo(AppPaths::driveRoot()).isDir());
}

// The XDG rules take only absolute paths, so "relative/dir" must give the same places as an unset
// variable, not a folder below the current directory.
TEST_F(AppPathsTest, DefaultsBelowHomeWhenXdgIsUnsetOrRelative) {
    struct Case {
        const char *value;  // nullptr: unset
    };
    for (const Case &c : {Case{nullptr}, Case{"relative/dir"}}) {
        if (c.value) {
            qputenv("XDG_CONFIG_HOME", c.value);
            qputenv("XDG_DATA_HOME", c.value);
        } else {
            qunsetenv("XDG_CONFIG_HOME");
            qunsetenv("XDG_DATA_HOME");
        }
        EXPECT_EQ(AppPaths::windowsDir(), home() + "/.config/quillstead") << (c.value ? c.value : "unset");
        EXPECT_EQ(AppPaths::driveRoot(), home() + "/.local/share/quillstead") << (c.value ? c.value : "unset");
    }
}

TEST_F(AppPathsTest, SettingsAndDataFoldersArePrivate) {
    struct Case { const char *name; QString (*place)(); QString path; };
    const Case cases[] = {
        {"settings folder", &AppPaths::windowsDir, home() + "/config/quillstead"},
        {"data folder", &AppPaths::driveRoot, home() + "/data/quillstead"},
    };
    // The round with existing false must come first: its call leaves the folder that the second
    // round sets to 0755 and expects back at 0700.
    for (const Case &c : cases) {
        const QByteArray name = QFile::encodeName(c.path);
        for (bool existing : {false, true}) {
            if (existing) {  // left open by an older version or by hand
                ASSERT_EQ(::chmod(name.constData(), 0755), 0);
            }
            // The umask belongs to the whole process, so it is put back right after the call,
            // before an assertion can leave the test.
            const mode_t old = ::umask(0);  // even a permissive umask must not open it up
            EXPECT_EQ(c.place(), c.path);
            ::umask(old);
            struct stat st;
            ASSERT_EQ(::stat(name.constData(), &st), 0) << c.name;
            EXPECT_EQ(st.st_mode & 0777, 0700u) << c.name << (existing ? " made 0755 before" : " made now");
        }
    }
}

TEST_F(AppPathsTest, RootFilesAreFoundWithoutRegardToCase) {
    const QString root = AppPaths::driveRoot();
    writeRaw(root + "/HTMLTMP.TMP", "x");
    struct Case {
        QString name;
        QString expected;
    };
    // One leading separator of either kind is dropped before the lookup, so "\htmltmp.tmp" and
    // "/HtmlTmp.tmp" both find HTMLTMP.TMP directly below the root.
    const Case cases[] = {
        {"\\htmltmp.tmp", root + "/HTMLTMP.TMP"},  // existing file of another case
        {"/HtmlTmp.tmp", root + "/HTMLTMP.TMP"},
        {"HTMLTMP.TMP", root + "/HTMLTMP.TMP"},    // as written
        {"\\url.tmp", root + "/url.tmp"},          // missing: as written, without the backslash
    };
    for (const Case &c : cases)
        EXPECT_EQ(AppPaths::rootFile(c.name), c.expected) << c.name.toStdString();
}

TEST_F(AppPathsTest, ResolveMatchesEachComponent) {
    QDir().mkpath(dir() + "/Web/Pages");
    writeRaw(dir() + "/Web/Pages/Index.HTM", "x");
    struct Case {
        QString path;
        QString expected;
    };
    // Matching goes from left to right and stops at the first component that is missing. In
    // web/other/index.htm, web becomes Web, other has no match, and index.htm then stays as
    // written.
    const Case cases[] = {
        {dir() + "/web/pages/index.htm", dir() + "/Web/Pages/Index.HTM"},
        {dir() + "/WEB/Pages/INDEX.htm", dir() + "/Web/Pages/Index.HTM"},
        {dir() + "/web/pages/new.htm", dir() + "/Web/Pages/new.htm"},      // missing leaf
        {dir() + "/web/other/index.htm", dir() + "/Web/other/index.htm"},  // rest as written
        {dir() + "/Web/Pages/Index.HTM", dir() + "/Web/Pages/Index.HTM"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AppPaths::resolve(c.path), c.expected) << c.path.toStdString();
}

TEST_F(AppPathsTest, ResolveWorksOnRelativePaths) {
    QDir().mkpath(dir() + "/cwd/Sub");
    writeRaw(dir() + "/cwd/Sub/Site.FTP", "x");
    const test::ScopedCurrentDir back;
    ASSERT_TRUE(QDir::setCurrent(dir() + "/cwd"));
    // The result stays relative: no current directory is put in front of it.
    EXPECT_EQ(AppPaths::resolve("sub/site.ftp"), "Sub/Site.FTP");
    // Site.FTP lies in Sub and not in the current directory, so this name has no match and comes
    // back unchanged.
    EXPECT_EQ(AppPaths::resolve("SITE.ftp"), "SITE.ftp");
}

TEST_F(AppPathsTest, ProgramDirIsTheRunningProgramsUnlessOverridden) {
    // On Linux this link names the executable of the running process, which gives an answer
    // independent of AppPaths.
    const QString exe = QFile::symLinkTarget("/proc/self/exe");
    EXPECT_EQ(AppPaths::programDir(), QFileInfo(exe).absolutePath());
    // The trailing slash is there on purpose: programDir must return the folder without it, so
    // that joined names get a single slash.
    AppPaths::setProgramDir(dir() + "/dist/");
    EXPECT_EQ(AppPaths::programDir(), dir() + "/dist");
    QDir().mkpath(dir() + "/dist");
    writeRaw(dir() + "/dist/Help.htm", "x");
    EXPECT_EQ(AppPaths::programFile("help.htm"), dir() + "/dist/Help.htm");
    // A null string removes the override. Without this call later tests in the same process would
    // still see dist.
    AppPaths::setProgramDir(QString());
    EXPECT_EQ(AppPaths::programDir(), QFileInfo(exe).absolutePath());
}

TEST_F(AppPathsTest, BaseLocationsStartWithHomeAndHoldNoKernelViews) {
    const QStringList bases = AppPaths::baseLocations();
    ASSERT_FALSE(bases.isEmpty());
    EXPECT_EQ(bases.first(), home());
    QStringList unique = bases;
    // removeDuplicates changes its list and returns how many entries it removed, hence the copy
    // and the expected 0.
    EXPECT_EQ(unique.removeDuplicates(), 0);
    for (const QString &b : bases) {
        EXPECT_FALSE(b.startsWith("/proc")) << b.toStdString();
        EXPECT_FALSE(b.startsWith("/sys")) << b.toStdString();
    }
    // Asked again, the same answer; another home comes first at once.
    EXPECT_EQ(AppPaths::baseLocations(), bases);
    const QString other = dir() + "/other";
    QDir().mkpath(other);
    {
        test::ScopedHome moved(other);
        EXPECT_EQ(AppPaths::baseLocations().value(0), other);
        // Only the first entry depends on the home folder; the others must stay the same and in
        // the same order.
        EXPECT_EQ(AppPaths::baseLocations().mid(1), bases.mid(1));
    }
    EXPECT_EQ(AppPaths::baseLocations(), bases);
}

}  // namespace
}  // namespace qs
