// The GIF, bitmap and AVI viewers on the offscreen platform: the browser changes the current
// directory, a double-click shows the chosen file, the stretch boxes, and the errors.
#include "components/message_dialog.h"
#include "components/toggler.h"
#include "dialogs/avi_viewer.h"
#include "dialogs/avi_viewer_player.h"
#include "dialogs/bitmap_viewer.h"
#include "dialogs/gif_viewer.h"
#include "platform/picture_file.h"
#include "platform/widgets/file_system_controls.h"
#include "platform/widgets/gif_box.h"
#include "tests/dialogs/damaged_pictures.h"
#include "tests/dialogs/large_pictures.h"
#include "tests/platform/platform_test_env.h"
#include "tests/support/test_files.h"

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QVideoWidget>

namespace quillst {
namespace {

using test::kGif;

class ViewerTest : public qs::test::TempHome {
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        currentDir.emplace();
        pictures = home() + "/pictures";
        QDir().mkpath(pictures);
        previousLimit = QImageReader::allocationLimit();
        qs::allowLargePictures();  // as the editor's start-up does
        qs::setMessageBoxRunner([this](const qs::MessageBoxRequest &r) {
            messages << r.text;
            return int(qs::mrOk);
        });
    }
    void TearDown() override
    {
        qs::setMessageBoxRunner({});
        QImageReader::setAllocationLimit(previousLimit);
        currentDir.reset();
        TempHome::TearDown();
    }
    void writeBmp(const QString &name, QSize size)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::blue);
        ASSERT_TRUE(image.save(pictures + '/' + name, "BMP"));
    }
    // Opens `directory` in the browser and double-clicks `name` in the file list.
    static void choose(qs::TDirectoryListBox *dirs, qs::TFileListBox *files, const QString &directory,
                       const QString &name)
    {
        ASSERT_TRUE(dirs->setDirectory(directory));
        doubleClick(files, name);
    }
    // Double-clicks `name` in the file list as it stands.
    static void doubleClick(qs::TFileListBox *files, const QString &name)
    {
        const QList<QListWidgetItem *> found = files->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << name.toStdString();
        files->setCurrentItem(found[0]);
        emit files->DblClick();
    }

    int previousLimit = 0;
    std::optional<qs::test::ScopedCurrentDir> currentDir;
    QString pictures;
    QStringList messages;
};

TEST_F(ViewerTest, GifViewerShowsTheChosenFileAndChangesTheCurrentDirectory)
{
    writeRaw(pictures + "/ANIM.GIF", kGif);
    ASSERT_FALSE(QImageReader(pictures + "/ANIM.GIF").read().isNull());
    writeRaw(pictures + "/note.txt", "x");
    TForm39 form;
    EXPECT_EQ(form.windowTitle(), "View giffile(s)");
    EXPECT_EQ(form.FileListBox1->Mask(), "*.GIF");
    EXPECT_EQ(form.FileListBox1->toolTip(), "Double click filename to view picture");
    emit form.FileListBox1->DblClick();  // nothing selected: nothing happens
    EXPECT_TRUE(form.GifBox1->ShownFile().isEmpty());

    choose(form.DirectoryListBox1, form.FileListBox1, pictures, "ANIM.GIF");
    EXPECT_EQ(QDir::currentPath(), pictures) << "the directory list sets the editor's current directory";
    EXPECT_EQ(form.FileListBox1->count(), 1);
    EXPECT_FALSE(form.FileListBox1->item(0)->icon().isNull()) << "file glyphs";
    EXPECT_EQ(QFileInfo(form.GifBox1->ShownFile()), QFileInfo(pictures + "/ANIM.GIF"));
    EXPECT_TRUE(messages.isEmpty());
}

// A listed GIF deleted before the double-click is reported by name and reason; the picture
// shown before stays.
TEST_F(ViewerTest, GifViewerReportsAListedFileThatIsGone)
{
    writeRaw(pictures + "/ANIM.GIF", kGif);
    writeRaw(pictures + "/GONE.GIF", kGif);
    TForm39 form;
    form.show();
    choose(form.DirectoryListBox1, form.FileListBox1, pictures, "ANIM.GIF");
    ASSERT_TRUE(QFile::remove(pictures + "/GONE.GIF"));
    doubleClick(form.FileListBox1, "GONE.GIF");
    EXPECT_EQ(messages, QStringList{"Cannot open file " + pictures + "/GONE.GIF: No such file or directory"});
    EXPECT_EQ(QFileInfo(form.GifBox1->ShownFile()), QFileInfo(pictures + "/ANIM.GIF"));
}

TEST_F(ViewerTest, GifStretchFollowsItsCaptionSequence)
{
    TForm39 form;
    EXPECT_TRUE(form.GifBox1->Stretch()) << "stretched at start";
    EXPECT_FALSE(form.stretch2->Checked());
    EXPECT_EQ(form.stretch2->Caption(), "Stretch");
    EXPECT_EQ(form.stretch2->toolTip(), "Enlarge picture ");
    const struct { bool stretch; const char *caption; } steps[] = {
        {true, "Stretch off"}, {false, "Stretch on"}, {true, "Stretch off"}};
    for (const auto &s : steps) {
        form.stretch2->Toggle();
        EXPECT_EQ(form.GifBox1->vbxProperty(qs::TGifBox::PropStretch).toBool(), s.stretch);
        EXPECT_EQ(form.stretch2->Caption(), s.caption);
    }
}

TEST_F(ViewerTest, BitmapViewerLoadsStretchesAndKeepsThePictureOnError)
{
    writeBmp("ONE.BMP", {40, 30});
    writeBmp("TWO.BMP", {20, 10});
    writeRaw(pictures + "/BAD.BMP", "BM not a bitmap");
    TForm40 form;
    EXPECT_EQ(form.windowTitle(), "View bitmaps");
    EXPECT_EQ(form.FileListBox1->toolTip(), "Doubleclick image to view");
    form.show();

    choose(form.DirectoryListBox1, form.FileListBox1, pictures, "ONE.BMP");
    EXPECT_EQ(QDir::currentPath(), pictures);
    EXPECT_EQ(form.picture().size(), QSize(40, 30));
    EXPECT_EQ(form.Image1->pixmap().size(), QSize(40, 30));
    choose(form.DirectoryListBox1, form.FileListBox1, pictures, "BAD.BMP");
    EXPECT_EQ(messages, QStringList{"Bitmap image is not valid"});
    EXPECT_EQ(form.picture().size(), QSize(40, 30)) << "the previous picture stays";
    choose(form.DirectoryListBox1, form.FileListBox1, pictures, "TWO.BMP");
    EXPECT_EQ(form.picture().size(), QSize(20, 10));

    // Stretched to the panel exactly while the box is checked.
    EXPECT_FALSE(form.Image1->hasScaledContents());
    form.LEDCheckBox1->Toggle();
    EXPECT_TRUE(form.Image1->hasScaledContents());
    EXPECT_EQ(form.Image1->size(), form.Panel1->contentsRect().size());
    form.LEDCheckBox1->Toggle();
    EXPECT_FALSE(form.Image1->hasScaledContents());
}

// A damaged picture is refused with the loader's error, and the one shown before stays on show.
TEST_F(ViewerTest, BitmapViewerRefusesDamagedPictures)
{
    writeBmp("GOOD.BMP", {40, 30});
    for (const test::DamagedPicture &damaged : test::damagedPictures())
        writeRaw(pictures + '/' + damaged.name, damaged.bytes);
    TForm40 form;
    form.show();
    for (const test::DamagedPicture &damaged : test::damagedPictures()) {
        const QString name = damaged.name;
        if (!name.endsWith(".bmp"))
            continue;  // the file list shows bitmaps only
        choose(form.DirectoryListBox1, form.FileListBox1, pictures, "GOOD.BMP");
        const QImage before = form.picture();
        ASSERT_EQ(before.size(), QSize(40, 30));
        messages.clear();
        choose(form.DirectoryListBox1, form.FileListBox1, pictures, name);
        EXPECT_EQ(messages, QStringList{damaged.message}) << damaged.name;
        EXPECT_TRUE(form.picture() == before) << damaged.name;
        const QImage shown = form.Image1->pixmap().toImage();
        EXPECT_TRUE(shown == before.convertToFormat(shown.format())) << damaged.name;
    }
}

// Pictures of a camera's size show in both viewers, in their colour; one whose header asks for
// more memory than the readers are allowed is refused with a message, and the one shown stays.
TEST_F(ViewerTest, CameraSizedPicturesShowAndOnesOverTheLimitAreRefused)
{
    ASSERT_TRUE(test::writeLargeBmp(pictures + "/BIG.BMP"));
    ASSERT_TRUE(test::writeLargeGif(pictures + "/BIG.GIF"));
    writeRaw(pictures + "/HUGE.BMP", test::tooLargeBmp());
    writeRaw(pictures + "/HUGE.GIF", test::tooLargeGif());
    const QStringList refused{"Picture too large: 20000 x 15000 pixels need more than 1024 MB of memory"};

    TForm40 bitmaps;
    bitmaps.show();
    choose(bitmaps.DirectoryListBox1, bitmaps.FileListBox1, pictures, "BIG.BMP");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(bitmaps.picture().size(), test::kCameraSize);
    EXPECT_TRUE(test::isLargeColour(bitmaps.picture().pixelColor(7999, 0)));
    EXPECT_TRUE(test::isLargeColour(bitmaps.Image1->pixmap().toImage().pixelColor(0, 5999)));
    choose(bitmaps.DirectoryListBox1, bitmaps.FileListBox1, pictures, "HUGE.BMP");
    EXPECT_EQ(messages, refused);
    EXPECT_EQ(bitmaps.picture().size(), test::kCameraSize);

    messages.clear();
    TForm39 gifs;
    gifs.show();
    choose(gifs.DirectoryListBox1, gifs.FileListBox1, pictures, "BIG.GIF");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    EXPECT_EQ(QFileInfo(gifs.GifBox1->ShownFile()), QFileInfo(pictures + "/BIG.GIF"));
    ASSERT_NE(gifs.GifBox1->movie(), nullptr);
    const QImage frame = gifs.GifBox1->movie()->currentImage();
    ASSERT_EQ(frame.size(), test::kCameraSize);
    EXPECT_TRUE(test::isLargeColour(frame.pixelColor(7999, 5999)));
    EXPECT_TRUE(test::isLargeColour(gifs.GifBox1->grab().toImage().pixelColor(160, 144))) << "drawn, not empty";
    choose(gifs.DirectoryListBox1, gifs.FileListBox1, pictures, "HUGE.GIF");
    EXPECT_EQ(messages, refused);
    EXPECT_EQ(QFileInfo(gifs.GifBox1->ShownFile()), QFileInfo(pictures + "/BIG.GIF"));
}

// Each viewer opens the file its own list shows, whatever directory another window's list made
// the current one; a directory chosen again is read again, so files made since are listed.
TEST_F(ViewerTest, ViewersOpenTheFileTheirListShowsAfterAnotherWindowChangedDirectory)
{
    const QString elsewhere = home() + "/elsewhere";
    QDir().mkpath(elsewhere);
    writeRaw(pictures + "/ANIM.GIF", kGif);
    writeBmp("ONE.BMP", {40, 30});
    TForm39 gifs;
    TForm40 bitmaps;
    gifs.show();
    bitmaps.show();
    ASSERT_TRUE(gifs.DirectoryListBox1->setDirectory(pictures));
    ASSERT_TRUE(bitmaps.DirectoryListBox1->setDirectory(elsewhere));
    doubleClick(gifs.FileListBox1, "ANIM.GIF");
    EXPECT_EQ(QFileInfo(gifs.GifBox1->ShownFile()), QFileInfo(pictures + "/ANIM.GIF"));

    ASSERT_TRUE(bitmaps.DirectoryListBox1->setDirectory(pictures));
    ASSERT_TRUE(gifs.DirectoryListBox1->setDirectory(elsewhere));
    doubleClick(bitmaps.FileListBox1, "ONE.BMP");
    EXPECT_EQ(bitmaps.picture().size(), QSize(40, 30));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

    writeRaw(elsewhere + "/NEW.GIF", kGif);
    ASSERT_TRUE(gifs.DirectoryListBox1->setDirectory(elsewhere));
    doubleClick(gifs.FileListBox1, "NEW.GIF");
    EXPECT_EQ(QFileInfo(gifs.GifBox1->ShownFile()), QFileInfo(elsewhere + "/NEW.GIF"));
}

// Makes a short AVI clip with GStreamer's tools; false when they cannot make one.
bool makeAvi(const QString &path, int width)
{
    const QString tool = QStandardPaths::findExecutable("gst-launch-1.0");
    if (tool.isEmpty())
        return false;
    QProcess gst;
    gst.start(tool, {"-q", "videotestsrc", "num-buffers=10", "!",
                     QStringLiteral("video/x-raw,width=%1,height=48").arg(width), "!", "jpegenc", "!", "avimux", "!",
                     "filesink", "location=" + path});
    if (!gst.waitForFinished(60000)) {
        gst.kill();
        gst.waitForFinished();
        return false;
    }
    return gst.exitStatus() == QProcess::NormalExit && gst.exitCode() == 0 && QFileInfo(path).size() > 0;
}

// Waits, within a bound, until the player has the clip loaded or has given up on it.
bool settled(QMediaPlayer *player)
{
    return QTest::qWaitFor([player] {
        const auto status = player->mediaStatus();
        return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::InvalidMedia ||
               player->error() != QMediaPlayer::NoError;
    }, 20000);
}

TEST_F(ViewerTest, AviViewerOpensTheChosenClipInItsPanel)
{
    ASSERT_TRUE(makeAvi(pictures + "/FIRST.AVI", 64));
    ASSERT_TRUE(makeAvi(pictures + "/SECOND.AVI", 32));
    TForm45 form;
    EXPECT_EQ(form.windowTitle(), "View avi files");
    EXPECT_EQ(form.FileListBox1->Mask(), "*.AVI");
    EXPECT_EQ(form.MediaPlayer1->videoSurface()->parentWidget(), form.Panel1);
    form.show();
    EXPECT_TRUE(form.findChildren<QMediaPlayer *>().isEmpty()) << "no player (nor sound server) before a clip";

    choose(form.DirectoryListBox1, form.FileListBox1, pictures, "FIRST.AVI");
    ASSERT_EQ(form.findChildren<QMediaPlayer *>().size(), 1);
    QMediaPlayer *player = form.MediaPlayer1->player();
    EXPECT_EQ(QDir::currentPath(), pictures);
    EXPECT_EQ(form.MediaPlayer1->FileName, QDir(pictures).absoluteFilePath("FIRST.AVI"));
    ASSERT_TRUE(settled(player));
    EXPECT_EQ(player->mediaStatus(), QMediaPlayer::LoadedMedia) << player->errorString().toStdString();
    EXPECT_EQ(player->source().toLocalFile(), form.MediaPlayer1->FileName);

    // The second clip replaces the first.
    choose(form.DirectoryListBox1, form.FileListBox1, pictures, "SECOND.AVI");
    ASSERT_TRUE(settled(player));
    EXPECT_EQ(player->mediaStatus(), QMediaPlayer::LoadedMedia);
    EXPECT_TRUE(player->source().toLocalFile().endsWith("SECOND.AVI"));
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

    // Closing neither stops nor closes the clip.
    form.BitBtn1->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(player->source().toLocalFile().endsWith("SECOND.AVI"));
}

// A Latin-1 "CLIP\xC9.AVI" beside a UTF-8 "CLIPÉ.AVI" shown with the same name: the chosen one
// is opened, by the bytes of its name (the URL could not name the other file).
TEST_F(ViewerTest, AviViewerOpensAClipWhoseNameIsNotUtf8ByItsBytes)
{
    const QString unicode = pictures + QString::fromUtf8("/CLIPÉ.AVI");
    ASSERT_TRUE(makeAvi(unicode, 32));
    const QByteArray latin = QFile::encodeName(pictures) + "/CLIP\xC9.AVI";
    ASSERT_TRUE(makeAvi(pictures + "/made.avi", 64));
    const qs::test::NativeFile latinClip(latin, readAll(pictures + "/made.avi"));
    ASSERT_TRUE(latinClip.ok());
    ASSERT_TRUE(QFile::remove(pictures + "/made.avi"));
    TForm45 form;
    form.show();
    QMediaPlayer *player = form.MediaPlayer1->player();
    ASSERT_TRUE(form.DirectoryListBox1->setDirectory(pictures));
    for (int i = 0; i < form.FileListBox1->count(); ++i)
        if (form.FileListBox1->item(i)->data(Qt::UserRole).toByteArray() == "CLIP\xC9.AVI")
            form.FileListBox1->setCurrentRow(i);
    ASSERT_EQ(form.FileListBox1->NativeFileName(), latin);
    emit form.FileListBox1->DblClick();
    ASSERT_TRUE(settled(player));
    EXPECT_EQ(player->mediaStatus(), QMediaPlayer::LoadedMedia) << player->errorString().toStdString();
    EXPECT_NE(player->sourceDevice(), nullptr);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();

    // Gone by the time it is chosen: the box, and the UTF-8 twin is not opened instead.
    ASSERT_EQ(::unlink(latin.constData()), 0);
    messages.clear();
    emit form.FileListBox1->DblClick();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !messages.isEmpty(); }, 20000));
    EXPECT_EQ(messages, QStringList{"The specified file was not found. Make sure the path and filename are correct."});
    EXPECT_EQ(player->sourceDevice(), nullptr);
    EXPECT_TRUE(player->source().isEmpty());
}

// A clip that cannot be opened gives one box with the interface's text, however many errors the
// media framework reports on the way; each new clip may give its own.
TEST_F(ViewerTest, AviViewerReportsAClipItCannotOpenInOneBox)
{
    writeRaw(pictures + "/BROKEN.AVI", "RIFF this is no clip at all");
    writeRaw(pictures + "/GONE.AVI", "RIFF");
    TForm45 form;
    form.show();
    QMediaPlayer *player = form.MediaPlayer1->player();
    struct Case { const char *file; QString message; };
    const Case cases[] = {
        {"BROKEN.AVI", "The specified file cannot be played on the specified MCI device. The file may be corrupt, "
                       "or not in the correct format."},
        // removed after the list was read
        {"GONE.AVI", "The specified file was not found. Make sure the path and filename are correct."},
    };
    for (const Case &c : cases) {
        messages.clear();
        if (QString(c.file) == "GONE.AVI") {
            ASSERT_TRUE(form.DirectoryListBox1->setDirectory(pictures));
            ASSERT_TRUE(QFile::remove(pictures + "/GONE.AVI"));
            const QList<QListWidgetItem *> found = form.FileListBox1->findItems(c.file, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            form.FileListBox1->setCurrentItem(found[0]);
            emit form.FileListBox1->DblClick();
        } else {
            choose(form.DirectoryListBox1, form.FileListBox1, pictures, c.file);
        }
        ASSERT_TRUE(QTest::qWaitFor([this] { return !messages.isEmpty(); }, 20000)) << c.file;
        ASSERT_TRUE(settled(player));
        QTest::qWait(300);   // room for the framework's later reports of the same fault
        EXPECT_EQ(messages, QStringList{c.message}) << c.file;
    }
}

}  // namespace
}  // namespace quillst
