/*
 * Holds test data for page text and page files, and the runner for the first of the two. The
 * caller of runPageCases passes a factory; each case gets a fresh page from it, its operations are
 * applied in order through the functions of page_lines.h, and then the text and the line count are
 * compared. Only the end state is checked, not the steps between. The file cases are plain names
 * and bytes, and opening and saving them is left to the caller.
 */
#pragma once
// One table of page operations, run against every PageBuffer implementation.
#include "editor/page_lines.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <vector>

namespace quillst_test {

// Lines are numbered from 0. Append ignores index and Delete ignores text, so the tables put 0 and
// an empty string there.
struct PageOp {
    enum Kind { Append, Insert, Delete, Set } kind;
    int index;
    const char *text;
};

struct PageCase {
    const char *name;
    const char *start;
    std::vector<PageOp> ops;
    const char *expected;
    // A final break ends its line and does not open another: "A\n" counts 1, "AB\n\n" counts 2,
    // and an empty page 0.
    int expectedCount;
};

inline const std::vector<PageCase> &pageCases()
{
    using K = PageOp;
    // Appended text goes before a final break, and its own CR then adds one. So "X\n" with "Y\r"
    // gives "XY\n\n", and "Z\r" after that fills the empty line: "XY\nZ\n\n". Insert accepts an
    // index equal to the count; Set also reaches the empty line behind a final break.
    static const std::vector<PageCase> cases = {
        {"append CR-ended text to a blank page", " ", {{K::Append, 0, "<B>\r"}}, " <B>\n", 1},
        {"two CR-ended texts on an empty page share the line before the break", "",
         {{K::Append, 0, "A\r"}, {K::Append, 0, "B\r"}}, "AB\n\n", 2},
        {"texts without CR join the last line", "", {{K::Append, 0, "A"}, {K::Append, 0, "B"}}, "AB", 1},
        {"page ending with a break takes the text before it", "X\n", {{K::Append, 0, "Y\r"}}, "XY\n\n", 2},
        {"the next text fills the empty line", "X\n", {{K::Append, 0, "Y\r"}, {K::Append, 0, "Z\r"}}, "XY\nZ\n\n", 3},
        {"text without CR before a final break", "X\n", {{K::Append, 0, "Y"}}, "XY\n", 1},
        {"a lone CR adds one line break", "abc", {{K::Append, 0, "\r"}}, "abc\n", 1},
        {"a lone CR on an empty page", "", {{K::Append, 0, "\r"}}, "\n", 1},
        {"CR LF inside the text is a line break", "L1\n", {{K::Append, 0, "a\r\nb\r"}}, "L1a\nb\n\n", 3},
        {"empty text changes nothing", "abc", {{K::Append, 0, ""}}, "abc", 1},
        {"insert before the first line", "A\nB", {{K::Insert, 0, "Z"}}, "Z\nA\nB", 3},
        {"insert before a middle line", "A\nB", {{K::Insert, 1, "Z"}}, "A\nZ\nB", 3},
        {"insert at the count without a final break", "A\nB", {{K::Insert, 2, "Z"}}, "A\nB\nZ", 3},
        {"insert at the count after a final break", "A\nB\n", {{K::Insert, 2, "Z"}}, "A\nB\nZ\n", 3},
        {"insert into an empty page", "", {{K::Insert, 0, "Z"}}, "Z\n", 1},
        {"insert past the count changes nothing", "A", {{K::Insert, 5, "Z"}, {K::Insert, -1, "Z"}}, "A", 1},
        {"delete a middle line", "A\nB\nC", {{K::Delete, 1, ""}}, "A\nC", 2},
        {"delete the last line without a break", "A\nB\nC", {{K::Delete, 2, ""}}, "A\nB\n", 2},
        {"delete the last line with its break", "A\nB\n", {{K::Delete, 1, ""}}, "A\n", 1},
        {"delete the only line", "A", {{K::Delete, 0, ""}}, "", 0},
        {"delete out of range changes nothing", "A\nB", {{K::Delete, 3, ""}, {K::Delete, -1, ""}}, "A\nB", 2},
        {"write a line keeps its break", "A\nB\n", {{K::Set, 1, "Z"}}, "A\nZ\n", 2},
        {"write the empty line after a final break", "\n", {{K::Set, 1, "last"}, {K::Set, 1, "again"}}, "\nagain", 2},
        {"write past the lines changes nothing", "A", {{K::Set, 1, "Z"}}, "A", 1},
    };
    return cases;
}

// Files that must save back to their own bytes when opened and saved unchanged.
struct FileCase {
    const char *name;
    QByteArray bytes;
};

inline const std::vector<FileCase> &fileCases()
{
    // A hex escape swallows every hex digit that follows, so text starting with a to f or a digit
    // needs a separate literal after one. The 32K case is 3 * 20000 + 2 = 60002 bytes long.
    static const std::vector<FileCase> cases = {
        {"utf8 CR LF", QByteArray("<P>caf\xc3\xa9</P>\r\n<P>two</P>\r\n")},
        {"utf8 LF no final break", QByteArray("<P>caf\xc3\xa9</P>\n<P>two</P>")},
        {"utf8 with BOM", QByteArray("\xef\xbb\xbfone\r\ntwo\r\n")},
        {"windows-1252 CR LF", QByteArray("caf\xe9 \x80 \xa0nbsp\r\n\x81\x8d\x8f\x90\x9d\r\n")},
        {"windows-1252 LF", QByteArray("na\xefve\n\n\nend\n")},
        {"mixed breaks", QByteArray("a\r\nb\nc\r")},
        {"tabs and a long line", QByteArray("\t<TD>") + QByteArray(5000, 'w') + QByteArray("</TD>\r\n")},
        {"beyond the old 32K memo", QByteArray("<P>").repeated(20000) + QByteArray("\r\n")},
        {"empty", QByteArray()},
        {"only a break", QByteArray("\r\n")},
    };
    return cases;
}

using PageFactory = std::function<std::unique_ptr<quillst::PageBuffer>(const QString &)>;

inline void runPageCases(const PageFactory &make)
{
    for (const PageCase &c : pageCases()) {
        std::unique_ptr<quillst::PageBuffer> page = make(QString::fromUtf8(c.start));
        for (const PageOp &op : c.ops) {
            const QString text = QString::fromUtf8(op.text);
            // Indexes are passed on unchecked, since several cases test that a line number out of
            // range, such as -1, changes nothing.
            switch (op.kind) {
            case PageOp::Append: quillst::appendToDocument(*page, text); break;
            case PageOp::Insert: quillst::insertLine(*page, op.index, text); break;
            case PageOp::Delete: quillst::deleteLine(*page, op.index); break;
            case PageOp::Set: quillst::setLine(*page, op.index, text); break;
            }
        }
        // EXPECT lets the remaining cases run after a failure, and the name tells which one
        // failed.
        EXPECT_EQ(page->text(), QString::fromUtf8(c.expected)) << c.name;
        EXPECT_EQ(quillst::lineCount(*page), c.expectedCount) << c.name;
    }
}

}  // namespace quillst_test
