/*
 * Checks two ways of writing a file whole. writeFileAtomically replaces the given name itself,
 * even if it is a symbolic link, while writeUserFile follows links, writes to their target and
 * refuses a read-only one. Both return an empty string on success and otherwise a message that
 * begins with the path the caller gave. The tests therefore look at the message first, then at the
 * bytes, the mode and the directory entries, since a failed write must leave the old file alone
 * and a finished one no temporary file.
 */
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
    // Hidden files are listed too, so a temporary file with a leading dot would show up. Sorting
    // ignores case, which puts "home" before "QUILLST.INI" in the expected lists.
    QStringList entries() const {
        QStringList names = QDir(dir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        names.sort(Qt::CaseInsensitive);
        return names;
    }
    // lstat reports on a link itself and not on its target. The result is 0 when the path can't be
    // read, which no expected mode equals.
    static mode_t modeOf(const QString &path) {
        struct stat st;
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
    }
};

TEST_F(AtomicFileTest, WritesNewAndReplacesOldWithoutLeavingTemporaries) {
    const QString path = dir() + "/doc.htm";
    ASSERT_EQ(writeFileAtomically(path, "first"), "");
    EXPECT_EQ(readAll(path), "first");
    // The length is given because the text holds a zero byte: 6 + 1 + 5 = 12. Without it the array
    // would end after "second".
    ASSERT_EQ(writeFileAtomically(path, QByteArray("second\0bytes", 12)), "");
    EXPECT_EQ(readAll(path), QByteArray("second\0bytes", 12));
    ASSERT_EQ(writeFileAtomically(path, QByteArray()), "");
    EXPECT_EQ(readAll(path), "");
    EXPECT_EQ(entries(), QStringList({"doc.htm", "home"}));
}

TEST_F(AtomicFileTest, NameAtTheFileNameLimit) {
    // 255 bytes is the usual limit for one name on Linux, so a temporary name made by adding to
    // this one would be too long to create.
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
    // An explicit mode wins over the one on disk: owner read and write plus read for others gives
    // 0604, although the file had 0640.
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
    // The three paths fail for different reasons, yet each message must begin with the same words
    // and the path as given.
    for (const Case &c : cases) {
        const QString err = writeFileAtomically(c.path, "x");
        EXPECT_TRUE(err.startsWith("Unable to write to " + c.path)) << c.why << ": " << err.toStdString();
    }
    EXPECT_TRUE(QFileInfo(dir() + "/adir").isDir());
    EXPECT_EQ(readAll(dir() + "/plain"), "x");
    // The directory must still be empty, so the failed write has not dropped a temporary file
    // inside it.
    EXPECT_EQ(QDir(dir() + "/adir").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(AtomicFileTest, ExplicitModeIsLessTheUmask) {
    // A known umask makes the expected mode certain; it is restored before the first assertion,
    // which could end the test early.
    const mode_t old = ::umask(022);
    const QString path = dir() + "/prog";
    // 0x7777 sets every read, write and execute flag Qt has, which is 0777 on disk; less the umask
    // 022 that leaves 0755.
    const QString err = writeFileAtomically(path, "x", QFile::Permissions(0x7777));
    ::umask(old);
    ASSERT_EQ(err, "");
    EXPECT_EQ(modeOf(path), 0755u) << "group and others never get write from an explicit mode";
}

// The user's own files: the bytes go to the file a link names, and the link stays.
TEST_F(AtomicFileTest, UserFileIsWrittenThroughLinksToItsTarget) {
    QDir().mkpath(dir() + "/real/sub");
    const QString target = dir() + "/real/sub/page.htm";
    writeRaw(target, "old");
    ::chmod(QFile::encodeName(target).constData(), 0640);
    struct Case {
        QString link;
        QByteArray pointsTo;
        const char *what;
    };
    // chain.htm leads to abs.htm and that to page.htm, so links have to be followed until a name
    // is no longer a link.
    const Case cases[] = {
        {dir() + "/abs.htm", QFile::encodeName(target), "an absolute link"},
        {dir() + "/rel.htm", "real/sub/page.htm", "a relative link, read from the link's own directory"},
        {dir() + "/chain.htm", "abs.htm", "a link to a link"},
    };
    for (const Case &c : cases)
        ASSERT_EQ(::symlink(c.pointsTo.constData(), QFile::encodeName(c.link).constData()), 0);
    for (const Case &c : cases) {
        // The text differs for each link, so bytes left from the previous round can't pass for a
        // new write.
        const QByteArray bytes = QByteArray("via ") + c.what;
        ASSERT_EQ(writeUserFile(c.link, bytes), "") << c.what;
        EXPECT_TRUE(QFileInfo(c.link).isSymLink()) << c.what;
        EXPECT_EQ(readAll(target), bytes) << c.what;
        EXPECT_EQ(modeOf(target), 0640u) << c.what;
        EXPECT_EQ(userFileTarget(c.link), target) << c.what;
    }
    EXPECT_EQ(QDir(dir() + "/real/sub").entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList({"page.htm"}))
        << "no temporary file is left beside the target";

    // The folder real exists but created.htm does not, so the target has to be worked out from the
    // link text alone.
    const QString dangling = dir() + "/new.htm";
    ASSERT_EQ(::symlink("real/created.htm", QFile::encodeName(dangling).constData()), 0);
    ASSERT_EQ(writeUserFile(dangling, "fresh"), "");
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    EXPECT_EQ(readAll(dir() + "/real/created.htm"), "fresh") << "a dangling link's target is created";
}

// POSIX lets a rename replace a read-only file as long as its directory is writable, so the 0444
// of the file has to be respected separately. The link to it is refused for the same reason, and
// "loop", which names itself, has no target at all.
TEST_F(AtomicFileTest, UserFileRefusesReadOnlyFilesAndLinkLoops) {
    const QString readOnly = dir() + "/QUILLST.INI";
    writeRaw(readOnly, "kept");
    ::chmod(QFile::encodeName(readOnly).constData(), 0444);
    const QString viaLink = dir() + "/dotfile";
    ASSERT_EQ(::symlink("QUILLST.INI", QFile::encodeName(viaLink).constData()), 0);
    const QString loop = dir() + "/loop";
    ASSERT_EQ(::symlink("loop", QFile::encodeName(loop).constData()), 0);
    QDir().mkpath(dir() + "/adir");
    for (const QString &path : {readOnly, viaLink, loop, dir() + "/adir"}) {
        const QString err = writeUserFile(path, "new");
        // The message names the path the caller passed, so for a link it is the link and not the
        // file behind it.
        EXPECT_TRUE(err.startsWith("Unable to write to " + path + ": ")) << err.toStdString();
    }
    EXPECT_EQ(readAll(readOnly), "kept");
    EXPECT_EQ(modeOf(readOnly), 0444u);
    EXPECT_TRUE(QFileInfo(viaLink).isSymLink());
    EXPECT_TRUE(QFileInfo(loop).isSymLink());
}

// A full disc, in a child process so the file-size limit touches nothing else.
TEST_F(AtomicFileTest, FullDiscLeavesTheOldFileIntact) {
    const QString path = dir() + "/QUILLST.INI";
    writeRaw(path, "old contents");
    // The child gets its own copy of the process limits, so the parent can go on writing files of
    // any size.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    // SIGXFSZ would kill a process that writes past its limit. Ignored, it lets the write fail
    // with an error code, which is the path under test. The child leaves through _exit so that it
    // runs neither the remaining tests nor the parent's exit handlers.
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // 100000 bytes against a limit of 4096 makes the write fail partway, after some data may
        // already be on disk.
        struct rlimit lim = {4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &lim);
        const QString err = writeFileAtomically(path, QByteArray(100000, 'z'));
        ::_exit(err.startsWith("Unable to write to " + path) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // False if a signal ended the child, in which case its exit status would mean nothing.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the write was not reported as failed";
    EXPECT_EQ(readAll(path), "old contents");
    EXPECT_EQ(entries(), QStringList({"home", "QUILLST.INI"}));
}

}  // namespace
}  // namespace qs
