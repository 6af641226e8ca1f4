#include "platform/atomic_file.h"

#include "tests/platform/platform_test_env.h"

#include <QFileInfo>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qs {
namespace {

class AtomicFileTest : public test::TempHome {
protected:
    QStringList entries() const {
        QStringList names = QDir(dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.sort(Qt::CaseInsensitive);
        return names;
    }
    static mode_t modeOf(const QString &path) {
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }
};

TEST_F(AtomicFileTest, WritesNewAndReplacesOldWithoutLeavingTemporaries) {
    const QString path = dir() + "/doc.htm";
    ASSERT_EQ(writeFileAtomically(path, "first"), "");
    EXPECT_EQ(readAll(path), "first");
    ASSERT_EQ(writeFileAtomically(path, QByteArray("second\0bytes", 12)), "");
    EXPECT_EQ(readAll(path), QByteArray("second\0bytes", 12));
    ASSERT_EQ(writeFileAtomically(path, QByteArray()), "");
    EXPECT_EQ(readAll(path), "");
    EXPECT_EQ(entries(), QStringList({"doc.htm", "home"}));
}

TEST_F(AtomicFileTest, NameAtTheFileNameLimit) {
    const QString path = dir() + "/" + QString(255, 'n');
    ASSERT_EQ(writeFileAtomically(path, "long"), "");
    EXPECT_EQ(readAll(path), "long");
}

TEST_F(AtomicFileTest, ModeIsGivenOrKept) {
    const QString path = dir() + "/f";
    ASSERT_EQ(writeFileAtomically(path, "a", kPrivateFileMode), "");
    EXPECT_EQ(modeOf(path), 0600u);
    ::chmod(QFile::encodeName(path).constData(), 0640);
    ASSERT_EQ(writeFileAtomically(path, "b"), "");
    EXPECT_EQ(modeOf(path), 0640u) << "an unspecified mode keeps the replaced file's";
    ASSERT_EQ(writeFileAtomically(path, "c", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther), "");
    EXPECT_EQ(modeOf(path), 0604u);
}

TEST_F(AtomicFileTest, NeverWritesThroughASymbolicLink) {
    const QString victim = dir() + "/victim";
    const QString link = dir() + "/link";
    writeRaw(victim, "precious");
    ASSERT_EQ(::symlink(QFile::encodeName(victim).constData(), QFile::encodeName(link).constData()), 0);
    ASSERT_EQ(writeFileAtomically(link, "new"), "");
    EXPECT_EQ(readAll(victim), "precious");
    EXPECT_FALSE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readAll(link), "new");
}

TEST_F(AtomicFileTest, ErrorsAreValuesNamingTheFile) {
    QDir().mkpath(dir() + "/adir");
    writeRaw(dir() + "/plain", "x");
    struct Case {
        QString path;
        const char *why;
    };
    const Case cases[] = {
        {dir() + "/adir", "a directory where the file is expected"},
        {dir() + "/plain/f", "a path through a regular file"},
        {dir() + "/missing/f", "a missing directory"},
    };
    for (const Case &c : cases) {
        const QString err = writeFileAtomically(c.path, "x");
        EXPECT_TRUE(err.startsWith("Unable to write to " + c.path)) << c.why << ": " << err.toStdString();
    }
    EXPECT_TRUE(QFileInfo(dir() + "/adir").isDir());
    EXPECT_EQ(readAll(dir() + "/plain"), "x");
    EXPECT_EQ(QDir(dir() + "/adir").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// A full disc, in a child process so the file-size limit touches nothing else.
TEST_F(AtomicFileTest, FullDiscLeavesTheOldFileIntact) {
    const QString path = dir() + "/QUILLST.INI";
    writeRaw(path, "old contents");
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        struct rlimit lim = {4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        const QString err = writeFileAtomically(path, QByteArray(100000, 'z'));
        ::_exit(err.startsWith("Unable to write to " + path) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write was not reported as failed";
    EXPECT_EQ(readAll(path), "old contents");
    EXPECT_EQ(entries(), QStringList({"home", "QUILLST.INI"}));
}

}  // namespace
}  // namespace qs
