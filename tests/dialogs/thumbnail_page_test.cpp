// The thumbnail page, from the wizard's values alone.
#include "dialogs/thumbnail_wizard_page.h"

#include "tests/dialogs/wizard_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quillst;

namespace {

// Fills ThumbnailValues by hand and compares what thumbnailPageLines and thumbnailPictureLine
// return, first as whole pages, then as row patterns for many counts. For the patterns this
// function makes the names p1.gif, p2.gif and so on, and rowPattern reads the numbers back out of
// the picture lines. The two depend on each other: a new prefix here needs the same change there.
QStringList pictures(int n)
{
    QStringList names;
    for (int i = 1; i <= n; ++i)
        names << QStringLiteral("p%1.gif").arg(i);
    return names;
}

// The picture and "<P>" lines only, as "P" and the picture's number.
std::string rowPattern(const QStringList &lines)
{
    std::string out;
    // The opening text up to and including "p" is 11 characters long, so the number runs from
    // there to the first dot: for p12.gif the dot is at 13 and two characters are taken. A blank
    // follows each entry, hence the one at the end of the patterns. Pictures wrapped in a link
    // start with "<A" and would be missed.
    for (const QString &l : lines) {
        if (l == "<P>")
            out += "P ";
        else if (l.startsWith("<IMG SRC=\"p"))
            out += l.mid(11, l.indexOf('.') - 11).toStdString() + " ";
    }
    return out;
}

}  // namespace

TEST(ThumbnailPage, GoldenPages)
{
    ThumbnailValues page;
    page.title = "My <pics>";
    page.height = 40;
    page.width = 0;
    // Two per row puts one "<P>" between the second and third picture and none after the last.
    page.perRow = 2;
    page.pictures = {"a.gif", "b x.JPG", "c.gif"};
    EXPECT_EQ(stdLines(thumbnailPageLines(page)), (std::vector<std::string>{
        "<!-- Thumbnail page created by quillstead-->",
        "<HTML>",
        " <HEAD>",
        "<BODY></BODY>",
        "  <TITLE>My <pics></TITLE>",
        " </HEAD>",
        R"(<IMG SRC="a.gif" HEIGHT=40 WIDTH=0 >)",
        R"(<IMG SRC="b x.JPG" HEIGHT=40 WIDTH=0 >)",
        "<P>",
        R"(<IMG SRC="c.gif" HEIGHT=40 WIDTH=0 >)",
        "</HTML>",
    }));

    // A copy of page, so title, sizes and row length carry over; its single picture needs no row
    // break.
    ThumbnailValues dressed = page;
    dressed.bodyImage = "back.gif";
    dressed.bodyImagePicked = true;
    dressed.borders = true;
    dressed.downloadable = true;
    dressed.center = true;
    dressed.pictures = {"a.gif"};
    EXPECT_EQ(stdLines(thumbnailPageLines(dressed)), (std::vector<std::string>{
        "<!-- Thumbnail page created by quillstead-->",
        "<HTML>",
        " <HEAD>",
        R"(<BODY BACKGROUND="back.gif"></BODY>)",
        "  <TITLE>My <pics></TITLE>",
        " </HEAD>",
        "<CENTER>",
        R"(<A HREF="a.gif"><IMG SRC="a.gif" HEIGHT=40 WIDTH=0  BORDER=2 ></A>)",
        "</CENTER>",
        "</HTML>",
    }));

    // A body picture shown in the edit but not picked since the last activation is not used.
    dressed.bodyImagePicked = false;
    EXPECT_EQ(thumbnailPageLines(dressed)[3].toStdString(), "<BODY></BODY>");
}

TEST(ThumbnailPage, CopyToPageHoldsNoHead)
{
    ThumbnailValues v;
    v.copyToPage = true;
    v.center = true;
    // The title has no place in a page without a head, and must not show up.
    v.title = "ignored";
    v.height = 10;
    v.width = 20;
    v.pictures = {"a.gif", "b.gif"};
    EXPECT_EQ(stdLines(thumbnailPageLines(v)), (std::vector<std::string>{
        "<!-- Thumbnail page created by quillstead-->",
        "<CENTER>",
        R"(<IMG SRC="a.gif" HEIGHT=10 WIDTH=20 >)",
        R"(<IMG SRC="b.gif" HEIGHT=10 WIDTH=20 >)",
        "</CENTER>",
    }));
    // With no pictures and no centring, just the comment line is left.
    v.pictures.clear();
    v.center = false;
    EXPECT_EQ(stdLines(thumbnailPageLines(v)), (std::vector<std::string>{
        "<!-- Thumbnail page created by quillstead-->"}));
}

TEST(ThumbnailPage, RowBreaks)
{
    struct Case { int perRow; int pictures; const char *pattern; };
    // A break comes before the picture that opens a new row, so 7 pictures at 3 per row break
    // after 3 and 6, and 5 at 5 not at all. Zero per row gives one break ahead of the first
    // picture and no more.
    const Case cases[] = {
        {3, 7, "1 2 3 P 4 5 6 P 7 "},
        {1, 3, "1 P 2 P 3 "},
        {0, 4, "P 1 2 3 4 "},
        {33, 34, "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 P 34 "},
        {5, 5, "1 2 3 4 5 "},
        {5, 0, ""},
    };
    for (const Case &c : cases) {
        ThumbnailValues v;
        v.perRow = c.perRow;
        v.pictures = pictures(c.pictures);
        EXPECT_EQ(rowPattern(thumbnailPageLines(v)), c.pattern) << c.perRow << " per row, " << c.pictures;
    }
}

TEST(ThumbnailPage, BorderTextFollowsTheCheckBox)
{
    ThumbnailValues v;
    v.borders = true;
    // Two blanks: one ends the width, the other belongs to the border text.
    EXPECT_TRUE(thumbnailPictureLine("a.gif", v).endsWith("  BORDER=2 >"));
    v.borders = false;
    EXPECT_EQ(thumbnailPictureLine("a.gif", v).toStdString(), R"(<IMG SRC="a.gif" HEIGHT=0 WIDTH=0 >)");
}
