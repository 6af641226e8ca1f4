// The viewer control's arithmetic: anchor parts, packed positions, scrolling keys, help links.
#include "viewer/html_viewer_logic.h"

#include <gtest/gtest.h>

using namespace quillst;

TEST(HtmlViewerLogic, NameSplitsAtTheFirstHash)
{
    struct Case { const char *name; const char *file; const char *anchor; };
    // A trailing "#" and no "#" at all give the same result, an empty anchor, so a caller cannot
    // tell them apart from the parts. Later "#" signs stay in the anchor.
    const Case cases[] = {
        {"page.htm", "page.htm", ""},
        {"page.htm#Top", "page.htm", "Top"},
        {"page.htm#", "page.htm", ""},
        {"page.htm#a#b", "page.htm", "a#b"},
        {"#only", "", "only"},
    };
    for (const Case &c : cases) {
        const TAnchoredName parts = splitAtAnchor(QString::fromLatin1(c.name));
        EXPECT_EQ(parts.file, QLatin1String(c.file)) << c.name;
        EXPECT_EQ(parts.anchor, QLatin1String(c.anchor)) << c.name;
    }
}

TEST(HtmlViewerLogic, LoadNameTakesTheWholeNameOrTheFirstSplitThatIsAFile)
{
    // This list takes the place of the disk. Some entries carry "#" in a directory or file name,
    // so a split at the first "#" alone would miss them.
    const QStringList files = {"/s/page.htm", "/s/c#dir/page.htm", "/s/a#b.htm", "/s/x#y/z#w.htm"};
    const auto isFile = [&](const QString &f) { return files.contains(f); };
    struct Case { const char *name; const char *file; const char *anchor; };
    // For /s/x#y/z#w.htm#v#u the whole name is no file, nor are /s/x and /s/x#y/z; the split
    // before #v is the first that gives a listed file, which leaves v#u as the anchor.
    const Case cases[] = {
        {"/s/page.htm", "/s/page.htm", ""},
        {"/s/page.htm#Top", "/s/page.htm", "Top"},
        {"/s/page.htm#", "/s/page.htm", ""},
        {"/s/page.htm#a#b", "/s/page.htm", "a#b"},            // split at the first "#" that gives a file
        {"/s/c#dir/page.htm", "/s/c#dir/page.htm", ""},       // "#" in a directory's name
        {"/s/c#dir/page.htm#Top", "/s/c#dir/page.htm", "Top"},
        {"/s/a#b.htm", "/s/a#b.htm", ""},                     // and in the file's own
        {"/s/a#b.htm#c", "/s/a#b.htm", "c"},
        {"/s/x#y/z#w.htm#v#u", "/s/x#y/z#w.htm", "v#u"},
        // Missing: the file reported is the name up to its first "#" after the last "/".
        {"/s/gone.htm", "/s/gone.htm", ""},
        {"/s/gone.htm#x", "/s/gone.htm", "x"},
        {"/s/c#dir/gone.htm", "/s/c#dir/gone.htm", ""},
        {"/s/c#dir/gone.htm#x#y", "/s/c#dir/gone.htm", "x#y"},
        {"#only", "", "only"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        const TAnchoredName parts = splitLoadName(QString::fromLatin1(c.name), isFile);
        EXPECT_EQ(parts.file, QLatin1String(c.file)) << c.name;
        EXPECT_EQ(parts.anchor, QLatin1String(c.anchor)) << c.name;
    }
}

TEST(HtmlViewerLogic, DirectoryPartKeepsItsSeparator)
{
    // Directory and file name joined again give the original path. A bare name gives an empty
    // string rather than "/", which would turn a relative name into one at the root.
    EXPECT_EQ(directoryPart("/home/u/site/index.htm"), "/home/u/site/");
    EXPECT_EQ(directoryPart("index.htm"), "");
    EXPECT_EQ(directoryPart("/index.htm"), "/");
}

TEST(HtmlViewerLogic, PositionPacksSectionHighAndOffsetLow)
{
    struct Case { TDocumentPosition place; qint64 packed; };
    // The cast comes before the shift because shifting a 32-bit int by 32 is undefined.
    const qint64 high = qint64(1) << 32;
    // The section counts in steps of 2^32, so {3, 17} packs to 12884901905. The last row holds the
    // largest offset: 2 * high + (high - 1) is 3 * high - 1, one short of section 3, so the offset
    // never spills into the section.
    const Case cases[] = {
        {{0, 0}, 0},
        {{3, 17}, 3 * high + 17},
        {{1, 65536}, high + 65536},          // sections taller than 16 bits keep their offset
        {{70000, 5}, 70000 * high + 5},      // and documents of more than 65535 sections
        {{2, 0xFFFFFFFF}, 3 * high - 1},
    };
    // Both directions are checked against the written number, since a round trip alone would also
    // pass if packing and unpacking shared the same wrong layout.
    for (const Case &c : cases) {
        EXPECT_EQ(packPosition(c.place), c.packed) << c.place.section;
        EXPECT_EQ(unpackPosition(c.packed), c.place) << c.place.section;
    }
}

TEST(HtmlViewerLogic, KeysScrollWithinTheRange)
{
    // An empty result means the key does not scroll here. That differs from a scroll that stays
    // put: Key_Up at 0 returns 0, while Key_Home without Ctrl returns nothing.
    struct Case { int key; Qt::KeyboardModifiers mods; int from; std::optional<int> to; };
    const int page = 300;
    const int maximum = 1000;
    // Targets are clamped at both ends: page down from 900 aims at 1200 and stops at 1000, and
    // Key_Up from 5 aims at -7 and stops at 0.
    const Case cases[] = {
        {Qt::Key_PageDown, {}, 100, 400},
        {Qt::Key_PageDown, {}, 900, 1000},
        {Qt::Key_PageUp, {}, 500, 200},
        {Qt::Key_PageUp, {}, 100, 0},
        {Qt::Key_Down, {}, 100, 112},
        {Qt::Key_Down, {}, 995, 1000},
        {Qt::Key_Up, {}, 5, 0},
        {Qt::Key_Up, {}, 0, 0},
        {Qt::Key_Home, Qt::ControlModifier, 700, 0},
        {Qt::Key_End, Qt::ControlModifier, 7, 1000},
        {Qt::Key_Home, {}, 700, std::nullopt},
        {Qt::Key_End, {}, 700, std::nullopt},
        {Qt::Key_Left, {}, 700, std::nullopt},
        {Qt::Key_A, Qt::ControlModifier, 700, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(scrollForKey(c.key, c.mods, c.from, page, maximum), c.to) << c.key << " from " << c.from;
}

TEST(HtmlViewerLogic, LeftAndRightScrollAcrossWithinTheRange)
{
    struct Case { int key; int from; int maximum; std::optional<int> to; };
    // The rows hold for a kScrollIncrement from 5 to 100: a smaller step would not reach the ends
    // from 295 and 5, and a larger one would be clamped when going left from 100. With a maximum
    // of 0 the key still returns 0, not an empty result.
    const Case cases[] = {
        {Qt::Key_Right, 0, 300, kScrollIncrement},
        {Qt::Key_Right, 295, 300, 300},
        {Qt::Key_Left, 100, 300, 100 - kScrollIncrement},
        {Qt::Key_Left, 5, 300, 0},
        {Qt::Key_Right, 0, 0, 0},   // nothing to scroll to
        {Qt::Key_Down, 0, 300, std::nullopt},
        {Qt::Key_Home, 100, 300, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(scrollAcrossForKey(c.key, c.from, c.maximum), c.to) << c.key << " from " << c.from;
}

TEST(HtmlViewerLogic, HelpLinksFollowOnlyAnchorsAndHtmFiles)
{
    // The anchor keeps its "#" here, unlike the one splitAtAnchor returns.
    struct Case { const char *src; THelpLink::Kind kind; const char *file; const char *anchor; };
    // The extension is judged on the part before the first "#" and in any letter case, so
    // NEW.HTM#Top is a page. A web address is ignored even when it ends in .htm, and so is a name
    // with .htm only in its directory.
    const Case cases[] = {
        {"#files", THelpLink::Anchor, "", "#files"},
        {"new.htm", THelpLink::Page, "/opt/qs/new.htm", ""},
        {"NEW.HTM#Top", THelpLink::Page, "/opt/qs/NEW.HTM", "#Top"},
        {"sub/page.htm#a#b", THelpLink::Page, "/opt/qs/sub/page.htm", "#a#b"},
        {"/else/where.htm", THelpLink::Page, "/else/where.htm", ""},
        {"page.html", THelpLink::Ignored, "", ""},
        {"picture.gif", THelpLink::Ignored, "", ""},
        {"noextension", THelpLink::Ignored, "", ""},
        {"dir.htm/file", THelpLink::Ignored, "", ""},
        {"http://example.org/page.htm", THelpLink::Ignored, "", ""},
        {"mailto:me@example.org", THelpLink::Ignored, "", ""},
    };
    for (const Case &c : cases) {
        // The directory is given without a final separator, which has to be added for relative
        // names: new.htm becomes /opt/qs/new.htm. An absolute name does not use the directory.
        const THelpLink link = classifyHelpLink(QString::fromLatin1(c.src), QStringLiteral("/opt/qs"));
        EXPECT_EQ(link.kind, c.kind) << c.src;
        // File and anchor are compared for ignored links too and must be empty there, so nothing
        // of the rejected target is left in the result.
        EXPECT_EQ(link.file, QLatin1String(c.file)) << c.src;
        EXPECT_EQ(link.anchor, QLatin1String(c.anchor)) << c.src;
    }
}
