// The per-user copy of a shipped data file: made once from the shipped file, then the user's own.
#include "platform/user_data_file.h"

#include "platform/app_paths.h"
#include "tests/platform/platform_test_env.h"

#include <QDir>
#include <QFileInfo>

namespace qs {
namespace {

// Checks how userDataFile finds or makes the user's copy of a data file. Each test puts files into
// `program`, the drive root or neither, calls userDataFile and looks at the path it returns. The
// base SetUp has to run first because `program` is made under dir(), and TearDown empties the
// program directory setting before the base class puts the home away.
class UserDataTest : public test::TempHome {
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        program = dir() + "/program";
        QDir().mkpath(program);
        AppPaths::setProgramDir(program);
    }
    void TearDown() override
    {
        AppPaths::setProgramDir(QString());
        TempHome::TearDown();
    }
    QString program;
};

TEST_F(UserDataTest, FirstUseCopiesTheShippedFileAndLaterUsesKeepTheUsersOwn)
{
    writeRaw(program + "/macro.dat", "{A}\r\n0\r\nshipped\r\n");
    // Starts out non-empty, so the check below proves that a successful call clears the error.
    QString error = "unset";
    const QString copy = userDataFile("macro.dat", &error);
    EXPECT_EQ(error, QString());
    EXPECT_EQ(copy, AppPaths::driveRoot() + "/macro.dat");
    EXPECT_EQ(readAll(copy), QByteArray("{A}\r\n0\r\nshipped\r\n"));

    // Both files now differ from the first copy, so the bytes read back tell a kept copy from a
    // fresh one.
    writeRaw(copy, "mine\r\n");
    writeRaw(program + "/macro.dat", "a newer shipped file\r\n");
    EXPECT_EQ(userDataFile("macro.dat"), copy);
    EXPECT_EQ(readAll(copy), QByteArray("mine\r\n"));
}

TEST_F(UserDataTest, CopyOfAnotherCaseIsTheUsersCopy)
{
    writeRaw(program + "/url.dat", "shipped\r\n");
    // Only the upper-case name exists in the drive root; a lookup by exact name would miss it and
    // copy the shipped file beside it.
    writeRaw(AppPaths::driveRoot() + "/URL.DAT", "mine\r\n");
    const QString copy = userDataFile("url.dat");
    EXPECT_EQ(QFileInfo(copy).fileName(), QString("URL.DAT"));
    EXPECT_EQ(readAll(copy), QByteArray("mine\r\n"));
}

TEST_F(UserDataTest, NothingShippedGivesAPathThatDoesNotExistYet)
{
    QString error = "unset";
    const QString copy = userDataFile("macro.dat", &error);
    EXPECT_EQ(error, QString());
    EXPECT_EQ(copy, AppPaths::driveRoot() + "/macro.dat");
    EXPECT_FALSE(QFileInfo::exists(copy));
}

TEST_F(UserDataTest, ADirectoryInPlaceOfTheShippedFileIsNotCopied)
{
    QDir().mkpath(program + "/macro.dat");
    const QString copy = userDataFile("macro.dat");
    EXPECT_FALSE(QFileInfo::exists(copy));
}

}  // namespace
}  // namespace qs
