#include "components/lzh_codec.h"

#include "components/lzh_huffman.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

namespace qs {

const char *const kLzhDamagedMessage = "The compressed data is damaged or incomplete.";

using namespace lzh;

namespace {

constexpr int kNil = kWindow;  // no node in the match trees

// QS_LZH_PORTABLE builds the plain C++ forms that other compilers and byte orders take, without
// the word compare, the builtin and the asm; a second test target builds the codec so.
#if defined(QS_LZH_PORTABLE)
constexpr bool kWordPaths = false;
#else
constexpr bool kWordPaths = std::endian::native == std::endian::little;
#endif

std::uint64_t byteSwap(std::uint64_t w)
{
#if defined(__GNUC__) && !defined(QS_LZH_PORTABLE)
    return __builtin_bswap64(w);
#else
    w = ((w & 0x00FF00FF00FF00FFull) << 8) | ((w >> 8) & 0x00FF00FF00FF00FFull);
    w = ((w & 0x0000FFFF0000FFFFull) << 16) | ((w >> 16) & 0x0000FFFF0000FFFFull);
    return (w << 32) | (w >> 32);
#endif
}

// The fixed prefix code of a position's upper six bits: lengths by value, canonical codes.
struct PositionCode {
    std::array<std::uint8_t, 64> len{};
    std::array<std::uint8_t, 64> code{};    // left-aligned in 8 bits
    std::array<std::uint8_t, 256> upper{};  // by the first 8 bits of a code: the value
    std::array<std::uint8_t, 256> length{}; // and its code length
};

constexpr PositionCode makePositionCode()
{
    PositionCode p;
    constexpr int counts[][2] = {{3, 1}, {4, 3}, {5, 8}, {6, 12}, {7, 24}, {8, 16}};
    int value = 0;
    unsigned next = 0;
    int prevLen = 3;
    for (const auto &c : counts) {
        next <<= (c[0] - prevLen);
        prevLen = c[0];
        for (int i = 0; i < c[1]; ++i, ++value, ++next) {
            p.len[value] = static_cast<std::uint8_t>(c[0]);
            p.code[value] = static_cast<std::uint8_t>(next << (8 - c[0]));
            for (unsigned b = next << (8 - c[0]); b < (next + 1) << (8 - c[0]); ++b) {
                p.upper[b] = static_cast<std::uint8_t>(value);
                p.length[b] = static_cast<std::uint8_t>(c[0]);
            }
        }
    }
    return p;
}

constexpr PositionCode kPosition = makePositionCode();
static_assert(kPosition.code[1] == 0x20 && kPosition.code[12] == 0x90 && kPosition.code[63] == 0xff);

}  // namespace

struct LzhCodec::Tables {
    std::uint8_t text[kWindow + kMaxMatch - 1];
    std::int16_t kid[kWindow + 257][2];  // left and right child; 4097.. are the trees' roots
    std::int16_t dad[kWindow + 1];
    Huffman huff;

    void clear() { std::memset(static_cast<void *>(this), 0, sizeof *this); }
};

namespace {

// Input in blocks of the read buffer's size.
class BlockReader {
public:
    BlockReader(LzhStream &io, std::size_t size) : io_(io), buf_(size) {}

    // The next byte, or -1 once the input is exhausted.
    int next()
    {
        if (pos_ < count_)
            return buf_[pos_++];
        if (ended_)
            return -1;
        count_ = io_.getBytes(buf_.data(), buf_.size());
        pos_ = 0;
        if (count_ == 0) {
            ended_ = true;
            return -1;
        }
        if (count_ > buf_.size())
            count_ = buf_.size();
        return buf_[pos_++];
    }

private:
    LzhStream &io_;
    std::vector<std::uint8_t> buf_;
    std::size_t pos_ = 0;
    std::size_t count_ = 0;
    bool ended_ = false;
};

// Output in full blocks of the write buffer's size, the rest at flush.
class BlockWriter {
public:
    BlockWriter(LzhStream &io, std::size_t size) : io_(io), buf_(size) {}

    void put(std::uint8_t b)
    {
        if (pos_ == buf_.size()) {
            io_.putBytes(buf_.data(), buf_.size());
            pos_ = 0;
        }
        buf_[pos_++] = b;
    }
    void flush()
    {
        io_.putBytes(buf_.data(), pos_);
        pos_ = 0;
    }

private:
    LzhStream &io_;
    std::vector<std::uint8_t> buf_;
    std::size_t pos_ = 0;
};

// Bits packed from the most significant bit down.
class BitWriter {
public:
    explicit BitWriter(BlockWriter &out) : out_(out) {}

    // Up to 32 bits, right-aligned in `code`.
    void put(std::uint64_t code, int len)
    {
        acc_ = (acc_ << len) | code;
        pending_ += len;
        while (pending_ >= 8) {
            pending_ -= 8;
            out_.put(static_cast<std::uint8_t>(acc_ >> pending_));
        }
    }
    // The closing marker: one 1 bit, then zero bits to the byte boundary.
    void close()
    {
        put(1, 1);
        if (pending_ > 0)
            out_.put(static_cast<std::uint8_t>(acc_ << (8 - pending_)));
        pending_ = 0;
    }

private:
    BlockWriter &out_;
    std::uint64_t acc_ = 0;
    int pending_ = 0;
};

class Encoder {
public:
    Encoder(LzhCodec::Tables &t, BlockReader &in, BitWriter &bits) : t_(t), in_(in), bits_(bits) {}

    void run()
    {
        for (int i = kWindow + 1; i <= kWindow + 256; ++i)
            t_.kid[i][1] = kNil;
        for (int i = 0; i < kWindow; ++i)
            t_.dad[i] = kNil;
        int s = 0;
        int r = kWindow - kMaxMatch;
        std::memset(t_.text, ' ', r);
        int len = 0;
        for (int c; len < kMaxMatch && (c = in_.next()) >= 0; ++len)
            t_.text[r + len] = static_cast<std::uint8_t>(c);
        for (int i = 1; i <= kMaxMatch; ++i)
            insert(r - i);
        insert(r);
        while (len > 0) {
            if (matchLen_ > len)
                matchLen_ = len;
            if (matchLen_ <= kThreshold) {
                matchLen_ = 1;
                encodeSymbol(t_.text[r]);
            } else {
                encodeSymbol(255 - kThreshold + matchLen_);
                encodePosition(matchPos_);
            }
            const int last = matchLen_;
            int i = 0;
            for (int c; i < last && (c = in_.next()) >= 0; ++i) {
                remove(s);
                put(s, c);
                s = (s + 1) & (kWindow - 1);
                r = (r + 1) & (kWindow - 1);
                // The next string's insert may walk beside this one. That puts the next remove
                // before this insert, which leaves every tree as it would be when the three trees
                // involved differ: r's, the next string's, and that of s, removed in between.
                const int r2 = (r + 1) & (kWindow - 1);
                if (i + 1 < last && t_.text[s] != t_.text[r] && t_.text[r2] != t_.text[r]) {
                    if (const int c2 = in_.next(); c2 >= 0) {
                        remove(s);
                        put(s, c2);
                        s = (s + 1) & (kWindow - 1);
                        if (i + 2 == last)
                            insertPair<true>(r, r2);
                        else
                            insertPair<false>(r, r2);
                        r = r2;
                        ++i;
                        continue;
                    }
                }
                if (i + 1 == last)
                    insert<true>(r);
                else
                    insert<false>(r);
            }
            while (i++ < last) {
                remove(s);
                s = (s + 1) & (kWindow - 1);
                r = (r + 1) & (kWindow - 1);
                if (--len)
                    insert(r);
            }
        }
        bits_.close();
    }

private:
    // Byte c at ring position s, and in the copy of the ring's start past its end.
    void put(int s, int c)
    {
        t_.text[s] = static_cast<std::uint8_t>(c);
        if (s < kMaxMatch - 1)
            t_.text[s + kWindow] = static_cast<std::uint8_t>(c);
    }

    // Index of the first byte of `from`..59 where the strings at a and b differ (60 when
    // none), and whether a's byte there is not below b's. Bytes before `from` are equal.
    static inline __attribute__((always_inline)) int mismatch(const std::uint8_t *a, const std::uint8_t *b,
                                                              int from, int *notBelow)
    {
        if constexpr (!kWordPaths) {
            for (int i = from; i < kMaxMatch; ++i) {
                if (a[i] != b[i]) {
                    *notBelow = a[i] > b[i];
                    return i;
                }
            }
            *notBelow = 1;
            return kMaxMatch;
        }
        constexpr int kLastWord = kMaxMatch - 8;  // the last 8-byte load that stays in the strings
        int i = from;
        for (;;) {
            std::uint64_t x, y;
            int shift = 0;
            if (i > kLastWord) {
                if (i >= kMaxMatch) {
                    *notBelow = 1;
                    return kMaxMatch;
                }
                std::memcpy(&x, a + kLastWord, 8);
                std::memcpy(&y, b + kLastWord, 8);
                shift = (i - kLastWord) * 8;
                x >>= shift;
                y >>= shift;
            } else {
                std::memcpy(&x, a + i, 8);
                std::memcpy(&y, b + i, 8);
            }
            if (const std::uint64_t d = x ^ y) {
                // Byte-swapped, the words order like their first differing bytes.
                *notBelow = byteSwap(x) >= byteSwap(y);
                return i + (std::countr_zero(d) >> 3);
            }
            if (shift)
                i = kMaxMatch;
            else
                i += 8;
        }
    }

    static std::uint16_t kid0(std::uint32_t both)
    {
        return std::endian::native == std::endian::little ? static_cast<std::uint16_t>(both) : both >> 16;
    }
    static std::uint16_t kid1(std::uint32_t both)
    {
        return std::endian::native == std::endian::little ? both >> 16 : static_cast<std::uint16_t>(both);
    }

    // Bytes 1 to 8 of the string at s as loaded, and as a number that orders like the bytes.
    static std::uint64_t head(const std::uint8_t *s)
    {
        std::uint64_t w;
        std::memcpy(&w, s + 1, sizeof w);
        return w;
    }
    static std::uint64_t ordered(std::uint64_t head)
    {
        return std::endian::native == std::endian::little ? byteSwap(head) : head;
    }
    // The index of the first byte that differs in two heads whose bits differ as in d.
    static int firstDiffering(std::uint64_t d)
    {
        return 1 + ((std::endian::native == std::endian::little ? std::countr_zero(d) : std::countl_zero(d)) >> 3);
    }

    // above when a > b, else notAbove. Which way the search turns is as good as random, and
    // the compiler would rather branch on it, so on x86-64 the choice is one cmov.
    static std::int64_t pickAbove(std::uint64_t a, std::uint64_t b, std::int64_t notAbove, std::int64_t above)
    {
#if defined(__x86_64__) && !defined(QS_LZH_PORTABLE)
        asm("cmp %[b], %[a]\n\tcmova %[above], %[res]"
            : [res] "+r"(notAbove)
            : [a] "r"(a), [b] "r"(b), [above] "r"(above)
            : "cc");
        return notAbove;
#else
        return a > b ? above : notAbove;
#endif
    }

    // One insert's walk down its tree: the string at r, the node reached and the best match
    // so far. A node's score orders like (match length, nearness): the length above bit 12,
    // and below it (p - r) mod 4096, which grows as p gets nearer to r. A walk whose match is
    // not wanted keeps no score until it meets a full-length match.
    struct Walk {
        int r;
        int best = 0;
        int right = 1;
        std::uint64_t keyHead;
        std::uint64_t keyOrder;
        std::int64_t p;
        std::int64_t next;
    };

    Walk begin(int r)
    {
        const std::uint8_t *const key = &t_.text[r];
        Walk w{.r = r, .keyHead = head(key), .keyOrder = ordered(head(key)), .p = kWindow + 1 + key[0], .next = 0};
        w.next = t_.kid[w.p][1];
        t_.kid[r][0] = t_.kid[r][1] = kNil;
        return w;
    }

    // Goes one node down; false once the walk has ended. The tree is a search tree of the
    // strings' bytes 1 to 59. The walk is one chain of loads, so each step keeps to one load
    // of a node's two children beside one of its first eight bytes, and to a compare and a cmov.
    template <bool kScore>
    inline __attribute__((always_inline)) bool step(Walk &w)
    {
        if (w.next == kNil)
            return false;
        const std::int64_t p = w.p = w.next;
        std::uint32_t both;
        std::memcpy(&both, t_.kid[p], sizeof both);
        const std::uint64_t nodeHead = head(&t_.text[p]);
        if (const std::uint64_t d = w.keyHead ^ nodeHead) {
            const std::uint64_t nodeOrder = ordered(nodeHead);
            w.right = w.keyOrder > nodeOrder;
            w.next = pickAbove(w.keyOrder, nodeOrder, static_cast<std::int16_t>(kid0(both)),
                               static_cast<std::int16_t>(kid1(both)));
            if (kScore)
                w.best = std::max(w.best, score(firstDiffering(d), p, w.r));
            return true;
        }
        const int i = mismatch(&t_.text[w.r], &t_.text[p], 9, &w.right);
        w.next = static_cast<std::int16_t>(w.right ? kid1(both) : kid0(both));
        if (kScore || i >= kMaxMatch)
            w.best = std::max(w.best, score(i, p, w.r));
        if (i >= kMaxMatch)
            w.next = kNil;
        return true;
    }

    static int score(int length, std::int64_t p, int r)
    {
        return (length << 12) | (static_cast<int>(p - r) & (kWindow - 1));
    }

    // Puts r where the walk ended: as a new leaf, or in place of the node it equals.
    void end(const Walk &w)
    {
        if ((w.best >> 12) >= kMaxMatch) {
            replace(static_cast<int>(w.p), w.r);
            return;
        }
        t_.kid[w.p][w.right] = static_cast<std::int16_t>(w.r);
        t_.dad[w.r] = static_cast<std::int16_t>(w.p);
    }

    // Adds the string at r to its tree and finds the longest (then nearest) earlier match
    // among the nodes passed. Only the last insert before the next code needs that match.
    template <bool kWanted = true>
    void insert(int r)
    {
        Walk w = begin(r);
        while (step<kWanted>(w)) {
        }
        end(w);
        if (kWanted)
            takeMatch(w.best);
    }

    // Two inserts in different trees, walked side by side so that their load chains overlap.
    // The match, when wanted, is the second one's.
    template <bool kWanted>
    void insertPair(int r1, int r2)
    {
        Walk a = begin(r1);
        Walk b = begin(r2);
        bool more = true;
        while (more) {
            const bool moreA = step<false>(a);
            const bool moreB = step<kWanted>(b);
            more = moreA && moreB;
        }
        while (step<false>(a)) {
        }
        while (step<kWanted>(b)) {
        }
        end(a);
        end(b);
        if (kWanted)
            takeMatch(b.best);
    }

    // Matches of kThreshold bytes or fewer are sent as literals and keep no position.
    void takeMatch(int best)
    {
        matchLen_ = best >> 12;
        if (matchLen_ <= kThreshold)
            matchLen_ = 0;
        else
            matchPos_ = kWindow - 1 - (best & (kWindow - 1));
    }

    // A full-length match: r takes p's place in the tree.
    void replace(int p, int r)
    {
        std::int16_t (*const kid)[2] = t_.kid;
        std::int16_t *const dad = t_.dad;
        dad[r] = dad[p];
        kid[r][0] = kid[p][0];
        kid[r][1] = kid[p][1];
        dad[kid[p][0]] = static_cast<std::int16_t>(r);
        dad[kid[p][1]] = static_cast<std::int16_t>(r);
        kid[dad[p]][kid[dad[p]][1] == p] = static_cast<std::int16_t>(r);
        dad[p] = kNil;
    }

    void remove(int p)
    {
        std::int16_t (*const kid)[2] = t_.kid;
        std::int16_t *const dad = t_.dad;
        if (dad[p] == kNil)
            return;
        const int left = kid[p][0];
        const int right = kid[p][1];
        int q;  // the node that takes p's place
        // The cases come in no order a branch could learn, so the two with at most one child
        // share one test: that child, or none, moves up.
        if ((left == kNil) | (right == kNil)) {
            q = left ^ right ^ kNil;
        } else {
            q = left;
            if (kid[q][1] != kNil) {
                do {
                    q = kid[q][1];
                } while (kid[q][1] != kNil);
                kid[dad[q]][1] = kid[q][0];
                dad[kid[q][0]] = dad[q];
                kid[q][0] = static_cast<std::int16_t>(left);
                dad[left] = static_cast<std::int16_t>(q);
            }
            kid[q][1] = static_cast<std::int16_t>(right);
            dad[right] = static_cast<std::int16_t>(q);
        }
        dad[q] = dad[p];
        kid[dad[p]][kid[dad[p]][1] == p] = static_cast<std::int16_t>(q);
        dad[p] = kNil;
    }

    void encodeSymbol(int c)
    {
        std::uint64_t code;
        const int len = t_.huff.code(c, &code);
        if (len > 32) {
            bits_.put(code >> 32, len - 32);
            bits_.put(code & 0xffffffffu, 32);
        } else if (len > 0) {
            bits_.put(code, len);
        } else {
            std::uint8_t one[kNodes];
            const int n = t_.huff.codeBits(c, one);
            for (int i = 0; i < n; ++i)
                bits_.put(one[i], 1);
        }
        t_.huff.update(c);
    }

    void encodePosition(int v)
    {
        const int upper = v >> 6;
        bits_.put(kPosition.code[upper] >> (8 - kPosition.len[upper]), kPosition.len[upper]);
        bits_.put(static_cast<unsigned>(v) & 0x3f, 6);
    }

    LzhCodec::Tables &t_;
    BlockReader &in_;
    BitWriter &bits_;
    int matchPos_ = 0;
    int matchLen_ = 0;
};

// Bytes of the compressed stream with look-ahead: whether everything that is left is zero.
class LookaheadReader {
public:
    explicit LookaheadReader(BlockReader &in) : in_(in) {}

    int next()
    {
        if (zeros_ > 0) {
            --zeros_;
            return 0;
        }
        if (held_ >= 0) {
            const int b = held_;
            held_ = -1;
            return b;
        }
        return in_.next();
    }
    // True when no byte but zero bytes remain; reads ahead as far as that takes.
    bool restIsZero()
    {
        if (held_ >= 0)
            return false;
        for (;;) {
            const int b = in_.next();
            if (b < 0)
                return true;
            if (b != 0) {
                held_ = b;
                return false;
            }
            ++zeros_;
        }
    }

private:
    BlockReader &in_;
    std::size_t zeros_ = 0;
    int held_ = -1;
};

class BitReader {
public:
    explicit BitReader(LookaheadReader &in) : in_(in) {}

    int bit()
    {
        if (count_ == 0) {
            refill();
            if (count_ == 0)
                throw ECompress(kLzhDamagedMessage);
        }
        const int b = static_cast<int>(buf_ >> 63);
        buf_ <<= 1;
        --count_;
        return b;
    }
    int byte()
    {
        if (count_ < 8) {
            refill();
            if (count_ < 8)
                throw ECompress(kLzhDamagedMessage);
        }
        const int b = static_cast<int>(buf_ >> 56);
        buf_ <<= 8;
        count_ -= 8;
        return b;
    }
    // Whether all that is left is the closing marker: one 1 bit, then only zero bits.
    bool atEnd()
    {
        if (count_ == 0)
            refill();
        if (count_ == 0 || (buf_ >> 63) == 0)
            return false;
        if ((buf_ << 1) != 0)
            return false;
        return in_.restIsZero();
    }

private:
    void refill()
    {
        while (count_ <= 56) {
            const int b = in_.next();
            if (b < 0)
                return;
            buf_ |= static_cast<std::uint64_t>(b) << (56 - count_);
            count_ += 8;
        }
    }

    LookaheadReader &in_;
    std::uint64_t buf_ = 0;  // bit 63 is the next bit; bits past count_ are zero
    int count_ = 0;
};

class Decoder {
public:
    Decoder(LzhCodec::Tables &t, BitReader &bits, BlockWriter &out) : t_(t), bits_(bits), out_(out) {}

    void run()
    {
        std::uint8_t *const text = t_.text;
        int r = kWindow - kMaxMatch;
        std::memset(text, ' ', r);
        auto nextBit = [this] { return bits_.bit(); };
        while (!bits_.atEnd()) {
            const int c = t_.huff.decode(nextBit);
            t_.huff.update(c);
            if (c < 256) {
                out_.put(static_cast<std::uint8_t>(c));
                text[r] = static_cast<std::uint8_t>(c);
                r = (r + 1) & (kWindow - 1);
            } else {
                const int from = r - position() - 1;
                const int n = c - 255 + kThreshold;
                for (int k = 0; k < n; ++k) {
                    const std::uint8_t b = text[(from + k) & (kWindow - 1)];
                    out_.put(b);
                    text[r] = b;
                    r = (r + 1) & (kWindow - 1);
                }
            }
        }
    }

private:
    int position()
    {
        int i = bits_.byte();
        const int upper = kPosition.upper[i];
        for (int j = kPosition.length[i] - 2; j > 0; --j)
            i = (i << 1) + bits_.bit();
        return (upper << 6) | (i & 0x3f);
    }

    LzhCodec::Tables &t_;
    BitReader &bits_;
    BlockWriter &out_;
};

class VectorStream : public LzhStream {
public:
    VectorStream(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    std::size_t getBytes(std::uint8_t *data, std::size_t size) override
    {
        const std::size_t n = std::min(size, size_ - pos_);
        if (n == 0)
            return 0;  // an empty input may have no buffer at all
        std::memcpy(data, data_ + pos_, n);
        pos_ += n;
        return n;
    }
    void putBytes(const std::uint8_t *data, std::size_t size) override { out.insert(out.end(), data, data + size); }
    std::vector<std::uint8_t> out;

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

constexpr std::size_t kWholeBlock = 32768;

}  // namespace

LzhCodec::LzhCodec() : tables_(std::make_unique<Tables>()) {}
LzhCodec::~LzhCodec() = default;

void LzhCodec::compress(LzhStream &io, std::size_t readBufSize, std::size_t writeBufSize)
{
    BlockReader in(io, readBufSize);
    BlockWriter out(io, writeBufSize);
    BitWriter bits(out);
    tables_->clear();
    tables_->huff.start();
    Encoder(*tables_, in, bits).run();
    out.flush();
}

void LzhCodec::decompress(LzhStream &io, std::size_t readBufSize, std::size_t writeBufSize)
{
    BlockReader in(io, readBufSize);
    LookaheadReader ahead(in);
    BitReader bits(ahead);
    BlockWriter out(io, writeBufSize);
    tables_->clear();
    tables_->huff.start();
    try {
        Decoder(*tables_, bits, out).run();
    } catch (const ECompress &) {
        out.flush();
        throw;
    }
    out.flush();
}

std::vector<std::uint8_t> lzhCompress(const std::uint8_t *data, std::size_t size)
{
    VectorStream io(data, size);
    io.out.reserve(size / 2 + 16);
    LzhCodec().compress(io, kWholeBlock, kWholeBlock);
    return std::move(io.out);
}

std::vector<std::uint8_t> lzhDecompress(const std::uint8_t *data, std::size_t size)
{
    VectorStream io(data, size);
    io.out.reserve(size * 2 + 16);
    LzhCodec().decompress(io, kWholeBlock, kWholeBlock);
    return std::move(io.out);
}

}  // namespace qs
