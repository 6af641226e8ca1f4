// The image mapper and the map editor on the offscreen platform: activation asks for a
// picture (or a map file), areas drawn with the mouse become map lines, "&Exit" and "Save
// file" write the file whole, and the boxes the forms open themselves start nothing again.
#include "components/fx_image.h"
#include "components/input_dialog.h"
#include "components/message_dialog.h"
#include "dialogs/image_mapper.h"
#include "dialogs/map_editor.h"
#include "dialogs/common_dialogs.h"
#include "platform/clock.h"
#include "platform/picture_file.h"
#include "tests/dialogs/damaged_pictures.h"
#include "tests/dialogs/large_pictures.h"
#include "tests/platform/platform_test_env.h"
#include "tests/support/activate.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QImageReader>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include <deque>
#include <vector>

namespace quillst {
namespace {

using qs::test::activate;

// Shared by the mapper and the map editor tests. It replaces the file dialogs, message boxes and
// link prompt with runners that record what was asked and answer from queues filled by the test.
// Each runner first opens a real modal box over the form, so that the form loses and regains
// activation as it would in use.
class MapperFixture : public qs::test::TempHome {
protected:
    void SetUp() override
    {
        TempHome::SetUp();
        // The tests answer dialogs with bare names such as "pic.bmp", which resolve against the
        // current directory; it has to be the temporary home.
        currentDir.emplace(home());
        // The image allocation limit belongs to the whole process, so the old value is kept here
        // and put back in TearDown.
        previousLimit = QImageReader::allocationLimit();
        qs::allowLargePictures();  // as the editor's start-up does
        qs::Clock::setInstance(&clock);
        // The creation date in the map header is compared as text, so the default locale has to be
        // fixed.
        QLocale::setDefault(QLocale::c());
        setCommonDialogRunner([this](const CommonDialogRequest &r) -> std::optional<CommonDialogAnswer> {
            // The request is recorded before the box opens. If closing the box made the form ask
            // again, a second request would be recorded too, and the tests that count requests
            // would fail.
            requests.push_back(r);
            showRealBox(r.parent);
            // An empty queue and an empty name both mean Cancel. The empty name uses up one entry,
            // so a test can place a Cancel between other answers.
            if (answers.empty())
                return std::nullopt;
            const QString name = answers.front();
            answers.pop_front();
            if (name.isEmpty())
                return std::nullopt;
            return CommonDialogAnswer{name, {}, {}};
        });
        qs::setMessageBoxRunner([this](const qs::MessageBoxRequest &r) {
            messages << r.text;
            showRealBox(r.parent);
            return int(qs::mrOk);
        });
        qs::setInputBoxRunner([this](const qs::InputBoxRequest &r) {
            prompts << r.caption + '|' + r.prompt;
            showRealBox(r.parent);
            // Without a queued link the prompt counts as cancelled.
            if (links.empty())
                return qs::InputBoxAnswer{false, {}};
            const QString link = links.front();
            links.pop_front();
            // A cancelled prompt still hands back the text "<cancel>". A form that ignored the
            // flag would write that text into its map line, where the test would see it.
            return qs::InputBoxAnswer{link != "<cancel>", link};
        });
        // A second window to take the activation away from the form under test; without it the
        // form could not be activated a second time.
        other.setWindowTitle("main window");
        other.show();
        activate(&other);
    }
    void TearDown() override
    {
        // The runners capture this fixture and the clock is one of its members, so they are
        // unhooked before the fixture is destroyed.
        setCommonDialogRunner({});
        qs::setMessageBoxRunner({});
        qs::setInputBoxRunner({});
        qs::Clock::setInstance(nullptr);
        QImageReader::setAllocationLimit(previousLimit);
        QLocale::setDefault(QLocale::system());
        currentDir.reset();
        TempHome::TearDown();
    }
    // The boxes the forms open are real modal windows over them: when one closes, the form
    // is activated again, which it must not take as a new start.
    void showRealBox(QWidget *parent)
    {
        // Without a parent there is no form to lose activation and regain it.
        if (!parent)
            return;
        QDialog box(parent);
        box.setModal(true);
        QTimer poll;
        int tries = 0;
        QObject::connect(&poll, &QTimer::timeout, &box, [&] {
            // The box accepts itself once it is the active window. The limit of 200 tries keeps a
            // test from hanging where the box does not become active.
            if (QApplication::activeWindow() == &box || ++tries > 200)
                box.accept();
        });
        poll.start(1);
        box.exec();
        // An active box ends the loop with tries at 200 or less; running out leaves it at 201. One
        // box that was really active is enough to keep the flag true for the rest of the test.
        boxWasActive = boxWasActive || tries <= 200;
        activate(parent->window());  // as the window manager does
    }
    void writeBmp(const QString &name, int w, int h)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        ASSERT_TRUE(image.save(home() + '/' + name, "BMP"));
    }
    static void mouse(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons = Qt::NoButton)
    {
        // In Qt a move event names no button as its cause; buttons held down during the move are
        // passed separately in buttons.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, w->mapToGlobal(at), button, buttons, Qt::NoModifier);
        // sendEvent delivers before it returns, so the form's state can be checked on the next
        // line.
        QApplication::sendEvent(w, &e);
    }
    static void click(QWidget *w, QPoint at)
    {
        // No move is sent first: the press carries the position by itself, and some tests rely on
        // that.
        mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(w, QEvent::MouseButtonRelease, at);
    }
    // Shows the mapper and answers its first open dialog with `picture`.
    void start(QWidget &form, const QString &picture)
    {
        // This replaces the queue, dropping answers left over from earlier steps. It has to be set
        // before the activation, which opens the dialog.
        answers = {picture};
        form.show();
        activate(&form);
    }

    // The creation date the first header must show: 31 Dec 2026 at 09:05:07.
    qs::FixedClock clock{QDateTime(QDate(2026, 12, 31), QTime(9, 5, 7))};
    QWidget other;
    std::deque<QString> answers;
    std::deque<QString> links;
    QList<CommonDialogRequest> requests;
    QStringList messages;
    QStringList prompts;
    bool boxWasActive = false;
    int previousLimit = 0;
    std::optional<qs::test::ScopedCurrentDir> currentDir;
};

using ImageMapperTest = MapperFixture;

TEST_F(ImageMapperTest, DrawsTwoAreasAndExitWritesTheMapFile)
{
    writeBmp("pic.bmp", 120, 80);
    Timagemap form;
    EXPECT_EQ(form.windowTitle(), "IMAGE MAPPER (quillstead)");
    EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
    answers = {"pic.bmp"};
    form.show();
    activate(&form);
    // One request only: showing and activating the form together count as one start.
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].kind, CommonDialogRequest::OpenFile);
    EXPECT_EQ(requests[0].filter, "Bitmaps|*.BMP");
    EXPECT_EQ(requests[0].defaultExtension, "BMP");
    EXPECT_EQ(form.Image1->Picture().size(), QSize(120, 80));
    EXPECT_EQ(form.Image1->Effect(), 8);
    EXPECT_FALSE(form.Memo1->isVisible());
    EXPECT_EQ(form.Standardmode1->text(), "Standard mode");

    QWidget *pic = form.Image1;
    mouse(pic, QEvent::MouseMove, {10, 20});
    EXPECT_EQ(form.xx1->text(), "10");
    EXPECT_EQ(form.yy1->text(), "20");
    click(pic, {10, 20});
    EXPECT_EQ(form.Standardmode1->text(), "Line mode");
    mouse(pic, QEvent::MouseMove, {60, 50});
    // The point 35,35 is the middle between the corners 10,20 and 60,50, so this looks inside the
    // rectangle and not at its edge. An untouched, transparent pixel would be 0.
    EXPECT_NE(form.rubberLayer().pixel(35, 35), 0u) << "the rubber rectangle is drawn over the picture";
    // One link for each of the two areas, taken as they close. The opening clicks ask for nothing,
    // which is why there is a single prompt after the first two clicks.
    links = {"first.htm", "second.htm"};
    click(pic, {60, 50});
    EXPECT_EQ(form.Standardmode1->text(), "Normal mode");
    EXPECT_EQ(prompts, QStringList{"External link dialog|Fill in the link to jump to"});

    // Lower right to upper left, with the mouse leaving the picture on the way.
    mouse(pic, QEvent::MouseMove, {100, 70});
    click(pic, {100, 70});
    // The move keeps the button down, as in a drag out of the picture. The x of -30 is held at 0
    // while y stays 5.
    mouse(pic, QEvent::MouseMove, {-30, 5}, Qt::LeftButton);
    EXPECT_EQ(form.xx1->text(), "0");
    click(pic, {0, 5});
    // Checked first because the next check proves something only if the prompt really took the
    // activation from the form.
    ASSERT_TRUE(boxWasActive);
    ASSERT_EQ(requests.size(), 1) << "closing the link prompt is no new activation";

    const QStringList expected = {";Mapfile created by quillstead 1.0 build 19.0",
                                  ";Creation date 31 Dec 2026 at 09:05:07", "", "rect first.htm 10,20,60,50",
                                  "rect second.htm 100,70,0,5"};
    // The second area keeps its corners in the order drawn, 100,70 before 0,5.
    EXPECT_EQ(form.mapLines(), expected);
    EXPECT_EQ(form.Memo1->toPlainText(), expected.join('\n'));

    // "&Exit" opens the save dialog, so its answer must be queued before the trigger.
    answers = {"out.map"};
    form.Exit1->trigger();
    EXPECT_EQ(requests.last().kind, CommonDialogRequest::SaveFile);
    EXPECT_EQ(requests.last().title, "Select name for mapfile");
    EXPECT_EQ(requests.last().filter, "Mapfile|*.MAP");
    // The memo separates lines with a bare LF; the file has CR LF, also after its last line.
    EXPECT_EQ(readAll(home() + "/out.map"), (expected.join("\r\n") + "\r\n").toUtf8());
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// A picture of a camera's size is mapped like any other: its corner is reached and named.
TEST_F(ImageMapperTest, MapsACameraSizedPicture)
{
    ASSERT_TRUE(test::writeLargeBmp(home() + "/camera.bmp"));
    Timagemap form;
    start(form, "camera.bmp");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
    ASSERT_EQ(form.Image1->Picture().size(), test::kCameraSize);
    // The lower right pixel has the expected colour only if the picture was decoded to its end,
    // not merely given the right size.
    EXPECT_TRUE(test::isLargeColour(form.Image1->Picture().pixelColor(7999, 5999)));
    mouse(form.Image1, QEvent::MouseMove, {7999, 5999});
    // Positions are clamped to the picture, so 7999 and 5999 also show that no smaller size is
    // used for the limit.
    EXPECT_EQ(form.xx1->text(), "7999");
    EXPECT_EQ(form.yy1->text(), "5999");
}

TEST_F(ImageMapperTest, CancelledLinkKeepsTheLinkTypedLast)
{
    writeBmp("pic.bmp", 50, 50);
    Timagemap form;
    start(form, "pic.bmp");
    // Four clicks make two areas: the second click takes "a.htm", the fourth the cancelled answer.
    // Cancelling does not discard the area from 3,3 to 4,4; it is written with the link of the
    // area before it.
    links = {"a.htm", "<cancel>"};
    for (const QPoint at : {QPoint(1, 1), QPoint(2, 2), QPoint(3, 3), QPoint(4, 4)}) {
        mouse(form.Image1, QEvent::MouseMove, at);
        click(form.Image1, at);
    }
    // mid(3) skips the two header lines and the blank one.
    EXPECT_EQ(form.mapLines().mid(3), (QStringList{"rect a.htm 1,1,2,2", "rect a.htm 3,3,4,4"}));
}

TEST_F(ImageMapperTest, ADoubleClickIsOnlyTheClickItContains)
{
    writeBmp("pic.bmp", 50, 50);
    Timagemap form;
    start(form, "pic.bmp");
    mouse(form.Image1, QEvent::MouseMove, {7, 8});
    click(form.Image1, {7, 8});
    // Qt sends a double click as press, release, double-click event, release: the second press
    // arrives as its own event type. Neither it nor the release after it may count as a click, or
    // the area just opened at 7,8 would close at once with no extent.
    mouse(form.Image1, QEvent::MouseButtonDblClick, {7, 8}, Qt::LeftButton);
    mouse(form.Image1, QEvent::MouseButtonRelease, {7, 8});
    EXPECT_EQ(form.drawing().mode(), ImageMapDrawing::LineMode);
    EXPECT_EQ(form.Standardmode1->text(), "Line mode");
    EXPECT_TRUE(prompts.isEmpty()) << "the second press closed no area";

    links = {"d.htm"};
    mouse(form.Image1, QEvent::MouseMove, {20, 30});
    click(form.Image1, {20, 30});
    // The area opened by the first half of the double click was still open, and closes here.
    EXPECT_EQ(form.mapLines().mid(3), QStringList{"rect d.htm 7,8,20,30"});
}

TEST_F(ImageMapperTest, ComingBackAsksAgainAndStartsANewMap)
{
    // The two pictures differ in size, so the size alone tells which one is loaded.
    writeBmp("one.bmp", 40, 40);
    writeBmp("two.bmp", 30, 20);
    Timagemap form;
    start(form, "one.bmp");
    links = {"x"};
    click(form.Image1, {5, 5});
    click(form.Image1, {9, 9});
    // Three header lines and one area.
    ASSERT_EQ(form.mapLines().size(), 4);

    // The clock moves on so that the new header can be told from the old one.
    clock.set(QDateTime(QDate(2027, 1, 2), QTime(10, 0, 0)));
    // The form has to lose the activation first; activating a window that is already active
    // changes nothing.
    activate(&other);
    answers = {"two.bmp"};
    activate(&form);
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[1].initialFile, "one.bmp") << "the open dialog keeps its last value";
    EXPECT_EQ(form.Image1->Picture().size(), QSize(30, 20));
    EXPECT_EQ(form.mapLines(), (QStringList{";Mapfile created by quillstead 1.0 build 19.0",
                                            ";Creation date 2 Jan 2027 at 10:00:00", ""}));

    // A Cancel loads the picture chosen last again, the map restarting.
    activate(&other);
    // The answer queue is empty by now, so this dialog is cancelled. The form falls back on
    // two.bmp without an error, because a picture had been chosen before.
    activate(&form);
    EXPECT_EQ(requests.size(), 3);
    EXPECT_EQ(form.Image1->Picture().size(), QSize(30, 20));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(ImageMapperTest, PictureErrorsLeaveTheMapAndAskOnce)
{
    writeBmp("good.bmp", 40, 40);
    writeRaw(home() + "/bad.bmp", "BM this is no bitmap");
    writeRaw(home() + "/pic.gif", "GIF89a");
    // What the open dialog is answered with, and the one message that must follow.
    struct Case { QString chosen; QString message; };
    std::vector<Case> cases = {
        {"", "No picture file chosen"},  // Cancel before any choice
        {"bad.bmp", "Bitmap image is not valid"},
        {"pic.gif", "Unknown picture file extension (.gif)"},
        {"missing.bmp", "Cannot open file " + home() + "/missing.bmp"},
        {"huge.bmp", "Picture too large: 20000 x 15000 pixels need more than 1024 MB of memory"},
    };
    // At four bytes a pixel, 20000 x 15000 comes to 1,200,000,000 bytes, about 1144 times 1024 x
    // 1024, which is above the 1024 MB the message names.
    writeRaw(home() + "/huge.bmp", test::tooLargeBmp());
    // Pictures cut short, and a GIF under a bitmap's name, start no map on noise.
    for (const test::DamagedPicture &damaged : test::damagedPictures()) {
        writeRaw(home() + '/' + damaged.name, damaged.bytes);
        // Each damaged picture brings its own expected message and then runs through the same
        // steps as the cases above.
        cases.push_back({damaged.name, damaged.message});
    }
    for (const Case &c : cases) {
        // Each case first gets a good picture and one finished area, so that there is a map the
        // failed load could lose.
        Timagemap form;
        answers = {"good.bmp"};
        form.show();
        activate(&form);
        links = {"kept"};
        click(form.Image1, {1, 1});
        click(form.Image1, {2, 2});
        const QStringList before = form.mapLines();
        // Cleared so that the counts below cover only the second activation.
        messages.clear();
        requests.clear();
        activate(&other);
        answers = {c.chosen};
        // Cancel is an error only for a mapper without an earlier choice; the form above would
        // simply load good.bmp again. This case therefore needs a mapper of its own, whose map
        // stays empty, without even a header.
        if (c.chosen.isEmpty()) {
            Timagemap fresh;  // nothing chosen yet
            fresh.show();
            activate(&fresh);
            EXPECT_EQ(messages, QStringList{c.message});
            EXPECT_TRUE(fresh.mapLines().isEmpty());
            continue;
        }
        activate(&form);
        EXPECT_EQ(messages, QStringList{c.message}) << c.chosen.toStdString();
        EXPECT_EQ(requests.size(), 1) << "closing the error box is no new activation";
        // Both halves must survive together: the old lines, with the area "kept", and the 40 x 40
        // picture they were drawn on.
        EXPECT_EQ(form.mapLines(), before);
        EXPECT_EQ(form.Image1->Picture().size(), QSize(40, 40));
    }
}

TEST_F(ImageMapperTest, ExitCancelledLeavesWithoutAFileAndRefusedStaysOpen)
{
    writeBmp("pic.bmp", 20, 20);
    // A directory under the chosen name makes the save fail.
    QDir(home()).mkdir("taken.map");
    Timagemap form;
    start(form, "pic.bmp");

    // An empty name is a Cancel in the save dialog: the form closes and no map is written.
    answers = {""};
    form.Exit1->trigger();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(QDir(home()).entryList({"*.map", "*.MAP"}, QDir::Files), QStringList());
    // The same form is shown again and asks for its picture once more, which gives the second half
    // of the test an open form.
    start(form, "pic.bmp");
    answers = {"taken.map"};
    form.Exit1->trigger();
    // After a refused save the form stays open, so the map is still there to be saved under
    // another name.
    EXPECT_TRUE(form.isVisible());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("taken.map")) << messages[0].toStdString();
    EXPECT_TRUE(QFileInfo(home() + "/taken.map").isDir());
    // The window manager's close button does what "&Exit" does.
    answers = {"closed.map"};
    // The refused name has been used up; this close asks again and gets "closed.map".
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(QFileInfo(home() + "/closed.map").isFile());
}

TEST_F(ImageMapperTest, ViewContentsShowsAndHidesTheMapText)
{
    Timagemap form;
    start(form, "");
    // Cancelling with nothing chosen has just raised the "No picture file chosen" message, which
    // is not what this test looks at.
    messages.clear();
    // The check mark runs opposite to the memo: it is set while the text is hidden and cleared
    // while it is shown. The three steps go through shown, hidden and shown again.
    EXPECT_TRUE(form.Viewcontents1->isChecked());
    const struct { bool shown; bool checked; } steps[] = {{true, false}, {false, true}, {true, false}};
    for (const auto &s : steps) {
        form.Viewcontents1->trigger();
        EXPECT_EQ(form.Memo1->isVisible(), s.shown);
        EXPECT_EQ(form.Viewcontents1->isChecked(), s.checked);
    }
}

using MapEditorTest = MapperFixture;

TEST_F(MapEditorTest, LoadsEditsAndSavesTheChosenFile)
{
    // CR LF line ends, a blank line and a final line end are the details a careless load and save
    // would change.
    const QByteArray original = ";Mapfile created by quillstead 1.0 build 19.0\r\n\r\nrect a.htm 1,2,3,4\r\n";
    writeRaw(home() + "/site.map", original);
    TForm41 form;
    EXPECT_EQ(form.windowTitle(), "Map editor");
    // This click may not open a dialog either: the count below finds only the request made by the
    // activation.
    form.Button1->click();  // nothing loaded yet: saving does nothing
    answers = {"site.map"};
    form.show();
    activate(&form);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].title, "Load image map file");
    EXPECT_EQ(requests[0].filter, "Mapfiles|*.MAP");
    EXPECT_EQ(requests[0].defaultExtension, "MAP");
    EXPECT_TRUE(form.savingEnabled());
    // The final line end of the file adds no empty line to the memo, yet saving writes it again.
    EXPECT_EQ(form.Memo1->toPlainText(), ";Mapfile created by quillstead 1.0 build 19.0\n\nrect a.htm 1,2,3,4");

    form.Button1->click();
    EXPECT_EQ(readAll(home() + "/site.map"), original) << "an unchanged map saves to its own bytes";
    form.Memo1->appendPlainText("rect b.htm 5,6,7,8");
    form.Button1->click();
    EXPECT_EQ(readAll(home() + "/site.map"), original + "rect b.htm 5,6,7,8\r\n");

    // A name that does not exist loads nothing; the next save writes the memo there.
    answers = {"new.map"};
    // Choosing a name moves the save target even when there is no such file. Saving stays enabled
    // from the earlier load, and the memo's text goes to the new name with the same CR LF line
    // ends.
    form.Button2->click();
    EXPECT_TRUE(form.Memo1->toPlainText().endsWith("rect b.htm 5,6,7,8"));
    form.Button1->click();
    EXPECT_EQ(readAll(home() + "/new.map"), original + "rect b.htm 5,6,7,8\r\n");
    EXPECT_TRUE(messages.isEmpty());
}

// Answers the real file dialogs by typing a name into their name field. A box the dialog puts
// up to refuse the name is closed and counted, and the dialog then cancelled.
class RealFileDialogs {
public:
    // Taking the fixture's runner away lets the forms open real dialogs. The destructor puts it
    // back, and as the helper is a local of the test, that happens before TearDown.
    RealFileDialogs() { previous_ = setCommonDialogRunner({}); }
    ~RealFileDialogs() { setCommonDialogRunner(previous_); }
    void answer(const QString &name)
    {
        // Must be called before the step that opens the dialog: that step blocks in the dialog's
        // own event loop, and the polls started here run inside it.
        name_ = name;
        typed_ = false;
        poll(1000);
    }
    // Counts the message boxes that were closed; a name the dialog accepts leaves it at 0.
    int refusals = 0;

private:
    void poll(int tries)
    {
        // Bound to the helper's life: a poll still pending when it leaves scope never runs.
        QTimer::singleShot(2, &alive_, [this, tries] {
            // One step of a small state machine, driven by whichever modal window is on top: a
            // message box is a refusal, a file dialog still waits for its name or has been left
            // open by a refusal, and no modal window after typing means the dialog is done.
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                // Polling goes on after a refusal, because the file dialog is still open beneath
                // the box and has to be cancelled by a later step.
                ++refusals;
                box->reject();
            } else if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                // The name was typed already and the dialog is still there, so it was refused;
                // cancelling keeps the test from waiting in it.
                if (typed_) {
                    dialog->reject();
                    return;
                }
                typed_ = true;
                // The object name is the one Qt gives the name field in its own widget-based file
                // dialog; a native system dialog has no such child.
                auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(field, nullptr);
                // Typed into the focused field, as a user does: that drops the file the dialog
                // had selected at its start.
                QApplication::setActiveWindow(dialog);
                field->setFocus();
                field->setText(name_);
                poll(tries);   // comes after the box a refusal opens inside accept()
                // accept() is protected in QFileDialog but public in QDialog. The call is virtual,
                // so it still runs the file dialog's own check of the name.
                static_cast<QDialog *>(dialog)->accept();   // QFileDialog::accept checks the name
                return;
            } else if (typed_) {
                return;   // the dialog has taken the name
            }
            // Before the dialog appears there is nothing to act on, so the step repeats, 2 ms
            // apart, until the tries given by answer() run out.
            if (tries > 0)
                poll(tries - 1);
        });
    }

    CommonDialogRunner previous_;
    QString name_;
    bool typed_ = false;
    QObject alive_;
};

TEST_F(MapEditorTest, ANewNameTypedInTheRealDialogIsSavedTo)
{
    writeRaw(home() + "/site.map", "rect a.htm 1,2,3,4\r\n");
    RealFileDialogs dialogs;
    TForm41 form;
    // The full path is typed because this name goes into the real dialog's field.
    dialogs.answer(home() + "/site.map");
    form.show();
    activate(&form);
    ASSERT_EQ(form.Memo1->toPlainText(), "rect a.htm 1,2,3,4");

    dialogs.answer(home() + "/fresh.map");
    // fresh.map does not exist yet. A dialog that insisted on existing files would put up a box
    // here, which the helper would count.
    form.Button2->click();
    EXPECT_EQ(dialogs.refusals, 0) << "the dialog refused a new name";
    EXPECT_EQ(form.Memo1->toPlainText(), "rect a.htm 1,2,3,4") << "a new name loads nothing";
    form.Memo1->appendPlainText("rect b.htm 5,6,7,8");
    form.Button1->click();
    EXPECT_EQ(readAll(home() + "/fresh.map"), "rect a.htm 1,2,3,4\r\nrect b.htm 5,6,7,8\r\n");
    // The save went to the newly chosen name alone; the file loaded first keeps its single line.
    EXPECT_EQ(readAll(home() + "/site.map"), "rect a.htm 1,2,3,4\r\n");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
}

// The map is the user's file: saved through a link to the file it names, and a read-only map
// is refused and kept.
TEST_F(MapEditorTest, SavesThroughALinkAndRefusesAReadOnlyMap)
{
    QDir(home()).mkdir("maps");
    writeRaw(home() + "/maps/real.map", "one\r\n");
    // The editor is given the link's name, while the text belongs to the file in maps.
    ASSERT_TRUE(QFile::link(home() + "/maps/real.map", home() + "/link.map"));
    writeRaw(home() + "/locked.map", "locked\r\n");
    // With no write permission left for anyone, the save below has to be refused.
    ASSERT_TRUE(QFile::setPermissions(home() + "/locked.map", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    TForm41 form;
    answers = {"link.map"};
    form.show();
    activate(&form);
    // The text has no line end of its own; the CR LF expected in the file matches the one in the
    // map that was loaded.
    form.Memo1->setPlainText("two");
    form.Button1->click();
    // A save that put a new file in the link's place would leave a regular file here and the real
    // map unchanged.
    EXPECT_TRUE(QFileInfo(home() + "/link.map").isSymLink());
    EXPECT_EQ(readAll(home() + "/maps/real.map"), "two\r\n");

    answers = {"locked.map"};
    form.Button2->click();
    form.Memo1->setPlainText("changed");
    form.Button1->click();
    // A single message: the save through the link was silent, and only the read-only map was
    // reported.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("read-only")) << messages[0].toStdString();
    EXPECT_EQ(readAll(home() + "/locked.map"), "locked\r\n");
    // The refused text stays in the memo and can still be saved under another name.
    EXPECT_EQ(form.Memo1->toPlainText(), "changed");
}

TEST_F(MapEditorTest, SaveBeforeAnyLoadWritesNothing)
{
    TForm41 form;
    answers = {"absent.map"};
    form.show();
    activate(&form);
    // Here a missing file was chosen before anything had been loaded, so saving stays disabled.
    // Once a map has been loaded, choosing a missing name leaves saving enabled.
    EXPECT_FALSE(form.savingEnabled());
    form.Memo1->setPlainText("typed");
    form.Button1->click();
    EXPECT_FALSE(QFileInfo::exists(home() + "/absent.map"));
    answers = {""};  // Cancel before any load: nothing loads
    form.Button2->click();
    EXPECT_EQ(form.Memo1->toPlainText(), "typed");
}

TEST_F(MapEditorTest, ComingBackReloadsAndCancelLoadsTheLastFileAgain)
{
    // A bare LF this time, to show that the line end is taken from the file and not fixed at CR
    // LF.
    writeRaw(home() + "/a.map", "one\n");
    TForm41 form;
    answers = {"a.map"};
    form.show();
    activate(&form);
    form.Memo1->setPlainText("edited");
    activate(&other);
    // A Cancel on coming back is not a way to keep the edits: the last file is loaded again and
    // "edited" gives way to "one".
    answers = {""};
    activate(&form);
    EXPECT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[1].initialFile, "a.map");
    EXPECT_EQ(form.Memo1->toPlainText(), "one");
    form.Button1->click();
    EXPECT_EQ(readAll(home() + "/a.map"), "one\n") << "an LF file stays LF";
}

TEST_F(MapEditorTest, FileErrorsAreShownAndLoseNothing)
{
    writeRaw(home() + "/a.map", "keep\r\n");
    TForm41 form;
    answers = {"a.map"};
    form.show();
    activate(&form);
    // The target turns into a directory: the save is refused and reported.
    QFile::remove(home() + "/a.map");
    QDir(home()).mkdir("a.map");
    // The form still holds the text and the name it loaded, so it tries to write and fails.
    form.Button1->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].contains("a.map"));
    EXPECT_TRUE(form.isVisible());
    // A path through a regular file cannot be read as a map: nothing loads.
    writeRaw(home() + "/plain", "x");
    // The name "plain" is a regular file, so no path can lead through it. The failed load must
    // leave the memo as it was.
    answers = {"plain/b.map"};
    form.Button2->click();
    EXPECT_EQ(form.Memo1->toPlainText(), "keep");
    // The close button works after both failures, with the map still unsaved.
    form.BitBtn1->click();
    EXPECT_FALSE(form.isVisible());
}

}  // namespace
}  // namespace quillst
