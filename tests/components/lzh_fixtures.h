#pragma once
// Inputs for the ".CMP" codec's tests and benchmark: HTML-like text, random bytes and highly
// repetitive data, all generated from a fixed seed so every run sees the same bytes.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

namespace lzhfixtures {

inline std::vector<std::uint8_t> htmlText(std::size_t size, unsigned seed = 1)
{
    static const char *const words[] = {
        "the", "page", "index", "table", "image", "link", "home", "about", "contact", "news",
        "Quillstead", "document", "section", "welcome", "visitor", "guestbook", "frames", "colour",
        "background", "marquee", "list", "item", "download", "archive", "2026", "mail", "form"};
    static const char *const tags[] = {"P", "B", "I", "A HREF=\"index.htm\"", "FONT SIZE=\"+1\"", "LI", "TD",
                                       "TR", "H2", "IMG SRC=\"logo.gif\" ALT=\"logo\"", "BR", "HR", "CENTER"};
    std::mt19937 rng(seed);
    std::string out = "<HTML>\r\n<HEAD>\r\n<TITLE>Sample page</TITLE>\r\n</HEAD>\r\n<BODY BGCOLOR=\"#C0C0C0\">\r\n";
    while (out.size() < size) {
        const std::string tag = tags[rng() % std::size(tags)];
        out += "<" + tag + ">";
        const int n = 3 + static_cast<int>(rng() % 12);
        for (int i = 0; i < n; ++i) {
            out += words[rng() % std::size(words)];
            out += (rng() % 9 == 0) ? ", " : " ";
        }
        const std::string name = tag.substr(0, tag.find(' '));
        if (name != "BR" && name != "HR" && name != "IMG")
            out += "</" + name + ">";
        out += "\r\n";
    }
    out.resize(size);
    return {out.begin(), out.end()};
}

inline std::vector<std::uint8_t> randomBytes(std::size_t size, unsigned seed = 2)
{
    std::mt19937 rng(seed);
    std::vector<std::uint8_t> out(size);
    for (auto &b : out)
        b = static_cast<std::uint8_t>(rng());
    return out;
}

// Short runs of a few patterns: long matches almost everywhere.
inline std::vector<std::uint8_t> repetitive(std::size_t size, unsigned seed = 3)
{
    std::mt19937 rng(seed);
    static const std::string pieces[] = {"<TR><TD>&nbsp;</TD></TR>\r\n", "==========", "ab", std::string(200, ' ')};
    std::string out;
    while (out.size() < size) {
        const std::string &p = pieces[rng() % std::size(pieces)];
        const int times = 1 + static_cast<int>(rng() % 40);
        for (int i = 0; i < times; ++i)
            out += p;
    }
    out.resize(size);
    return {out.begin(), out.end()};
}

// The parts one after the other: inputs whose kind changes part way through.
inline std::vector<std::uint8_t> joined(std::initializer_list<std::vector<std::uint8_t>> parts)
{
    std::vector<std::uint8_t> out;
    for (const auto &part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

}  // namespace lzhfixtures
