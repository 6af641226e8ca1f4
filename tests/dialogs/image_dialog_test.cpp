// The image dialog on the offscreen platform: OK hands its line over under PendingImage,
// Cancel hands nothing over, a failed write keeps the dialog open, double clicks preview GIFs.
#include "dialogs/image_dialog.h"

#include "components/message_dialog.h"
#include "dialogs/handoff.h"
#include "platform/widgets/file_system_controls.h"
#include "platform/widgets/gauge.h"
#include "platform/widgets/gif_box.h"
#include "tests/dialogs/large_pictures.h"
#include "tests/support/temp_home.h"

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace quillst;

namespace {

// Runs the image dialog in a temporary home with a small picture folder and checks both results of
// OK: the line kept under PendingImage and the hand-off file on disc. The hand-off and the message
// box runner are shared by the whole process, so the fixture resets them around the tests. Preview
// tests select an entry, send the list's DblClick signal and read back which file the GIF box
// shows.
const QByteArray kGif = QByteArray::fromHex(
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

class ImageDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        QDir(root).mkpath("pics");
        for (const char *name : {"logo.gif", "photo.JPG"}) {
            QFile f(root + "/pics/" + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(kGif);  // the JPG entry holds a GIF too: only the name decides
        }
        Handoff::clearAll();
        form = std::make_unique<TForm3>();
        // The files above must exist by now, because the list is filled when the directory is set.
        ASSERT_TRUE(form->DirectoryListBox1->setDirectory(root + "/pics"));
        form->show();
    }
    void TearDown() override
    {
        form.reset();
        Handoff::clearAll();
        // A runner set by a test captures that test's locals by reference, so it must be gone
        // before another test opens a box.
        qs::setMessageBoxRunner({});
    }

    // Sets the current entry without any mouse event, so no preview starts until a test emits
    // DblClick itself. The size check guards items[0] against a missing entry.
    void select(const QString &name)
    {
        const auto items = form->FileListBox1->findItems(name, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        form->FileListBox1->setCurrentItem(items[0]);
    }

    // The order of these members matters: root is initialised from home.path(), so home must be
    // constructed before it.
    qs::test::UserHome home;
    QString root = home.path();
    std::unique_ptr<TForm3> form;
};

}  // namespace

TEST_F(ImageDialogTest, StartsWithItsDesignValues)
{
    EXPECT_EQ(form->windowTitle(), "Create image source ");
    EXPECT_EQ(form->FileListBox1->Mask(), "*.GIF;*.JPG");
    EXPECT_EQ(form->FilterComboBox1->count(), 2);
    EXPECT_EQ(form->ScrollBar2->maximum(), 100);
    EXPECT_TRUE(form->GifBox1->Stretch());
    const ImageTagValues v = form->values();
    EXPECT_EQ(v.alignment, ImageTagValues::Centered);
    // NoChoice is a state of its own beside WithBorder and NoBorder: nothing is picked until the
    // user does so.
    EXPECT_EQ(v.border, ImageTagValues::NoChoice);
    EXPECT_EQ(v.altText, "Graphic should be here");
    EXPECT_EQ(v.fileName, "");
}

TEST_F(ImageDialogTest, OkHandsTheLineOverAndCloses)
{
    select("logo.gif");
    // The first button in the group is the choice with a border, which gives border=2 in the line
    // below.
    form->RadioGroup2->findChildren<QRadioButton *>()[0]->setChecked(true);
    // The one bar value feeds both the gauge beside it and the HEIGHT=40 in the line.
    form->ScrollBar2->setValue(40);
    EXPECT_EQ(form->Gauge2->Progress(), 40);
    form->BitBtn1->click();

    EXPECT_FALSE(form->isVisible());
    ASSERT_TRUE(Handoff::isPending(PendingImage));
    const QString line = R"(<IMG SRC="logo.gif" Align=center ALT="Graphic should be here" border=2 HEIGHT=40 ><br>)";
    EXPECT_EQ(Handoff::result(PendingImage).lines, QStringList({line}));
    QFile file(Handoff::filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file has a CRLF after the line; the result kept with the flag has none.
    EXPECT_EQ(file.readAll(), line.toUtf8() + "\r\n");
}

TEST_F(ImageDialogTest, CancelHandsNothingOverAndKeepsTheValues)
{
    form->Edit1->setText("changed");
    form->ScrollBar4->setValue(7);
    form->BitBtn2->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(Handoff::isPending(PendingImage));
    EXPECT_FALSE(QFile::exists(Handoff::filePath()));
    // Cancel only hides the form, and showing the same object again does not reset its fields.
    form->show();
    EXPECT_EQ(form->values().altText, "changed");
    EXPECT_EQ(form->values().vspace, 7);
}

TEST_F(ImageDialogTest, AFailedWriteIsReportedAndTheDialogStaysOpen)
{
    ASSERT_TRUE(QDir().mkpath(Handoff::filePath()));  // a directory where the file belongs
    qs::MessageBoxRequest shown;
    int boxes = 0;
    // Answers in place of the modal box, which would otherwise wait for a user, and keeps the
    // request for the checks below.
    qs::setMessageBoxRunner([&](const qs::MessageBoxRequest &r) { shown = r; ++boxes; return int(qs::mrOk); });
    form->BitBtn1->click();
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(shown.type, qs::mtError);
    EXPECT_TRUE(shown.text.contains("htmltmp.tmp")) << shown.text.toStdString();
    EXPECT_EQ(shown.parent, form.get());
    // The form stays open with no flag set, so the user can try again and the editor finds nothing
    // to paste.
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(Handoff::isPending(PendingImage));
}

TEST_F(ImageDialogTest, DoubleClickPreviewsGifEntriesOnly)
{
    emit form->FileListBox1->DblClick();  // nothing selected
    EXPECT_EQ(form->GifBox1->ShownFile(), "");
    select("photo.JPG");
    emit form->FileListBox1->DblClick();
    EXPECT_EQ(form->GifBox1->ShownFile(), "");
    select("logo.gif");  // lower case: the extension is compared in upper case
    emit form->FileListBox1->DblClick();
    EXPECT_EQ(form->GifBox1->ShownFile(), root + "/pics/logo.gif");
}

// The preview box is stretched: a GIF larger than the screen is fitted into it, and the dialog
// keeps its size (OK, Cancel and the size bars stay on the screen), also when shown again.
TEST_F(ImageDialogTest, AGifLargerThanTheScreenKeepsTheDialogsSize)
{
    // Lets pending show and layout events run first, so that the size measured next is the settled
    // one.
    QApplication::processEvents();
    const QSize screen = form->screen()->availableGeometry().size();
    const QSize before = form->size();
    // Without this start condition an unchanged size would not prove that the buttons are on the
    // screen.
    ASSERT_LE(before.width(), screen.width());
    ASSERT_LE(before.height(), screen.height());
    // Twice the available screen in both directions: on a screen of 800 x 600 the GIF is 1600 x
    // 1200.
    ASSERT_TRUE(quillst::test::writeLargeGif(root + "/pics/large.gif", screen * 2));
    ASSERT_TRUE(form->DirectoryListBox1->setDirectory(root + "/pics"));  // read again: the new file
    select("large.gif");
    emit form->FileListBox1->DblClick();
    ASSERT_EQ(form->GifBox1->ShownFile(), root + "/pics/large.gif");
    // A layout change is carried out through posted events, so a dialog that grew would show it
    // only after this call.
    QApplication::processEvents();
    EXPECT_EQ(form->size(), before);
    // Showing the form again gives the layout a second chance to follow the picture's size.
    form->hide();
    form->show();
    QApplication::processEvents();
    EXPECT_EQ(form->size(), before);
    EXPECT_TRUE(form->GifBox1->hasScaledContents());
}
