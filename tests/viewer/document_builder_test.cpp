/*
 * Checks the section list, font runs, anchors and page data that the viewer builds from HTML.
 * Small pages go through build(), and describe() and runs() flatten the result to one line of
 * text, so a single string comparison covers the kind, level, order and text of the sections, or
 * the fonts within one. Further tests look at the font stack's limit, the sections that anchors
 * point to, an unclosed comment and very deep nesting. The last test calls BuildDocument itself on
 * files, for decoding and errors. Each test makes its own documents and shares nothing with the
 * others.
 */
#include "tests/support/test_files.h"
#include "tests/viewer/viewer_test_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quillst;
using namespace quillst::test;

// In the expected strings a section shows as its class, its indent level and its text; c marks
// centred text and # the number of an ordered item. So TOListItem 2 #1 "b" is the first item of a
// numbered list inside another list. Preformatted lines show as pre, the space between blocks as
// gap with its size.
TEST(DocumentBuilder, SectionList)
{
    struct Case {
        const char *name;
        QString html;
        std::string expected;
    };
    // A page that opens with a heading, list, quote, PRE, CENTER or ADDRESS starts with an empty
    // section, for the text before that block. In the case of preformatted lines, both blanks in
    // "a  b" are kept, each line end starts a new section, and P and the end of BODY do nothing,
    // so d and e join as "de".
    const Case cases[] = {
        {"several P give one gap", "a<p><p> <P>\n<p>b", "TSection 0 \"a\" | gap 14 | TSection 0 \"b\""},
        {"no BODY tags: read to the end", "<html><head></head>a</html>b", "TSection 0 \"ab\""},
        {"end of BODY stops reading", "<body>a</body>b", "TSection 0 \"a\""},
        {"heading gaps take each tag's level", "<h2>T</h3>x",
         "TSection 0 \"\" | gap 12 | TSection 0 \"T\" | gap 10 | TSection 0 \"x\""},
        {"line break", "a<br>b", "TSection 0 \"a\" | TSection 0 \"b\""},
        {"rule", "a<hr>b", "TSection 0 \"a\" | rule | TSection 0 \"b\""},
        {"centred block", "<center>c</center>d", "TSection 0 \"\" | TSection 0 c \"c\" | TSection 0 \"d\""},
        {"numbering of a nested list starts at 1", "<ul><li>a<ol><li>b<li>c</ol><li>d</ul>e",
         "TSection 0 \"\" | TUListItem 1 \"a\" | TOListItem 2 #1 \"b\" | TOListItem 2 #2 \"c\" | "
         "TUListItem 1 \"d\" | TSection 0 \"e\""},
        {"DT stands one level left of DD", "<dl><dt>t<dd>d</dl>",
         "TSection 0 \"\" | TDListItem 0 \"t\" | TDListItem 1 \"d\""},
        {"empty list ends at its end tag", "<ul></ul>x", "TSection 0 \"\" | TSection 0 \"x\""},
        {"text in a list item level, LI in a quote is a bullet", "<blockquote>q<p>r<li>s</blockquote>t",
         "TSection 0 \"\" | TSection 1 \"q\" | gap 14 | TSection 1 \"r\" | TUListItem 1 \"s\" | TSection 0 \"t\""},
        {"list items are never centred", "<center><ul><li>a</ul>",
         "TSection 0 \"\" | TSection 0 c \"\" | TUListItem 1 \"a\""},
        {"end of BODY inside a list is ignored", "<ul><li>a</body>b</ul>c",
         "TSection 0 \"\" | TUListItem 1 \"ab\" | TSection 0 \"c\""},
        {"preformatted lines", "<pre>a  b\nc<p>\nd</body>e</pre>f",
         "TSection 0 \"\" | pre \"a  b\" | pre \"c\" | pre \"de\" | TSection 0 \"f\""},
        {"an empty preformatted line stays", "<pre>a\n\nb</pre>", "TSection 0 \"\" | pre \"a\" | pre \"\" | pre \"b\""},
        {"entities in preformatted text", "<pre>&lt;x&gt;</pre>", "TSection 0 \"\" | pre \"<x>\""},
        {"address", "<address>me</address>x", "TSection 0 \"\" | TSection 0 \"me\" | TSection 0 \"x\""},
        {"picture holds one character", "a<img src=x.gif>b", "TSection 0 \"a\uFFFCb\""},
        {"blanks join", "a <b> b</b> c", "TSection 0 \"a b c\""},
        {"title and head text are not shown", "<title>T</title>x", "TSection 0 \"x\""},
        {"non-ASCII text is shown", "\u00e9t\u00e9 \u65e5\u672c", "TSection 0 \"\u00e9t\u00e9 \u65e5\u672c\""},
        {"empty numeric entity is text", "a&#;b", "TSection 0 \"a&#;b\""},
        {"< and > that open no tag are preformatted text", "<pre>a < b > c<i>d</i></pre>",
         "TSection 0 \"\" | pre \"a < b > cd\""},
        {"script in preformatted text", "<pre>a<script>if (x<y) z()</script>b</pre>", "TSection 0 \"\" | pre \"ab\""},
        {"cells separate words and leave no blank at the end", "<table><tr><td>a</td><td>b</td></tr></table>",
         "TSection 0 \"a b\""},
        {"a cell starting a block adds no blank", "x<p><td>a", "TSection 0 \"x\" | gap 14 | TSection 0 \"a\""},
        {"a cell before a picture", "<td>a<td><img src=x.gif>", "TSection 0 \"a \uFFFC\""},
        {"a cell after a blank adds none", "a <td> b", "TSection 0 \"a b\""},
        {"block ends separate words in lists too", "<ul><li>a</li><li>b</ul><div>c</div>d",
         "TSection 0 \"\" | TUListItem 1 \"a\" | TUListItem 1 \"b\" | TSection 0 \"c d\""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(describe(build(c.html)->sections), c.expected) << c.name;
}

TEST(DocumentBuilder, FontRuns)
{
    struct Case {
        const char *name;
        QString html;
        // Index into the section list. A heading's text is number 2, after the empty first section
        // and the gap; the text of ADDRESS or PRE is number 1.
        int section;
        std::string expected;
    };
    const Case cases[] = {
        {"bold opened twice ends at the first end", "<b><b>x</b>y", 0,
         "0:Times New Roman 12 1 -9 | 1:Times New Roman 12 0 -9"},
        {"styles add up", "<i>a<u>b</u>c</i>", 0,
         "0:Times New Roman 12 2 -9 | 1:Times New Roman 12 6 -9 | 2:Times New Roman 12 2 -9 | "
         "3:Times New Roman 12 0 -9"},
        {"a run without text takes the next font", "<i>a<u></u></i>b", 0,
         "0:Times New Roman 12 2 -9 | 1:Times New Roman 12 0 -9"},
        {"link is blue and underlined", "<a href=u.htm>l</a>t", 0,
         "0:Times New Roman 12 4 16711680 ->u.htm | 1:Times New Roman 12 0 -9"},
        {"empty HREF gives an empty target and no font", "<a href=\"\">x</a>y", 0,
         "0:Times New Roman 12 0 -9 -> | 1:Times New Roman 12 0 -9"},
        {"a link continues across a font change", "<a href=u>a<b>b</b>c</a>", 0,
         "0:Times New Roman 12 4 16711680 ->u | 1:Times New Roman 12 5 16711680 ->u | "
         "2:Times New Roman 12 4 16711680 ->u | 3:Times New Roman 12 0 -9"},
        {"typewriter text", "a<tt>b</tt>c", 0,
         "0:Times New Roman 12 0 -9 | 1:Courier New 10 0 -9 | 2:Times New Roman 12 0 -9"},
        {"heading font is bold only", "<i><h1>x</h1>", 2, "0:Times New Roman 24 3 -9"},
        {"heading without level keeps the style", "<h>x</h>", 2, "0:Times New Roman 12 0 -9"},
        {"address is italic", "<address>x</address>", 1, "0:Times New Roman 12 2 -9"},
        {"preformatted font with the style", "<b><pre>x</pre>", 1, "0:Courier New 10 1 -9"},
        {"link in preformatted text", "<pre>a<a href=h>b</a>c</pre>", 1,
         "0:Courier New 10 0 -9 | 1:Courier New 10 4 16711680 ->h | 2:Courier New 10 0 -9"},
    };
    for (const Case &c : cases) {
        const auto doc = build(c.html);
        // Checked before at() is called. A failed ASSERT ends the whole test, so the cases after
        // it do not run.
        ASSERT_GT(doc->sections.count(), c.section) << c.name;
        const auto *s = dynamic_cast<const TPreFormated *>(doc->sections.at(c.section));
        ASSERT_TRUE(s) << c.name;
        EXPECT_EQ(runs(*s), c.expected) << c.name;
    }
}

TEST(DocumentBuilder, FontStackHoldsAtMost25)
{
    QString html;
    for (int i = 0; i < 30; ++i)
        html += QStringLiteral("<h1>");
    html += QStringLiteral("x");
    for (int i = 0; i < 30; ++i)
        html += QStringLiteral("</h1>");
    html += QStringLiteral("<a href=l><tt>y</tt>w</a>z");
    // At the limit a preformatted block borrows the top font (here the heading's) and gives
    // it back as it was.
    const auto pre = build(QStringLiteral("<tt>").repeated(23) + QStringLiteral("<h1><pre>p</pre>after"));
    const auto *after = dynamic_cast<const TSection *>(pre->sections.at(pre->sections.count() - 1));
    ASSERT_TRUE(after);
    EXPECT_EQ(after->text, QStringLiteral("after"));
    // The base font, 23 TT and the H1 fill all 25 places. Courier New comes from TT, size 24 and
    // bold from H1; had the PRE's font stayed on top, the size would be 10.
    EXPECT_EQ(runs(*after), "0:Courier New 24 1 -9");
    const auto doc = build(html);
    // 24 headings are pushed; each end pops one while more than the base font is left.
    int headingGaps = 0;
    for (int i = 0; i < doc->sections.count(); ++i)
        headingGaps += dynamic_cast<const THeadingSpace *>(doc->sections.at(i)) ? 1 : 0;
    // The six headings beyond the limit leave no gap, and neither do the six surplus end tags.
    EXPECT_EQ(headingGaps, 24 + 24);
    const auto *last = dynamic_cast<const TSection *>(doc->sections.at(doc->sections.count() - 1));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->text, QStringLiteral("ywz"));
    // The surplus end tags have left the base font in place: z is plain Times New Roman 12 again
    // once TT and A are closed.
    EXPECT_EQ(runs(*last), "0:Courier New 10 4 16711680 ->l | 1:Times New Roman 12 4 16711680 ->l | "
                           "2:Times New Roman 12 0 -9");
}

TEST(DocumentBuilder, AnchorsTitleAndBase)
{
    // TITLE and BASE stand after the text here and still count. The names are expected in page
    // order.
    const auto doc = build(QStringLiteral("<a name=top>x<hr><a name=Twoé>y<pre><a name=p>z</pre>"
                                          "<title>My &amp; page</title><base href=\"file:///d/\">"));
    EXPECT_EQ(doc->result.title, QStringLiteral("My & page"));
    EXPECT_EQ(doc->result.base, QStringLiteral("file:///d/"));
    ASSERT_EQ(doc->names.size(), 3u);
    const QString texts[] = {QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
    // Only a-z are upper-cased, as the viewer's anchor lookup does.
    const QString names[] = {QStringLiteral("TOP"), QStringLiteral("TWOé"), QStringLiteral("P")};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(doc->names[i].first, names[i]);
        const auto *s = dynamic_cast<const TPreFormated *>(doc->names[i].second);
        ASSERT_TRUE(s);
        EXPECT_EQ(s->text, texts[i]);
        EXPECT_GE(doc->sections.indexOf(s), 0) << "the anchor's section belongs to the list";
    }
}

// Which section each anchor names: the one it stands in; an anchor after a block's last words,
// just before the next block, names the section that follows; one ending a heading's text
// stays with the heading.
TEST(DocumentBuilder, AnchorsNameTheirSection)
{
    struct Case { const char *name; QString html; QString named; };
    // In "before a heading", the anchor comes after "words" with nothing but the H2 behind it, so
    // it names the first section the H2 makes, its gap. In "at a heading's end" it stays with
    // "Title", so a jump there shows the heading.
    const Case cases[] = {
        {"inside a paragraph", "<p>start <a name=a>mid</a> end<p>next", "TSection 0 \"start mid end\""},
        {"at a heading's end", "<p>x<h2>Title<a name=a></a></h2><p>next", "TSection 0 \"Title\""},
        {"at a heading's end, blanks after", "<h3>Title <a name=a></a> \n</h3>text", "TSection 0 \"Title \""},
        {"around a heading's text", "<h2><a name=a>Title</a></h2>", "TSection 0 \"Title\""},
        {"before a heading", "<p>words<a name=a></a><h2>Next</h2>", "gap 12"},
        {"after a paragraph's words", "<p>words <a name=a></a><p>next", "gap 14"},
        {"after a rule", "<hr><a name=a></a>text", "TSection 0 \"text\""},
        {"after a heading", "<h2>T</h2><a name=a></a>text", "TSection 0 \"text\""},
        {"at the start", "<a name=a></a>first<p>x", "TSection 0 \"first\""},
        {"in a list item", "<ul><li>one<a name=a></a><li>two</ul>", "TUListItem 1 \"two\""},
    };
    for (const Case &c : cases) {
        const auto doc = build(c.html);
        ASSERT_EQ(doc->names.size(), 1u) << c.name;
        // The pointer is looked up in the list before describe() follows it, so one to a section
        // the list does not hold stops the test here.
        ASSERT_GE(doc->sections.indexOf(doc->names[0].second), 0) << c.name;
        EXPECT_EQ(describe(*doc->names[0].second), c.named) << c.name;
    }
}

TEST(DocumentBuilder, OpenCommentWarnsAndKeepsWhatWasRead)
{
    // The unclosed comment is reported as a warning in the result, not thrown, and the title read
    // before it is kept.
    const auto doc = build(QStringLiteral("<title>T</title>b<p>a <!-- never closed"));
    EXPECT_EQ(doc->result.warning, QStringLiteral("Open Comment at End of HTML File"));
    EXPECT_EQ(doc->result.title, QStringLiteral("T"));
    // The error comes while the text after the gap is read, before its section is made.
    EXPECT_EQ(describe(doc->sections), "TSection 0 \"b\" | gap 14");
}

// Documents nested far deeper than any call stack could follow.
TEST(DocumentBuilder, DeepNestingIsSafe)
{
    struct Case {
        QString open;
        QString close;
    };
    const Case cases[] = {{"<ul><li>", "</ul>"}, {"<blockquote>", "</blockquote>"}, {"<ol>", ""}, {"<b><tt>", ""}};
    for (const Case &c : cases) {
        const int depth = 200000;
        // Where the end tags are left out, "out" lands in the same text as "deep", so only the end
        // of the last section's text is compared.
        QString html = c.open.repeated(depth) + QStringLiteral("deep") + c.close.repeated(depth) + QStringLiteral("out");
        const auto doc = build(html);
        ASSERT_GT(doc->sections.count(), 0);
        const auto *last = dynamic_cast<const TSection *>(doc->sections.at(doc->sections.count() - 1));
        ASSERT_TRUE(last);
        EXPECT_TRUE(last->text.endsWith(QStringLiteral("out"))) << c.open.toStdString();
    }
}

TEST(DocumentBuilder, FilesAreDecodedAndErrorsReported)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        const char *file;
        QByteArray bytes;
        QString text;
    };
    const Case cases[] = {
        {"utf8.htm", QByteArray("caf\xc3\xa9 \xe2\x82\xac"), QStringLiteral("caf\u00e9 \u20ac")},
        {"ansi.htm", QByteArray("caf\xe9"), QStringLiteral("caf\u00e9")},
    };
    for (const Case &c : cases) {
        const QString file = dir.filePath(QString::fromLatin1(c.file));
        // An ASSERT inside writeFile returns only from writeFile; this wrapper makes a failed
        // write end the test.
        ASSERT_NO_FATAL_FAILURE(qs::test::writeFile(file, c.bytes));
        TSectionList sections;
        TNameList names;
        BuildDocument(sections, names, file);
        ASSERT_EQ(sections.count(), 1);
        // The plain cast relies on the count of 1 above and on text without tags giving a
        // TSection.
        EXPECT_EQ(static_cast<const TSection *>(sections.at(0))->text, c.text) << c.file;
    }
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.htm")));
    // A file that does not exist, a folder, and a path that leads through a file. The last needs
    // utf8.htm, written by the loop above.
    for (const QString &name : {dir.filePath(QStringLiteral("missing.htm")), dir.filePath(QStringLiteral("folder.htm")),
                                dir.filePath(QStringLiteral("utf8.htm/inside.htm"))}) {
        TSectionList sections;
        TNameList names;
        EXPECT_THROW(BuildDocument(sections, names, name), EInOutError) << name.toStdString();
        // A failed load leaves the caller's list empty.
        EXPECT_EQ(sections.count(), 0);
    }
}
