/*
 * Feeds short HTML texts to a THtmlReader and compares what it yields, mostly written out as a
 * string, with the expected result. The reader takes its text when built, and each ReadToken()
 * moves on to the next token, so a token's symbol, text and ID must be read before the following
 * call. One helper walks all tokens up to the end of file, the other looks at the attributes of
 * the first token. Later tests use the reader directly, for tag IDs and for single characters
 * below the token level, and check the exception that an unclosed comment raises.
 */
#include "viewer/html_reader.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace quillst;

namespace {

// The symbol stream of a text: each symbol as its number, its token text in quotes when
// there is one, "=value" when the value is not 0; up to the first end of file.
std::string symbols(const QString &text)
{
    THtmlReader reader(text);
    QStringList out;
    // The bound turns a reader that never reaches SymEof into a failed comparison instead of a
    // test that hangs. A case may therefore need at most 1000 tokens, the end included.
    for (int guard = 0; guard < 1000; ++guard) {
        reader.ReadToken();
        QString item = QString::number(reader.symbol());
        // A text token can be empty: the reference &#7; names a control character and gives
        // nothing, so it shows as a bare 69, while &#65; shows as 69"A".
        if (!reader.tokenText().isEmpty())
            item += QLatin1Char('"') + reader.tokenText() + QLatin1Char('"');
        const Symbol s = reader.symbol();
        // Values are printed for these four symbols only, so a case cannot pin the value of
        // another token. An H2 tag prints 14=2, but an H7 tag prints a bare 14 because its value
        // is 0.
        if (reader.tokenValue() != 0 && (s == SymH || s == SymEndH || s == SymHref || s == SymName))
            item += QLatin1Char('=') + QString::number(reader.tokenValue());
        out << item;
        // Checked after the append, so the end symbol belongs to the result: an empty text gives
        // "70", not an empty string.
        if (reader.symbol() == SymEof)
            break;
    }
    return out.join(QLatin1Char(' ')).toStdString();
}

std::string attributes(const QString &text)
{
    THtmlReader reader(text);
    // Reads a single token, so the tag under test must stand first in the text.
    reader.ReadToken();
    QStringList out;
    // Attributes are listed in source order as symbol:text:number. alt=Pic gives 64:Pic:0 and
    // width=12 gives 58::12, where the empty middle field shows that the value was taken as a
    // number and not as text.
    for (const TAttribute &a : reader.attributes())
        out << QStringLiteral("%1:%2:%3").arg(a.symbol).arg(a.textValue).arg(a.numericValue);
    return out.join(QLatin1Char(' ')).toStdString();
}

} // namespace

TEST(HtmlReader, SymbolStream)
{
    struct Case {
        const char *name;
        QString input;
        std::string expected;
    };
    // The literal "\x1a" "cd" is split because a hexadecimal escape swallows every hex digit after
    // it, and c and d are such digits. Text beyond ASCII is compared as UTF-8, which toStdString()
    // produces. A reference closed by ; is a token of its own, so neighbouring text is not joined
    // to it. A number without ; can take the letters after it along: &#65abc; gives one token,
    // Aabc;. In the twelve-character case the attempt stops after the letter l, and m; begins the
    // next token.
    const Case cases[] = {
        {"comment between letters joins them", "a<!-- x -->b", "69\"ab\" 70"},
        {"comment between blanks leaves one", "a <!-- x --> b", "69\"a b\" 70"},
        {"a > inside a comment ends nothing", "<!-- a > b -->c", "69\"c\" 70"},
        {"a comment closes at --> after more dashes", "a<!-- x --->b", "69\"ab\" 70"},
        {"an empty comment closes at once", "a<!-->b", "69\"ab\" 70"},
        {"a comment closes at --!> too", "a<!-- x --!>b<!-- y -- ! > z -->c", "69\"abc\" 70"},
        {"a conditional comment hides its markup", "a<!--[if IE]><p>old</p><![endif]-->b", "69\"ab\" 70"},
        {"declaration is skipped", "<!DOCTYPE html>x", "69\"x\" 70"},
        {"tags in any case; ends of LI and P separate words", "<b>x</B><Li></li><p></P><br></br><hr></hr>",
         "5 69\"x\" 6 38 71 4 71 13 13 22 68 70"},
        {"ends of DD and DT separate words, others have no symbol", "<dd></dd><dt></dt><img></img><base></base>",
         "47 71 48 71 55 68 27 68 70"},
        {"cells, rows, tables and blocks separate words", "<table><tr><th>a</th><td>b</td></tr></table><div></div>",
         "71 71 71 69\"a\" 71 71 69\"b\" 71 71 71 71 71 70"},
        {"all end tags with symbols", "</html></title></body></head></cite></var></tt></code></kbd></samp>",
         "9 10 11 12 25 26 32 33 34 35 70"},
        {"lists and blocks", "<ol><ul><dir><menu><dl><address><blockquote><pre><center>",
         "36 39 41 43 45 49 51 53 56 70"},
        {"< before a blank is text", "< b>x", "69\"< b>x\" 70"},
        {"< before a digit or = is text, a tag follows", "n <5, x <= 9 <i>", "69\"n <5, x <= 9 \" 7 70"},
        {"< at the end is text", "a<", "69\"a<\" 70"},
        {"processing instruction is an unknown tag", "<?xml version=\"1.0\"?>x", "68 69\"x\" 70"},
        {"unknown tag", "<font size=3>x", "68 69\"x\" 70"},
        {"name before href", "<a name=x href=y>", "62\"x\" 70"},
        {"href before name", "<A HREF=\"y.htm\" NAME=x>", "61\"y.htm\" 70"},
        {"A without href or name", "<a target=x>t</a>", "59 69\"t\" 60 70"},
        {"numeric href", "<a href=12>", "61=12 70"},
        {"a > in a quoted value is part of it", "<a href=\"a>b\">", "61\"a>b\" 70"},
        {"references in values are decoded", "<a href=\"a?b=1&amp;c=&#50;&x=y\">", "61\"a?b=1&c=2&x=y\" 70"},
        {"single quotes", "<a href='x y'>", "61\"x y\" 70"},
        {"heading levels", "<H2>a</h3><h7><h 4>", "14=2 69\"a\" 15=3 14 14=4 70"},
        {"named entities as written", "&lt;&LT;&amp;&quot;&eacute;&Eacute;&yuml;",
         "69\"<\" 69\"&LT;\" 69\"&\" 69\"\"\" 69\"\u00e9\" 69\"\u00c9\" 69\"\u00ff\" 70"},
        {"every name of HTML 4", "&times;&divide;&nbsp;&mdash;&hellip;&euro;&thetasym;&frac14;&sup2;&AElig;",
         "69\"\u00d7\" 69\"\u00f7\" 69\"\u00a0\" 69\"\u2014\" 69\"\u2026\" 69\"\u20ac\" 69\"\u03d1\" "
         "69\"\u00bc\" 69\"\u00b2\" 69\"\u00c6\" 70"},
        {"names that name nothing stay as written", "&bogus;&Nbsp;&apos;&mdash",
         "69\"&bogus;\" 69\"&Nbsp;\" 69\"&apos;\" 69\"&mdash\" 70"},
        {"a Latin-1 name without ; at a line end", "&amp\nx", "69\"&\" 69\" x\" 70"},
        {"ampersand and blank", "A & B", "69\"A \" 69\"&\" 69\" B\" 70"},
        {"twelve characters end the attempt", "&abcdefghijklm;", "69\"&abcdefghijkl\" 69\"m;\" 70"},
        {"numeric entities; controls give nothing", "&#233;&#65;&#7;&#31;&#150;&#127;&#0;",
         "69\"\u00e9\" 69\"A\" 69 69 69\"\u2013\" 69 69 70"},
        {"line end and tab references are blanks", "&#13;&#10;&#9;&#x9;", "69\" \" 69\" \" 69\" \" 69\" \" 70"},
        {"any number of digits, hexadecimal too", "&#8212;&#x3C;&#X3c;&#x1F600;&#0065;",
         "69\"\u2014\" 69\"<\" 69\"<\" 69\"\U0001F600\" 69\"A\" 70"},
        {"codes no character has", "&#xD800;&#1114112;&#99999999999;",
         "69\"\uFFFD\" 69\"\uFFFD\" 69\"\uFFFD\" 70"},
        {"no digits is text too", "a&#;b&#x;", "69\"a\" 69\"&#;\" 69\"b\" 69\"&#x;\" 70"},
        {"a number without ;", "&#8212 &#x41g &#65abc;", "69\"\u2014\" 69\" \" 69\"Ag\" 69\" \" 69\"Aabc;\" 70"},
        {"text beyond ASCII is kept", "caf\u00e9 \u4e2d\u6587", "69\"caf\u00e9 \u4e2d\u6587\" 70"},
        {"control characters are their own symbols, > is text", "a\x01>b", "69\"a\" 66\"\x01\" 69\">b\" 70"},
        {"SCRIPT and STYLE content is skipped", "a<script type=x>if (a<b) x = '<b>';</script>b<STYLE>p>a{}</Style >c",
         "69\"a\" 68 69\"b\" 68 69\"c\" 70"},
        {"a script hidden in a comment holding >", "<SCRIPT><!-- if (a > b) c(); // --></SCRIPT>x",
         "68 69\"x\" 70"},
        {"the editor's script command", "<SCRIPT> Place scripts between these tags! </SCRIPT>", "68 70"},
        {"a script end needs its whole name", "<script>x</scripts>y</script>z", "68 69\"z\" 70"},
        {"an open script runs to the end", "<style>a{}<!--", "68 70"},
        {"tabs and line ends become one blank", "a\t\t\r\n b", "69\"a b\" 70"},
        {"character 26 ends the text", "ab\x1a" "cd", "69\"ab\" 70"},
        {"end of file repeats", "", "70"},
    };
    // EXPECT_EQ lets the remaining cases run after a mismatch, and the name tells which row
    // failed.
    for (const Case &c : cases)
        EXPECT_EQ(symbols(c.input), c.expected) << c.name;
}

TEST(HtmlReader, TextRunsAreCutInto100Characters)
{
    // 250 characters leave as runs of 100, 100 and 50, so the cut loses nothing and the shorter
    // rest still comes out before the end symbol.
    const std::string expected = "69\"" + std::string(100, 'x') + "\" 69\"" + std::string(100, 'x')
                                 + "\" 69\"" + std::string(50, 'x') + "\" 70";
    EXPECT_EQ(symbols(QString(250, QLatin1Char('x'))), expected);
}

TEST(HtmlReader, Attributes)
{
    struct Case {
        QString input;
        std::string expected;
    };
    // A number too large for the value, such as 99999999999, reads as 0 and is not cut to some
    // other number. A lone minus sign also gives 0 with no text, just as a missing value does for
    // ismap. References are decoded in unquoted values too: x&#46;gif becomes x.gif, since 46 is
    // the full stop.
    const Case cases[] = {
        {"<img src=\"a.gif\" alt=Pic align=middle width=12 height=-3>",
         "63:a.gif:0 64:Pic:0 65:middle:0 58::12 58::-3"},
        {"<IMG SRC=3d.htm>", "63::3 58::0"},   // the number ends at d, which starts another attribute
        {"<img alt=- ismap>", "64::0 58::0"},
        {"<img width=99999999999>", "58::0"},
        {"<img alt = \"two words\">", "64:two words:0"},
        {"<base href=\"http://x/y/\">", "61:http://x/y/:0"},
        {"<img alt=\"&lt;Buffer&gt; &amp;c\" src=x&#46;gif id=top>", "64:<Buffer> &c:0 63:x.gif:0 72:top:0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(attributes(c.input), c.expected) << c.input.toStdString();
}

TEST(HtmlReader, TheIdOfAnyTag)
{
    struct Case {
        QString input;
        QString id;
    };
    // The attribute name matches in any case, and when a tag repeats it the first one wins: ID=a
    // id=b gives a. A tag without an ID and plain text both give an empty string.
    const Case cases[] = {
        {"<h2 class=x id=\"intro-&amp;-more\">", "intro-&-more"},
        {"<div ID=a id=b>", "a"},
        {"<a href=x.htm id=here>", "here"},
        {"<span>", ""},
        {"text", ""},
    };
    for (const Case &c : cases) {
        THtmlReader reader(c.input);
        reader.ReadToken();
        EXPECT_EQ(reader.tagId(), c.id) << c.input.toStdString();
    }
    THtmlReader reader(QStringLiteral("<p id=a>b"));
    reader.ReadToken();
    // This second call moves from the P tag to the text b, which must not inherit the tag's ID.
    reader.ReadToken();
    EXPECT_EQ(reader.tagId(), QString()) << "an ID lasts one token";
}

TEST(HtmlReader, LineEndsReadAsOneCarriageReturn)
{
    THtmlReader reader(QStringLiteral("a\r\nb\n\rc\rd\ne\r\rf"));
    QString seen;
    // The constructor already makes the first character current, so ch() is read before
    // ReadChar(); the other order would drop the leading a.
    while (reader.ch() != kEofChar) {
        seen += QChar(reader.ch());
        reader.ReadChar();
    }
    // Two different line end characters in a row, in either order, count as one line end. Two
    // equal ones are two line ends, so \r\r stays as it is, and a lone \n also becomes \r.
    EXPECT_EQ(seen, QStringLiteral("a\rb\rc\rd\re\r\rf"));
}

TEST(HtmlReader, OpenCommentAtEndRaises)
{
    // The inputs end inside a comment in different places: after some text, right after its
    // opening, within an unquoted attribute value, and after a > that does not close it.
    for (const QString &input : {QStringLiteral("text <!-- never closed"), QStringLiteral("<!"),
                                QStringLiteral("<b x=<!y"), QStringLiteral("a <!-- b > c")}) {
        try {
            // The result is dropped because the exception has to pass out of the helper; returning
            // at all is the failure reported next.
            symbols(input);
            ADD_FAILURE() << input.toStdString();
        } catch (const EParseError &e) {
            // EXPECT_STREQ compares the characters; EXPECT_EQ on two char pointers would compare
            // addresses.
            EXPECT_STREQ(e.what(), "Open Comment at End of HTML File");
        }
    }
}
