// Reply lines, listing lines, the PORT argument and the socket error names.
#include "ftpclient/ftp_data.h"
#include "ftpclient/ftp_listing.h"
#include "ftpclient/ftp_reply.h"
#include "ftpclient/winsock.h"

#include <gtest/gtest.h>

using namespace qvftp;

TEST(FtpLineSplitter, EndsLinesAtCrLfLfAndCr)
{
    struct Case { QList<QByteArray> pieces; QList<QByteArray> lines; QByteArray partial; };
    const Case cases[] = {
        {{"220 a\r\n"}, {"220 a"}, ""},
        {{"220 a\n230 b\n"}, {"220 a", "230 b"}, ""},
        {{"220 a\r", "\n230 b\r\n"}, {"220 a", "230 b"}, ""},
        {{"220 a\r230 b\r"}, {"220 a", "230 b"}, ""},
        {{"220 a\r\n\r\n"}, {"220 a", ""}, ""},
        {{"22", "0 spl", "it\r\n25"}, {"220 split"}, "25"},
        {{QByteArray("2\0 x\r\n", 6)}, {QByteArray("2\0 x", 4)}, ""},
    };
    for (const Case &c : cases) {
        FtpLineSplitter s;
        QList<QByteArray> lines;
        for (const QByteArray &p : c.pieces)
            lines += s.feed(p.constData(), p.size());
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(s.partial(), c.partial);
        EXPECT_FALSE(s.overflowed());
    }
}

TEST(FtpLineSplitter, OverlongLineOverflows)
{
    FtpLineSplitter s;
    QByteArray big(FtpLineSplitter::MaxLine, 'x');
    EXPECT_TRUE(s.feed(big.constData(), big.size()).isEmpty());
    EXPECT_FALSE(s.overflowed());
    EXPECT_TRUE(s.feed("y", 1).isEmpty());
    EXPECT_TRUE(s.overflowed());

    // A line of exactly the limit is still a line, also when it comes in one read with others;
    // one byte more overflows, and the lines before it in the same read still come out.
    FtpLineSplitter whole;
    const QByteArray longest(FtpLineSplitter::MaxLine, 'z');
    const QByteArray reads = "220 a\r\n" + longest + "\r\n" + longest + "zz\r\n";
    EXPECT_EQ(whole.feed(reads.constData(), reads.size()), (QList<QByteArray>{"220 a", longest}));
    EXPECT_TRUE(whole.overflowed());
}

// A listing whose lines end with CR LF keeps a lone LF or CR inside a name; one without any CR
// LF ends its lines at LF and keeps a lone CR, or splits at bare CRs where it has no LF, once
// its kind is known (the first CR LF, MaxLine bytes or the end).
TEST(FtpLineSplitter, ListingKeepsLoneBreaksOfACrLfStreamInTheName)
{
    struct Case {
        const char *name;
        QList<QByteArray> pieces;
        QList<QByteArray> lines;       // by the reads
        QList<QByteArray> last;        // by finish()
    };
    const Case cases[] = {
        {"inner LF and CR", {"a new\nline\r\nb car\rriage\r\nc\r\n"}, {"a new\nline", "b car\rriage", "c"}, {}},
        {"first line holds the LF", {"new\nline", ".txt\r\nnew\r\n"}, {"new\nline.txt", "new"}, {}},
        {"CR LF cut by the read", {"a\r", "\nb\nc\r", "\n"}, {"a", "b\nc"}, {}},
        {"bare LF stream waits for its end", {"a\nb\n", "c"}, {}, {"a", "b", "c"}},
        {"bare LF stream keeps an inner CR", {"new\rline.txt\nnew\n"}, {}, {"new\rline.txt", "new"}},
        {"bare CR stream", {"a\rb\r"}, {}, {"a", "b"}},
        {"last line without its break", {"a\r\nb\nc"}, {"a"}, {"b\nc"}},
        {"last line cut after its CR", {"a\r\nb\r"}, {"a"}, {"b"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FtpLineSplitter s(FtpLineSplitter::Breaks::Listing);
        QList<QByteArray> lines;
        for (const QByteArray &p : c.pieces)
            lines += s.feed(p.constData(), p.size());
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(s.finish(), c.last);
        EXPECT_FALSE(s.overflowed());
    }

    // A bare LF stream longer than a line may be splits as soon as that much has come.
    FtpLineSplitter lf(FtpLineSplitter::Breaks::Listing);
    QByteArray many;
    while (many.size() <= FtpLineSplitter::MaxLine)
        many += "-rw-r--r-- 1 a b 1 Jan 1 2020 x\n";
    EXPECT_EQ(lf.feed(many.constData(), many.size()).size(), many.count('\n'));
    EXPECT_EQ(lf.feed("y\nz", 3), QList<QByteArray>{"y"});

    // In a CR LF stream a line past the limit overflows, LFs or not.
    FtpLineSplitter crlf(FtpLineSplitter::Breaks::Listing);
    const QByteArray first = "a\r\n";
    crlf.feed(first.constData(), first.size());
    const QByteArray big = QByteArray(FtpLineSplitter::MaxLine, '\n') + "xy";
    crlf.feed(big.constData(), big.size());
    EXPECT_TRUE(crlf.overflowed());
}

TEST(FtpReplyAssembler, MultiLineRepliesEndAtTheirOwnCode)
{
    struct Case {
        const char *name;
        QList<QByteArray> lines;
        QList<int> codes;   // the replies that come out, by code (0 = not a reply line)
    };
    const Case cases[] = {
        {"single", {"200 ok"}, {200}},
        {"bare code", {"200"}, {200}},
        {"empty lines are no replies", {"", "200 ok"}, {200}},
        {"multi-line", {"220-a", "b", "220 c"}, {220}},
        {"other codes inside", {"220-a", "230 not the end", "220-still inside", "220 end"}, {220}},
        {"code with more after it is not the end", {"211-a", "2110 x", "211x", "211"}, {211}},
        {"two replies", {"150-a", "150 b", "226 c"}, {150, 226}},
        {"garbage is a line with no code", {"hello"}, {0}},
        {"four digits is no code", {"2000 x"}, {0}},
        {"code out of range", {"600 x", "099 y"}, {0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FtpReplyAssembler a;
        QList<int> codes;
        for (const QByteArray &line : c.lines)
            if (auto r = a.feed(line))
                codes << r->code;
        EXPECT_EQ(codes, c.codes);
        EXPECT_FALSE(a.inMultiLine());
    }
}

TEST(FtpReplyAssembler, ReplyKeepsItsLastLine)
{
    FtpReplyAssembler a;
    EXPECT_FALSE(a.feed("257-first"));
    auto r = a.feed("257 \"/pub\" is current");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->kind, 2);
    EXPECT_EQ(r->line, QByteArray("257 \"/pub\" is current"));
}

TEST(FtpListing, RealServerLines)
{
    struct Case { const char *line; const char *name; bool dir; bool link; };
    const Case cases[] = {
        // ls -l with owner and group, time or year
        {"-rw-r--r--   1 owner    group        1234 Jan 01 12:00 index.htm", "index.htm", false, false},
        {"drwxr-xr-x    3 ftp      ftp          4096 Mar 14  2019 pub", "pub", true, false},
        {"-rw-r--r--   1 owner    group   123456789 Dec 31  1999 old file.txt", "old file.txt", false, false},
        // numeric owner and group; a device with major and minor numbers in place of a size
        {"-rw-r--r--    1 1000     1000            5 Jan  1  2020 numeric ids", "numeric ids", false, false},
        {"crw-rw-rw-    1 root     root       1,   3 Jan  1  2020 null", "null", false, false},
        // without group
        {"-rw-r--r--   1 owner        1234 Jan  1 12:00 nogroup.txt", "nogroup.txt", false, false},
        // names with blanks, leading digits, trailing blanks kept
        {"-rw-r--r--   1 a b 10 Feb 29 00:00 2019 report final.pdf", "2019 report final.pdf", false, false},
        {"-rw-r--r--   1 a b 10 Feb  3 09:15 trailing blank ", "trailing blank ", false, false},
        {"drwxrwxr-x   2 www-data www-data 4096 Sep  9 09:09 My Documents", "My Documents", true, false},
        // links: the link's own name
        {"lrwxrwxrwx   1 root     root           11 May  5  2020 www -> /var/www/html", "www", false, true},
        {"lrwxrwxrwx   1 root     root           11 May  5 10:20 a b -> c d", "a b", false, true},
        // "->" in a plain file name is part of the name
        {"-rw-r--r--   1 a b 10 Feb  3 09:15 x->y.txt", "x->y.txt", false, false},
        // ACL marks, sticky bits, ISO dates
        {"drwxrwxrwt+  9 root root 4096 Jan 10 08:00 tmp", "tmp", true, false},
        {"-rw-r--r--.  1 user user 2048 2023-05-06 12:34 iso date.txt", "iso date.txt", false, false},
        // DOS / IIS
        {"01-15-20  10:30AM       <DIR>          Program Files", "Program Files", true, false},
        {"12-31-1999  11:59PM             123456 readme.txt", "readme.txt", false, false},
        {"04-27-21  09:05          1024 old style.doc", "old style.doc", false, false},
        // a line break inside a name stays in it
        {"-rw-r--r--   1 a b 10 Feb  3 09:15 new\nline.txt", "new\nline.txt", false, false},
        {"-rw-r--r--   1 a b 10 Feb  3 09:15 ends in LF\n", "ends in LF\n", false, false},
        {"01-15-20  10:30AM       <DIR>          car\rriage", "car\rriage", true, false},
        // unknown forms fall back to the last word; short lines hold nothing
        {"dunknown format line here", "here", true, false},
        {"total 12", "", false, false},
        {"12345678901234567890", "", false, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        ListEntry e = parseListLine(QString::fromUtf8(c.line));
        EXPECT_EQ(e.name, QString::fromUtf8(c.name));
        EXPECT_EQ(e.isDirectory, c.dir);
        EXPECT_EQ(e.isLink, c.link);
    }
}

TEST(FtpListing, ParseListNameTakesTheLastWord)
{
    struct Case { const char *line; const char *name; };
    const Case cases[] = {
        {"a b c", "c"},
        {"a b link -> target", "link"},
        {"a b name   ", "name"},
        {"nospaceatall", "nospaceatall"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ParseListName(QString::fromUtf8(c.line)), QString::fromUtf8(c.name)) << c.line;
}

// Control characters show as their control pictures, so a name with a line break never looks
// like two names or like its neighbour without it.
TEST(FtpListing, ShownNamesMarkControlCharacters)
{
    struct Case { QString name, shown; };
    const Case cases[] = {
        {QStringLiteral("plain caf\u00E9.txt"), QStringLiteral("plain caf\u00E9.txt")},
        {QStringLiteral("new\nline"), QStringLiteral("new\u240Aline")},
        {QStringLiteral("car\rriage"), QStringLiteral("car\u240Driage")},
        {QStringLiteral("esc\x1b[2J\x7f"), QStringLiteral("esc\u241B[2J\u2421")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(shownName(c.name), c.shown);
    EXPECT_TRUE(holdsLineBreak(QByteArray("a\nb")));
    EXPECT_TRUE(holdsLineBreak(QByteArray("a\rb")));
    EXPECT_TRUE(holdsLineBreak(QByteArray("a\0b", 3)));
    EXPECT_FALSE(holdsLineBreak(QByteArray("caf\xE9 \x1b.txt")));
}

TEST(FtpPortArgument, AddressAndPortInSixNumbers)
{
    struct Case { const char *address; uint16_t port; const char *argument; };
    const Case cases[] = {
        {"192.168.1.5", 1030, "192,168,1,5,4,6"},
        {"127.0.0.1", 0, "127,0,0,1,0,0"},
        {"10.0.0.1", 255, "10,0,0,1,0,255"},
        {"10.0.0.1", 256, "10,0,0,1,1,0"},
        {"255.255.255.255", 65535, "255,255,255,255,255,255"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatPortArgument(QString::fromLatin1(c.address), c.port), QString::fromLatin1(c.argument));
}

TEST(WinsockErrorName, KnownCodesHaveNamesOthersNone)
{
    struct Case { int code; const char *name; };
    const Case cases[] = {
        {10004, "WSAEINTR"},          {10035, "WSAEWOULDBLOCK"},  {10048, "WSAEADDRINUSE"},
        {10061, "WSAECONNREFUSED"},   {10071, "WSAEREMOTE"},      {10093, "WSANOTINITIALISED"},
        {11001, "WSAHOST_NOT_FOUND"}, {11004, "WSANO_DATA"},      {10000, ""},
        {10072, ""},                  {10090, ""},                {11005, ""},  {0, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(WinsockErrorName(c.code), QString::fromLatin1(c.name)) << c.code;
    int named = 0;
    for (int code = 10000; code < 11100; ++code)
        named += WinsockErrorName(code).isEmpty() ? 0 : 1;
    EXPECT_EQ(named, 49);
}
