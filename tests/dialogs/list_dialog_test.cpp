// TForm15 on the offscreen platform: which fields the element and bullet types show, and the
// skeleton handed over.
#include "dialogs/list_dialog.h"

#include "tag_dialog_fixture.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace quillst;
using namespace tagdialogs;

namespace {

class ListDialog : public TagDialogFixture {
protected:
    void choose(QGroupBox *group, int item) { group->findChildren<QAbstractButton *>().at(item)->click(); }
    // Visibility of the header, the bullet-type group and the image name, in that order.
    std::array<bool, 3> shown() const
    {
        return {form.Edit1->isVisible() && form.Label1->isVisible(), form.RadioGroup2->isVisible(),
                form.Edit2->isVisible() && form.Label2->isVisible()};
    }
    TForm15 form;
};

}  // namespace

TEST_F(ListDialog, ChoicesShowAndHideTheirFields)
{
    showAndActivate(&form);
    EXPECT_EQ(shown(), (std::array<bool, 3>{false, false, false}));
    struct Step { QGroupBox *group; int item; std::array<bool, 3> expected; };
    const Step steps[] = {
        {form.RadioGroup1, 0, {true, false, false}},  // plain
        {form.RadioGroup1, 1, {true, true, false}},   // bullet
        {form.RadioGroup2, 0, {true, true, false}},   // circle hides nothing
        {form.RadioGroup2, 3, {true, true, true}},    // use image
        {form.RadioGroup2, 1, {true, true, true}},    // square: the image name stays
        {form.RadioGroup1, 2, {true, false, false}},  // definition
        {form.RadioGroup1, 1, {true, true, false}},   // bullet again: the image name stays hidden
    };
    int n = 0;
    for (const Step &s : steps) {
        choose(s.group, s.item);
        EXPECT_EQ(shown(), s.expected) << "step " << n++;
    }
}

TEST_F(ListDialog, OkHandsTheSkeletonOver)
{
    showAndActivate(&form);
    form.BitBtn1->click();  // no type: an empty file, and the flag all the same
    EXPECT_TRUE(pending(PendingList));
    EXPECT_TRUE(handed(PendingList).isEmpty());
    EXPECT_EQ(readAll(Handoff::filePath()), "");

    showAndActivate(&form);
    choose(form.RadioGroup1, 1);
    choose(form.RadioGroup2, 3);
    form.Edit1->setText("Tools");
    form.Edit2->setText("bullet.gif");
    EXPECT_EQ(form.BitBtn1->text(), "Create list");
    form.BitBtn1->click();
    EXPECT_EQ(handed(PendingList), (QStringList{R"(<UL SRC="bullet.gif">)", "<LH>Tools</LH>", "<LI>", "</UL>"}));
    EXPECT_EQ(readAll(Handoff::filePath()), "<UL SRC=\"bullet.gif\">\r\n<LH>Tools</LH>\r\n<LI>\r\n</UL>\r\n");
    EXPECT_FALSE(form.isVisible());
}
