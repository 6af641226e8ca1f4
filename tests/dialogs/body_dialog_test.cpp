// TForm9 on the offscreen platform: colour rows through the colour dialog, the background
// picture through the open dialog, the colour texts emptied on activation, and the hand-off.
#include "dialogs/body_dialog.h"

#include "tag_dialog_fixture.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace quillst;
using namespace tagdialogs;

namespace {

class BodyDialog : public TagDialogFixture {
protected:
    QColor panelColour(int row) const
    {
        QFrame *panels[] = {form.Panel1, form.Panel2, form.Panel3, form.Panel4, form.Panel5};
        return panels[row]->palette().color(QPalette::Window);
    }
    TForm9 form;
};

}  // namespace

TEST_F(BodyDialog, ColourRowsTakeWhateverTheColourDialogHolds)
{
    showAndActivate(&form);
    EXPECT_EQ(form.windowTitle(), "Design body ");
    EXPECT_EQ(panelColour(0), QColor(Qt::white));

    answerCancel();  // the first Cancel gives the dialog's own colour, black
    form.Button1->click();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, CommonDialogRequest::Colour);
    EXPECT_EQ(requests[0].initialColour, QColor(Qt::black));
    EXPECT_EQ(form.colourText(0), "000000");
    EXPECT_EQ(panelColour(0), QColor(Qt::black));

    const QColor colours[] = {QColor(0x11, 0x11, 0x11), QColor(0x22, 0x22, 0x22), QColor(0x33, 0x33, 0x33),
                              QColor(0x44, 0x44, 0x44), QColor(0xFF, 0x80, 0x00)};
    QPushButton *buttons[] = {form.Button1, form.Button2, form.Button3, form.Button4, form.Button5};
    for (int row = 0; row < TForm9::kRows; ++row) {
        answerColour(colours[row]);
        buttons[row]->click();
    }
    // The row's panel opens the same dialog, which starts from the colour chosen last.
    answerCancel();
    QTest::mouseClick(form.Panel5, Qt::LeftButton);
    EXPECT_EQ(requests.back().initialColour, colours[4]);
    EXPECT_EQ(form.colourText(4), "FF8000");
    EXPECT_EQ(panelColour(4), colours[4]);

    form.BitBtn1->click();
    EXPECT_TRUE(pending(PendingBody));
    EXPECT_EQ(handed(PendingBody),
              QStringList{R"(<BODY BACKGROUND="" BGCOLOR="#111111" TEXT="#222222" LINK="#333333" ALINK="#FF8000" VLINK="#444444"> </BODY>)"});
    EXPECT_EQ(readAll(Handoff::filePath()), handed(PendingBody).first().toUtf8() + "\r\n");
    EXPECT_FALSE(form.isVisible());
    for (int row = 0; row < TForm9::kRows; ++row)
        EXPECT_EQ(form.colourText(row), "") << row;
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(BodyDialog, ComingBackFromAnotherWindowForgetsTheChoices)
{
    showAndActivate(&form);
    answerColour(Qt::red);
    form.Button2->click();
    EXPECT_EQ(form.colourText(1), "FF0000");
    activate(&other);
    activate(&form);
    EXPECT_EQ(form.colourText(1), "");
    EXPECT_EQ(panelColour(1), QColor(Qt::red));  // the panel still shows it
    form.BitBtn1->click();
    EXPECT_EQ(handed(PendingBody),
              QStringList{R"(<BODY BACKGROUND="" BGCOLOR="#" TEXT="#" LINK="#" ALINK="#" VLINK="#"> </BODY>)"});
}

TEST_F(BodyDialog, BackgroundPictureAndWatermark)
{
    showAndActivate(&form);
    answerFile(root + "/pics/paper.gif");
    QTest::mouseDClick(form.Edit1, Qt::LeftButton);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, CommonDialogRequest::OpenFile);
    EXPECT_EQ(requests[0].title, "Load background picture");
    EXPECT_EQ(requests[0].filter, "GIF|*.GIF|JPG|*.JPG");
    EXPECT_EQ(requests[0].defaultExtension, "GIF");
    EXPECT_EQ(form.Edit1->text(), "paper.gif");
    // A Cancel gives the edit the name picked last time, even after the edit was changed.
    form.Edit1->setText("typed.gif");
    answerCancel();
    QTest::mouseDClick(form.Edit1, Qt::LeftButton);
    EXPECT_EQ(requests[1].initialFile, root + "/pics/paper.gif");
    EXPECT_EQ(form.Edit1->text(), "paper.gif");

    form.RadioGroup1->findChild<QAbstractButton *>()->click();  // "Use watermark feature"
    form.BitBtn1->click();
    EXPECT_EQ(handed(PendingBody),
              QStringList{R"(<BODY BACKGROUND="paper.gif" BGPROPERTIES=FIXED BGCOLOR="#" TEXT="#" LINK="#" ALINK="#" VLINK="#"> </BODY>)"});
}

TEST_F(BodyDialog, AFailedHandOffKeepsTheDialogOpenWithoutTheFlag)
{
    showAndActivate(&form);
    ASSERT_TRUE(QDir().mkpath(Handoff::filePath()));  // a directory where the file goes
    answerColour(Qt::blue);
    form.Button1->click();
    form.BitBtn1->click();
    EXPECT_FALSE(pending(PendingBody));
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_EQ(form.colourText(0), "0000FF");  // nothing lost: OK can be pressed again
}

TEST_F(BodyDialog, CancelHandsNothingOver)
{
    showAndActivate(&form);
    form.BitBtn2->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(pending(PendingBody));
    EXPECT_FALSE(QFile::exists(Handoff::filePath()));
}
