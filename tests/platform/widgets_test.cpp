// The class library stand-ins on the offscreen platform: linked file-system controls that
// change the current directory, the GIF box's numbered properties, the gauge's range.
#include "platform/widgets/file_system_controls.h"
#include "platform/widgets/gauge.h"
#include "platform/widgets/gif_box.h"
#include "tests/support/temp_home.h"
#include "tests/support/test_files.h"
#include "tests/support/qt_print.h"

#include <QDir>
#include <QFile>
#include <QMovie>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace qs;

namespace {

// The smallest GIF: one transparent pixel.
const QByteArray kGif = QByteArray::fromHex(
    "474946383961010001008000 00ffffff00000021f90401000000002c00000000010001000002024401003b");

using qs::test::writeFile;

// Drives the file-system controls, the GIF box, the drive box and the gauge through their setters
// and signals, and checks what each reports afterwards. The tests on this fixture change the
// current directory, which the whole process shares, so a ScopedCurrentDir is held from SetUp and
// let go in TearDown, before `tmp` is destroyed and its directory removed. `root` is canonical
// because the current directory is reported with symbolic links resolved, and the tests compare
// the two as strings.
class InTempDir : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        currentDir.emplace();
        root = QDir(tmp.path()).canonicalPath();
    }
    void TearDown() override { currentDir.reset(); }

    QTemporaryDir tmp;
    std::optional<qs::test::ScopedCurrentDir> currentDir;
    QString root;
};

}  // namespace

TEST_F(InTempDir, FileListMadeWithAMaskListsOnlyItsFiles)
{
    writeFile(root + "/logo.GIF", "x");
    writeFile(root + "/page.htm", "x");
    // Has to come before the lists are made: they are given no directory and show the current one.
    ASSERT_TRUE(QDir::setCurrent(root));
    TFileListBox pictures(nullptr, "*.GIF");
    EXPECT_EQ(pictures.Mask(), "*.GIF");
    ASSERT_EQ(pictures.count(), 1);
    EXPECT_EQ(pictures.item(0)->text(), "logo.GIF");
    // An empty mask turns into *.* here, whereas matchesMask lets an empty mask match nothing.
    TFileListBox all(nullptr, "");
    EXPECT_EQ(all.Mask(), "*.*");
    EXPECT_EQ(all.count(), 2);
}

TEST_F(InTempDir, LinkedControlsFollowEachOtherAndTheCurrentDirectory)
{
    ASSERT_TRUE(QDir(root).mkpath("web/pics"));
    writeFile(root + "/web/pics/logo.gif", kGif);
    writeFile(root + "/web/pics/photo.JPG", "x");
    writeFile(root + "/web/pics/notes.txt", "x");

    TDriveComboBox drive;
    TDirectoryListBox dirs;
    TFileListBox files;
    TFilterComboBox filter;
    drive.setLocations({root + "/web", root});
    // The links form a chain: the drive box moves the directory list, and that moves the file
    // list. The filter box stands outside it and sets only the file list's mask.
    drive.setDirList(&dirs);
    dirs.setFileList(&files);
    filter.setFileList(&files);
    filter.setFilter("GIF files|*.GIF|JPG files|*.JPG");
    // Set last, this mask is the one in force: two files are listed below while filter.Mask()
    // still says *.GIF.
    files.setMask("*.GIF;*.JPG");

    drive.setDrive(root);
    EXPECT_EQ(QDir::currentPath(), root);
    EXPECT_TRUE(dirs.setDirectory("web/pics"));  // relative to the current directory
    EXPECT_EQ(QDir::currentPath(), root + "/web/pics");
    EXPECT_EQ(files.Directory(), root + "/web/pics");
    ASSERT_EQ(files.count(), 2);
    EXPECT_EQ(files.item(0)->text(), "logo.gif");
    // Nothing is selected after the change of directory, so there is no file name to give.
    EXPECT_EQ(files.FileName(), "");
    files.setItemIndex(1);
    EXPECT_EQ(files.FileName(), root + "/web/pics/photo.JPG");

    EXPECT_EQ(filter.Mask(), "*.GIF");
    filter.setCurrentIndex(1);
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the test
    // sends the signal itself.
    emit filter.activated(1);
    EXPECT_EQ(files.Mask(), "*.JPG");
    ASSERT_EQ(files.count(), 1);
    EXPECT_EQ(files.item(0)->text(), "photo.JPG");

    // A directory that cannot be entered changes nothing.
    EXPECT_FALSE(dirs.setDirectory(root + "/web/pics/notes.txt"));
    EXPECT_FALSE(dirs.setDirectory(root + "/missing"));
    EXPECT_EQ(QDir::currentPath(), root + "/web/pics");
    EXPECT_EQ(dirs.Directory(), root + "/web/pics");

    // Double clicking the parent's line goes up.
    for (int i = 0; i < dirs.count(); ++i)
        if (dirs.item(i)->data(Qt::UserRole).toString() == root + "/web")
            emit dirs.itemActivated(dirs.item(i));
    EXPECT_EQ(QDir::currentPath(), root + "/web");
    // The web directory holds nothing but pics, so the file list that followed it is empty.
    EXPECT_EQ(files.count(), 0);
}

TEST_F(InTempDir, GifBoxShowsWhatPropertyFifteenIsGiven)
{
    writeFile(root + "/logo.gif", kGif);
    writeFile(root + "/fake.gif", "not a picture");
    ASSERT_TRUE(QDir::setCurrent(root));
    TGifBox box;
    box.setVbxProperty(TGifBox::PropStretch, true);
    EXPECT_TRUE(box.Stretch());
    EXPECT_TRUE(box.hasScaledContents());

    box.setVbxProperty(TGifBox::PropFileName, "logo.gif");
    EXPECT_EQ(box.ShownFile(), "");  // naming the file alone shows nothing yet
    // Showing a file takes two steps. Reading the picture property gives the full path of the
    // named file, found in the current directory, and writing that value back loads it.
    const QString picture = box.vbxProperty(TGifBox::PropPicture).toString();
    EXPECT_EQ(picture, root + "/logo.gif");
    box.setVbxProperty(TGifBox::PropPicture, picture);
    EXPECT_EQ(box.ShownFile(), root + "/logo.gif");
    ASSERT_NE(box.movie(), nullptr);
    EXPECT_TRUE(box.movie()->isValid());

    box.setVbxProperty(TGifBox::PropFileName, "fake.gif");
    box.setVbxProperty(TGifBox::PropPicture, box.vbxProperty(TGifBox::PropPicture));
    EXPECT_EQ(box.ShownFile(), root + "/logo.gif");  // an unreadable picture leaves the box as it was
}

TEST_F(InTempDir, GifBoxOpensAFileByTheBytesOfItsName)
{
    const QByteArray native = QFile::encodeName(root) + "/caf\xE9.gif";
    const qs::test::NativeFile gif(native, kGif);
    ASSERT_TRUE(gif.ok());
    TGifBox box;
    // The name goes in as bytes because 0xE9 alone is not UTF-8. The path read back is readable
    // text whose own UTF-8 bytes name no file here, so the box has to find its way from that text
    // to the original bytes when it is written back.
    box.setVbxProperty(TGifBox::PropFileName, native);
    const QString picture = box.vbxProperty(TGifBox::PropPicture).toString();
    EXPECT_EQ(picture, root + QString::fromUtf8("/café.gif"));
    box.setVbxProperty(TGifBox::PropPicture, picture);
    EXPECT_EQ(box.ShownFile(), picture);
    ASSERT_NE(box.movie(), nullptr);
    EXPECT_TRUE(box.movie()->isValid());
}

TEST(DriveBox, ItsWidthNeverFollowsThePlaceNames)
{
    TDriveComboBox shortNames;
    shortNames.setLocations({"/home/a", "/"});
    TDriveComboBox longNames;
    // With the 6 characters of /home/ this makes a path of 250, far too wide for a box sized
    // without regard to its names. The shown text must then be shortened, keeping its start, while
    // the tooltip carries the whole path.
    const QString longHome = "/home/" + QString(244, u'h');
    longNames.setLocations({longHome, "/"});
    EXPECT_EQ(longNames.sizeHint(), shortNames.sizeHint());
    longNames.resize(longNames.sizeHint());
    longNames.setCurrentText(longHome);
    EXPECT_TRUE(longNames.shownText().contains(u'…'));
    EXPECT_TRUE(longNames.shownText().startsWith("/home/"));
    EXPECT_EQ(longNames.itemData(0, Qt::ToolTipRole).toString(), longHome);
    shortNames.resize(shortNames.sizeHint());
    shortNames.setCurrentText("/");
    EXPECT_EQ(shortNames.shownText(), "/");
}

TEST(Gauge, KeepsProgressWithinItsRange)
{
    TGauge gauge;
    struct Case { long min, max, progress, expectedProgress; int expectedPercent; };
    // Progress is cut to the range: 140 becomes 100 and -5 becomes 0. The percentage counts from
    // the minimum, so 50 in 1..100 gives 49 * 100 / 99, which is 49 after rounding. In 10..10 the
    // span is zero, and the answer is 0 instead of a division by zero.
    const Case cases[] = {
        {0, 100, 40, 40, 40},
        {0, 100, 140, 100, 100},
        {0, 100, -5, 0, 0},
        {1, 100, 50, 50, 49},
        {10, 10, 10, 10, 0},
    };
    for (const Case &c : cases) {
        // One gauge serves all rows, so 0..100 is put back first and no row depends on the limits
        // left by the row before.
        gauge.setMinValue(0);
        gauge.setMaxValue(100);
        gauge.setMinValue(c.min);
        gauge.setMaxValue(c.max);
        gauge.setProgress(c.progress);
        EXPECT_EQ(gauge.Progress(), c.expectedProgress);
        EXPECT_EQ(gauge.PercentDone(), c.expectedPercent);
    }
    // The loop left 10..10 with progress 10. The maximum goes to 20, then the minimum of 50 passes
    // it and carries both the maximum and the progress up to 50.
    gauge.setMaxValue(20);
    gauge.setMinValue(50);  // the maximum follows a minimum above it
    EXPECT_EQ(gauge.MaxValue(), 50);
    EXPECT_EQ(gauge.Progress(), 50);
}
