// The preview, help and information windows on the offscreen platform, over copies of the
// shipped pages in a program directory of their own.
#include "viewer/viewer_windows.h"

#include "platform/app_paths.h"
#include "platform/view_request.h"
#include "tests/support/activate.h"
#include "tests/viewer/viewer_widget_support.h"
#include "viewer/html_viewer_logic.h"

#include <QDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

using namespace quillst;

namespace {

const QStringList kShippedPages = {"help.htm", "readme.htm", "new.htm", "samples.htm", "javscrip.htm"};

using qs::test::activate;

QString textAtTop(const THTMLViewer *viewer)
{
    const TSectionHit hit = viewer->sections().SectionAtY(viewer->verticalPosition());
    const auto *section = dynamic_cast<const TPreFormated *>(hit.section);
    return section ? section->text : QString();
}

// A section with `text` starts within the first `within` pixels of the view, or anywhere in
// it when the view cannot scroll further.
bool showsNearTop(const THTMLViewer *viewer, const QString &text, int within = 80)
{
    if (viewer->verticalPosition() == viewer->verticalMaximum())
        within = viewer->scrollBox()->viewport()->height();
    const TSectionList &list = viewer->sections();
    for (int i = 0; i < list.count(); ++i) {
        const auto *section = dynamic_cast<const TPreFormated *>(list.at(i));
        const qint64 offset = list.SectionTop(i) - viewer->verticalPosition();
        if (section && section->text.startsWith(text) && offset >= 0 && offset < within)
            return true;
    }
    return false;
}

QStringList linksOf(const TSectionList &list)
{
    QStringList links;
    for (int i = 0; i < list.count(); ++i)
        if (const auto *section = dynamic_cast<const TPreFormated *>(list.at(i)))
            for (const TFontObj &run : section->fonts)
                if (run.link && !links.contains(*run.link))
                    links << *run.link;
    return links;
}

class ViewerWindowsTest : public quillst::test::ViewerWidgetTest {
protected:
    void SetUp() override
    {
        ViewerWidgetTest::SetUp();
        programDir = dir() + "/dist";
        QDir().mkpath(programDir);
        const QString data = qEnvironmentVariable("QS_SOURCE_DIR") + "/data/";
        for (const QString &page : kShippedPages)
            ASSERT_TRUE(QFile::copy(data + page, programDir + '/' + page)) << page.toStdString();
        qs::AppPaths::setProgramDir(programDir);
        other.show();
        activate(&other);
    }
    void TearDown() override
    {
        qs::AppPaths::setProgramDir({});
        ViewerWidgetTest::TearDown();
    }
    // A modal box over the form that opened it, shown, activated and closed as a user would.
    void boxesAreModalWindows()
    {
        onBox = [](const qs::MessageBoxRequest &request) {
            QWidget box(request.parent->window(), Qt::Dialog);
            box.setWindowModality(Qt::ApplicationModal);
            box.show();
            activate(&box);
            box.close();
            activate(request.parent->window());
        };
    }

    QString programDir;
    QWidget other;
};

} // namespace

TEST_F(ViewerWindowsTest, PreviewShowsTheRequestedDocumentAtEachActivation)
{
    QByteArray body;
    for (int i = 0; i < 60; ++i)
        body += "<P>Line " + QByteArray::number(i);
    const QString doc = write("page.htm", "<TITLE>First</TITLE>" + body + "<P><A NAME=\"Spot\">The spot</A>" + body);
    ASSERT_EQ(qs::writeViewRequest(doc + "#spot"), "");
    TForm7 form;
    EXPECT_EQ(form.windowTitle(), "View html file");
    form.show();
    activate(&form);
    EXPECT_EQ(form.HTMLViewer1->Title(), "First");
    EXPECT_TRUE(textAtTop(form.HTMLViewer1).startsWith("The spot"));

    // Changed on disk: shown anew, from the top, at the next activation.
    write("page.htm", "<TITLE>Second</TITLE>" + body);
    ASSERT_EQ(qs::writeViewRequest(doc), "");
    activate(&other);
    activate(&form);
    EXPECT_EQ(form.HTMLViewer1->Title(), "Second");
    EXPECT_EQ(form.HTMLViewer1->verticalPosition(), 0);

    // An empty line or no request at all keeps what is shown.
    ASSERT_EQ(qs::writeViewRequest(""), "");
    activate(&other);
    activate(&form);
    ASSERT_TRUE(QFile::remove(qs::viewRequestPath()));
    activate(&other);
    activate(&form);
    EXPECT_EQ(form.HTMLViewer1->Title(), "Second");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();

    form.Exit1->trigger();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(ViewerWindowsTest, PreviewReportsAMissingDocumentOnceAndKeepsItsPage)
{
    const QString doc = write("page.htm", "<TITLE>Shown</TITLE><P>Text");
    ASSERT_EQ(qs::writeViewRequest(doc), "");
    TForm7 form;
    form.show();
    activate(&form);
    ASSERT_EQ(form.HTMLViewer1->Title(), "Shown");

    boxesAreModalWindows();
    ASSERT_EQ(qs::writeViewRequest(dir() + "/gone.htm"), "");
    activate(&other);
    activate(&form);
    activate(&form);
    EXPECT_EQ(boxes, QStringList({"Can't locate file: " + dir() + "/gone.htm"}));
    EXPECT_EQ(form.HTMLViewer1->Title(), "Shown");
}

TEST_F(ViewerWindowsTest, PreviewTakesHashInDirectoryNamesAsPartOfTheName)
{
    QByteArray body;
    for (int i = 0; i < 60; ++i)
        body += "<P>Line " + QByteArray::number(i);
    QDir().mkpath(dir() + "/c#dir");
    const QString doc = write("c#dir/page.htm", "<TITLE>Hashed</TITLE>" + body + "<P><A NAME=\"Spot\">The spot</A>" + body);
    ASSERT_EQ(qs::writeViewRequest(doc + "#spot"), "");
    TForm7 form;
    form.show();
    activate(&form);
    EXPECT_EQ(form.HTMLViewer1->Title(), "Hashed");
    EXPECT_TRUE(textAtTop(form.HTMLViewer1).startsWith("The spot"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();

    // A missing page there is named whole.
    ASSERT_EQ(qs::writeViewRequest(dir() + "/c#dir/gone.htm"), "");
    activate(&other);
    activate(&form);
    EXPECT_EQ(boxes, QStringList({"Can't locate file: " + dir() + "/c#dir/gone.htm"}));
    EXPECT_EQ(form.HTMLViewer1->Title(), "Hashed");
}

TEST_F(ViewerWindowsTest, HelpFollowsLinksAcrossFilesAndGoesBack)
{
    // Loaded from the program directory even though the current directory has no copy.
    ASSERT_FALSE(QFileInfo::exists(QDir::currentPath() + "/help.htm"));
    TForm8 form;
    EXPECT_EQ(form.windowTitle(), "HELP ON QUILLSTEAD");
    form.show();
    activate(&form);
    THTMLViewer *viewer = form.HTMLViewer1;
    ASSERT_EQ(viewer->Title(), "Help on Quillstead");
    EXPECT_FALSE(form.Button1->isEnabled());

    // An anchor inside the page, then back.
    form.HTMLViewer1HotSpotClick("#special");
    EXPECT_TRUE(showsNearTop(viewer, "The Special menu"));
    EXPECT_TRUE(form.Button1->isEnabled());
    form.Backto1->trigger();
    EXPECT_EQ(viewer->verticalPosition(), 0);
    EXPECT_FALSE(form.Button1->isEnabled());

    // The first page followed after activation, and back to the place it was left from.
    viewer->PositionTo("#view");
    const qint64 place = viewer->Position();
    form.HTMLViewer1HotSpotClick("new.htm");
    EXPECT_EQ(viewer->Title(), "What is new in Quillstead 1.0");
    EXPECT_EQ(form.windowTitle(), viewer->Title());
    EXPECT_EQ(form.CurrentFile, programDir + "/new.htm");
    form.Button1Click();
    EXPECT_EQ(viewer->Title(), "Help on Quillstead");
    EXPECT_EQ(viewer->Position(), place);
    EXPECT_EQ(form.CurrentFile, programDir + "/help.htm");

    // Another page at an anchor; a name in other letters is another file name and reloads.
    form.HTMLViewer1HotSpotClick("help.htm#FTP");
    EXPECT_TRUE(showsNearTop(viewer, "Publishing with FTP"));
    form.HTMLViewer1HotSpotClick("NEW.HTM");
    EXPECT_EQ(viewer->Title(), "What is new in Quillstead 1.0");
    form.HTMLViewer1HotSpotClick("new.htm");
    EXPECT_EQ(form.LastFile, programDir + "/NEW.HTM");
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();

    // A missing page: the error box, and the page and the remembered place stay.
    const QString lastFile = form.LastFile;
    const qint64 lastPosition = form.LastPosition;
    form.HTMLViewer1HotSpotClick("gone.htm#x");
    EXPECT_EQ(boxes, QStringList({"Can't locate file: " + programDir + "/gone.htm"}));
    EXPECT_EQ(viewer->Title(), "What is new in Quillstead 1.0");
    EXPECT_EQ(form.LastFile, lastFile);
    EXPECT_EQ(form.LastPosition, lastPosition);

    // Links the help window does not follow.
    for (const QString src : {"picture.gif", "page.html", "http://example.org/x.htm", "mailto:me@example.org"}) {
        form.HTMLViewer1HotSpotClick(src);
        EXPECT_EQ(form.CurrentFile, programDir + "/new.htm") << src.toStdString();
    }

    // Coming back to the window shows the start of help.htm again.
    activate(&other);
    activate(&form);
    EXPECT_EQ(viewer->Title(), "Help on Quillstead");
    EXPECT_EQ(viewer->verticalPosition(), 0);
}

TEST_F(ViewerWindowsTest, EveryLinkOfTheHelpPageWorks)
{
    QFile source(programDir + "/help.htm");
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(source.readAll());

    TForm8 form;
    form.resize(800, 600);
    form.show();
    activate(&form);
    THTMLViewer *viewer = form.HTMLViewer1;
    const QStringList links = linksOf(viewer->sections());
    ASSERT_GE(links.size(), 12);
    for (const QString &link : links) {
        form.FormActivate();
        if (link.startsWith('#')) {
            // The heading that follows the anchor is at the top of the view.
            const QRegularExpression heading("<A NAME=\"" + link.mid(1) + "\"><H([12])>([^<]*)</H\\1>");
            const QRegularExpressionMatch m = heading.match(html);
            ASSERT_TRUE(m.hasMatch()) << link.toStdString();
            form.HTMLViewer1HotSpotClick(link);
            EXPECT_TRUE(showsNearTop(viewer, m.captured(2))) << link.toStdString();
        } else {
            form.HTMLViewer1HotSpotClick(link);
            EXPECT_NE(viewer->Title(), "Help on Quillstead") << link.toStdString();
            EXPECT_FALSE(viewer->Title().isEmpty()) << link.toStdString();
            EXPECT_EQ(form.windowTitle(), viewer->Title());
        }
        form.Backto1Click();
        EXPECT_EQ(viewer->Title(), "Help on Quillstead") << link.toStdString();
    }
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

TEST_F(ViewerWindowsTest, HelpLinkPressedWithTheMouseLoadsThePage)
{
    TForm8 form;
    form.resize(800, 600);
    form.show();
    activate(&form);
    THTMLViewer *viewer = form.HTMLViewer1;
    // The point of the contents line "what is new".
    const TSectionList &list = viewer->sections();
    QPoint at;
    for (int i = 0; i < list.count() && at.isNull(); ++i) {
        const auto *section = dynamic_cast<const TSection *>(list.at(i));
        const qsizetype k = section ? section->text.indexOf("what is new") : -1;
        if (k < 0)
            continue;
        const TFont font = section->fonts[std::size_t(section->runIndexAt(int(k)))].font;
        QtTextMetrics metrics;
        at = QPoint(section->lines.front().x + metrics.textWidth(font, QStringView(section->text).left(k + 2)),
                    int(list.SectionTop(i)) + 4);
    }
    ASSERT_FALSE(at.isNull());
    mouse(viewer->paintBox(), QEvent::MouseMove, at);
    EXPECT_EQ(viewer->currentUrl(), "new.htm");
    mouse(viewer->paintBox(), QEvent::MouseButtonPress, at);
    EXPECT_EQ(viewer->Title(), "What is new in Quillstead 1.0");
}

TEST_F(ViewerWindowsTest, MissingHelpAndReadmeAreReported)
{
    ASSERT_TRUE(QFile::remove(programDir + "/help.htm"));
    ASSERT_TRUE(QFile::remove(programDir + "/readme.htm"));
    boxesAreModalWindows();
    TForm8 help;
    help.show();
    activate(&help);
    activate(&help);
    EXPECT_EQ(boxes, QStringList({"Place HELP.HTM in current directory"}));
    TForm16 info;
    EXPECT_EQ(boxes.last(), "Place README.HTM in QUILLSTEAD directory");
    EXPECT_EQ(info.HTMLViewer1->sections().count(), 0);
}

TEST_F(ViewerWindowsTest, InformationWindowShowsTheReadmeOfTheProgramDirectory)
{
    // Loaded from the program directory even though the current directory has no copy.
    ASSERT_FALSE(QFileInfo::exists(QDir::currentPath() + "/readme.htm"));
    TForm16 form;
    EXPECT_EQ(form.windowTitle(), programDir + '/');
    EXPECT_EQ(form.HTMLViewer1->Title(), "About Quillstead");
    EXPECT_EQ(form.HTMLViewer1->geometry(), QRect(0, 0, 617, 353));
    EXPECT_EQ(form.size(), QSize(619, 356));
    EXPECT_FALSE(form.HTMLViewer1->ViewImages());
    EXPECT_EQ(form.HTMLViewer1->BorderStyle(), bsSingle);
    form.show();
    activate(&form);
    EXPECT_EQ(form.HTMLViewer1->paintBox()->width(), form.HTMLViewer1->scrollBox()->viewport()->width());
    EXPECT_TRUE(form.HTMLViewer1->grab().save(QDir::currentPath() + "/info_window.png"));
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

// From the keyboard alone: the page has the keys as soon as its window is active.
TEST_F(ViewerWindowsTest, TheWindowsTakeKeysWithoutAClick)
{
    TForm8 help;
    help.resize(600, 400);
    help.show();
    activate(&help);
    ASSERT_EQ(QApplication::focusWidget(), help.HTMLViewer1);
    ASSERT_GT(help.HTMLViewer1->verticalMaximum(), 0);
    key(QApplication::focusWidget(), Qt::Key_PageDown);
    EXPECT_GT(help.HTMLViewer1->verticalPosition(), 0);
    TForm16 info;
    info.show();
    activate(&info);
    EXPECT_EQ(QApplication::focusWidget(), info.HTMLViewer1);
    TForm7 preview;
    preview.show();
    activate(&preview);
    EXPECT_EQ(QApplication::focusWidget(), preview.HTMLViewer1);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

TEST_F(ViewerWindowsTest, HelpScrollsRightToTheEndOfAWidePreformattedLine)
{
    const QByteArray wide = "tail=" + QByteArray(300, 'x') + "END";
    QByteArray page = "<title>Wide</title><p>Short words that wrap.<pre>" + wide + "\nshort</pre>";
    for (int i = 0; i < 60; ++i)
        page += "<p>Paragraph " + QByteArray::number(i);
    writeRaw(programDir + "/help.htm", page);
    TForm8 form;
    form.resize(600, 400);
    form.show();
    activate(&form);
    THTMLViewer *viewer = form.HTMLViewer1;
    ASSERT_EQ(viewer->Title(), "Wide");
    QScrollBar *across = viewer->scrollBox()->horizontalScrollBar();
    ASSERT_TRUE(across->isVisible());
    const QWidget *view = viewer->scrollBox()->viewport();
    // The line's right end, where the last column is painted.
    QtTextMetrics metrics;
    const TFont pre{QStringLiteral("Courier New"), 10};
    const int lineEnd = 10 + int(wide.size()) * metrics.textWidth(pre, u"A");
    ASSERT_GT(lineEnd, view->width());
    EXPECT_GE(viewer->paintBox()->width(), lineEnd);
    const auto endInView = [&] { return lineEnd > across->value() && lineEnd <= across->value() + view->width(); };
    EXPECT_FALSE(endInView());

    // By keyboard: Right until the end of the line is in view, Left back to the start.
    viewer->setFocus();
    for (int i = 0; i < 1000 && across->value() < across->maximum(); ++i)
        key(viewer, Qt::Key_Right);
    EXPECT_TRUE(endInView());
    key(viewer, Qt::Key_Down);
    EXPECT_EQ(across->value(), across->maximum()) << "Down scrolls down, not across";
    while (across->value() > 0)
        key(viewer, Qt::Key_Left);
    EXPECT_EQ(viewer->paintBox()->mapTo(view, QPoint(0, 0)).x(), 0);

    // By mouse: a press on the right of the bar pages right, the wheel tilted right scrolls on.
    const QPoint right(across->width() - across->height() - 4, across->height() / 2);
    mouse(across, QEvent::MouseButtonPress, right);
    mouse(across, QEvent::MouseButtonRelease, right);
    const int paged = across->value();
    EXPECT_GT(paged, 0);
    EXPECT_EQ(viewer->paintBox()->mapTo(view, QPoint(0, 0)).x(), -paged) << "the page itself moves";
    QWheelEvent wheel(QPointF(50, 50), QPointF(view->mapToGlobal(QPoint(50, 50))), QPoint(), QPoint(-120, 0),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewer->scrollBox()->viewport(), &wheel);
    EXPECT_GT(across->value(), paged);

    // The bar across takes no line from the bottom: the last one still scrolls into view.
    key(viewer, Qt::Key_End, Qt::ControlModifier);
    EXPECT_GE(viewer->verticalPosition() + view->height(), viewer->paintBox()->height());

    // Another page starts at its left edge; a page without wide lines has no bar across.
    writeRaw(programDir + "/other.htm", "<title>Other</title><pre>" + wide + "</pre>");
    form.HTMLViewer1HotSpotClick("other.htm");
    ASSERT_EQ(viewer->Title(), "Other");
    EXPECT_EQ(across->value(), 0);
    form.HTMLViewer1HotSpotClick("new.htm");
    settle();
    EXPECT_FALSE(across->isVisible());
    EXPECT_EQ(viewer->paintBox()->width(), view->width());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
}

// The help window as a user sees it, kept beside the test for a look.
TEST_F(ViewerWindowsTest, HelpWindowScreenshot)
{
    TForm8 form;
    form.setWindowState(Qt::WindowNoState);
    form.resize(800, 600);
    form.show();
    activate(&form);
    const QString file = QDir::currentPath() + "/help_window.png";
    ASSERT_TRUE(form.grab().save(file));
    const QImage shot(file);
    ASSERT_EQ(shot.size(), form.size() * shot.devicePixelRatio());
    // Text was drawn: the body of the window is not one flat colour.
    const QImage body = shot.copy(QRect(20, 60, 400, 300));
    QSet<QRgb> colours;
    for (int y = 0; y < body.height(); y += 3)
        for (int x = 0; x < body.width(); x += 3)
            colours.insert(body.pixel(x, y));
    EXPECT_GT(colours.size(), 4);

    // And after a jump from the contents, with the heading at the top.
    form.HTMLViewer1HotSpotClick("#tags");
    EXPECT_TRUE(form.grab().save(QDir::currentPath() + "/help_window_tags.png"));
}
