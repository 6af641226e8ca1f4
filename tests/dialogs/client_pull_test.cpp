// TForm19 on the offscreen platform: the bar drives its meter; OK hands the META line over.
#include "dialogs/client_pull.h"

#include "components/meter.h"
#include "tag_dialog_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

using namespace quillst;
using namespace tagdialogs;

using ClientPullDialog = TagDialogFixture;

TEST_F(ClientPullDialog, ZeroAndChosenRefresh)
{
    TForm19 form;
    showAndActivate(&form);
    form.BitBtn1->click();  // the bar at 0 and the URL as it starts
    EXPECT_EQ(handed(PendingClientPull), QStringList{R"(<META HTTP-EQUIV="refresh" CONTENT="0;URL=http://">)"});
    EXPECT_FALSE(form.isVisible());

    showAndActivate(&form);
    form.ScrollBar1->setValue(5);
    EXPECT_EQ(form.NeatoMeter1->Completed(), 5);
    form.Edit1->setText("next.htm");
    form.BitBtn1->click();
    EXPECT_EQ(handed(PendingClientPull), QStringList{R"(<META HTTP-EQUIV="refresh" CONTENT="5;URL=next.htm">)"});
    EXPECT_EQ(readAll(Handoff::filePath()), R"(<META HTTP-EQUIV="refresh" CONTENT="5;URL=next.htm">)" "\r\n");
}
