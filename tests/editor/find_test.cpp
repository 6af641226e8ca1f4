// The editor's own search: FindInBuffer in both directions with its options, the word starts
// it steps through, what Replace All replaces, and the messages of the find commands.
#include "editor/find_replace.h"
#include "tests/support/qt_print.h"

#include <gtest/gtest.h>

using namespace quillst;

TEST(FindInBuffer, Cases)
{
    struct Case {
        const char *buffer;
        qsizetype selStart;
        qsizetype selLength;
        const char *text;
        FindOptions options;
        qsizetype expected;
    };
    const FindOptions fwd{};
    const FindOptions fwdCase{.down = true, .matchCase = true};
    const FindOptions fwdWord{.down = true, .wholeWord = true};
    const FindOptions back{.down = false};
    const FindOptions backWord{.down = false, .wholeWord = true};
    const Case cases[] = {
        // Match case.
        {"This is HTML text", 0, 0, "html", fwd, 8},
        {"This is HTML text", 0, 0, "html", fwdCase, -1},
        {"This is html text", 0, 0, "html", fwdCase, 8},
        {"Gr\xc3\xbc\xc3\x9f \xc3\x9c" "BER", 0, 0, "\xc3\xbc" "ber", fwd, 5},
        // Whole words: not inside "tags", but before ">".
        {"<tags><tag>", 0, 0, "tag", fwdWord, 7},
        {"<tags><tag>", 0, 0, "tag", fwd, 1},
        {"\xc3\xa9tag", 0, 0, "tag", fwdWord, 1},  // a letter above 127 ends a word
        {"tag tag", 0, 0, "tag", fwdWord, 4},      // the word at the start of the search is skipped
        {"tag tag", 0, 0, "tag", fwd, 0},
        // Forward from the end of the selection; a hit may end at the last character.
        {"abc tag", 0, 0, "tag", fwd, 4},
        {"abc tag", 0, 0, "tag", fwdWord, 4},
        {"tag x tag", 0, 3, "tag", fwd, 6},
        {"tag x tag", 6, 3, "tag", fwd, -1},
        // Backward: the nearest hit that ends at or before the selection's start; a hit may
        // start at the first character.
        {"tag abc", 7, 0, "tag", back, 0},
        {"tag abc", 7, 0, "tag", backWord, 0},
        {"tag x tag y", 9, 0, "tag", back, 6},
        {"tag x tag y", 8, 0, "tag", back, 0},
        {"tag x tag y", 6, 3, "tag", back, 0},
        {"alpha beta", 10, 0, "beta", backWord, 6},
        {"tags tag", 8, 0, "tag", backWord, 5},
        {"tags", 4, 0, "tag", backWord, -1},
        // Empty inputs and selections outside the text.
        {"", 0, 0, "tag", fwd, -1},
        {"tag", 0, 0, "", fwd, -1},
        {"ta", 0, 0, "tag", fwd, -1},
        {"tag", 0, 0, "tag", back, -1},
        {"tag", 5, 0, "tag", fwd, -1},
        {"tag", 2, 0, "tag", back, -1},
    };
    for (const Case &c : cases) {
        const QString buffer = QString::fromUtf8(c.buffer);
        EXPECT_EQ(FindInBuffer(buffer, c.selStart, c.selLength, QString::fromUtf8(c.text), c.options), c.expected)
            << c.buffer << " / " << c.text << " from " << c.selStart << "+" << c.selLength << (c.options.down ? " down" : " up")
            << (c.options.wholeWord ? " word" : "") << (c.options.matchCase ? " case" : "");
    }
}

TEST(FindInBuffer, NextWordStart)
{
    struct Case {
        const char *buffer;
        qsizetype position;
        int direction;
        qsizetype count;
        bool reached;
        qsizetype endPosition;
        qsizetype endCount;
    };
    const Case cases[] = {
        {"ab cd", 0, 1, 5, true, 3, 2},    // skips the word it stands in, then the blank
        {"ab cd", 2, 1, 3, true, 3, 2},
        {"ab  ", 0, 1, 4, false, 4, 0},
        {"ab cd", 4, -1, 5, true, 3, 4},   // back to the first letter of its word
        {"ab cd", 2, -1, 3, true, 0, 1},   // over the blank to the word that starts the buffer
        {"  cd", 1, -1, 2, false, -1, 0},
    };
    for (const Case &c : cases) {
        qsizetype p = c.position;
        qsizetype count = c.count;
        EXPECT_EQ(NextWordStart(QString::fromLatin1(c.buffer), p, c.direction, count), c.reached) << c.buffer;
        if (c.reached) {
            EXPECT_EQ(p, c.endPosition) << c.buffer << " from " << c.position;
        }
        EXPECT_EQ(count, c.endCount) << c.buffer << " from " << c.position;
    }
}

TEST(ReplaceAll, HitsAndResult)
{
    struct Case {
        const char *text;
        qsizetype selStart;
        qsizetype selLength;
        const char *find;
        const char *replacement;
        FindOptions options;
        const char *expected;
    };
    const Case cases[] = {
        {"A a A", 0, 0, "A", "B", {}, "B B B"},
        {"A a A", 0, 0, "A", "B", {.matchCase = true}, "B a B"},
        {"a a a", 2, 0, "a", "b", {}, "a b b"},                 // from the selection on
        {"aXa", 0, 0, "a", "aa", {}, "aaXaa"},                  // the replacement holds the find text
        {"foo bar foo", 0, 3, "FOO", "x", {.matchCase = true}, "x bar foo"},  // selection: any case
        {"a-a-a", 5, 0, "a", "bb", {.down = false}, "bb-bb-bb"},
        {"a-a-a", 4, 1, "a", "b", {.down = false}, "b-b-b"},
        {"a-a-a", 2, 0, "a", "aa", {.down = false}, "aa-a-a"},
        {"tag tags tag", 0, 3, "tag", "T", {.wholeWord = true}, "T tags T"},
        {"abc", 0, 0, "", "x", {}, "abc"},                      // an empty find text replaces nothing
        {"", 0, 0, "a", "x", {}, ""},
    };
    for (const Case &c : cases) {
        const QString text = QString::fromLatin1(c.text);
        const QList<TextHit> hits = replaceAllHits(text, c.selStart, c.selLength, QString::fromLatin1(c.find), c.options);
        for (qsizetype i = 1; i < hits.size(); ++i) {
            EXPECT_LE(hits[i - 1].position + hits[i - 1].length, hits[i].position) << c.text;
        }
        PlainPageBuffer page(text);
        replaceHits(page, hits, QString::fromLatin1(c.replacement));
        EXPECT_EQ(page.text(), c.expected) << c.text << " / " << c.find;
    }
}

TEST(ReplaceAll, OnlyTheHitsChangeAndTheEndOfTheLastIsGiven)
{
    const QString text = QStringLiteral("one two\u00A0two three");
    const QList<TextHit> hits = replaceAllHits(text, 0, 0, QStringLiteral("two"), {});
    ASSERT_EQ(hits, (QList<TextHit>{{4, 3}, {8, 3}}));
    PlainPageBuffer page(text);
    EXPECT_EQ(replaceHits(page, hits, QStringLiteral("2")), 7);  // just after the second "2"
    EXPECT_EQ(page.text(), QStringLiteral("one 2\u00A02 three"));
}

TEST(FindMessages, Texts)
{
    EXPECT_EQ(cannotLocateText("tag"), "Cannot locate : tag");
    EXPECT_EQ(cannotLocateInPageText("tag", 0), "Cannot locate : tag in document [1]");
    EXPECT_EQ(cannotLocateInPageText("tag", 2), "Cannot locate : tag in document [3]");
    EXPECT_EQ(cannotFindText("tag"), "Cannot find \"tag\".");
    EXPECT_EQ(cannotReplaceText("tag", 0), "Cannot find \"tag\" .");
    EXPECT_EQ(cannotReplaceText("tag", 1), "Cannot find \"tag\"");
    EXPECT_EQ(cannotReplaceText("tag", 2), "Cannot find \"tag\" .");
    EXPECT_EQ(cannotReplaceInPageText("tag", 1), "Cannot find \"tag\" Document [2]");
}
