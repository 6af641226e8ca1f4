// THTMLViewer on the offscreen platform: loading with anchors, errors that keep the document,
// the reading place across a new width, link events and cursor, keys, the height limit.
#include "viewer/html_viewer.h"

#include "tests/viewer/viewer_widget_support.h"
#include "viewer/html_viewer_logic.h"

#include <QScrollArea>
#include <QScrollBar>

using namespace quillst;

namespace {

QByteArray paragraphs(int count, const QByteArray &words = "Some words")
{
    QByteArray html;
    for (int i = 0; i < count; ++i)
        html += "<P>Para " + QByteArray::number(i) + ' ' + words + '\n';
    return html;
}

class HtmlViewerTest : public quillst::test::ViewerWidgetTest {
protected:
    void SetUp() override
    {
        ViewerWidgetTest::SetUp();
        viewer.resize(400, 300);
        viewer.show();
        settle();
    }

    // The text of the section at the top of the view.
    QString textAtTop() const
    {
        const TSectionHit hit = viewer.sections().SectionAtY(viewer.verticalPosition());
        const auto *section = dynamic_cast<const TPreFormated *>(hit.section);
        return section ? section->text : QString();
    }
    // A point on the first line of the first section whose text starts with `text`.
    QPoint pointOn(const QString &text) const
    {
        const TSectionList &list = viewer.sections();
        for (int i = 0; i < list.count(); ++i)
            if (const auto *s = dynamic_cast<const TSection *>(list.at(i)); s && s->text.startsWith(text))
                return QPoint(s->lines.front().x + 3, int(list.SectionTop(i)) + 3);
        ADD_FAILURE() << "no section " << text.toStdString();
        return {};
    }
    void scrollTo(int y) { viewer.scrollBox()->verticalScrollBar()->setValue(y); }

    THTMLViewer viewer;
};

} // namespace

TEST_F(HtmlViewerTest, LoadsAtTheAnchorWhateverTheLetterCase)
{
    QByteArray html = "<HTML><HEAD><TITLE>Long</TITLE></HEAD><BODY>" + paragraphs(40);
    html += "<P><A NAME=\"Middle\">Middle text</A>" + paragraphs(30) + "<P><A NAME=\"a#b\">Hash text</A>"
            + paragraphs(30);
    const QString file = write("doc.htm", html);
    struct Case { QString name; QString top; };   // top "": the view stays at the top
    const Case cases[] = {
        {file + "#middle", "Middle text"},
        {file + "#MIDDLE", "Middle text"},
        {dir() + "/DOC.HTM#Middle", "Middle text"},   // file names are found in any case
        {file + "#a#b", "Hash text"},                 // split at the first "#" only
        {file + "#", ""},
        {file + "#nowhere", ""},
        {file, ""},
    };
    for (const Case &c : cases) {
        scrollTo(500);
        viewer.LoadFromFile(c.name);
        if (c.top.isEmpty())
            EXPECT_EQ(viewer.verticalPosition(), 0) << c.name.toStdString();
        else
            EXPECT_TRUE(textAtTop().startsWith(c.top)) << c.name.toStdString() << " shows " << textAtTop().toStdString();
        EXPECT_EQ(viewer.Title(), "Long");
    }
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();

    for (const QString dest : {"#MIDDLE", "middle", "mIdDlE"}) {
        scrollTo(0);
        viewer.PositionTo(dest);
        EXPECT_TRUE(textAtTop().startsWith("Middle text")) << dest.toStdString();
    }
    scrollTo(40);
    viewer.PositionTo("");
    EXPECT_EQ(viewer.verticalPosition(), 40);
}

TEST_F(HtmlViewerTest, FailedLoadKeepsTheDocumentOnShow)
{
    const QString file = write("doc.htm", "<TITLE>Kept</TITLE>" + paragraphs(40) + "<P><A NAME=\"x\">X marks</A>"
                                              + paragraphs(20));
    QDir().mkpath(dir() + "/folder.htm");
    struct Case { QString name; std::string message; };
    const Case cases[] = {
        {dir() + "/gone.htm", "Can't locate file: " + dir().toStdString() + "/gone.htm"},
        {dir() + "/gone.htm#x", "Can't locate file: " + dir().toStdString() + "/gone.htm"},
        {dir() + "/folder.htm", "Can't locate file: " + dir().toStdString() + "/folder.htm"},
        {"", "Can't locate file: "},
        // A file that is there but whose reading fails, even for root.
        {"/proc/self/mem", "Cannot read /proc/self/mem"},
    };
    for (const Case &c : cases) {
        viewer.LoadFromFile(file + "#x");
        const qint64 place = viewer.Position();
        const int count = viewer.sections().count();
        try {
            viewer.LoadFromFile(c.name);
            ADD_FAILURE() << "loaded " << c.name.toStdString();
        } catch (const EInOutError &e) {
            EXPECT_EQ(std::string(e.what()).substr(0, c.message.size()), c.message);
            if (c.message.starts_with("Can't")) {
                EXPECT_EQ(std::string(e.what()), c.message);
            }
        }
        EXPECT_EQ(viewer.Title(), "Kept") << c.name.toStdString();
        EXPECT_EQ(viewer.sections().count(), count) << c.name.toStdString();
        EXPECT_EQ(viewer.Position(), place) << c.name.toStdString();
        EXPECT_TRUE(textAtTop().startsWith("X marks")) << c.name.toStdString();
    }
}

TEST_F(HtmlViewerTest, ReadingPlaceSurvivesANewWidth)
{
    const QByteArray words = QByteArray("many words that wrap ").repeated(12);
    viewer.LoadFromFile(write("doc.htm", paragraphs(30, words)));
    const int index = 21;
    viewer.setPosition(packPosition({index, 9}));
    const TDocumentPosition place = unpackPosition(viewer.Position());
    ASSERT_EQ(place.section, index);
    ASSERT_EQ(place.offset, 9);
    const int before = viewer.verticalPosition();

    for (int width : {250, 600, 400}) {
        viewer.resize(width, 300);
        settle();
        EXPECT_EQ(viewer.paintBox()->width(), viewer.scrollBox()->viewport()->width());
        EXPECT_EQ(unpackPosition(viewer.Position()), place) << width;
        if (width == 250) {
            EXPECT_GT(viewer.verticalPosition(), before);   // the lines above did move
        }
    }
    EXPECT_EQ(viewer.verticalPosition(), before);
}

TEST_F(HtmlViewerTest, PositionOfAnEmptyViewerAndOutOfRangeWrites)
{
    EXPECT_EQ(viewer.Position(), 0);
    viewer.setPosition(packPosition({2, 10}));
    EXPECT_EQ(viewer.verticalPosition(), 0);

    viewer.LoadFromFile(write("doc.htm", paragraphs(40)));
    scrollTo(100);
    const qint64 place = viewer.Position();
    viewer.setPosition(packPosition({viewer.sections().count(), 0}));
    viewer.setPosition(packPosition({viewer.sections().count() + 5, 3}));
    EXPECT_EQ(viewer.Position(), place);
    viewer.setPosition(packPosition({1, 0}));
    EXPECT_EQ(viewer.verticalPosition(), viewer.sections().SectionTop(1));
}

TEST_F(HtmlViewerTest, HotSpotEventsFollowTheMouseOverLinks)
{
    viewer.LoadFromFile(write("links.htm", "<A HREF=\"one.htm\">Link one</A><P>Plain words here"
                                           "<P><A HREF=\"one.htm\">Same target</A><P><A HREF=\"two.htm\">Link two</A>"));
    QStringList covered;
    viewer.OnHotSpotCovered = [&](QObject *sender, const QString &src) {
        EXPECT_EQ(sender, &viewer);
        covered << src;
    };
    QWidget *box = viewer.paintBox();
    struct Step { const char *over; const char *expected; bool linkCursor; };
    const Step steps[] = {
        {"Link one", "one.htm", true},
        {"Link one", "one.htm", true},      // still over it: nothing new
        {"Same target", "one.htm", true},   // another link to the same target: nothing new
        {"Plain", "", false},               // leaving a link reports the empty target
        {"Link two", "two.htm", true},
    };
    QStringList expected;
    for (const Step &s : steps) {
        mouse(box, QEvent::MouseMove, pointOn(s.over));
        if (expected.isEmpty() || expected.back() != s.expected)
            expected << s.expected;
        EXPECT_EQ(covered, expected) << s.over;
        EXPECT_EQ(viewer.currentUrl(), s.expected);
        EXPECT_EQ(box->cursor().shape(), s.linkCursor ? Qt::BitmapCursor : Qt::ArrowCursor) << s.over;
    }

    // A press needs no covered handler, and outside links only takes the focus.
    viewer.OnHotSpotCovered = nullptr;
    QStringList clicked;
    viewer.OnHotSpotClick = [&](QObject *, const QString &src) { clicked << src; };
    mouse(box, QEvent::MouseButtonPress, pointOn("Plain"));
    EXPECT_TRUE(clicked.isEmpty());
    EXPECT_TRUE(viewer.hasFocus());
    mouse(box, QEvent::MouseButtonPress, pointOn("Link two"));
    mouse(box, QEvent::MouseButtonPress, pointOn("Same target"));
    EXPECT_EQ(clicked, QStringList({"two.htm", "one.htm"}));
    EXPECT_EQ(viewer.currentUrl(), "one.htm");
}

TEST_F(HtmlViewerTest, KeysScrollAndStopAtTheEnds)
{
    viewer.LoadFromFile(write("doc.htm", paragraphs(80)));
    const int page = viewer.scrollBox()->viewport()->height();
    const int maximum = viewer.verticalMaximum();
    ASSERT_EQ(maximum, viewer.paintBox()->height() - page);
    ASSERT_GT(maximum, 3 * page);
    struct Case { int key; Qt::KeyboardModifiers mods; int from; int to; };
    const Case cases[] = {
        {Qt::Key_PageDown, {}, 0, page},
        {Qt::Key_PageDown, {}, maximum - 10, maximum},
        {Qt::Key_PageUp, {}, 2 * page + 5, page + 5},
        {Qt::Key_PageUp, {}, 10, 0},
        {Qt::Key_Down, {}, 100, 112},
        {Qt::Key_Down, {}, maximum - 1, maximum},
        {Qt::Key_Up, {}, 100, 88},
        {Qt::Key_Up, {}, 0, 0},
        {Qt::Key_Home, Qt::ControlModifier, 500, 0},
        {Qt::Key_End, Qt::ControlModifier, 500, maximum},
        {Qt::Key_Home, {}, 500, 500},
        {Qt::Key_End, {}, 500, 500},
        {Qt::Key_Space, {}, 500, 500},
    };
    for (const Case &c : cases) {
        scrollTo(c.from);
        key(&viewer, c.key, c.mods);
        EXPECT_EQ(viewer.verticalPosition(), c.to) << c.key << " from " << c.from;
    }
}

// A document far taller than 16-bit coordinates is shown whole, and every place in it can be
// reached and kept.
TEST_F(HtmlViewerTest, TallDocumentIsShownWhole)
{
    viewer.LoadFromFile(write("big.htm", paragraphs(3000)));
    settle();
    EXPECT_TRUE(boxes.isEmpty());
    const int height = viewer.paintBox()->height();
    EXPECT_GT(height, 65536);
    EXPECT_EQ(height, viewer.sections().SectionTop(viewer.sections().count() - 1)
                          + viewer.sections().at(viewer.sections().count() - 1)->height);
    EXPECT_EQ(viewer.verticalMaximum(), height - viewer.scrollBox()->viewport()->height());

    const TSectionHit late = viewer.sections().SectionAtY(height - 1000);
    viewer.setPosition(packPosition({late.index, 4}));
    EXPECT_EQ(unpackPosition(viewer.Position()), (TDocumentPosition{late.index, 4}));
    EXPECT_EQ(viewer.verticalPosition(), int(late.top) + 4);
}

// Only a layout taller than the widget it is drawn on can hold is cut, with its warning, once
// at a time.
TEST_F(HtmlViewerTest, LayoutTallerThanAWidgetIsCutWithOneWarningAtATime)
{
    const QString warning = "HTML file too large, display truncated";
    QByteArray html;
    for (int i = 0; i < kMaxDocumentHeight / 8000 + 10; ++i)
        html += "<P><IMG SRC=\"tall.gif\">\n";
    viewer.LoadFromFile(write("pictures.htm", html));
    settle();
    QImage tall(2, 8000, QImage::Format_RGB32);
    tall.fill(Qt::blue);
    viewer.OnBitmapRequest = [&](const QString &, QImage &bitmap) {
        bitmap = tall;
        return true;
    };
    // A resize while the box is up must not bring a second box after it.
    onBox = [this](const qs::MessageBoxRequest &) {
        viewer.resize(viewer.width() - 20, 300);
        settle();
    };
    viewer.setViewImages(true);
    settle();
    EXPECT_EQ(boxes, QStringList({warning}));
    EXPECT_EQ(viewer.paintBox()->height(), kMaxDocumentHeight);
    EXPECT_EQ(viewer.verticalMaximum(), kMaxDocumentHeight - viewer.scrollBox()->viewport()->height());

    // Each new width lays out again and warns again, once for a burst of resizes.
    onBox = nullptr;
    viewer.resize(380, 300);
    viewer.resize(360, 300);
    settle();
    EXPECT_EQ(boxes.size(), 2);

    // An offset carried past the limit stops at the end of what can be shown.
    const TSectionHit last = viewer.sections().SectionAtY(kMaxDocumentHeight - 1);
    viewer.setPosition(packPosition({last.index, 60000}));
    EXPECT_EQ(viewer.verticalPosition(), viewer.verticalMaximum());
}

TEST_F(HtmlViewerTest, ColourAndBorderDefaultsAndChanges)
{
    EXPECT_EQ(viewer.Color(), clBtnFace);
    EXPECT_EQ(viewer.BorderStyle(), bsSingle);
    EXPECT_FALSE(viewer.ViewImages());
    viewer.LoadFromFile(write("doc.htm", "<P>Text"));
    const QPoint gap(viewer.paintBox()->width() - 5, 3);   // in the paragraph gap, right of any text
    EXPECT_EQ(viewer.paintBox()->grab().toImage().pixelColor(gap), viewer.palette().color(QPalette::Button));
    viewer.setColor(clWhite);
    EXPECT_EQ(viewer.Color(), clWhite);
    EXPECT_EQ(viewer.paintBox()->grab().toImage().pixelColor(gap), QColor(Qt::white));
    viewer.setBorderStyle(bsNone);
    EXPECT_EQ(viewer.BorderStyle(), bsNone);
    EXPECT_EQ(viewer.scrollBox()->frameShape(), QFrame::NoFrame);
}

// A link in typewriter text keeps its underline whatever follows its line, drawn with the
// installed fonts: Courier's underline lies below a line laid out in Times, inside the next band.
TEST_F(HtmlViewerTest, TypewriterLinkKeepsItsUnderline)
{
    const char *const after[] = {"<BR>next line", "<P>next paragraph", "<H2>Next heading</H2>", "<HR>",
                                 " and more words<BR>next line"};
    for (const char *next : after) {
        viewer.LoadFromFile(write("doc.htm", QByteArray("<P>See <A HREF=\"zpipe.htm\"><TT>zpipe.c</TT></A>") + next));
        settle();
        const QImage shot = viewer.paintBox()->grab().toImage();
        // The link's pixels: the only blue ones on the page.
        auto blue = [&](int x, int y) {
            const QColor c = shot.pixelColor(x, y);
            return c.blue() > 200 && c.red() < 90 && c.green() < 90;
        };
        int left = shot.width(), right = -1, bottom = -1;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                if (blue(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GT(right - left, 20) << next;
        // An underline is a row blue across the link; no row of the letters is.
        int longest = 0;
        for (int y = 0; y <= bottom; ++y) {
            int run = 0;
            for (int x = left; x <= right; ++x)
                run += blue(x, y);
            longest = std::max(longest, run);
        }
        EXPECT_GE(longest, (right - left + 1) * 9 / 10) << next << ": longest blue row " << longest << " of "
                                                         << right - left + 1;
    }
}

// An anchor after the last words of a paragraph, just before a heading, names the heading; an
// anchor inside a paragraph names that paragraph.
TEST_F(HtmlViewerTest, AnchorBeforeAHeadingScrollsToTheHeading)
{
    viewer.LoadFromFile(write("doc.htm", paragraphs(30) + "<P>Closing words</P>\n<A NAME=\"next\"><H2>Next heading</H2></A>"
                                             + paragraphs(10) + "<P>Start <A NAME=\"inline\">middle</A> end"
                                             + paragraphs(30)));
    viewer.PositionTo("next");
    const TSectionList &list = viewer.sections();
    const TSectionHit top = list.SectionAtY(viewer.verticalPosition());
    ASSERT_NE(top.section, nullptr);
    EXPECT_FALSE(textAtTop().startsWith("Closing words"));
    int heading = top.index;
    while (heading < list.count() && !(dynamic_cast<const TSection *>(list.at(heading))
                                       && static_cast<const TSection *>(list.at(heading))->text.startsWith("Next heading")))
        ++heading;
    ASSERT_LT(heading, list.count());
    EXPECT_LE(heading - top.index, 1);
    EXPECT_LT(list.SectionTop(heading) - viewer.verticalPosition(), 40);

    viewer.PositionTo("INLINE");
    EXPECT_TRUE(textAtTop().startsWith("Start middle end")) << textAtTop().toStdString();
}

// An anchor that ends a heading's text belongs to the heading: the jump shows the title at the
// top of the view, whatever follows the heading.
TEST_F(HtmlViewerTest, AnchorAtAHeadingsEndScrollsToTheHeadingsTop)
{
    struct Case { const char *anchor; const char *title; };
    const Case cases[] = {
        {"one", "First title"},       // before the end tag
        {"two", "Second title"},      // around the title
        {"three", "Third title"},     // at the end, then a list
        {"four", "Fourth title"},     // at the end, with blanks after it
    };
    viewer.LoadFromFile(write("doc.htm", paragraphs(30) + "<H2>First title<A NAME=\"one\"></A></H2>" + paragraphs(20)
                                             + "<H3><A NAME=\"two\">Second title</A></H3>" + paragraphs(20)
                                             + "<H2>Third title<A NAME=\"three\"></A></H2><UL><LI>item</UL>"
                                             + paragraphs(20) + "<H1>Fourth title<A NAME=\"four\"></A> \n</H1>"
                                             + paragraphs(30)));
    for (const Case &c : cases) {
        scrollTo(0);
        viewer.PositionTo(c.anchor);
        EXPECT_TRUE(textAtTop().startsWith(c.title)) << c.anchor << ": " << textAtTop().toStdString();
        const TSectionHit top = viewer.sections().SectionAtY(viewer.verticalPosition());
        EXPECT_EQ(viewer.sections().SectionTop(top.index), viewer.verticalPosition()) << c.anchor;
    }
}

// The ID of any element is a target: a same-page link to it shows the element at the top.
TEST_F(HtmlViewerTest, IdTargetsScrollToTheirElement)
{
    struct Case { const char *anchor; const char *text; };
    const Case cases[] = {
        {"#usage", "Usage"},               // a section's ID: its heading follows
        {"#usage-title", "Usage"},         // the heading's own
        {"#opt-v", "-v"},                  // a definition term
        {"#example", "make install"},      // a preformatted line
        {"#cell", "in a cell"},            // inside a table cell, which starts no line of its own
    };
    viewer.LoadFromFile(write("doc.htm", paragraphs(30) + "<section id=\"usage\"><h2 id=\"usage-title\">Usage</h2>"
                                             + paragraphs(20) + "<dl><dt id=\"opt-v\">-v</dt><dd>verbose</dd></dl>"
                                             + paragraphs(20) + "<pre id=\"example\">make install</pre>"
                                             + paragraphs(20) + "<table><tr><td><span id=\"cell\">in a cell</span>"
                                             + "</td></tr></table></section>" + paragraphs(30)));
    // The first words in view, and how far below the top of the view they stand.
    const auto firstWords = [&]() -> std::pair<QString, qint64> {
        const TSectionList &list = viewer.sections();
        for (int i = list.SectionAtY(viewer.verticalPosition()).index; i >= 0 && i < list.count(); ++i) {
            const auto *section = dynamic_cast<const TPreFormated *>(list.at(i));
            if (section && !section->text.isEmpty())
                return {section->text, list.SectionTop(i) - viewer.verticalPosition()};
        }
        return {};
    };
    for (const Case &c : cases) {
        scrollTo(0);
        viewer.PositionTo(c.anchor);
        const auto [words, below] = firstWords();
        EXPECT_TRUE(words.contains(c.text)) << c.anchor << ": " << words.toStdString();
        EXPECT_LT(below, 20) << c.anchor;
    }
}

// Pictures on: each asks its host once, the document grows, and the reading place stays.
TEST_F(HtmlViewerTest, ViewImagesLaysOutAgainAndKeepsThePlace)
{
    viewer.LoadFromFile(write("pics.htm", paragraphs(10) + "<P><IMG SRC=\"big.gif\" ALT=\"pic\"><IMG SRC=\"b.gif\">"
                                              + paragraphs(40)));
    QStringList requested;
    viewer.OnBitmapRequest = [&](const QString &src, QImage &bitmap) {
        requested << src;
        bitmap = QImage(40, 400, QImage::Format_RGB32);
        bitmap.fill(Qt::red);
        return true;
    };
    const int tall = viewer.paintBox()->height();
    viewer.setPosition(packPosition({40, 6}));
    const int before = viewer.verticalPosition();

    viewer.setViewImages(true);
    EXPECT_TRUE(viewer.ViewImages());
    EXPECT_EQ(requested, QStringList({"big.gif", "b.gif"}));
    EXPECT_GT(viewer.paintBox()->height(), tall + 300);
    EXPECT_EQ(unpackPosition(viewer.Position()), (TDocumentPosition{40, 6}));
    EXPECT_GT(viewer.verticalPosition(), before + 300);

    viewer.setViewImages(true);
    viewer.setViewImages(false);
    EXPECT_EQ(requested.size(), 2);
    EXPECT_EQ(viewer.paintBox()->height(), tall);
    EXPECT_EQ(viewer.verticalPosition(), before);
}
