// TForm11 on the offscreen platform: the URL list offered on activation, the resource-type
// box, the picture placements, url.dat growing on every OK, and its failures.
#include "dialogs/link_dialog.h"

#include "dialogs/url_list_file.h"
#include "platform/widgets/file_system_controls.h"
#include "platform/widgets/gif_box.h"
#include "tests/dialogs/large_pictures.h"
#include "tag_dialog_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>

using namespace quillst;
using namespace tagdialogs;

namespace {

class LinkDialog : public TagDialogFixture {
protected:
    QStringList items(QComboBox *box)
    {
        QStringList list;
        for (int i = 0; i < box->count(); ++i)
            list << box->itemText(i);
        return list;
    }
    QString userList() { return qs::AppPaths::rootFile("url.dat"); }
    TForm11 form;
};

}  // namespace

TEST_F(LinkDialog, ActivationOffersTheRecordedUrlsAndEveryOkRecordsOne)
{
    writeFile(root + "/program/url.dat", "help.htm\r\nHelp\r\nnews:\r\n");  // odd: the last has no description
    showAndActivate(&form);
    EXPECT_EQ(items(form.ComboBox2), (QStringList{"help.htm", "news:"}));
    EXPECT_EQ(items(form.ComboBox3), (QStringList{"Help", ""}));
    EXPECT_EQ(form.ComboBox2->currentText(), "");
    EXPECT_EQ(form.ComboBox1->currentText(), "rescource types");

    form.ComboBox2->setEditText("typed.htm");
    emit form.ComboBox1->activated(1);  // "ftp://" replaces what was typed
    EXPECT_EQ(form.ComboBox2->currentText(), "ftp://");
    form.ComboBox2->setEditText("http://example.org/");
    form.ComboBox3->setEditText("Example");
    form.BitBtn1->click();
    EXPECT_EQ(handed(PendingLink), QStringList{R"(<A HREF="http://example.org/"> Example </A><br>)"});
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(readAll(userList()), "help.htm\r\nHelp\r\nnews:\r\n\r\nhttp://example.org/\r\nExample\r\n");

    showAndActivate(&form);  // the boxes are emptied and list the new record
    EXPECT_EQ(form.ComboBox2->currentText(), "");
    EXPECT_EQ(items(form.ComboBox2).last(), "http://example.org/");
    EXPECT_EQ(items(form.ComboBox3).last(), "Example");
    form.BitBtn1->click();  // the same (empty) pair may be recorded again and again
    form.show();
    form.BitBtn1->click();
    EXPECT_EQ(readUrlList(userList()).size(), 5);
}

TEST_F(LinkDialog, PictureOnEitherSide)
{
    writeFile(root + "/pics/arrow.gif", kTinyGif);
    showAndActivate(&form);
    EXPECT_EQ(form.windowTitle(), "Create link ");
    EXPECT_EQ(form.FileListBox1->toolTip(), "Select the graphic of your choice click it twice to append to the link, "
                                            "double click for a preview of gif file");
    EXPECT_EQ(form.BitBtn1->toolTip(), "If all went ok, click here to transport the data to the main edit box");
    QList<QAbstractButton *> placements = form.RadioGroup1->findChildren<QAbstractButton *>();
    placements[0]->click();
    form.ComboBox2->setEditText("next.htm");
    form.ComboBox3->setEditText("Next");
    form.BitBtn1->click();  // no file selected: an empty SRC
    EXPECT_EQ(handed(PendingLink), QStringList{R"(<A HREF="next.htm"><IMG SRC="" align=left> Next </A><br>)"});

    showAndActivate(&form);
    ASSERT_TRUE(form.DirectoryListBox1->setDirectory(root + "/pics"));
    form.FileListBox1->setCurrentRow(0);
    placements[1]->click();
    form.ComboBox2->setEditText("next.htm");
    form.ComboBox3->setEditText("Next");
    form.BitBtn1->click();
    EXPECT_EQ(handed(PendingLink), QStringList{R"(<A HREF="next.htm"><IMG SRC="arrow.gif" align=right> Next </A><br>)"});
}

// The preview box is stretched: a GIF larger than the screen is fitted into it and the dialog
// keeps its size.
TEST_F(LinkDialog, AGifLargerThanTheScreenKeepsTheDialogsSize)
{
    showAndActivate(&form);
    QApplication::processEvents();
    const QSize before = form.size();
    const QSize screen = form.screen()->availableGeometry().size();
    ASSERT_TRUE(quillst::test::writeLargeGif(root + "/pics/large.gif", screen * 2));
    ASSERT_TRUE(form.DirectoryListBox1->setDirectory(root + "/pics"));
    const QList<QListWidgetItem *> found = form.FileListBox1->findItems("large.gif", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    form.FileListBox1->setCurrentItem(found[0]);
    emit form.FileListBox1->DblClick();
    ASSERT_EQ(form.GifBox1->ShownFile(), root + "/pics/large.gif");
    QApplication::processEvents();
    EXPECT_EQ(form.size(), before);
}

TEST_F(LinkDialog, AListThatCannotBeWrittenStopsTheOk)
{
    ASSERT_TRUE(QDir().mkpath(userList()));  // a directory where url.dat goes
    showAndActivate(&form);
    EXPECT_TRUE(boxes.isEmpty());  // an unreadable list offers nothing, quietly
    form.ComboBox2->setEditText("a.htm");
    form.BitBtn1->click();
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_FALSE(pending(PendingLink));
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(QFile::exists(Handoff::filePath()));
}

TEST_F(LinkDialog, CancelRecordsNothing)
{
    showAndActivate(&form);
    form.ComboBox2->setEditText("a.htm");
    form.BitBtn2->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(pending(PendingLink));
    EXPECT_FALSE(QFile::exists(userList()));
}
