#pragma once
// The adaptive Huffman model of the ".CMP" stream: 314 symbols (256 literal bytes, then the
// match lengths 3 to 60), a tree of 627 nodes kept in frequency order, updated after every
// symbol the same way by the encoder and the decoder. Inline so the coders' loops stay tight.

#include <cstdint>
#include <cstring>

namespace qs::lzh {

inline constexpr int kWindow = 4096;      // ring buffer size
inline constexpr int kMaxMatch = 60;      // look-ahead size, the longest match
inline constexpr int kThreshold = 2;      // matches this short are sent as literals
inline constexpr int kSymbols = 256 - kThreshold + kMaxMatch;  // 314
inline constexpr int kNodes = kSymbols * 2 - 1;                // 627
inline constexpr int kRoot = kNodes - 1;
inline constexpr unsigned kMaxFreq = 0x8000;

class Huffman {
public:
    // Every leaf at frequency 1, internal nodes joined pairwise in order.
    void start()
    {
        for (int i = 0; i < kSymbols; ++i) {
            freq_[i] = 1;
            son_[i] = i + kNodes;
            prnt_[i + kNodes] = i;
        }
        for (int i = 0, j = kSymbols; j <= kRoot; i += 2, ++j) {
            freq_[j] = freq_[i] + freq_[i + 1];
            son_[j] = i;
            prnt_[i] = prnt_[i + 1] = j;
        }
        freq_[kNodes] = 0xffff;
        prnt_[kRoot] = 0;
    }

    // Counts one more occurrence of symbol c, keeping the nodes in frequency order.
    void update(int c)
    {
        if (freq_[kRoot] == kMaxFreq)
            rebuild();
        c = prnt_[c + kNodes];
        do {
            const unsigned k = freq_[c] + 1u;
            // The last node still at the old frequency takes c's place, so order holds. It
            // is nearly always c itself, so a plain scan finds it.
            int l = c + 1;
            if (k > freq_[l]) {
                while (k > freq_[++l]) {
                }
                --l;
                freq_[c] = freq_[l];
                freq_[l] = static_cast<std::uint16_t>(k);
                const int i = son_[c];
                prnt_[i] = l;
                if (i < kNodes)
                    prnt_[i + 1] = l;
                const int j = son_[l];
                son_[l] = i;
                prnt_[j] = c;
                if (j < kNodes)
                    prnt_[j + 1] = c;
                son_[c] = j;
                c = l;
            } else {
                freq_[c] = static_cast<std::uint16_t>(k);
            }
        } while ((c = prnt_[c]) != 0);
    }

    // The code of symbol c, root end first, right-aligned in *code; returns its length, or 0
    // when it is longer than 64 bits (callers then take it bit by bit through codeBits).
    int code(int c, std::uint64_t *out) const
    {
        std::uint64_t bits = 0;
        int len = 0;
        int k = prnt_[c + kNodes];
        do {
            if (len == 64)
                return 0;
            bits |= static_cast<std::uint64_t>(k & 1) << len;
            ++len;
        } while ((k = prnt_[k]) != kRoot);
        *out = bits;
        return len;
    }

    // The code of symbol c as single bits, root end first; returns its length.
    int codeBits(int c, std::uint8_t *bits) const
    {
        int len = 0;
        for (int k = prnt_[c + kNodes]; ; k = prnt_[k]) {
            bits[len++] = static_cast<std::uint8_t>(k & 1);
            if (prnt_[k] == kRoot)
                break;
        }
        for (int i = 0, j = len - 1; i < j; ++i, --j) {
            const std::uint8_t t = bits[i];
            bits[i] = bits[j];
            bits[j] = t;
        }
        return len;
    }

    // Walks down from the root; nextBit() yields 0 or 1.
    template <class NextBit>
    int decode(NextBit &&nextBit) const
    {
        int c = son_[kRoot];
        while (c < kNodes)
            c = son_[c + nextBit()];
        return c - kNodes;
    }

    // Length of the code of symbol c (for tests and statistics).
    int codeLength(int c) const
    {
        int len = 0;
        for (int k = prnt_[c + kNodes]; k != kRoot; k = prnt_[k])
            ++len;
        return len;
    }

private:
    // Halves every leaf's count and builds the tree again from the two lightest nodes up.
    void rebuild()
    {
        int j = 0;
        for (int i = 0; i < kNodes; ++i) {
            if (son_[i] >= kNodes) {
                freq_[j] = static_cast<std::uint16_t>((freq_[i] + 1u) / 2);
                son_[j] = son_[i];
                ++j;
            }
        }
        for (int i = 0, j2 = kSymbols; j2 < kNodes; i += 2, ++j2) {
            const unsigned f = freq_[i] + freq_[i + 1];
            freq_[j2] = static_cast<std::uint16_t>(f);
            int k = j2 - 1;
            while (f < freq_[k])
                --k;
            ++k;
            const int moved = j2 - k;
            std::memmove(&freq_[k + 1], &freq_[k], moved * sizeof freq_[0]);
            freq_[k] = static_cast<std::uint16_t>(f);
            std::memmove(&son_[k + 1], &son_[k], moved * sizeof son_[0]);
            son_[k] = static_cast<std::int16_t>(i);
        }
        for (int i = 0; i < kNodes; ++i) {
            const int k = son_[i];
            if (k >= kNodes)
                prnt_[k] = static_cast<std::int16_t>(i);
            else
                prnt_[k] = prnt_[k + 1] = static_cast<std::int16_t>(i);
        }
    }

    std::uint16_t freq_[kNodes + 1] = {};
    std::int16_t prnt_[kNodes + kSymbols] = {};
    std::int16_t son_[kNodes] = {};
};

}  // namespace qs::lzh
