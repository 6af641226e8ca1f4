// TForm42 on the offscreen platform: the two parallel lists from url.dat, adding records,
// and the anchor handed over by clipboard.
#include "dialogs/url_list_dialog.h"

#include "tag_dialog_fixture.h"
#include "tests/support/list_texts.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace quillst;
using namespace tagdialogs;

namespace {

using qs::test::items;

class UrlMaster : public TagDialogFixture {
protected:
    QString userList() { return qs::AppPaths::rootFile("url.dat"); }
    TForm42 form;
};

}  // namespace

TEST_F(UrlMaster, ListsFollowTheFileAndAddWritesIt)
{
    writeFile(root + "/program/url.dat", "a.htm\r\nA\r\nb.htm\r\nB\r\nc.htm\r\n");
    showAndActivate(&form);
    EXPECT_EQ(form.windowTitle(), "Url master");
    EXPECT_EQ(items(form.ListBox1), (QStringList{"a.htm", "b.htm", "c.htm"}));
    EXPECT_EQ(items(form.ListBox2), (QStringList{"A", "B", ""}));
    form.ListBox2->setCurrentRow(1);
    EXPECT_EQ(form.ListBox1->currentRow(), 1);

    emit form.ComboBox1->activated(4);  // "mailto:"
    EXPECT_EQ(form.Edit1->text(), "mailto:");
    form.Edit1->setText("d.htm");
    form.Button1->click();  // an empty description is an empty entry
    EXPECT_EQ(items(form.ListBox1), (QStringList{"a.htm", "b.htm", "c.htm", "d.htm"}));
    EXPECT_EQ(items(form.ListBox2), (QStringList{"A", "B", "", ""}));
    EXPECT_EQ(readAll(userList()), "a.htm\r\nA\r\nb.htm\r\nB\r\nc.htm\r\n\r\nd.htm\r\n\r\n");
    EXPECT_EQ(form.Edit1->text(), "d.htm");
    form.Button1->click();  // the same URL twice is listed twice
    EXPECT_EQ(items(form.ListBox1).count("d.htm"), 2);
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(UrlMaster, MoveHandsTheAnchorOverByClipboard)
{
    writeFile(root + "/program/url.dat", "http://x/\r\nX\r\nnews:\r\nGroup\r\n");
    showAndActivate(&form);
    form.BitBtn2->click();  // nothing selected: nothing happens
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(pending(PendingUrl));

    form.ListBox1->setCurrentRow(1);
    form.BitBtn2->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(pending(PendingUrl));
    EXPECT_EQ(Handoff::result(PendingUrl).text, "<A HREF=\"news:\">Group</A>\r\n");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "<A HREF=\"news:\">Group</A>\r\n");
}

TEST_F(UrlMaster, MissingListIsEmptyAndUnreadableOneIsReported)
{
    showAndActivate(&form);  // nothing shipped, no copy: an empty list, no box
    EXPECT_EQ(form.ListBox1->count(), 0);
    EXPECT_TRUE(boxes.isEmpty());
    form.Edit1->setText("first.htm");
    form.Edit2->setText("First");
    form.Button1->click();  // creates the file with the one record
    EXPECT_EQ(readAll(userList()), "first.htm\r\nFirst\r\n");

    ASSERT_TRUE(QFile::remove(userList()));
    ASSERT_TRUE(QDir().mkpath(userList()));
    activate(&other);
    activate(&form);
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(form.ListBox1->count(), 0);
    form.Button1->click();  // the write fails too; the record stays in the lists
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_EQ(items(form.ListBox1), QStringList{"first.htm"});
    EXPECT_TRUE(form.isVisible());
}
