// The words a reader sees in the viewer against the words a real browser (Chromium, the text
// of the page's body) shows for the same page: small pages of real markup, and real pages from
// Debian's documentation stored in corpus/ with the browser's words beside them.
#include "tests/support/test_files.h"
#include "tests/viewer/viewer_test_support.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <iostream>

using namespace quillst;
using namespace quillst::test;

namespace {

// The words of a text, split at white space as the browser's words were (a no-break space too).
void appendWords(QStringView text, QStringList &words)
{
    // The word is local to the call, so the end of a section ends its last word even without a
    // blank: texts "one" and "two" give two words, not "onetwo".
    QString word;
    for (QChar c : text) {
        // The picture character parts words like a blank and is not a word itself. Runs of blanks
        // find the word empty and add nothing.
        if (c.isSpace() || c == QChar(kPictureChar)) {
            if (!word.isEmpty())
                words << word;
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.isEmpty())
        words << word;
}

QStringList wordsOf(const QString &text)
{
    QStringList words;
    appendWords(text, words);
    return words;
}

// The words of the sections in reading order; every section is a line of its own.
QStringList viewerWords(const TSectionList &list)
{
    QStringList words;
    // Gaps and rules carry no text and fail the cast; plain sections, list items and preformatted
    // lines pass it.
    for (int i = 0; i < list.count(); ++i)
        if (const auto *section = dynamic_cast<const TPreFormated *>(list.at(i)))
            appendWords(section->text, words);
    return words;
}

// Words to insert or delete to turn `a` into `b` (Myers' greedy walk: fast when they are close).
int editDistance(const QStringList &a, const QStringList &b)
{
    // x counts words used from a, y words used from b, and diagonal k is x - y. After step d, v[k
    // + max] holds the furthest x reached on k with d edits; adding max keeps the index from going
    // negative. A replaced word costs two edits, a delete and an insert: {a, b} against {a, c}
    // matches a for free at d = 0 and reaches both ends at d = 2.
    const int n = int(a.size());
    const int m = int(b.size());
    const int max = n + m;
    // The second spare entry is for two empty lists: max is 0, and the first step still reads
    // v[1].
    std::vector<int> v(std::size_t(2 * max + 2), 0);
    for (int d = 0; d <= max; ++d) {
        // With d edits only diagonals of d's own parity can be reached. Stepping by 2 leaves the
        // neighbours k - 1 and k + 1 as step d - 1 wrote them, so one array is enough.
        for (int k = -d; k <= d; k += 2) {
            // Continue from the neighbour that got further: from k + 1 a word of b is inserted and
            // x stays, from k - 1 a word of a is deleted and x grows by one.
            int x = (k == -d || (k != d && v[std::size_t(k - 1 + max)] < v[std::size_t(k + 1 + max)]))
                        ? v[std::size_t(k + 1 + max)]
                        : v[std::size_t(k - 1 + max)] + 1;
            int y = x - k;
            // Equal words cost nothing. x or y may already be past its end here, so both bounds
            // are tested before the words are read.
            while (x < n && y < m && a[x] == b[y]) {
                ++x;
                ++y;
            }
            v[std::size_t(k + max)] = x;
            if (x >= n && y >= m)
                return d;
        }
    }
    // Deleting all of a and inserting all of b takes n + m edits, so the walk has returned by d ==
    // max.
    return max;
}

// Where two word lists first part, with a few words of each from there, for a failure message.
std::string firstDifference(const QStringList &seen, const QStringList &expected)
{
    // i may stop at the end of the shorter list; mid() then gives nothing and the message shows ""
    // on that side.
    int i = 0;
    while (i < seen.size() && i < expected.size() && seen[i] == expected[i])
        ++i;
    // Both texts go in through one arg() call, so a % with a digit among the page's words is not
    // taken for a place marker.
    return QStringLiteral("at word %1: viewer \"%2\" / browser \"%3\"")
        .arg(i)
        .arg(seen.mid(i, 8).join(QLatin1Char(' ')), expected.mid(i, 8).join(QLatin1Char(' ')))
        .toStdString();
}

struct Case {
    const char *name;
    // Raw bytes, not text: a case may hold KOI8-R or UTF-16, which the viewer has to decode
    // itself.
    QByteArray html;
    const char *browser;   // the words Chromium shows for `html`, blank-separated
};

// Each page is written to a file and loaded as the viewer loads it, so the bytes are decoded too.
void expectBrowserWords(const Case *begin, const Case *end)
{
    QTemporaryDir dir;
    for (const Case *c = begin; c != end; ++c) {
        // Each case overwrites the same file, while the section and name lists are made anew, so
        // nothing carries over from the page before.
        const QString path = dir.path() + QStringLiteral("/page.htm");
        qs::test::writeFile(path, c->html);
        TSectionList sections;
        TNameList names;
        BuildDocument(sections, names, path);
        const QStringList seen = viewerWords(sections);
        const QStringList expected = wordsOf(QString::fromUtf8(c->browser));
        EXPECT_EQ(seen, expected) << c->name << ": " << firstDifference(seen, expected);
    }
}

} // namespace

// A no-break space parts words in both lists. Without a semicolon only the Latin-1 names are
// decoded: &copy2023 gives ©2023 and &notit; gives ¬it;, but &mdash stays as typed. Names are
// case-sensitive, hence &Nbsp; stays too.
TEST(BrowserWords, CharacterReferences)
{
    const Case cases[] = {
        {"named references of HTML 4", "<p>Copyright&nbsp;&copy; 2001&ndash;2023 &mdash; caf&eacute; &lsquo;x&rsquo; "
                                       "&alpha;&beta; &hellip; &euro;5 &times;2</p>",
         "Copyright\u00a0\u00a9 2001\u20132023 \u2014 caf\u00e9 \u2018x\u2019 \u03b1\u03b2 \u2026 \u20ac5 \u00d72"},
        {"decimal and hexadecimal references", "<p>Copyright &#8212; Python &#x3C;tag&#x3e; &#169;&#65;</p>",
         "Copyright \u2014 Python <tag> \u00a9A"},
        {"line end and tab references are blanks", "<p>a&#10;b&#13;c&#9;d</p>", "a b c d"},
        {"a reference that names nothing stays", "<p>&bogus; AT&T &#; &#xZ; &Nbsp;</p>",
         "&bogus; AT&T &#; &#xZ; &Nbsp;"},
        {"Latin-1 names count without their ;", "<p>&amp c &copy2023 &eacutex &notit; &mdash</p>",
         "& c ©2023 éx ¬it; &mdash"},
        {"references in the title are decoded too", "<title>A &amp; B</title><p>x&lt;y</p>", "x<y"},
    };
    expectBrowserWords(std::begin(cases), std::end(cases));

    // Word lists show neither titles nor attributes, so these are read from the built document.
    auto doc = build(QStringLiteral("<title>Fish &amp; chips &#8212; &quot;menu&quot;</title>"
                                    "<a href=\"a.htm?x=1&amp;y=2\" name=\"&lt;n&gt;\">a</a>"
                                    "<img src=\"b&#46;gif\" alt=\"&lt;Buffer&gt;\">"));
    EXPECT_EQ(doc->result.title, QStringLiteral("Fish & chips \u2014 \"menu\""));
    const auto *section = dynamic_cast<const TSection *>(doc->sections.at(0));
    ASSERT_TRUE(section);
    EXPECT_EQ(section->fonts.front().link, QStringLiteral("a.htm?x=1&y=2"));
    ASSERT_EQ(section->images.size(), 1u);
    EXPECT_EQ(section->images[0].src, QStringLiteral("b.gif"));
    EXPECT_EQ(section->images[0].alt, QStringLiteral("<Buffer>"));
}

// The last case follows HTML's rule for scripts hidden in a comment: the inner SCRIPT start makes
// the first SCRIPT end tag close only that one, and the outer script runs on to the second.
// Stopping at the first would show the rest of the document.write line as words.
TEST(BrowserWords, ScriptAndStyleAreNeverShown)
{
    const Case cases[] = {
        {"style sheet in the head", "<html><head><style>body { margin: 0 } p > a { color: red }</style></head>"
                                    "<body><p>Shown</p></body></html>",
         "Shown"},
        {"script with markup in strings", "<p>a</p><script type=\"text/javascript\">var s = '<b>bold</b>'; "
                                          "if (x < 3 && y > 2) document.write(s);</script><p>b</p>",
         "a b"},
        {"a 1990s script hidden in a comment, holding >",
         "<p>before</p><SCRIPT LANGUAGE=\"JavaScript\"><!-- hide\nif (a > b) { alert(\"x\") }\n// -->\n</SCRIPT>"
         "<p>after</p>",
         "before after"},
        {"the editor's script command", "<p>one <SCRIPT> Place scripts between these tags! </SCRIPT>two</p>",
         "one two"},
        {"upper and lower case end tags", "<p>x</p><Script>y</SCRIPT><STYLE>z</style><p>w</p>", "x w"},
        {"a hidden script that writes a script of its own",
         "<p>before</p><SCRIPT LANGUAGE=\"JavaScript\"><!--\ndocument.write(\"<SCRIPT SRC='ad.js'></SCRIPT>\");\n"
         "// -->\n</SCRIPT><p>after</p>",
         "before after"},
    };
    expectBrowserWords(std::begin(cases), std::end(cases));
}

// A < before a digit, a blank, = or another < is text, so of two in a row before /p> the first is
// shown and the second opens the end tag. A lone > is text as well, but inside a quoted attribute
// value it does not end the tag.
TEST(BrowserWords, AngleBracketsInTextAreText)
{
    const Case cases[] = {
        {"comparisons", "<p>when n <5 and x <= 9, or a > b</p>", "when n <5 and x <= 9, or a > b"},
        {"a shell redirection", "<pre>zpipe < foo.txt > foo.txt.z</pre>", "zpipe < foo.txt > foo.txt.z"},
        {"a lone > after a reference", "<p>Returns: &lt;Buffer> the data</p>", "Returns: <Buffer> the data"},
        {"< at the end of a paragraph", "<p>less than <</p><p>next</p>", "less than < next"},
        {"tags still read", "<p>a <b>b</b> <i>c</i></p>", "a b c"},
        {"a > inside quoted attribute values", "<p>a <a title=\"x>y\" href=\"#\">link</a> b <img src=\"p.gif\" "
                                               "alt=\"p > q\"> c</p>",
         "a link b c"},
    };
    expectBrowserWords(std::begin(cases), std::end(cases));
}

// A new section, a line break and a blank look alike in a word list, so these cases show only that
// words do not run together. The last one checks the reverse: B adds no break, and un, bold, ed
// read as "unbolded".
TEST(BrowserWords, TableCellsAndBlockEndsSeparateWords)
{
    const Case cases[] = {
        {"cells and rows", "<table><tr><td>Name<td>Age<tr><td>Ann<td>42</table>", "Name Age Ann 42"},
        {"header cells", "<table><tr><th>Key</th><th>Value</th></tr></table>", "Key Value"},
        {"the editor's own TR and TD commands", "<TABLE><TR><TD>one</TD><TD>two</TD></TR></TABLE>", "one two"},
        {"ends of DIV and P", "<div>first</div><div>second</div><p>third</p>fourth", "first second third fourth"},
        {"ends of LI, DT and DD", "<ul><li>a</li><li>b</li></ul><dl><dt>term</dt><dd>gloss</dd></dl>",
         "a b term gloss"},
        {"ends of headings", "<h2>Title</h2>text", "Title text"},
        {"an end tag of BR breaks as BR does", "<p>one</br>two</BR >three</p>", "one two three"},
        {"items outside a list, words in a list before its items",
         "<p>a<li>b</p><p>c<dd>d<dt>e</p><p>f<ul>g<li>h</ul>i<ol>j</ol>k</p>", "a b c d e f g h i j k"},
        {"the blocks of today's pages",
         "<main><header>Site</header><nav>Home</nav><article><section>One</section><section>Two</section>"
         "<aside>Note</aside></article><figure><img src=\"p.gif\"><figcaption>Fig</figcaption></figure>"
         "<details open><summary>More</summary>Text</details></main><footer>End</footer>",
         "Site Home One Two Note Fig More Text End"},
        {"inline tags still join", "<p>un<b>bold</b>ed <a href=x>li</a>nk</p>", "unbolded link"},
    };
    expectBrowserWords(std::begin(cases), std::end(cases));
}

TEST(BrowserWords, TheDeclaredCharacterSetIsHonoured)
{
    // A byte-order mark and the page in UTF-16, as Windows editors save "Unicode".
    const auto utf16 = [](const char16_t *page, QStringConverter::Encoding order) {
        QStringEncoder encoder(order, QStringConverter::Flag::WriteBom);
        // The byte array takes its length from the encoder, so the zero bytes of UTF-16 stay in; a
        // plain literal would end at the first one.
        return QByteArray(encoder.encode(QStringView(page)));
    };
    // With UTF-8 declared, a stray 0xff becomes one U+FFFD and the rest stays UTF-8; with nothing
    // declared, one invalid byte makes the whole page Windows-1252. When adding cases, mind that a
    // \x escape takes in every hex digit after it: "\xa3ukasz" works because u is not one.
    const Case cases[] = {
        {"meta charset UTF-8 with one stray byte",
         "<meta charset=\"utf-8\"><p>it\xe2\x80\x99s don\xe2\x80\x99t \xff ok</p>", "it\u2019s don\u2019t \ufffd ok"},
        {"http-equiv ISO-8859-2", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-2\">"
                                  "<p>\xa3ukasz \xb1\xe6</p>",
         "\u0141ukasz \u0105\u0107"},
        {"Windows-1250", "<META HTTP-EQUIV=Content-Type CONTENT='text/html;charset=windows-1250'><p>\x8a\x9a</p>",
         "\u0160\u0161"},
        {"ISO-8859-1 is read as browsers read it", "<meta charset=iso-8859-1><p>caf\xe9 \x93q\x94</p>",
         "caf\u00e9 \u201cq\u201d"},
        {"ISO-8859-15", "<meta charset=\"ISO-8859-15\"><p>\xa4 \xbd</p>", "\u20ac \u0153"},
        {"KOI8-R", "<meta charset=koi8-r><p>\xf0\xd2\xc9\xd7\xc5\xd4</p>", "\u041f\u0440\u0438\u0432\u0435\u0442"},
        {"no declaration: valid UTF-8 is UTF-8", "<p>caf\xc3\xa9</p>", "caf\u00e9"},
        {"no declaration: else Windows-1252", "<p>caf\xe9 \x93q\x94</p>", "caf\u00e9 \u201cq\u201d"},
        {"an unknown name keeps the rule", "<meta charset=klingon><p>caf\xc3\xa9</p>", "caf\u00e9"},
        {"UTF-16 little-endian", utf16(u"<title>T</title><p>caf\u00e9 \u2014 \u65e5\u672c \U0001F600</p>",
                                       QStringConverter::Utf16LE),
         "caf\u00e9 \u2014 \u65e5\u672c \U0001F600"},
        {"UTF-16 big-endian", utf16(u"<p>caf\u00e9 end</p>", QStringConverter::Utf16BE), "caf\u00e9 end"},
    };
    expectBrowserWords(std::begin(cases), std::end(cases));
}

TEST(BrowserWords, SamePageLinksReachIdTargets)
{
    auto doc = build(QStringLiteral(
        "<p><a href=\"#usage\">Usage</a></p><p>Intro text.</p>"
        "<section id=\"usage\"><h2 id=\"usage-h\">Usage<a class=\"headerlink\" href=\"#usage\">\u00b6</a></h2>"
        "<p id=\"para\">Run it.</p><dl><dt id=\"opt-v\">-v</dt><dd>verbose</dd></dl>"
        "<pre id=\"code\">make\ninstall</pre><table><tr><td><span id=\"cell\">in a cell</span></td></tr></table>"
        "</section>"));
    const auto sectionOf = [&](const char *name) -> const TSectionBase * {
        // Names are stored as lookup keys, so the wanted name is turned into a key the same way.
        // Of two entries with one key the first is found.
        for (const auto &[key, section] : doc->names)
            if (key == anchorKey(QString::fromLatin1(name)))
                return section;
        return nullptr;
    };
    const auto textOf = [&](const char *name) {
        const auto *section = dynamic_cast<const TPreFormated *>(sectionOf(name));
        // "(none)" covers an unknown name as well as a target without text, such as a gap, since
        // casting a null pointer gives null.
        return section ? section->text.toStdString() : std::string("(none)");
    };
    // The section that the anchor's target starts: the gap before a heading, the heading, ...
    const TSectionBase *usage = sectionOf("usage");
    ASSERT_TRUE(usage);
    // The id stands on SECTION, before the H2, so the first section made after it is the heading's
    // gap, 12 for level 2.
    EXPECT_EQ(describe(*usage), QStringLiteral("gap 12"));
    EXPECT_EQ(textOf("usage-h"), "Usage\u00b6");
    EXPECT_EQ(textOf("para"), "Run it.");
    EXPECT_EQ(textOf("opt-v"), "-v");
    // Each line of a PRE is a section of its own, so the id names just the first of the two lines.
    EXPECT_EQ(textOf("code"), "make");
    EXPECT_EQ(textOf("cell"), "in a cell");
    EXPECT_EQ(sectionOf("missing"), nullptr);
}

// Of all the corpus's words, fewer than 0.5 % differ. A page may differ more where the
// browser hides what the viewer shows (the content of a closed DETAILS), but never by 5 %.
TEST(BrowserWords, RealPagesReadAsTheBrowserShowsThem)
{
    // Without QS_SOURCE_DIR the path becomes /tests/viewer/corpus, and if no pages are found there
    // the check below stops the test, naming that path.
    const QDir corpus(qEnvironmentVariable("QS_SOURCE_DIR") + QStringLiteral("/tests/viewer/corpus"));
    const QStringList pages = corpus.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(pages.isEmpty()) << corpus.path().toStdString();
    qint64 differing = 0;
    qint64 total = 0;
    for (const QString &page : pages) {
        QFile stored(corpus.filePath(page + QStringLiteral(".words")));
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly)) << page.toStdString();
        QStringList expected = QString::fromUtf8(stored.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_TRUE(!expected.isEmpty() && expected.front().startsWith(QStringLiteral("# ")))
            << page.toStdString() << ": the first line says where the words came from";
        expected.removeFirst();
        TSectionList sections;
        TNameList names;
        BuildDocument(sections, names, corpus.filePath(page));
        const QStringList seen = viewerWords(sections);
        const int distance = editDistance(seen, expected);
        std::cout << page.toStdString() << ": " << distance << " of " << expected.size() << " words differ\n";
        // Below 5 % without a division: 400 expected words allow 19 edits, as 19 * 20 = 380 but 20
        // * 20 = 400. The comparison is strict, so a page with no stored words fails too.
        EXPECT_LT(distance * 20, expected.size())
            << page.toStdString() << ": first " << firstDifference(seen, expected);
        differing += distance;
        total += expected.size();
        // References left raw: the browser shows one only where the page spells one out.
        static const QRegularExpression reference(QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|[A-Za-z]+[0-9]*);"));
        // filter() counts words that hold a reference, not the references. A page that writes
        // &amp;lt; shows &lt; in the browser too, so the viewer is held to the browser's count
        // rather than to zero.
        EXPECT_LE(seen.filter(reference).size(), expected.filter(reference).size())
            << page.toStdString() << ": " << seen.filter(reference).mid(0, 5).join(QLatin1Char(' ')).toStdString();
    }
    // The whole corpus has a tighter limit than one page: 10000 words allow 49 edits.
    EXPECT_LT(differing * 200, total) << differing << " of " << total << " words differ";
}
