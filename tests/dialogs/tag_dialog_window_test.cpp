// The tag dialogs as windows, driven as a user drives them: each preview shows its own list's
// file whatever another dialog's directory list did, every number is set by the keyboard alone,
// meters open at their bars' values, the windows keep their size under a long home directory,
// url.dat is written through a link with its byte-order mark, and a file whose name is not
// valid UTF-8 is listed and imported.
#include "components/colour_system.h"
#include "components/meter.h"
#include "dialogs/client_pull.h"
#include "dialogs/frames_dialog.h"
#include "dialogs/image_dialog.h"
#include "dialogs/link_dialog.h"
#include "dialogs/list_dialog.h"
#include "dialogs/marquee_dialog.h"
#include "dialogs/rule_dialog.h"
#include "dialogs/table_designer.h"
#include "dialogs/text_import.h"
#include "dialogs/url_list_dialog.h"
#include "dialogs/url_list_file.h"
#include "dialogs/video_clip.h"
#include "platform/widgets/file_system_controls.h"
#include "platform/widgets/gauge.h"
#include "platform/widgets/gif_box.h"
#include "tag_dialog_fixture.h"
#include "tests/support/test_files.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QRadioButton>
#include <QToolTip>
#include <QFileInfo>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <functional>

using namespace quillst;
using namespace tagdialogs;

namespace {

// A 1x1 GIF of one opaque colour.
QByteArray gifOf(const char *rgbHex)
{
    // The colour is spliced into the middle of the picture's bytes, so it must be exactly six hex
    // digits, such as "ff0000" for red. Another length would shift everything behind it.
    return QByteArray::fromHex(QByteArray("47494638396101000100800000") + rgbHex +
                               "00000021f90400000000002c00000000010001000002024401003b");
}

// Moves the focus with Tab from the form's first control until it reaches `target`.
::testing::AssertionResult tabTo(QWidget *form, QWidget *target)
{
    // Qt reports a focus widget only while a window of the application is active, so the form is
    // activated before the walk starts.
    activate(form);
    // The limit turns a control that Tab cannot reach into a failure instead of an endless loop.
    // The target is checked before each key, so a control that already has the focus needs no Tab.
    for (int i = 0; i < 80; ++i) {
        if (QApplication::focusWidget() == target)
            return ::testing::AssertionSuccess();
        // While nothing has the focus the key goes to the form itself, which then hands the focus
        // on.
        QWidget *from = QApplication::focusWidget() ? QApplication::focusWidget() : form;
        QTest::keyClick(from, Qt::Key_Tab);
    }
    return ::testing::AssertionFailure() << "Tab never reaches " << target->objectName().toStdString();
}

// Keys pressed on the focused control, "End", "PgUp", "Left" ... each once.
void press(const std::vector<Qt::Key> &keys)
{
    // The focus is looked up anew for each key, since a key may move it. Some control must have
    // the focus already, which a successful tabTo sees to.
    for (Qt::Key key : keys)
        QTest::keyClick(QApplication::focusWidget(), key);
}

// Posted layout requests run, so a window that would grow has grown.
void settle()
{
    // The first call delivers what is already posted, the second handles the events that follow
    // from it.
    QApplication::sendPostedEvents();
    QApplication::processEvents();
}

// The place is given as fractions of the picture, so it does not depend on the widget's size or
// the screen's scale: 0.75 of a width of 200 is pixel 150. Both fractions must stay below 1, as
// 1.0 would land just past the last pixel.
QColor pixelAt(QWidget *widget, double fx, double fy)
{
    const QImage image = widget->grab().toImage();
    return image.pixelColor(int(image.width() * fx), int(image.height() * fy));
}

class TagDialogWindows : public TagDialogFixture {
protected:
    void TearDown() override
    {
        // The forms go while the base's runners and directories still stand, as its TearDown takes
        // those away.
        forms.clear();
        TagDialogFixture::TearDown();
    }
    // The fixture owns the new form, so the returned pointer is good until the list of forms is
    // cleared. The form is shown and activated coming from the other window, as if a user had
    // switched to it.
    template <typename Form> Form *make()
    {
        auto *form = new Form;
        forms.emplace_back(form);
        showAndActivate(form);
        return form;
    }
    // The control is looked up by object name and type at any depth of the form. A miss is
    // recorded with the name and gives null, since a function that returns a value cannot use
    // ASSERT_TRUE.
    template <typename W> static W *child(QWidget *form, const char *name)
    {
        W *w = form->findChild<W *>(QLatin1String(name));
        EXPECT_TRUE(w) << name;
        return w;
    }
    void doubleClickEntry(qs::TFileListBox *list, const QString &name)
    {
        const auto items = list->findItems(name, Qt::MatchExactly);
        // The name must match one entry only, or the click could open a different file than the
        // test means.
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        const QRect r = list->visualItemRect(items[0]);
        // The single click makes the entry the current one before the double click acts on it.
        // Nothing scrolls here, so the entry must already be in view.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
    }
    // A directory list goes into a subdirectory as a user does it: the entry chosen, then Enter.
    void enterDirectory(qs::TDirectoryListBox *list, const QString &name)
    {
        // Entries are compared without the blanks around them, so any indentation in the list does
        // not matter.
        QListWidgetItem *found = nullptr;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->text().trimmed() == name)
                found = list->item(i);
        ASSERT_TRUE(found) << name.toStdString();
        // The key acts on the current entry, so the focus and the entry are both set before Return
        // is sent.
        list->setFocus();
        list->setCurrentItem(found);
        QTest::keyClick(list, Qt::Key_Return);
    }

    std::vector<std::unique_ptr<QWidget>> forms;
};

}  // namespace

TEST_F(TagDialogWindows, EachPreviewShowsItsOwnListsFileWhateverTheOtherDialogVisited)
{
    // Both directories hold a file of the same name but of another colour, so one pixel tells
    // which of the two a preview has loaded.
    ASSERT_TRUE(QDir(root).mkpath("pics/other"));
    writeFile(root + "/pics/logo.gif", gifOf("ff0000"));
    writeFile(root + "/pics/other/logo.gif", gifOf("00ff00"));
    // The dialogs take their starting directory from the process, so it is set before either is
    // made.
    ASSERT_TRUE(QDir::setCurrent(root + "/pics"));

    auto *image = make<TForm3>();
    auto *link = make<TForm11>();
    ASSERT_EQ(image->DirectoryListBox1->Directory(), root + "/pics");
    // This moves the process's current directory as well. A preview that resolved the bare name
    // "logo.gif" against it would from now on show the green picture in both dialogs.
    enterDirectory(link->DirectoryListBox1, "other");
    ASSERT_EQ(link->DirectoryListBox1->Directory(), root + "/pics/other");
    ASSERT_EQ(QDir::currentPath(), root + "/pics/other");  // the directory list moved it

    doubleClickEntry(link->FileListBox1, "logo.gif");
    EXPECT_EQ(link->GifBox1->ShownFile(), root + "/pics/other/logo.gif");
    EXPECT_EQ(pixelAt(link->GifBox1, 0.5, 0.5), QColor(Qt::green));

    showAndActivate(image);
    // The image dialog's list still stands in "pics", so its preview has to be red although the
    // link dialog went to "pics/other".
    doubleClickEntry(image->FileListBox1, "logo.gif");
    EXPECT_EQ(image->GifBox1->ShownFile(), root + "/pics/logo.gif");
    EXPECT_EQ(pixelAt(image->GifBox1, 0.5, 0.5), QColor(Qt::red));

    // Back in the link dialog, which never left "other", after the image dialog's list ran.
    showAndActivate(link);
    doubleClickEntry(link->FileListBox1, "logo.gif");
    EXPECT_EQ(pixelAt(link->GifBox1, 0.5, 0.5), QColor(Qt::green));
    // The lines keep the bare names.
    image->BitBtn1->click();
    // If nothing was handed over, value(0) gives an empty string and the check fails without
    // reading past the list.
    EXPECT_TRUE(handed(PendingImage).value(0).startsWith(R"(<IMG SRC="logo.gif" )"));
}

// Each dialog's numbers set by Tab and keys alone, then Enter (OK is the default button).
TEST_F(TagDialogWindows, NumbersAreSetByTheKeyboardAlone)
{
    using K = Qt::Key;
    // The bar's object name, the keys pressed on it and the value it must then have.
    struct Step { const char *bar; std::vector<Qt::Key> keys; int value; };
    // The form is made by a function so that it appears only when its case runs; making it also
    // activates its window.
    struct Case {
        const char *name;
        std::function<QWidget *()> make;
        std::vector<Step> steps;
        Pending flag;
        QStringList lines;  // the first lines handed over
    };
    // The bars run from 0 to 100, an arrow key moves by 1 and a page key by 10. For the image's
    // ScrollBar2, End gives 100, PageUp 90 and three times Left 87. For the video's ScrollBar3,
    // six PageDown give 60, PageUp 50 and Right 51. Home in the image's ScrollBar4 throws away the
    // two steps before it, so the last two give 2.
    const std::vector<Case> cases = {
        {"image", [this] { return make<TForm3>(); },
         {{"ScrollBar2", {K::Key_End, K::Key_PageUp, K::Key_Left, K::Key_Left, K::Key_Left}, 87},
          {"ScrollBar1", {K::Key_Right, K::Key_Right, K::Key_Right, K::Key_Right, K::Key_Right}, 5},
          {"ScrollBar3", {K::Key_PageDown}, 10},
          {"ScrollBar4", {K::Key_Right, K::Key_Right, K::Key_Home, K::Key_Right, K::Key_Right}, 2}},
         PendingImage,
         {R"(<IMG SRC="" Align=center ALT="Graphic should be here" HEIGHT=87 WIDTH=5 VSPACE=2 HSPACE=10><br>)"}},
        {"rule", [this] { return make<TForm10>(); },
         {{"ScrollBar1", {K::Key_PageDown, K::Key_PageDown, K::Key_PageDown, K::Key_PageDown, K::Key_PageDown}, 50},
          {"ScrollBar2", {K::Key_Right, K::Key_Right, K::Key_Right}, 3}},
         PendingRuler, {R"(<HR Size="3" Width="50">)"}},
        {"client pull", [this] { return make<TForm19>(); },
         {{"ScrollBar1", {K::Key_Right, K::Key_Right, K::Key_Right, K::Key_Right, K::Key_Right}, 5}},
         PendingClientPull, {R"(<META HTTP-EQUIV="refresh" CONTENT="5;URL=http://">)"}},
        {"video", [this] { return make<TForm22>(); },
         {{"ScrollBar1", {K::Key_Right, K::Key_Right}, 2},
          {"ScrollBar4", {K::Key_End}, 100},
          {"ScrollBar2", {K::Key_PageDown, K::Key_PageDown, K::Key_PageDown, K::Key_PageDown, K::Key_PageDown}, 50},
          {"ScrollBar3", {K::Key_PageDown, K::Key_PageDown, K::Key_PageDown, K::Key_PageDown, K::Key_PageDown,
                          K::Key_PageDown, K::Key_PageUp, K::Key_Right}, 51}},
         PendingVideo,
         {R"(<IMG DYNSRC="" SRC=""  START=FILEOPEN  LOOP=2  HEIGHT=50 WIDTH=51 LOOPDELAY=100  ALIGN=CENTER >)"}},
        {"marquee", [this] { return make<TForm23>(); },
         {{"ScrollBar1", {K::Key_End}, 100},  // vertical bars: Down goes towards the end
          {"ScrollBar2", {K::Key_Down, K::Key_Down, K::Key_Up}, 1},
          {"ScrollBar3", {K::Key_PageDown}, 10},
          {"ScrollBar4", {K::Key_Right, K::Key_Right, K::Key_Right}, 3},
          {"ScrollBar6", {K::Key_End, K::Key_Left}, 99}},
         PendingMarquee,
         {"<MARQUEE DIRECTION=RIGHT  BEHAVIOUR=SCROLL  LOOP=3 SCROLLAMOUNT=10 HEIGHT=100 WIDTH=1 VSPACE=0 "
          "HSPACE=99 >"}},
        {"frames", [this] { return make<TForm30>(); },
         {{"ScrollBar1", {K::Key_PageDown, K::Key_PageDown, K::Key_PageDown}, 30},
          {"ScrollBar2", {K::Key_End}, 100}},
         PendingFrames, {R"(<FRAMESET COLS="30%,30%">)", R"( <FRAMESET ROWS="100%">)"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget *form = c.make();
        for (const Step &step : c.steps) {
            auto *bar = child<QScrollBar>(form, step.bar);
            bar->clearFocus();  // the first tab stop of a form has the focus from the start
            // This picture is the reference for the check below. Taken with the focus still on the
            // bar, it would equal the later one and the check would fail.
            const QImage unfocused = bar->grab().toImage();
            ASSERT_TRUE(tabTo(form, bar));
            EXPECT_NE(bar->grab().toImage(), unfocused) << step.bar << ": the focus is shown";
            press(step.keys);
            EXPECT_EQ(bar->value(), step.value) << step.bar;
            // The linked gauge or meter follows the bar.
            const QString n = QString::fromLatin1(step.bar).mid(9);
            // The number behind "ScrollBar", nine characters long, names the display: "ScrollBar3"
            // belongs to "Gauge3", or failing that to "NeatoMeter3", or "PieMeter3" in the marquee
            // dialog. A bar with no display at all is a failure, so a renamed control cannot slip
            // through.
            if (auto *gauge = form->findChild<qs::TGauge *>("Gauge" + n))
                EXPECT_EQ(gauge->Progress(), step.value) << step.bar;
            else if (auto *meter = form->findChild<qs::TMeterBase *>(c.flag == PendingMarquee ? "PieMeter" + n
                                                                                               : "NeatoMeter" + n))
                EXPECT_EQ(meter->Completed(), step.value) << step.bar;
            else
                ADD_FAILURE() << "no meter for " << step.bar;
        }
        // The focus is still on the last bar, so this also shows that a bar leaves Enter to the
        // default button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(form->isVisible());
        ASSERT_TRUE(pending(c.flag));
        // Only as many lines as the case lists are compared, so what a dialog writes after them is
        // left open. A result that is too short gives a shorter list and fails.
        EXPECT_EQ(handed(c.flag).mid(0, c.lines.size()), c.lines);
    }
}

TEST_F(TagDialogWindows, TableDesignerIsSizedByTheKeyboard)
{
    auto *form = make<TForm24>();
    ASSERT_TRUE(tabTo(form, form->ScrollBar3));
    // Seven steps on the border bar end up as BORDER=7 in the table.
    press({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
    ASSERT_TRUE(tabTo(form, form->ScrollBar1));
    press({Qt::Key_Right, Qt::Key_Right});
    EXPECT_EQ(form->NeatoMeter1->Completed(), 2);
    ASSERT_TRUE(tabTo(form, form->ScrollBar2));
    press({Qt::Key_End});  // past 50: the bar goes back to 0
    EXPECT_EQ(form->ScrollBar2->value(), 0);
    // Counted from 0 after the jump back, two steps make two columns. The column meter counts
    // double and shows 4.
    press({Qt::Key_Right, Qt::Key_Right});
    EXPECT_EQ(form->NeatoMeter2->Completed(), 4);
    form->BitBtn1->click();
    // Two rows of two cells each, which proves that the grid followed the keys and not only the
    // meters.
    EXPECT_EQ(quillst::Handoff::result(PendingTable).text,
              "<TABLE BORDER=7>\r\n  <TR>\r\n   <TH> \r\n   <TH> \r\n  <TR>\r\n   <TH> \r\n   <TH> \r\n</TABLE>\r\n");
}

// At first show every meter holds its bar's value and draws it: no fill at 0.
TEST_F(TagDialogWindows, MetersOpenAtTheirFormsValues)
{
    // The number of meters is part of each case, because a search that found none would let the
    // loop below pass without checking anything.
    struct Case { const char *name; std::function<QWidget *()> make; int meters; };
    const Case cases[] = {
        {"client pull", [this] { return make<TForm19>(); }, 1},
        {"video", [this] { return make<TForm22>(); }, 4},
        {"marquee", [this] { return make<TForm23>(); }, 6},
        {"text import", [this] { return make<TForm17>(); }, 1},
        {"table designer", [this] { return make<TForm24>(); }, 2},
        {"frames", [this] { return make<TForm30>(); }, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QWidget *form = c.make();
        // Searching for the base class finds the bar meters and the pie meters alike.
        const QList<qs::TMeterBase *> meters = form->findChildren<qs::TMeterBase *>();
        ASSERT_EQ(meters.size(), c.meters);
        for (qs::TMeterBase *meter : meters) {
            SCOPED_TRACE(meter->objectName().toStdString());
            EXPECT_EQ(meter->Completed(), 0);
            EXPECT_EQ(meter->Percent(), 0);
            EXPECT_NE(meter->shownText(), "50%");
            // The meter's colour is turned into a real one with the meter's own palette, so that
            // it can be compared with a drawn pixel.
            const QColor back = qs::toQColor(meter->BackColor(), meter->palette());
            // Where a half-done meter is filled: left of the middle of a bar, right of a pie's centre.
            if (qobject_cast<qs::TPieMeter *>(meter))
                EXPECT_EQ(pixelAt(meter, 0.75, 0.5), back);
            else if (static_cast<qs::TNeatoMeter *>(meter)->Direction() == qs::TNeatoMeter::mdRightToLeft)
                EXPECT_EQ(pixelAt(meter, 0.85, 0.5), back);
            else
                EXPECT_EQ(pixelAt(meter, 0.15, 0.5), back);
        }
    }
}

TEST_F(TagDialogWindows, DialogsKeepTheirSizeWithALongHomeDirectory)
{
    const std::vector<std::pair<const char *, std::function<QWidget *()>>> dialogs = {
        {"image", [this] { return make<TForm3>(); }},         {"rule", [this] { return make<TForm10>(); }},
        {"link", [this] { return make<TForm11>(); }},         {"list", [this] { return make<TForm15>(); }},
        {"client pull", [this] { return make<TForm19>(); }},  {"video", [this] { return make<TForm22>(); }},
        {"marquee", [this] { return make<TForm23>(); }},      {"text import", [this] { return make<TForm17>(); }},
        {"table designer", [this] { return make<TForm24>(); }}, {"url master", [this] { return make<TForm42>(); }},
        {"frames", [this] { return make<TForm30>(); }},
    };
    // Each dialog is made, left to settle and measured, and all are destroyed at the end, so the
    // second round starts afresh. The sizes come out in the order of the list, which lets the two
    // rounds be compared by index.
    auto sizes = [&] {
        std::vector<QSize> out;
        for (const auto &[name, factory] : dialogs) {
            QWidget *form = factory();
            settle();
            out.push_back(form->size());
        }
        forms.clear();
        return out;
    };
    ASSERT_TRUE(QDir::setCurrent(root));
    const std::vector<QSize> shortHome = sizes();

    // One long directory name fills the path up to 250 characters: with a root of 30 characters it
    // has 219, and the slash makes up the rest.
    const QString longHome = root + "/" + QString(250 - root.size() - 1, u'h');
    ASSERT_EQ(longHome.size(), 250);
    ASSERT_TRUE(QDir().mkpath(longHome));
    // The long home is a local object, so it also holds for the image dialog made at the end of
    // this test.
    qs::test::ScopedHome home(longHome);
    ASSERT_TRUE(QDir::setCurrent(longHome));
    const std::vector<QSize> longHomeSizes = sizes();
    for (std::size_t i = 0; i < dialogs.size(); ++i)
        EXPECT_EQ(longHomeSizes[i], shortHome[i]) << dialogs[i].first;

    // The box elides the long place and gives it whole in its tooltip.
    auto *image = make<TForm3>();
    // The full path stays the box's text; only what is drawn gets shortened.
    ASSERT_EQ(image->DriveComboBox1->currentText(), longHome);
    EXPECT_NE(image->DriveComboBox1->shownText(), longHome);
    EXPECT_TRUE(image->DriveComboBox1->shownText().contains(u'…'));
    EXPECT_LE(image->width(), 1280);
    // The event is sent directly, so the test need not wait for the mouse to rest. It carries the
    // same point twice, in the box's coordinates and in the screen's.
    QHelpEvent tip(QEvent::ToolTip, QPoint(5, 5), image->DriveComboBox1->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(image->DriveComboBox1, &tip);
    EXPECT_TRUE(QToolTip::text().startsWith(longHome)) << QToolTip::text().toStdString();
}

TEST_F(TagDialogWindows, TableDesignerKeepsItsSizeWhileInUse)
{
    auto *form = make<TForm24>();
    settle();
    // The size is read only after the pending layouts have run; otherwise the first layout itself
    // would look like growth.
    const QSize first = form->size();
    // 50 is the largest position a bar keeps, so this is the biggest grid, and its last cell has
    // index 49 on both axes.
    form->ScrollBar1->setValue(50);
    form->ScrollBar2->setValue(50);
    settle();
    const QModelIndex corner = form->StringGrid1->model()->index(49, 49);
    form->StringGrid1->scrollTo(corner);
    QTest::mouseClick(form->StringGrid1->viewport(), Qt::LeftButton, {},
                      form->StringGrid1->visualRect(corner).center());
    // Two-digit numbers make this label longer than one with single digits, which could push the
    // window wider if it followed its text.
    EXPECT_EQ(form->Label1->text(), "Col. # 49 Row # 49");
    settle();
    EXPECT_EQ(form->size(), first);
}

TEST_F(TagDialogWindows, MarqueeCaptionsFitTheirPies)
{
    auto *form = make<TForm23>();
    for (int i = 1; i <= 6; ++i) {
        // The name is a temporary that lives until the call has returned, long enough for the
        // lookup.
        auto *bar = child<QScrollBar>(form, QByteArray("ScrollBar" + QByteArray::number(i)).constData());
        auto *pie = child<qs::TPieMeter>(form, QByteArray("PieMeter" + QByteArray::number(i)).constData());
        // Both ends of the range are tried, as the caption can change with the value and 100 has
        // the most digits.
        for (int value : {0, 100}) {
            bar->setValue(value);
            EXPECT_LE(pie->fontMetrics().horizontalAdvance(pie->Caption()), pie->width()) << pie->Caption().toStdString();
        }
    }
}

TEST_F(TagDialogWindows, LinkOkWritesUrlDatThroughItsLinkKeepingTheMark)
{
    const QString target = root + "/pics/my-urls.dat";
    // The list holds pairs of lines, a URL and then its description, after the byte-order mark.
    // The escape \xBF ends before the "h", which is no hex digit.
    writeFile(target, "\xEF\xBB\xBFhttp://old/\r\nOld\r\n");
    const QString list = urlListPath();
    // The link must exist before a dialog is made, because the entries are already in the box when
    // it opens.
    ASSERT_TRUE(QFile::link(target, list));

    auto *link = make<TForm11>();
    ASSERT_EQ(link->ComboBox2->count(), 1);
    // The first entry comes without the mark, which belongs to the file and not to the URL.
    EXPECT_EQ(link->ComboBox2->itemText(0), "http://old/");
    link->ComboBox2->setFocus();
    QTest::keyClicks(link->ComboBox2, "http://new/");
    link->ComboBox3->setFocus();
    QTest::keyClicks(link->ComboBox3, "New");
    link->BitBtn1->click();
    ASSERT_TRUE(pending(PendingLink));

    // Putting a new file in place of the list would replace the link by a plain file and leave the
    // target as it was.
    EXPECT_TRUE(QFileInfo(list).isSymLink());
    // The new pair is added behind the old one, and the mark stays once, at the very start.
    EXPECT_EQ(readAll(target), "\xEF\xBB\xBFhttp://old/\r\nOld\r\nhttp://new/\r\nNew\r\n");

    // The URL master's additions go the same way.
    auto *master = make<TForm42>();
    master->findChild<QLineEdit *>("Edit1")->setText("news:");
    master->findChild<QLineEdit *>("Edit2")->setText("Group");
    // This button writes the pair at once; no OK is needed before the file is read.
    master->findChild<QPushButton *>("Button1")->click();
    EXPECT_TRUE(QFileInfo(list).isSymLink());
    EXPECT_EQ(readAll(target), "\xEF\xBB\xBFhttp://old/\r\nOld\r\nhttp://new/\r\nNew\r\nnews:\r\nGroup\r\n");
}

TEST_F(TagDialogWindows, TextImportListsAndImportsANameThatIsNotUtf8)
{
    // The names are put together as bytes, since the lone byte E9 is not valid UTF-8 and could not
    // be written by way of an ordinary text string.
    const QByteArray dir = QFile::encodeName(root + "/pics/");
    // Two names that show alike: the Windows-1252 one and the UTF-8 one.
    const qs::test::NativeFile files[] = {{dir + "caf\xE9.txt", "Latin\r\n"}, {dir + "caf\xC3\xA9.txt", "Unicode\r\n"}};
    for (const qs::test::NativeFile &file : files)
        ASSERT_TRUE(file.ok()) << file.path().constData();
    auto *form = make<TForm17>();
    ASSERT_TRUE(form->DirectoryListBox1->setDirectory(root + "/pics"));
    ASSERT_EQ(form->FileListBox1->count(), 2);
    EXPECT_EQ(form->FileListBox1->item(0)->text(), QString::fromUtf8("café.txt"));
    EXPECT_EQ(form->FileListBox1->item(1)->text(), QString::fromUtf8("café.txt"));
    form->RadioGroup1->findChildren<QRadioButton *>()[1]->click();  // import as normal text
    for (int row = 0; row < 2; ++row) {
        form->FileListBox1->setCurrentRow(row);
        // Both rows show the same text, so only the native name tells them apart. The UTF-8 name
        // ends in the bytes C3 A9 before ".txt" and so does not match E9. The row order of the two
        // is left open.
        const QString expected = form->FileListBox1->NativeFileName().endsWith("\xE9.txt") ? "Latin" : "Unicode";
        showAndActivate(form);
        form->BitBtn1->click();
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('\n').toStdString();
        // The file's closing CR LF must not produce a second, empty line.
        EXPECT_EQ(handed(PendingTextImport), QStringList{expected}) << row;
        // Without this the second row could pass the check on the flag left by the first.
        quillst::Handoff::clearAll();
    }
}
