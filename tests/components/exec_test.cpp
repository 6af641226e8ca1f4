/*
 * Starts a real recorder program through TExec and compares the arguments that arrive with those
 * that were asked for. A test sets the program and its parameter, calls Execute(), then reads the
 * return code, reason and process id; the recorder writes its arguments to a file whose path it
 * gets from the environment, and recorded() waits for that file. Environment variables and the
 * current directory are shared by the whole process, so they must be set before Execute(). Other
 * tests cover failed starts, the PATH search, waiting with a time-out and the message texts.
 */
#include "components/exec.h"
#include "tests/support/temp_home.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

namespace {

// The build has to define QS_RECORD_ARGS as a string literal holding the recorder's path.
const QString kRecorder = QStringLiteral(QS_RECORD_ARGS);

// Starts the recorder through TExec and returns the arguments it saw.
class ExecTest : public ::testing::Test {
protected:
    // A failed assertion here keeps the test body from running. The sleep variable is cleared
    // because a test that ran earlier in this process may have left it set.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        recordFile = dir.filePath(QStringLiteral("args.bin"));
        qputenv("QS_RECORD_FILE", recordFile.toLocal8Bit());
        qunsetenv("QS_RECORD_SLEEP_MS");
    }

    // Without Wait, Execute() can return before the recorder has written anything, so this polls
    // for the file. On a time-out it returns a marker that equals no expected list.
    QStringList recorded(int waitMs = 5000)
    {
        QElapsedTimer clock;
        clock.start();
        QFile file(recordFile);
        while (!file.exists() && clock.elapsed() < waitMs)
            QThread::msleep(20);
        QThread::msleep(50);  // let the recorder finish writing
        if (!file.open(QIODevice::ReadOnly))
            return {QStringLiteral("<nothing recorded>")};
        QStringList args;
        for (const QByteArray &a : file.readAll().split('\0'))
            args << QString::fromUtf8(a);
        // Each argument ends with a NUL, so the split leaves one empty piece too many: "a\0b\0"
        // gives "a", "b" and "". An empty file gives just one empty piece, and removing it leaves
        // the empty list expected for no arguments.
        args.removeLast();  // after the last NUL
        return args;
    }

    QTemporaryDir dir;
    QString recordFile;
};

TEST_F(ExecTest, ParametersArriveAsOneArgumentWhateverTheyHold)
{
    // Blanks, quotes, command separators and substitutions that a shell would act on, and a
    // leading dash.
    const QStringList hostile = {
        QStringLiteral("/tmp/my page.htm"), QStringLiteral("a\"b'c"), QStringLiteral("x; rm -rf /"),
        QStringLiteral("$(touch pwned)"), QStringLiteral("-leading-dash"), QStringLiteral("`id` & | > <"),
    };
    for (const QString &param : hostile) {
        // An old record would satisfy the wait in recorded() at once and be read as this round's
        // answer.
        QFile::remove(recordFile);
        qs::TExec exec;
        exec.ProgName = kRecorder;
        exec.ProgParams = param;
        exec.Execute();
        EXPECT_EQ(exec.Returncode(), 0) << param.toStdString();
        EXPECT_GT(exec.Instance(), 0);
        EXPECT_EQ(recorded(), QStringList{param}) << param.toStdString();
    }
    // Had a shell expanded the parameter with touch in it, the file would be in the current
    // directory.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
}

TEST_F(ExecTest, ProgramWordsAreSplitWithoutExpansion)
{
    qs::TExec exec;
    // Double quotes keep "two words" together and are dropped, while $HOME stays as typed.
    // ProgParams follows as the last argument.
    exec.ProgName = kRecorder + QStringLiteral(" --new-window \"two words\" $HOME");
    exec.ProgParams = QStringLiteral("doc.htm");
    exec.Execute();
    ASSERT_EQ(exec.Returncode(), 0);
    EXPECT_EQ(recorded(), (QStringList{"--new-window", "two words", "$HOME", "doc.htm"}));

    QFile::remove(recordFile);
    exec.ProgName = kRecorder;
    exec.ProgParams.clear();  // an empty parameter adds no argument
    exec.Execute();
    EXPECT_EQ(recorded(), QStringList{});
}

TEST_F(ExecTest, ProgramThatCannotStartReportsItsCode)
{
    struct Case { QString prog; int reason; const char *message; };
    // A file that exists but has no execute permission, which is told apart from a missing one by
    // reason 11 instead of 2.
    QFile plain(dir.filePath(QStringLiteral("not-a-program")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    const Case cases[] = {
        {QStringLiteral("/no/such/program"), 2, "File Not Found"},
        {QStringLiteral("no-such-program-anywhere"), 2, "File Not Found"},
        {QString(), 2, "File Not Found"},
        {plain.fileName(), 11, "Invalid File"},
    };
    for (const Case &c : cases) {
        qs::TExec exec;
        exec.ProgName = c.prog;
        exec.Execute();
        EXPECT_EQ(exec.Returncode(), 1) << c.prog.toStdString();
        EXPECT_EQ(exec.Reasoncode(), c.reason) << c.prog.toStdString();
        EXPECT_EQ(exec.Message(), QString::fromLatin1(c.message));
        EXPECT_EQ(exec.Instance(), 0);
    }
}

TEST_F(ExecTest, BareNameIsFoundOnPathNeverInTheCurrentDirectory)
{
    const qs::test::ScopedCurrentDir back;
    const QByteArray savedPath = qgetenv("PATH");
    ASSERT_TRUE(QFile::copy(kRecorder, dir.filePath(QStringLiteral("qs-recorder"))));
    QFile::setPermissions(dir.filePath(QStringLiteral("qs-recorder")), QFile::ReadOwner | QFile::ExeOwner);
    QDir::setCurrent(dir.path());

    qs::TExec exec;
    exec.ProgName = QStringLiteral("qs-recorder");
    // An empty PATH entry, as between the two colons, traditionally means the current directory,
    // just as the dot does. The recorder's copy lies there and must still not be found.
    qputenv("PATH", "/usr/bin:/bin::.");
    exec.Execute();
    EXPECT_EQ(exec.Returncode(), 1);
    EXPECT_EQ(exec.Reasoncode(), 2);

    // The same directory counts once PATH names it by its full path.
    qputenv("PATH", dir.path().toLocal8Bit() + ":/usr/bin");
    exec.Execute();
    EXPECT_EQ(exec.Returncode(), 0);

    qputenv("PATH", savedPath);
}

TEST_F(ExecTest, WaitEndsWithTheProgramOrAtTheTimeOut)
{
    qs::TExec exec;
    exec.ProgName = kRecorder;
    exec.Wait = true;

    qputenv("QS_RECORD_SLEEP_MS", "300");
    exec.Execute();
    EXPECT_EQ(exec.Returncode(), 0);
    // With Wait set, the program must be finished by the time Execute() returns.
    EXPECT_FALSE(qs::TExec::isRunning(exec.Instance()));

    // Timeout 1: waiting stops once two whole seconds have passed; the program keeps running.
    qputenv("QS_RECORD_SLEEP_MS", "20000");
    exec.Timeout = 1;
    QElapsedTimer clock;
    clock.start();
    exec.Execute();
    EXPECT_EQ(exec.Returncode(), 2);
    // The bound lies 100 ms under the two seconds, so a slightly early wake-up still passes.
    EXPECT_GE(clock.elapsed(), 1900);
    // Giving up the wait leaves the process alive, so the test has to kill it or it would sleep on
    // for the rest of its 20 seconds.
    EXPECT_TRUE(qs::TExec::isRunning(exec.Instance()));
    ::kill(static_cast<pid_t>(exec.Instance()), SIGKILL);
}

TEST(ExecMessages, EveryCodeHasItsText)
{
    struct Case { int code; const char *text; };
    const Case cases[] = {
        {0, "Out Of Memory"}, {8, "Out of Memory"}, {3, "Path Not Found"}, {5, "Sharing Violation"},
        {6, "Library/Segment Error"}, {10, "Incorrect Windows Version"}, {15, "Incorrect Windows Version"},
        {11, "Invalid File"}, {12, "Incorrect DOS Version"}, {13, "Incorrect DOS Version"},
        {14, "No Association for File Type"}, {16, "Program Already Running"}, {19, "File is Compressed"},
        {20, "Invalid DLL"}, {21, "Program Requires 32-bit Extensions"}, {1, "File Not Found"},
        {2, "File Not Found"}, {17, "File Not Found"}, {31, "File Not Found"},
    };
    // The comparison is exact, down to the capital in "Out Of Memory" for 0 against "Out of
    // Memory" for 8. Codes 1, 2, 17 and 31 share one text.
    for (const Case &c : cases)
        EXPECT_EQ(qs::TExec::messageFor(c.code), QString::fromLatin1(c.text)) << c.code;
}

}  // namespace
