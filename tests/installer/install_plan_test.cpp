#include "installer/install_plan.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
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
        EXPECT_EQ(qsinstall::copyFileWhole(source, target, [&](qint64 pos, qint64 size) {
            seen << pos;
            EXPECT_EQ(size, c.size);
        }), QString());
        EXPECT_EQ(readAll(target), bytes);
        EXPECT_EQ(seen, c.positions);
        EXPECT_TRUE(QFileInfo(target).isExecutable());
    }
}

TEST(CopyFileWhole, LinkAtTheTargetIsReplacedNotWrittenThrough)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("src"), "new contents");
    writeFile(dir.filePath("elsewhere"), "not the installer's");
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), dir.filePath("dst")));
    EXPECT_EQ(qsinstall::copyFileWhole(dir.filePath("src"), dir.filePath("dst")), QString());
    EXPECT_FALSE(QFileInfo(dir.filePath("dst")).isSymLink());
    EXPECT_EQ(readAll(dir.filePath("dst")), "new contents");
    EXPECT_EQ(readAll(dir.filePath("elsewhere")), "not the installer's");
}

TEST(CopyFileWhole, FailuresLeaveTheTargetAsItWas)
{
    QTemporaryDir dir;
    writeFile(dir.filePath("old"), "keep me");
    EXPECT_NE(qsinstall::copyFileWhole(dir.filePath("missing"), dir.filePath("old")), QString());
    EXPECT_EQ(readAll(dir.filePath("old")), "keep me");

    writeFile(dir.filePath("src"), "data");
    QDir().mkdir(dir.filePath("adir"));
    EXPECT_NE(qsinstall::copyFileWhole(dir.filePath("src"), dir.filePath("adir")), QString());
    EXPECT_NE(qsinstall::copyFileWhole(dir.filePath("src"), dir.filePath("old/below")), QString());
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
        _exit(qsinstall::copyFileWhole(source, target).isEmpty() ? 0 : 7);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 7) << "a short write is an error";
    EXPECT_EQ(readAll(target), "previous install");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no partial file";
}

}  // namespace
