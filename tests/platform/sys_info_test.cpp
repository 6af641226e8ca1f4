/*
 * Tests the system information in three steps: the text parsers on fixed input, SystemSysInfo
 * against the machine running the test, and a fake put in its place. Callers reach the current
 * object through SysInfo::instance(), which is shared by the whole process, so a test that swaps
 * it must put the default back. Live values differ between machines, so they are compared with a
 * second source or held to a range.
 */
#include "platform/sys_info.h"

#include "platform/app_paths.h"
#include "tests/platform/platform_test_env.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <pwd.h>
#include <unistd.h>

namespace qs {
namespace {

using SysInfoTest = test::TempHome;

// Lines are found by name, not position: the modern sample lists MemFree before MemAvailable,
// while the expected numbers run total, available, free. A missing or unreadable number gives 0,
// except that a missing MemAvailable takes the value of MemFree, as in 1000, 250, 250.
TEST(SysInfoParse, MemInfo) {
    struct Case {
        const char *what;
        QByteArray text;
        long long total, available, free;
    };
    const Case cases[] = {
        {"modern kernel", "MemTotal:       16310472 kB\nMemFree:         1204820 kB\nMemAvailable:    9876543 kB\nBuffers: 1 kB\n",
         16310472, 9876543, 1204820},
        {"no MemAvailable: free stands in", "MemTotal: 1000 kB\nMemFree: 250 kB\n", 1000, 250, 250},
        {"garbage", "nonsense\nMemTotal: lots\n:\n", 0, 0, 0},
        {"empty", "", 0, 0, 0},
    };
    for (const Case &c : cases) {
        const MemInfo m = parseMemInfo(c.text);
        EXPECT_EQ(m.total, c.total) << c.what;
        EXPECT_EQ(m.available, c.available) << c.what;
        EXPECT_EQ(m.free, c.free) << c.what;
    }
}

TEST(SysInfoParse, MajorMinorVersion) {
    struct Case {
        QString release, expected;
    };
    const Case cases[] = {{"6.1.0-18-amd64", "6.1"}, {"5.15.153.1-microsoft-standard-WSL2", "5.15"},
                          {"6.4.2", "6.4"},         {"7", "7.0"},
                          {"", ""},                 {"v6.1", ""}};
    for (const Case &c : cases)
        EXPECT_EQ(majorMinorVersion(c.release), c.expected) << c.release.toStdString();
}

TEST_F(SysInfoTest, SystemAnswersFromTheMachine) {
    SystemSysInfo info;
    EXPECT_EQ(info.windowsDir(), AppPaths::windowsDir());
    EXPECT_EQ(info.systemDir(), AppPaths::systemDir());
    const struct passwd *pw = ::getpwuid(::getuid());
    ASSERT_NE(pw, nullptr);
    // The first comma-separated part of this field is by custom the full name: "Full Name,Room 1"
    // gives "Full Name". When it is blank, the login name is expected instead.
    const QString gecos = QString::fromLocal8Bit(pw->pw_gecos).section(',', 0, 0).trimmed();
    EXPECT_EQ(info.userName(), gecos.isEmpty() ? QString::fromLocal8Bit(pw->pw_name) : gecos);
    // The blanks around the value must be trimmed. The same object answers differently once the
    // variable is removed, so it has to be read on each call.
    qputenv("ORGANIZATION", " Quorvex ");
    EXPECT_EQ(info.company(), "Quorvex");
    qunsetenv("ORGANIZATION");
    EXPECT_EQ(info.company(), "");
    EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+$").match(info.dosVersion()).hasMatch()) << info.dosVersion().toStdString();
    EXPECT_EQ(info.windowsVersion(), QString("%1.%2").arg(QT_VERSION_MAJOR).arg(QT_VERSION_MINOR));
    // Bounds only, because the figures depend on the machine's load; zero would look like a system
    // with nothing left.
    for (int p : {info.freeSystemResources(), info.freeUserResources(), info.freeGdiResources()}) {
        EXPECT_GT(p, 0);
        EXPECT_LE(p, 100);
    }
    EXPECT_GT(info.freeMemory(), 0);
    EXPECT_GT(info.largestBlock(), 0);
}

TEST_F(SysInfoTest, TempFileNamesAreFreshEmptyFilesInTheTempDirectory) {
    const QByteArray oldTmp = qgetenv("TMPDIR");
    // Set before the names are requested and put back before the first ASSERT, since a failed
    // ASSERT leaves the test at once.
    qputenv("TMPDIR", QFile::encodeName(dir()));
    SystemSysInfo info;
    const QString a = info.tempFileName("QLS");
    // The dots and slashes are dropped and the letters stay, so the file name starts with
    // "etcQLS".
    const QString b = info.tempFileName("../../etc/QLS");
    qputenv("TMPDIR", oldTmp);
    ASSERT_FALSE(a.isEmpty());
    EXPECT_NE(a, b);
    struct Case {
        QString name, start;
    };
    for (const auto &[name, start] : {Case{a, "QLS"}, Case{b, "etcQLS"}}) {  // no way out of the directory
        const QFileInfo fi(name);
        // Both sides are made canonical because the temporary directory may itself be reached
        // through a symbolic link.
        EXPECT_EQ(QFileInfo(fi.absolutePath()).canonicalFilePath(), QFileInfo(dir()).canonicalFilePath()) << name.toStdString();
        EXPECT_TRUE(fi.fileName().startsWith(start)) << name.toStdString();
        EXPECT_TRUE(fi.fileName().endsWith(".tmp")) << name.toStdString();
        // The file already exists, which keeps the name taken until the caller uses it.
        EXPECT_TRUE(fi.isFile());
        EXPECT_EQ(fi.size(), 0);
    }
}

TEST_F(SysInfoTest, FakeStandsInForTheInstance) {
    FakeSysInfo fake;
    fake.tempDir = dir();
    SysInfo::setInstance(&fake);
    EXPECT_EQ(SysInfo::instance().userName(), "Fake User");
    EXPECT_EQ(SysInfo::percentText(SysInfo::instance().freeGdiResources()), "83 %");
    // The fake numbers its names from 1 and creates the files, so a test can predict both.
    EXPECT_EQ(SysInfo::instance().tempFileName("BUG"), dir() + "/BUG1.tmp");
    EXPECT_EQ(SysInfo::instance().tempFileName("BUG"), dir() + "/BUG2.tmp");
    EXPECT_TRUE(QFileInfo::exists(dir() + "/BUG1.tmp"));
    // The fake is a local variable, so the shared pointer must be cleared before it goes out of
    // scope; null brings back the system object.
    SysInfo::setInstance(nullptr);
    EXPECT_NE(dynamic_cast<SystemSysInfo *>(&SysInfo::instance()), nullptr);
}

}  // namespace
}  // namespace qs
