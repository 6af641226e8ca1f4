// The undo list TForm28: a click hands its line over through the clipboard under PendingUndo
// and leaves the list open; OK hands the selected line over and closes; Cancel only closes.
#include "dialogs/handoff.h"
#include "dialogs/undo_list.h"
#include "tests/support/qt_print.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace quillst;

namespace {

class UndoList : public ::testing::Test {
protected:
    void SetUp() override
    {
        Handoff::clearAll();
        QApplication::clipboard()->setText("before");
        form.setLines({"line 10", "line 9", "", "line 7", "line 6"});
        form.show();
    }
    void TearDown() override { Handoff::clearAll(); }

    void click(int row)
    {
        QListWidget *list = form.ListBox1;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    TForm28 form;
};

}  // namespace

TEST_F(UndoList, TwoClicksThenCancelLeaveTheSecondLineHandedOver)
{
    EXPECT_EQ(form.windowTitle(), "Undo feature");
    click(0);
    EXPECT_EQ(form.Edit1->text(), "line 10");
    EXPECT_EQ(form.Edit1->selectedText(), "line 10");
    EXPECT_TRUE(form.isVisible());
    click(1);
    EXPECT_EQ(QApplication::clipboard()->text(), "line 9");  // no line break
    form.Button2->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(Handoff::isPending(PendingUndo));
    EXPECT_EQ(Handoff::result(PendingUndo).text, "line 9");
}

TEST_F(UndoList, OkHandsTheSelectedLineOverAndCloses)
{
    form.ListBox1->setCurrentRow(3);
    form.Button1->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(Handoff::result(PendingUndo).text, "line 7");
    EXPECT_EQ(QApplication::clipboard()->text(), "line 7");
}

TEST_F(UndoList, OkWithoutASelectionHandsNothingOver)
{
    form.Button1->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(Handoff::isPending(PendingUndo));
    EXPECT_EQ(QApplication::clipboard()->text(), "before");

    // A new list replaces the old lines.
    form.setLines({"only"});
    EXPECT_EQ(form.ListBox1->count(), 1);
}
