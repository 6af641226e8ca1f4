#pragma once
// A plain, slow encoder of the ".CMP" stream written straight from the published algorithm
// (linear searches, byte-by-byte compares, one bit at a time), so the fast codec's output
// can be checked against it. It also reports the longest Huffman code it sent.

#include <cstdint>
#include <vector>

namespace lzhref {

struct Result {
    std::vector<std::uint8_t> bytes;
    int longestCode = 0;
};

Result compress(const std::vector<std::uint8_t> &input);

}  // namespace lzhref
