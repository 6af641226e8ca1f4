// The real boxes behind the FTP client's replaceable set: the input dialog masks passwords and
// gives what was typed whichever button closed it; message boxes show server text as plain
// text; filters reach the save dialog in Qt's form.
#include "ftpclient/ftp_input.h"
#include "ftpclient/ftp_main_boxes.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace qvftp;

namespace {

// Runs `act` on the modal box once it is up.
void whenModal(std::function<void(QWidget *)> act)
{
    // The timer fires only once an event loop runs, and the loop that runs it is the one the modal
    // box starts for itself. whenModal must therefore come before the blocking call that opens the
    // box. The lambda copies `act`, since whenModal has returned by then.
    QTimer::singleShot(0, [act] {
        QWidget *box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        act(box);
    });
}

TEST(FtpBoxes, InputFormAsksAndMasksPasswords)
{
    resetFtpBoxes();
    TInputForm form;
    struct Case {
        InputRequest request;
        bool ok;
        QLineEdit::EchoMode echo;
    } cases[] = {
        {{QStringLiteral("Password"), QStringLiteral("Enter the password."), true}, true, QLineEdit::Password},
        {{QStringLiteral("User ID"), QStringLiteral("Enter the user id."), false}, false, QLineEdit::Normal},
    };
    for (const Case &c : cases) {
        // Leftover text from an earlier use gives the `before` check below something to catch.
        form.Input->setText(QStringLiteral("left over"));
        QString caption, prompt;
        // NoEcho and "<not shown>" are results neither row expects, so a box that never came up
        // fails the comparisons.
        QLineEdit::EchoMode echo = QLineEdit::NoEcho;
        QString before = QStringLiteral("<not shown>");
        whenModal([&](QWidget *box) {
            caption = box->windowTitle();
            prompt = form.Prompt->text();
            echo = form.Input->echoMode();
            before = form.Input->text();
            // The text goes in before either button is pressed, because the Cancel row expects it
            // back as well, with ok false.
            form.Input->setText(QStringLiteral("typed <b>"));
            (c.ok ? form.Button1 : form.Button2)->click();
        });
        // This call blocks until the click closes the box, so the locals captured by reference are
        // filled in when it returns.
        const InputAnswer answer = ftpBoxes().input(form, c.request);
        EXPECT_EQ(caption, c.request.caption);
        EXPECT_EQ(prompt, c.request.prompt);
        EXPECT_EQ(echo, c.echo);
        EXPECT_EQ(before, QString());   // every use starts empty
        EXPECT_EQ(answer.ok, c.ok);
        EXPECT_EQ(answer.text, QStringLiteral("typed <b>"));
        EXPECT_EQ(form.Input->text(), QString());   // nothing typed stays behind
    }
    EXPECT_EQ(form.Prompt->textFormat(), Qt::PlainText);
    EXPECT_EQ(form.size(), QSize(169, 79));
}

TEST(FtpBoxes, MessagesArePlainText)
{
    resetFtpBoxes();
    struct Case {
        bool yesNo;
        QMessageBox::StandardButton press;
        bool result;
    } cases[] = {
        {true, QMessageBox::Yes, true},
        {true, QMessageBox::No, false},
        {false, QMessageBox::Ok, true},
    };
    for (const Case &c : cases) {
        // Starts at a value other than the expected one, so the check proves that the lambda read
        // the box.
        Qt::TextFormat format = Qt::RichText;
        QString title, text;
        whenModal([&](QWidget *widget) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            ASSERT_NE(box, nullptr);
            format = box->textFormat();
            title = box->windowTitle();
            text = box->text();
            // The row also fixes which buttons the box carries: Yes and No for a question, Ok for
            // a notice.
            box->button(c.press)->click();
        });
        // The tag would count as rich text under Qt's automatic detection, so the format has to be
        // set to plain for it to appear as typed.
        const QString shown = QStringLiteral("Are you sure you want to remove <img src=x> ?");
        EXPECT_EQ(ftpBoxes().message(nullptr, shown, QStringLiteral("Remove Directory"), c.yesNo), c.result);
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(title, QStringLiteral("Remove Directory"));
        EXPECT_EQ(text, shown);
    }
}

}  // namespace
