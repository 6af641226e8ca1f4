// The message and input components: the line-marker rule, what each box is asked to show,
// the screen cursor around the box, and the real boxes answered on the offscreen platform.
#include "components/input_dialog.h"
#include "components/message_dialog.h"
#include "components/message_dialog_text.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace qs;

// The text is read once from left to right, and the search goes on behind each replaced marker.
// "xxx" with the marker "xx" therefore gives one line end and a left-over x, and the CR of an
// inserted line end is not taken for another marker.
TEST(LineSeparator, ExpandsInOnePass)
{
    struct Case { QString text; QString separator; QString expected; };
    // In these strings \\n is a backslash followed by the letter n, as a user would type it, while
    // \r\n is a real line end.
    const Case cases[] = {
        {"one\\ntwo", "\\n", "one\r\ntwo"},
        {"one\\n", "\\n", "one\r\n"},                        // a last empty line
        {"a\\nb\\nc", "\\n", "a\r\nb\r\nc"},
        {"C:\\new\\name", "", "C:\\new\\name"},              // no separator: shown as it is
        {"a \\n b", " \t\\n\t ", "a \r\n b"},                // blanks and tabs around the marker are dropped
        {"a  b", "  ", "a  b"},                              // blanks only: nothing replaced
        {"a\rb\r", "\r", "a\r\nb\r\n"},                      // a marker inside CR LF is not found again
        {"x\nx", "\n", "x\r\nx"},
        {"xxx", "xx", "\r\nx"},
        {"", "\\n", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(expandLineSeparators(c.text, c.separator), c.expected) << c.text.toStdString();
}

// The runners and the screen cursor outlive a single test, so each test has to give them back.
// TearDown runs even when an assertion has ended the test early.
class BoxTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The runners set by the tests hold references to their local variables, so they must not
        // be called once the test has returned. The test of the real boxes also needs them gone.
        setMessageBoxRunner({});
        setInputBoxRunner({});
        ScreenCursor::set(crDefault);
    }
};

TEST_F(BoxTest, MessageDialogShowsItsPropertiesOverItsOwner)
{
    QWidget form;
    TMessageDialog dialog(&form);
    EXPECT_EQ(dialog.MsgType, mtCustom);
    EXPECT_EQ(dialog.Buttons, TMsgDlgButtons(mbOK));
    EXPECT_EQ(dialog.LineSeparator, "\\n");
    EXPECT_EQ(dialog.Cursor, crDefault);

    dialog.Text = "Quillstead could not find a ini file\\nplease run setup\\n";
    dialog.MsgType = mtWarning;
    dialog.Buttons = mbYes | mbNo;
    dialog.HelpContext = 7;
    MessageBoxRequest seen;
    // Stands in for the box: it keeps a copy of the request and answers No, so nothing opens.
    setMessageBoxRunner([&](const MessageBoxRequest &r) { seen = r; return int(mrNo); });
    EXPECT_EQ(dialog.Execute(), mrNo);
    EXPECT_EQ(seen.parent, &form);
    // No caption was set; the title comes from the message type.
    EXPECT_EQ(seen.caption, "Warning");
    // The marker at the very end gives a closing line end as well.
    EXPECT_EQ(seen.text, "Quillstead could not find a ini file\r\nplease run setup\r\n");
    EXPECT_EQ(seen.type, mtWarning);
    EXPECT_EQ(seen.buttons, mbYes | mbNo);
    EXPECT_EQ(seen.helpContext, 7);

    EXPECT_EQ(dialog.Execute("other\\ntext"), mrNo);  // the second form takes the text as argument
    EXPECT_EQ(seen.text, "other\r\ntext");
}

TEST_F(BoxTest, CursorIsShownDuringTheBoxAndRestoredAfterAnException)
{
    // A cursor other than the default, so that putting back the old one can be told from a plain
    // reset.
    ScreenCursor::set(crCross);
    TMessageDialog dialog;
    dialog.Cursor = crHourGlass;
    Qt::CursorShape during = Qt::ArrowCursor;
    setMessageBoxRunner([&](const MessageBoxRequest &) {
        // Read inside the runner, the one moment at which the box would be open.
        during = QGuiApplication::overrideCursor()->shape();
        return int(mrOk);
    });
    dialog.Execute();
    EXPECT_EQ(during, Qt::WaitCursor);
    EXPECT_EQ(ScreenCursor::get(), crCross);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);

    // The return type is spelled out because a lambda that just throws would be deduced as void.
    setMessageBoxRunner([](const MessageBoxRequest &) -> int { throw std::runtime_error("box failed"); });
    EXPECT_THROW(dialog.Execute(), std::runtime_error);
    // The cross is back although Execute was left by the exception.
    EXPECT_EQ(ScreenCursor::get(), crCross);

    TInputDialog input;
    input.Cursor = crHourGlass;
    setInputBoxRunner([](const InputBoxRequest &) -> InputBoxAnswer { throw std::runtime_error("box failed"); });
    EXPECT_THROW(input.Execute(), std::runtime_error);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);

    // The default shape removes the override cursor altogether instead of setting an arrow.
    ScreenCursor::set(crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(BoxTest, InputDialogTakesTheValueOnlyOnOk)
{
    TInputDialog dialog;
    dialog.Caption = "Target";
    dialog.Prompt = "Link to:";
    dialog.Text = "old";
    InputBoxRequest seen;
    // The answer carries typed text along with a refusal, to show that the text is dropped and
    // dialog.Text stays "old".
    setInputBoxRunner([&](const InputBoxRequest &r) { seen = r; return InputBoxAnswer{false, "typed"}; });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Text, "old");
    EXPECT_EQ(seen.caption, "Target");
    EXPECT_EQ(seen.prompt, "Link to:");
    EXPECT_EQ(seen.text, "old");

    setInputBoxRunner([&](const InputBoxRequest &r) { seen = r; return InputBoxAnswer{true, "new"}; });
    // The argument replaces the prompt for this call, and on OK the answer is stored in Text.
    EXPECT_TRUE(dialog.Execute("Other prompt"));
    EXPECT_EQ(dialog.Text, "new");
    EXPECT_EQ(seen.prompt, "Other prompt");

    // When refused, InputBox returns the default it was given, not the empty answer.
    setInputBoxRunner([](const InputBoxRequest &) { return InputBoxAnswer{false, {}}; });
    EXPECT_EQ(InputBox(nullptr, "c", "", "fallback"), "fallback");
}

// The real boxes, answered by a timer once they are open.
TEST_F(BoxTest, RealBoxesAnswerAsTheClassLibraryDoes)
{
    QString shownText;
    // MessageDlg does not return until the box is answered, so the click is queued beforehand and
    // runs from the box's own event loop.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shownText = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(MessageDlg(nullptr, "one\r\ntwo", mtConfirmation, mbYes | mbNo), mrYes);
    EXPECT_EQ(shownText, "one\r\ntwo");

    // Closing the window without pressing a button counts as Cancel.
    QTimer::singleShot(0, [] { QApplication::activeModalWidget()->close(); });
    EXPECT_EQ(MessageDlg(nullptr, "x", mtWarning, mbOK | mbCancel), mrCancel);

    QTimer::singleShot(0, [] {
        auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Types into the dialog's own edit field, so the value takes the same way back as a user's
        // input.
        box->findChild<QLineEdit *>()->setText("typed value");
        box->accept();
    });
    TInputDialog input;
    input.Caption = "State header";
    EXPECT_TRUE(input.Execute());
    EXPECT_EQ(input.Text, "typed value");

    QTimer::singleShot(0, [] { qobject_cast<QDialog *>(QApplication::activeModalWidget())->reject(); });
    EXPECT_EQ(InputBox(nullptr, "State header", "", ""), "");
}
