#include "installer/install_plan.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using qs::test::readAll;
using qs::test::writeFile;

TEST(DirectoryRule, FieldBelowTheChosenBase)
{
    struct Case { const char *base, *field, *newField, *installDir; };
    const Case cases[] = {
        {"/home/ann", "C:/QUILL", "/QUILL", "/home/ann/QUILL"},
        {"/home/ann", "/QUILL", "/QUILL", "/home/ann/QUILL"},
        {"/home/ann", "C:\\Quill", "\\Quill", "/home/ann/Quill"},
        {"/home/ann", "\\Quill", "\\Quill", "/home/ann/Quill"},
        {"/home/ann", "D:\\web\\Quill\\", "\\web\\Quill\\", "/home/ann/web/Quill"},
        {"/home/ann", "\\", "\\", ""},
        {"/home/ann", "QUILL", "QUILL", "/home/ann/QUILL"},
        {"/home/ann/", "web/Quill Stead/", "web/Quill Stead/", "/home/ann/web/Quill Stead"},
        {"/", "opt/quill", "opt/quill", "/opt/quill"},
        {"/media/usb", "D:", "", ""},
        {"/home/ann", "", "", ""},
        {"/home/ann", "  /  ", "  /  ", ""},
    };
    for (const Case &c : cases) {
        const auto choice = qsinstall::applyDirectoryRule(QString::fromUtf8(c.base), QString::fromUtf8(c.field));
        EXPECT_EQ(choice.field, QString::fromUtf8(c.newField)) << c.field;
        EXPECT_EQ(choice.installDir, QString::fromUtf8(c.installDir)) << c.field;
    }
}

TEST(CopySequence, ProgramsFirstAndLastAndTheLibraryIntoTheSystemDirectory)
{
    const auto &steps = qsinstall::copySequence();
    ASSERT_EQ(steps.size(), 15);
    EXPECT_EQ(steps.first().file, "quillst");
    EXPECT_EQ(steps.last().file, "qv_ftp");
    for (const auto &s : steps)
        EXPECT_EQ(s.kind, s.file == "libimlib221.so" ? 'w' : 's') << s.file.toStdString();
    const auto items = qsinstall::programItems("/opt/q");
    ASSERT_EQ(items.size(), 4);
    EXPECT_EQ(items[0].commandLine, "/opt/q/quillst");
    EXPECT_EQ(items[0].icon, QString());
    EXPECT_EQ(items[3].name, "Information");
}

TEST(CopyFileWhole, CopiesInBlocksAndKeepsPermissions)
{
    QTemporaryDir dir;
    struct Case { qint64 size; QList<qint64> positions; };
    const Case cases[] = {{0, {}}, {5000, {2048, 4096, 5000}}, {2048, {2048}}};
    for (const Case &c : cases) {
        QByteArray bytes(c.size, '\0');
        for (qint64 i = 0; i < c.size; ++i)
            bytes[i] = char(i * 31 + 7);
        const QString source = dir.filePath("src.bin"), target = dir.filePath("dst.bin");
        writeFile(source, bytes);
        QFile::setPermissions(source, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        writeFile(target, "old contents");
        QList<qint64> seen;
        EXPECT_EQ(qsinstall::copyFileWhole(source, target, true, [&](qint64 pos, qint64 size) {
            seen << pos;
            EXPECT_EQ(size, c.size);
        }), QString());
        EXPECT_EQ(readAll(target), bytes);
        EXPECT_EQ(seen, c.positions);
        EXPECT_TRUE(QFileInfo(target).isExecutable());
    }
}

// Sets the process's umask for the scope of a test.
class ScopedUmask {
public:
    explicit ScopedUmask(mode_t mask) : saved_(::umask(mask)) {}
    ~ScopedUmask() { ::umask(saved_); }

private:
    mode_t saved_;
};

mode_t modeOf(const QString &path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 07777;
}

TEST(CopyFileWhole, ModesComeFromTheKindOfFileAndTheUmaskNeverFromTheSource)
{
    QTemporaryDir dir;
    struct Case { bool program; mode_t source; mode_t umask; mode_t expected; };
    const Case cases[] = {
        {false, 0644, 022, 0644}, {false, 0755, 022, 0644}, {false, 0777, 022, 0644},
        {false, 0644, 077, 0600}, {false, 0755, 077, 0600}, {false, 0777, 077, 0600},
        {true, 0644, 022, 0755},  {true, 0755, 022, 0755},  {true, 0777, 022, 0755},
        {true, 0644, 077, 0700},  {true, 0755, 077, 0700},  {true, 0777, 077, 0700},
        {false, 0444, 002, 0664}, {true, 0500, 002, 0775},
    };
    for (const Case &c : cases) {
        const QString source = dir.filePath("src"), target = dir.filePath("dst");
        // The last case left a source without write permission, which only root could write again.
        QFile::remove(source);
        QFile::remove(target);
        writeFile(source, "bytes");
        ASSERT_EQ(::chmod(QFile::encodeName(source).constData(), c.source), 0);
        const char *kind = c.program ? "program" : "data file";
        {
            ScopedUmask mask(c.umask);
            EXPECT_EQ(qsinstall::copyFileWhole(source, target, c.program), QString());
        }
        EXPECT_EQ(modeOf(target), c.expected) << kind << " from " << std::oct << c.source << " under " << c.umask;
        // A copy over an earlier one gets the same mode, whatever that one had.
        ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0666), 0);
        {
            ScopedUmask mask(c.umask);
            EXPECT_EQ(qsinstall::copyFileWhole(source, target, c.program), QString());
        }
        EXPECT_EQ(modeOf(target), c.expected) << "replaced, " << kind << " from " << std::oct << c.source;
        EXPECT_EQ(readAll(target), "bytes");
    }
}

TEST(CopySequence, OnlyTheProgramsAreInstalledAsPrograms)
{
    QStringList programs;
    for (const auto &step : qsinstall::copySequence())
        if (step.program)
            programs << step.file;
    EXPECT_EQ(programs, (QStringList{"quillst", "qlslong.sh", "qv_ftp"}));
}

TEST(CopyFileWhole, LinkAtTheTargetKeepsPointingAtTheInstalledCopy)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("src"), "new contents");
    writeFile(dir.filePath("elsewhere"), "old install");
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), dir.filePath("dst")));
    EXPECT_EQ(qsinstall::copyFileWhole(dir.filePath("src"), dir.filePath("dst"), false), QString());
    EXPECT_TRUE(QFileInfo(dir.filePath("dst")).isSymLink());
    EXPECT_EQ(readAll(dir.filePath("elsewhere")), "new contents");
}

TEST(CopyFileWhole, ReadOnlyTargetIsRefusedAndKept)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("src"), "new contents");
    writeFile(dir.filePath("dst"), "kept");
    ASSERT_EQ(::chmod(QFile::encodeName(dir.filePath("dst")).constData(), 0444), 0);
    const QString error = qsinstall::copyFileWhole(dir.filePath("src"), dir.filePath("dst"), false);
    EXPECT_TRUE(error.contains("read-only")) << error.toStdString();
    EXPECT_EQ(readAll(dir.filePath("dst")), "kept");
}

TEST(CopyFileWhole, FailuresLeaveTheTargetAsItWas)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("old"), "keep me");
    EXPECT_NE(qsinstall::copyFileWhole(dir.filePath("missing"), dir.filePath("old"), false), QString());
    EXPECT_EQ(readAll(dir.filePath("old")), "keep me");

    writeFile(dir.filePath("src"), "data");
    QDir().mkdir(dir.filePath("adir"));
    EXPECT_NE(qsinstall::copyFileWhole(dir.filePath("src"), dir.filePath("adir"), false), QString());
    EXPECT_NE(qsinstall::copyFileWhole(dir.filePath("src"), dir.filePath("old/below"), false), QString());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no temporary left";
}

TEST(CopyFileWhole, FullDiskLeavesNoPartialFile)
{
    QTemporaryDir dir;
    const QString source = dir.filePath("big"), target = dir.filePath("target");
    writeFile(source, QByteArray(256 * 1024, 'x'));
    writeFile(target, "previous install");
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &limit);
        _exit(qsinstall::copyFileWhole(source, target, false).isEmpty() ? 0 : 7);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7) << "a short write is an error";
    EXPECT_EQ(readAll(target), "previous install");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no partial file";
}

}  // namespace
