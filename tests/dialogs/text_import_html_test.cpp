// The text import's conversion without a display: lines from the file's bytes in either
// encoding and any line-break style, and the HTML lines each set of options gives.
#include "dialogs/text_import_html.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

using namespace quillst;

namespace {

// Tables of cases check the two steps of the import: textFileLines cuts raw bytes into lines, and
// convertTextLines turns lines and options into HTML lines. The version goes in as an argument and
// comes back inside the comment line that heads each converted result, so kVersion and kComment
// have to change together.
const QString kVersion = QStringLiteral("1.0 build 19.0");
const QString kComment = QStringLiteral("<!-- inserted textfile by quillstead vs.1.0 build 19.0 -->");

// Starts from default options, so a case names just what it switches on. The parameter is a plain
// function pointer, which means the lambdas passed here cannot capture anything.
TextImportOptions with(void (*set)(TextImportOptions &))
{
    TextImportOptions o;
    set(o);
    return o;
}

}  // namespace

TEST(TextFileLines, EveryBreakStyleAndEncodingGivesWholeLines)
{
    // Must come back as one line of 300 characters, neither cut nor split.
    const QByteArray longLine(300, 'x');
    // CR LF counts as one break, a lone CR or LF as one each, and a break at the very end adds no
    // extra line. So "a\n\n\nb\n\n" has five breaks and gives five lines. Bytes that are not valid
    // UTF-8 are read as Windows-1252: there 0xE9 is an e with acute and 0x80 the euro sign.
    struct Case {
        const char *what;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"empty file", "", {}},
        {"CR LF", "one\r\ntwo\r\n", {"one", "two"}},
        {"LF, no final break", "one\ntwo", {"one", "two"}},
        {"CR alone", "one\rtwo\r", {"one", "two"}},
        {"mixed styles", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"empty lines kept", "a\n\n\nb\n\n", {"a", "", "", "b", ""}},
        {"one empty line", "\r\n", {""}},
        {"long line whole", longLine + "\r\nnext\r\n", {QString::fromLatin1(longLine), "next"}},
        {"UTF-8", "caf\xc3\xa9\r\n", {QString::fromUtf8("caf\xc3\xa9")}},
        {"Windows-1252", "caf\xe9 \x80\r\n", {QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac")}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(textFileLines(c.bytes), c.lines) << c.what;
}

TEST(TextImportConversion, OptionsAndLinesGiveTheHtmlLines)
{
    // The order of the steps shows in the results. Form feeds become blanks before the first
    // letter is enlarged, so "\fpage\f2" turns into " page 2" and the blank gets the big font. The
    // indent's blank is also in place by then, which leaves the "t" of "text" at normal size. An
    // empty line has no letter, but still gets the empty FONT pair.
    struct Case {
        const char *what;
        TextImportOptions options;
        QStringList input;
        QStringList expected;
    } cases[] = {
        {"all options off: the lines unchanged", {}, {"Hello", "", "<B>x</B>"},
         {kComment, "Hello", "", "<B>x</B>"}},
        {"form feeds become blanks first", with([](auto &o) { o.bigFirstLetter = true; }), {"\fpage\f2"},
         {kComment, "<FONT SIZE=+6> </FONT>page 2"}},
        {"break and big letters", with([](auto &o) { o.breakAfterLine = o.bigFirstLetter = true; }), {"Hello"},
         {kComment, "<FONT SIZE=+6>H</FONT>ello<BR>"}},
        {"an empty line keeps its break whole",
         with([](auto &o) { o.breakAfterLine = o.bigFirstLetter = true; }), {""},
         {kComment, "<FONT SIZE=+6></FONT><BR>"}},
        {"an empty line without break", with([](auto &o) { o.bigFirstLetter = true; }), {""},
         {kComment, "<FONT SIZE=+6></FONT>"}},
        {"indent with big letters enlarges its blank",
         with([](auto &o) { o.indent = o.bigFirstLetter = o.breakAfterLine = true; }), {"text", ""},
         {kComment, "<DL><DL>", "<FONT SIZE=+6> </FONT><DT>text<BR>", "<FONT SIZE=+6> </FONT><DT><BR>",
          "</DL></DL>"}},
        {"a character beyond the basic plane is enlarged whole", with([](auto &o) { o.bigFirstLetter = true; }),
         {QString::fromUtf8("\xf0\x9f\x98\x80 smile")},
         {kComment, QString::fromUtf8("<FONT SIZE=+6>\xf0\x9f\x98\x80</FONT> smile")}},
        {"every opener and closer in the openers' order",
         with([](auto &o) {
             // Rule puts an "<HR>" on both sides of the text, and indent also changes the lines
             // themselves: "a" becomes " <DT>a".
             o.center = o.indent = o.rule = o.box = o.otherFont = o.otherColour = true;
             o.fontName = "Arial";
             // The colour's text is set behind "#" as it stands; left empty, it gives just "#".
             o.colour = "Aqua";
         }),
         {"a"},
         {kComment, "<CENTER>", "<DL><DL>", "<HR>", "<TABLE BORDER=2><TR><TH>", R"(<FONT FACE="Arial">)",
          R"(<FONT COLOR="#Aqua">)", " <DT>a", "</CENTER>", "</DL></DL>", "<HR>", "</TABLE>", "</FONT>",
          "</FONT>"}},
        {"a cancelled colour gives an empty one", with([](auto &o) { o.otherColour = true; }), {},
         {kComment, R"(<FONT COLOR="#">)", "</FONT>"}},
        {"font never chosen is System", with([](auto &o) { o.otherFont = true; }), {"x"},
         {kComment, R"(<FONT FACE="System">)", "x", "</FONT>"}},
        {"scrolling message: only its own opener and closer, per-line options still apply",
         with([](auto &o) { o.scrolling = o.center = o.box = o.otherFont = o.breakAfterLine = true; }),
         {"one", "two"}, {kComment, "<MARQUEE BORDER=2>", "one<BR>", "two<BR>", "</MARQUEE>"}},
    };
    // The emoji takes two UTF-16 units in a QString, so its case fails if the first letter is
    // taken as a single unit.
    for (const Case &c : cases)
        EXPECT_EQ(convertTextLines(c.options, kVersion, c.input), c.expected) << c.what;
}
