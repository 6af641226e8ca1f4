// The stamp file: its lines for each combination of the check boxes, and the dialog that
// asks for a file name and writes it.
#include "dialogs/common_dialogs.h"
#include "dialogs/stamp_dialog.h"
#include "dialogs/template_dialog_text.h"
#include "components/message_dialog.h"
#include "tests/platform/platform_test_env.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

namespace quillst {
namespace {

// The stamp text is tested first as bytes, from StampValues through stampFileLines and
// textFileBytes, and then through the form that writes it to a chosen file. For the form,
// replacement runners answer the file dialog and the message box, so a test can set the reply and
// inspect what was asked or reported.
TEST(StampFile, LinesForEachCombinationOfTheCheckBoxes)
{
    struct Case { bool dateAndTime; bool copyright; QByteArray expected; };
    const Case cases[] = {
        {false, false, "Page created by : Ann\r\nEmail adress    : ann@example.org\r\n"},
        {true, false,
         "Page created by : Ann\r\nEmail adress    : ann@example.org\r\nCreated on      : {DATE} {TIME} \r\n"},
        {false, true, "Page created by : Ann\r\nEmail adress    : ann@example.org\r\nPage copyrighted by : Ann\r\n"},
        {true, true,
         "Page created by : Ann\r\nEmail adress    : ann@example.org\r\nCreated on      : {DATE} {TIME} \r\n"
         "Page copyrighted by : Ann\r\n"},
    };
    for (const Case &c : cases) {
        const StampValues v{"Ann", "ann@example.org", c.dateAndTime, c.copyright};
        EXPECT_EQ(textFileBytes(stampFileLines(v)), c.expected) << c.dateAndTime << c.copyright;
    }
}

TEST(StampFile, ShippedDefaultStampIsInTheStampFormat)
{
    QFile shipped(qEnvironmentVariable("QS_SOURCE_DIR") + "/data/default.stp");
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = shipped.readAll().split('\n');
    // Splitting at the newline leaves a last piece after the final one, so two terminated lines
    // already give three pieces. Any carriage return stays at the end of its piece, which the
    // prefix checks below do not mind.
    ASSERT_GE(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("Page created by : "));
    EXPECT_TRUE(lines[1].startsWith("Email adress    : "));
}

// Both runners capture the fixture, so TearDown must clear them before it is destroyed. An empty
// answer stands for a cancelled file dialog, and that is the state each test starts in.
class StampDialogTest : public qs::test::TempHome {
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        currentDir.emplace(home());
        setCommonDialogRunner([this](const CommonDialogRequest &r) -> std::optional<CommonDialogAnswer> {
            requests.push_back(r);
            if (answer.isEmpty())
                return std::nullopt;
            return CommonDialogAnswer{answer, {}, {}};
        });
        qs::setMessageBoxRunner([this](const qs::MessageBoxRequest &r) {
            messages << r.text;
            return int(qs::mrOk);
        });
        form.show();
        form.Edit1->setText("Ann");
        form.Edit2->setText("ann@example.org");
        form.CheckBox2->setChecked(true);
    }
    void TearDown() override
    {
        setCommonDialogRunner({});
        qs::setMessageBoxRunner({});
        currentDir.reset();
        TempHome::TearDown();
    }

    TForm33 form;
    QString answer;
    QList<CommonDialogRequest> requests;
    QStringList messages;
    // Optional because home() is used for it after the base SetUp has run, and because TearDown
    // has to release it before the base cleans up.
    std::optional<qs::test::ScopedCurrentDir> currentDir;
};

TEST_F(StampDialogTest, WritesTheChosenFileAndCloses)
{
    answer = home() + "/mine.stp";
    form.Button1->click();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].kind, CommonDialogRequest::SaveFile);
    EXPECT_EQ(requests[0].title, QString("Save a stampfile"));
    EXPECT_EQ(requests[0].filter, QString("quillstead stampfile|*.STP"));
    EXPECT_EQ(requests[0].defaultExtension, QString("STP"));
    EXPECT_EQ(requests[0].parent, &form);
    EXPECT_EQ(readAll(answer),
              QByteArray("Page created by : Ann\r\nEmail adress    : ann@example.org\r\nPage copyrighted by : Ann\r\n"));
    EXPECT_FALSE(form.isVisible());

    form.show();
    form.Button1->click();
    // The second press goes through the same form object, and its request starts from the file
    // chosen at the first.
    EXPECT_EQ(requests[1].initialFile, answer) << "the save dialog keeps its last value";
}

TEST_F(StampDialogTest, CancelWritesNothingAndAFileErrorKeepsTheDialogOpen)
{
    form.Button1->click();  // cancelled
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(QDir(home()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(messages.isEmpty());

    // A directory under the chosen name makes the write fail. The form must then stay open with
    // one message, and the directory must survive.
    QDir().mkpath(home() + "/taken.stp");
    answer = home() + "/taken.stp";
    form.Button1->click();
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(QFileInfo(answer).isDir());
}

}  // namespace
}  // namespace quillst
