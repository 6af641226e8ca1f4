// TForm17 on the offscreen platform: OK converts the chosen file, asks for the font and colour
// only when their boxes are checked, writes the copy and hands the lines over; a file that
// cannot be read or a copy that cannot be written keeps the dialog open with no flag set.
#include "dialogs/text_import.h"

#include "editor/pages.h"

#include "components/input_dialog.h"
#include "components/meter.h"
#include "platform/widgets/file_system_controls.h"
#include "tag_dialog_fixture.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

using namespace quillst;
using namespace tagdialogs;

namespace {

// Works TForm17 on a real file below root. SetUp writes the file, shows the form and selects the
// file; a test then checks boxes, queues the answers for the font and colour questions and clicks
// BitBtn1. The outcome is read from the handed-over lines, the form's own resultLines and the copy
// inserted.tmp. Message boxes collect in boxes and common dialogs in requests, so a test can also
// tell that nothing was asked.
const QString kComment = QStringLiteral("<!-- inserted textfile by quillstead vs.1.0 build 19.0 -->");

class TextImportDialog : public TagDialogFixture {
protected:
    void SetUp() override
    {
        TagDialogFixture::SetUp();
        // Takes the place of the input box for the colour: it notes the caption and answers at
        // once, a null inputAnswer counting as Cancel. The earlier runner is kept so that TearDown
        // can put it back.
        savedInput = qs::setInputBoxRunner([this](const qs::InputBoxRequest &r) {
            inputCaptions.append(r.caption);
            return qs::InputBoxAnswer{!inputAnswer.isNull(), inputAnswer};
        });
        // The second line starts with a form feed, which tells converted text (a blank in its
        // place) from text handed over unchanged.
        writeFile(root + "/pics/notes.txt", "Hello\r\n\fPage two\r\n");
        // Created here and not as a plain member, so that the form comes up after the base's SetUp
        // and the runner are in place.
        form = std::make_unique<TForm17>();
        showAndActivate(form.get());
        // A failed ASSERT in SetUp skips the test's body, so no test runs on a form without its
        // one file.
        ASSERT_TRUE(form->DirectoryListBox1->setDirectory(root + "/pics"));
        ASSERT_EQ(form->FileListBox1->count(), 1);
        form->FileListBox1->setCurrentRow(0);
    }
    void TearDown() override
    {
        // The form goes first, while the runners and the base's state it may use are still there.
        form.reset();
        qs::setInputBoxRunner(savedInput);
        TagDialogFixture::TearDown();
    }
    void answerFont(const QString &family) { answers.push_back(CommonDialogAnswer{{}, {}, QFont(family)}); }
    QString copyOnDisk() const { return QString::fromUtf8(readAll(qs::AppPaths::rootFile("inserted.tmp"))); }

    std::unique_ptr<TForm17> form;
    qs::InputBoxRunner savedInput;
    QStringList inputCaptions;
    QString inputAnswer;  // null: Cancel
};

}  // namespace

TEST_F(TextImportDialog, OkConvertsWritesTheCopyAndHandsTheLinesOver)
{
    form->CheckBox2->setChecked(true);
    form->CheckBox6->setChecked(true);
    form->CheckBox7->setChecked(true);
    form->CheckBox8->setChecked(true);
    // Answers have to be queued before the click, because the dialogs run inside it.
    answerFont("DejaVu Sans");
    inputAnswer = "Aqua";
    form->BitBtn1->click();

    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, CommonDialogRequest::Font);
    // Nothing has been chosen yet, so the font dialog starts from "System"; after an accepted
    // choice it starts from that one.
    EXPECT_EQ(requests[0].initialFont.family(), "System");
    EXPECT_EQ(inputCaptions, QStringList{"state color : (ex.Aqua) "});
    // The form feed of the second line has become a blank, and as the first character that blank
    // is enlarged, so "Page two" stays at normal size.
    const QStringList expected{kComment,
                               R"(<FONT FACE="DejaVu Sans">)",
                               R"(<FONT COLOR="#Aqua">)",
                               "<FONT SIZE=+6>H</FONT>ello<BR>",
                               "<FONT SIZE=+6> </FONT>Page two<BR>",
                               "</FONT>",
                               "</FONT>"};
    EXPECT_TRUE(pending(PendingTextImport));
    EXPECT_EQ(handed(PendingTextImport), expected);
    EXPECT_EQ(form->resultLines(), expected);
    // The copy ends every line with CR LF, the last one too.
    EXPECT_EQ(copyOnDisk(), expected.join("\r\n") + "\r\n");
    // The meter is back at zero once the run is over.
    EXPECT_EQ(form->NeatoMeter1->Completed(), 0);
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(boxes.isEmpty());
}

TEST_F(TextImportDialog, CancelledFontAndColourKeepTheLastFontAndAnEmptyColour)
{
    form->CheckBox7->setChecked(true);
    form->CheckBox8->setChecked(true);
    answerFont("DejaVu Serif");
    inputAnswer = "Red";
    form->BitBtn1->click();
    // The first OK hid the form. Showing the same object again, not a new one, is what lets the
    // remembered font carry over.
    showAndActivate(form.get());
    answerCancel();
    inputAnswer = QString();
    form->BitBtn1->click();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].initialFont.family(), "DejaVu Serif");
    // Skips the comment line and takes the two openers. The cancelled font falls back to the last
    // one accepted, while the cancelled colour does not bring "Red" back.
    EXPECT_EQ(handed(PendingTextImport).mid(1, 2),
              (QStringList{R"(<FONT FACE="DejaVu Serif">)", R"(<FONT COLOR="#">)"}));
}

TEST_F(TextImportDialog, ScrollingMessageAsksForNoFontOrColour)
{
    form->CheckBox7->setChecked(true);
    form->CheckBox8->setChecked(true);
    form->CheckBox9->setChecked(true);
    // Leaves no "<CENTER>" in the result, since the scrolling message replaces the other openers;
    // the form feed still becomes a blank.
    form->CheckBox1->setChecked(true);
    form->BitBtn1->click();
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(inputCaptions.isEmpty());
    EXPECT_EQ(handed(PendingTextImport),
              (QStringList{kComment, "<MARQUEE BORDER=2>", "Hello", " Page two", "</MARQUEE>"}));
}

TEST_F(TextImportDialog, NormalTextHidesTheHtmlOptionsAndHandsTheLinesOverUnchanged)
{
    EXPECT_FALSE(form->GroupBox1->isHidden());
    // The code below relies on the order of the buttons: [0] is the HTML filter and [1] is normal
    // text.
    auto buttons = form->RadioGroup1->findChildren<QRadioButton *>();
    ASSERT_EQ(buttons.size(), 2);
    buttons[1]->click();
    EXPECT_TRUE(form->GroupBox1->isHidden());
    form->CheckBox6->setChecked(true);  // hidden options do nothing here
    form->BitBtn1->click();
    // Neither the comment line nor the form feed conversion applies to normal text.
    EXPECT_EQ(handed(PendingTextImport), (QStringList{"Hello", "\fPage two"}));
    EXPECT_EQ(copyOnDisk(), "Hello\r\n\fPage two\r\n");
    EXPECT_FALSE(form->isVisible());
    buttons[0]->click();
    // isHidden looks at the group box's own flag, so it can be false here although the closed form
    // shows nothing.
    EXPECT_FALSE(form->GroupBox1->isHidden());
}

TEST_F(TextImportDialog, FileAndCopyErrorsKeepTheDialogOpenWithoutAFlag)
{
    form->CheckBox1->setChecked(true);
    // The chosen file is replaced by a directory before OK.
    ASSERT_TRUE(QFile::remove(root + "/pics/notes.txt"));
    // The list still holds the name chosen in SetUp, but a directory cannot be read as a file, so
    // OK fails after the first lines are built.
    ASSERT_TRUE(QDir().mkpath(root + "/pics/notes.txt"));
    form->BitBtn1->click();
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_FALSE(pending(PendingTextImport));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->resultLines(), (QStringList{kComment, "<CENTER>"}));  // the lines built so far
    ASSERT_TRUE(QDir().rmdir(root + "/pics/notes.txt"));

    writeFile(root + "/pics/notes.txt", "text\n");
    // This time the file can be read, and a directory in the place of the copy makes the write
    // fail instead.
    ASSERT_TRUE(QDir().mkpath(qs::AppPaths::driveRoot() + "/inserted.tmp"));
    form->BitBtn1->click();
    // The count runs on from the first failure, so two means one box for each.
    EXPECT_EQ(boxes.size(), 2);
    EXPECT_FALSE(pending(PendingTextImport));
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->NeatoMeter1->Completed(), 0);
}

// A file with a line longer than a page takes is refused as opening it is, by either filter:
// a box names it, and nothing is handed over.
TEST_F(TextImportDialog, AFileWithATooLongLineIsRefused)
{
    // With "<P>" in front, the line is three bytes over kLongestPageLine.
    writeFile(root + "/pics/notes.txt", "<P>" + QByteArray(kLongestPageLine, '0') + "\r\n");
    const auto filters = form->RadioGroup1->findChildren<QRadioButton *>();
    ASSERT_EQ(filters.size(), 2);
    // A refused file leaves the form open, so the second filter needs no new show.
    for (QRadioButton *filter : filters) {
        filter->click();
        form->BitBtn1->click();
        EXPECT_FALSE(pending(PendingTextImport));
        EXPECT_TRUE(form->isVisible());
    }
    ASSERT_EQ(boxes.size(), 2);
    // Just the start of the message is compared: the file's full path and the line number, counted
    // from 1.
    for (const QString &box : boxes)
        EXPECT_TRUE(box.startsWith("Cannot open file " + root + "/pics/notes.txt: its line 1 has ")) << box.toStdString();
}

TEST_F(TextImportDialog, OkWithoutAChosenFileSaysSo)
{
    // Undoes the choice SetUp made.
    form->FileListBox1->setCurrentRow(-1);
    form->CheckBox7->setChecked(true);
    form->BitBtn1->click();
    EXPECT_EQ(boxes.size(), 1);
    // Even with CheckBox7 on, no common dialog comes up: the missing file is reported without
    // asking for anything first.
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(pending(PendingTextImport));
    EXPECT_TRUE(form->isVisible());
}

TEST_F(TextImportDialog, CancelHandsNothingOver)
{
    form->BitBtn2->click();
    EXPECT_FALSE(form->isVisible());
    EXPECT_FALSE(pending(PendingTextImport));
    // The copy is written on OK, so Cancel must leave no file behind.
    EXPECT_FALSE(QFileInfo::exists(qs::AppPaths::rootFile("inserted.tmp")));
}
