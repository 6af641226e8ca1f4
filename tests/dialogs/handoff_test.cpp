// The hand-off: each flag keeps what its dialog handed over; the hand-off file is written
// whole, never through a symbolic link, and a file planted in its place hands nothing over.
#include "dialogs/handoff.h"

#include "platform/app_paths.h"
#include "tests/support/temp_home.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace quillst;

namespace {

using qs::test::readAll;

class HandoffTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        scopedHome.emplace(home.path());
        Handoff::clearAll();
    }
    void TearDown() override { Handoff::clearAll(); }

    QTemporaryDir home;
    std::optional<qs::test::ScopedHome> scopedHome;
};

}  // namespace

TEST_F(HandoffTest, FileLivesInThePrivateDirectoryAndIsFoundWithoutRegardToCase)
{
    EXPECT_EQ(Handoff::filePath(), qs::AppPaths::driveRoot() + "/htmltmp.tmp");
    EXPECT_EQ(Handoff::viewRequestPath(), qs::AppPaths::driveRoot() + "/url.tmp");
    QFile upper(qs::AppPaths::driveRoot() + "/HTMLTMP.TMP");
    ASSERT_TRUE(upper.open(QIODevice::WriteOnly));
    upper.close();
    EXPECT_EQ(Handoff::filePath(), upper.fileName());
}

TEST_F(HandoffTest, EachFlagKeepsItsOwnResult)
{
    EXPECT_EQ(Handoff::handOverFile(PendingImage, {"<IMG SRC=\"a.gif\">"}), "");
    EXPECT_EQ(Handoff::handOverFile(PendingRuler, {"<HR>", "second"}), "");
    Handoff::handOverClipboardText(PendingUrl, "http://x/");
    Handoff::handOverMemoLines(PendingFrames, {"a", "b"});

    EXPECT_EQ(readAll(Handoff::filePath()), "<HR>\r\nsecond\r\n");  // the later dialog's file is on disc
    EXPECT_TRUE(Handoff::isPending(PendingImage));
    EXPECT_EQ(Handoff::result(PendingImage).lines, QStringList({"<IMG SRC=\"a.gif\">"}));
    EXPECT_EQ(Handoff::result(PendingRuler).lines, QStringList({"<HR>", "second"}));
    EXPECT_EQ(Handoff::result(PendingUrl).text, "http://x/");
    EXPECT_EQ(Handoff::result(PendingFrames).lines, QStringList({"a", "b"}));
    EXPECT_FALSE(Handoff::isPending(PendingLink));

    Handoff::clear(PendingImage);
    EXPECT_FALSE(Handoff::isPending(PendingImage));
    EXPECT_TRUE(Handoff::result(PendingImage).lines.isEmpty());
    EXPECT_EQ(Handoff::deleteFile(), "");
    EXPECT_FALSE(QFileInfo::exists(Handoff::filePath()));
    EXPECT_EQ(Handoff::deleteFile(), "");  // nothing to delete is no error
}

TEST_F(HandoffTest, PlantedFilesAndLinksAreNeitherTakenNorWrittenThrough)
{
    // A file planted in the directory is no result of any dialog.
    QFile planted(Handoff::filePath());
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write("<SCRIPT>planted</SCRIPT>\r\n");
    planted.close();
    for (int f = 0; f < PendingFlagCount; ++f)
        EXPECT_FALSE(Handoff::isPending(PendingFlag(f)));
    ASSERT_TRUE(QFile::remove(Handoff::filePath()));

    // A symbolic link in its place: the write replaces the link, the target stays as it was.
    const QString target = home.path() + "/elsewhere.txt";
    QFile t(target);
    ASSERT_TRUE(t.open(QIODevice::WriteOnly));
    t.write("keep");
    t.close();
    ASSERT_TRUE(QFile::link(target, Handoff::filePath()));
    EXPECT_EQ(Handoff::handOverFile(PendingImage, {"line"}), "");
    EXPECT_EQ(readAll(target), "keep");
    EXPECT_FALSE(QFileInfo(Handoff::filePath()).isSymLink());
    EXPECT_EQ(readAll(Handoff::filePath()), "line\r\n");

    // A dangling link is removed by the intake's delete, and nothing behind it is touched.
    ASSERT_TRUE(QFile::remove(Handoff::filePath()));
    ASSERT_TRUE(QFile::link(home.path() + "/nowhere", Handoff::filePath()));
    EXPECT_EQ(Handoff::deleteFile(), "");
    EXPECT_FALSE(QFileInfo(Handoff::filePath()).isSymLink());
}

TEST_F(HandoffTest, AFailedWriteSetsNoFlag)
{
    ASSERT_TRUE(QDir().mkpath(Handoff::filePath()));  // a directory where the file belongs
    EXPECT_NE(Handoff::handOverFile(PendingImage, {"line"}), "");
    EXPECT_FALSE(Handoff::isPending(PendingImage));
    EXPECT_NE(Handoff::deleteFile(), "");
    EXPECT_TRUE(QFileInfo(Handoff::filePath()).isDir());
}

TEST_F(HandoffTest, ViewRequestHoldsOneLine)
{
    EXPECT_EQ(Handoff::readViewRequest(), "");
    EXPECT_EQ(Handoff::writeViewRequest("/home/ann/web/index.htm"), "");
    EXPECT_EQ(readAll(Handoff::viewRequestPath()), "/home/ann/web/index.htm\r\n");
    EXPECT_EQ(Handoff::readViewRequest(), "/home/ann/web/index.htm");
    EXPECT_EQ(Handoff::writeViewRequest(""), "");
    EXPECT_EQ(Handoff::readViewRequest(), "");
}
