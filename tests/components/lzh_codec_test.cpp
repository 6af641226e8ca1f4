// The ".CMP" codec: exact streams for known inputs, round trips, agreement with a plain
// encoder of the published algorithm, independence of block sizes, damaged streams, and
// Huffman codes deeper than 16 bits.
#include "components/lzh_codec.h"
#include "components/lzh_huffman.h"
#include "tests/components/lzh_fixtures.h"
#include "tests/components/lzh_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const std::string &s)
{
    return {s.begin(), s.end()};
}

Bytes compress(const Bytes &in)
{
    return qs::lzhCompress(in.data(), in.size());
}

Bytes decompress(const Bytes &in)
{
    return qs::lzhDecompress(in.data(), in.size());
}

// A stream whose reads deliver a varying, often short, number of bytes and that records
// the size of every block written.
class ChoppyStream : public qs::LzhStream {
public:
    ChoppyStream(Bytes input, unsigned seed) : input_(std::move(input)), rng_(seed) {}

    std::size_t getBytes(std::uint8_t *data, std::size_t size) override
    {
        ++reads;
        // A read delivers between 1 and size bytes, cut to what is left, so it returns 0 only when
        // the input is used up. The size must not be 0, as it is the divisor.
        std::size_t n = std::min<std::size_t>(1 + rng_() % size, input_.size() - pos_);
        std::copy_n(input_.begin() + static_cast<long>(pos_), n, data);
        pos_ += n;
        return n;
    }
    void putBytes(const std::uint8_t *data, std::size_t size) override
    {
        // Blocks of 0 bytes are recorded too; the test of the empty run depends on seeing that
        // call.
        blocks.push_back(size);
        out.insert(out.end(), data, data + size);
    }

    Bytes out;
    std::vector<std::size_t> blocks;
    int reads = 0;

private:
    Bytes input_;
    std::size_t pos_ = 0;
    std::mt19937 rng_;
};

// Both directions are compared with fixed bytes, because a round trip alone would still pass if
// encoder and decoder changed in the same way. Even the empty input gives one byte, 0x80.
TEST(LzhCodec, KnownInputsGiveKnownStreams)
{
    struct Case {
        std::string input;
        Bytes stream;
    };
    const Case cases[] = {
        {"", {0x80}},
        {"a", {0xF6, 0xC0}},
        {"hello world", {0xFA, 0x7C, 0x7F, 0x18, 0x7F, 0xBD, 0x60, 0x1E, 0x17, 0xFA, 0xFF, 0xC2}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(compress(bytesOf(c.input)), c.stream);
        EXPECT_EQ(decompress(c.stream), bytesOf(c.input));
    }
}

TEST(LzhCodec, RoundTripsGiveTheInputBack)
{
    struct Case {
        const char *name;
        Bytes input;
    };
    const Case cases[] = {
        {"one byte", {0x00}},
        {"one byte ff", {0xFF}},
        {"three equal", bytesOf("aaa")},
        {"text", lzhfixtures::htmlText(300'000)},
        {"random", lzhfixtures::randomBytes(2'000'000)},
        {"repetitive", lzhfixtures::repetitive(3'000'000)},
        {"one byte many times", Bytes(50'000, 'x')},
        {"zeros", Bytes(4'000'000, 0)},
        {"exactly the look-ahead", Bytes(60, ' ')},
        {"window plus one", lzhfixtures::randomBytes(4097, 9)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes stream = compress(c.input);
        const Bytes back = decompress(stream);
        // The size check stops the test before the contents are compared. The comparison is a
        // plain bool so that a failure does not print megabytes of data.
        ASSERT_EQ(back.size(), c.input.size());
        EXPECT_TRUE(back == c.input);
    }
}

TEST(LzhCodec, StreamEqualsThePlainEncodersStream)
{
    struct Case {
        const char *name;
        Bytes input;
    };
    // The kind of data changes after 60,000 and again after 80,000 bytes, so the adaptive codes
    // have to move away from counts built up on other data.
    const Bytes mixed = lzhfixtures::joined(
        {lzhfixtures::htmlText(60'000, 5), lzhfixtures::randomBytes(20'000, 6), lzhfixtures::repetitive(100'000, 7)});
    const Case cases[] = {
        {"text", lzhfixtures::htmlText(200'000)},
        {"random", lzhfixtures::randomBytes(100'000)},
        {"repetitive", lzhfixtures::repetitive(200'000)},
        {"mixed", mixed},
        {"spaces", Bytes(10'000, ' ')},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(compress(c.input) == lzhref::compress(c.input).bytes);
    }
}

// The encoder takes the bytes of a match two at a time; the input may end between them.
TEST(LzhCodec, StreamEqualsThePlainEncodersStreamWhereverTheInputEnds)
{
    // The inputs are prefixes of one text with 5,000 to 5,099 bytes. That covers odd and even
    // lengths, and by then the 4,096-byte window has already wrapped.
    const Bytes text = lzhfixtures::htmlText(5'100, 12);
    for (std::size_t size = 5'000; size < text.size(); ++size) {
        SCOPED_TRACE(size);
        const Bytes input(text.begin(), text.begin() + static_cast<long>(size));
        EXPECT_TRUE(compress(input) == lzhref::compress(input).bytes);
    }
}

TEST(LzhCodec, BlockSizesAndShortReadsDoNotChangeTheOutput)
{
    const Bytes input = lzhfixtures::htmlText(50'000, 11);
    const Bytes expected = compress(input);
    for (std::size_t size : {16u, 17u, 1024u, 4096u, 32768u}) {
        SCOPED_TRACE(size);
        ChoppyStream enc(input, static_cast<unsigned>(size));
        // The same codec object first compresses and then expands, so state left over from the
        // first run would show up as wrong output in the second.
        qs::LzhCodec codec;
        codec.compress(enc, size, size);
        EXPECT_TRUE(enc.out == expected);
        // Full blocks during the run, the rest in one last call.
        for (std::size_t i = 0; i + 1 < enc.blocks.size(); ++i)
            EXPECT_EQ(enc.blocks[i], size);
        EXPECT_LE(enc.blocks.back(), size);

        // Another seed makes the short reads of the decoder fall at other places than those of the
        // encoder.
        ChoppyStream dec(expected, static_cast<unsigned>(size) + 1);
        codec.decompress(dec, size, size);
        EXPECT_TRUE(dec.out == input);
    }
}

TEST(LzhCodec, EmptyRunStillMakesTheLastCall)
{
    ChoppyStream io(Bytes{0x80}, 1);
    qs::LzhCodec().decompress(io, 1024, 1024);
    // The braces make a list of one block with size 0, not an empty list: putBytes must be called
    // once even when there is nothing to write.
    EXPECT_EQ(io.blocks, std::vector<std::size_t>{0});
}

TEST(LzhCodec, RepeatsFartherThanTheWindowAreSentAsLiterals)
{
    const Bytes head = lzhfixtures::randomBytes(500, 21);
    const Bytes other = lzhfixtures::randomBytes(500, 22);
    // The distance back to the repeat is the 500 bytes of the head plus the gap: 1,500 lies within
    // the window of 4,096, 5,500 does not. The filler has a fixed seed, so two inputs with the
    // same gap differ only in their last 500 bytes.
    auto withGap = [](const Bytes &a, std::size_t gap, const Bytes &b) {
        Bytes out = a;
        const Bytes filler = lzhfixtures::randomBytes(gap, 23);
        out.insert(out.end(), filler.begin(), filler.end());
        out.insert(out.end(), b.begin(), b.end());
        return out;
    };
    // Within the window the repeat costs a few bytes; beyond it, as much as new data.
    const auto nearRepeat = compress(withGap(head, 1000, head)).size();
    const auto nearFresh = compress(withGap(head, 1000, other)).size();
    const auto farRepeat = compress(withGap(head, 5000, head)).size();
    const auto farFresh = compress(withGap(head, 5000, other)).size();
    // A near repeat must save more than 400 of its 500 bytes. For the far one a difference of up
    // to 8 bytes is allowed, since other random bytes meet codes of slightly different lengths.
    EXPECT_LT(nearRepeat + 400, nearFresh);
    EXPECT_LE(std::labs(static_cast<long>(farRepeat) - static_cast<long>(farFresh)), 8);
    const Bytes far = withGap(head, 5000, head);
    EXPECT_TRUE(decompress(compress(far)) == far);
}

TEST(LzhCodec, StreamWithoutItsClosingMarkerIsDamaged)
{
    const Bytes input = lzhfixtures::htmlText(20'000, 31);
    const Bytes stream = compress(input);
    struct Case {
        const char *name;
        Bytes stream;
    };
    // A stream of no bytes counts as damaged as well, because even an empty input compresses to a
    // byte that holds the marker.
    const Case cases[] = {
        {"nothing", {}},
        {"one zero byte", {0x00}},
        {"last byte lost", Bytes(stream.begin(), stream.end() - 1)},
        {"cut in half", Bytes(stream.begin(), stream.begin() + static_cast<long>(stream.size() / 2))},
        {"hello world without its last byte", {0xFA, 0x7C, 0x7F, 0x18, 0x7F, 0xBD, 0x60, 0x1E, 0x17, 0xFA, 0xFF}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(decompress(c.stream), qs::ECompress);
    }
}

TEST(LzhCodec, DamagedStreamHandsOutWhatCameBeforeTheDamage)
{
    const Bytes input = lzhfixtures::htmlText(20'000, 32);
    const Bytes stream = compress(input);
    // The run goes through a stream object because decompress() returns nothing when it throws,
    // while the blocks already written stay in io.out.
    ChoppyStream io(Bytes(stream.begin(), stream.begin() + static_cast<long>(stream.size() / 2)), 3);
    EXPECT_THROW(qs::LzhCodec().decompress(io, 1024, 1024), qs::ECompress);
    // Without a minimum size the comparison below would pass on empty output. It compares only as
    // many bytes as were handed out.
    ASSERT_GT(io.out.size(), 1000u);
    EXPECT_TRUE(std::equal(io.out.begin(), io.out.end(), input.begin()));
}

TEST(LzhCodec, ZeroBytesAfterTheClosingMarkerStillEndTheStream)
{
    Bytes stream = compress(bytesOf("hello world"));
    stream.insert(stream.end(), 5000, 0);
    EXPECT_EQ(decompress(stream), bytesOf("hello world"));
}

TEST(LzhCodec, EveryCutAndBitFlipEndsWithOutputOrError)
{
    const Bytes input = lzhfixtures::htmlText(3000, 41);
    const Bytes stream = compress(input);
    std::mt19937 rng(42);
    int damaged = 0;
    // Output and ECompress are both accepted here; an exception of another type leaves the lambda
    // and fails the test.
    auto attempt = [&](const Bytes &s) {
        try {
            const Bytes out = decompress(s);
            // Each symbol yields at most 60 bytes and takes at least one bit.
            EXPECT_LE(out.size(), s.size() * 8 * 60);
        } catch (const qs::ECompress &) {
            ++damaged;
        }
    };
    // The cuts run from 0 to size - 1, so the whole stream is not among them. The count of
    // failures is checked before the bit flips, where no share of errors is expected.
    for (std::size_t cut = 0; cut < stream.size(); ++cut)
        attempt(Bytes(stream.begin(), stream.begin() + static_cast<long>(cut)));
    // A cut stream is taken as whole only when its last bits happen to look like the marker.
    EXPECT_GT(damaged, static_cast<int>(stream.size() * 3 / 4));
    for (int i = 0; i < 2000; ++i) {
        Bytes s = stream;
        // One to four bits are flipped. Two flips can hit the same bit and restore it, which is
        // harmless as attempt() also accepts good output.
        const int flips = 1 + static_cast<int>(rng() % 4);
        for (int f = 0; f < flips; ++f)
            s[rng() % s.size()] ^= static_cast<std::uint8_t>(1u << (rng() % 8));
        attempt(s);
    }
    for (int i = 0; i < 500; ++i)
        attempt(lzhfixtures::randomBytes(1 + rng() % 2000, rng()));
}

// The decoder's model mirrors the encoder's, so symbols survive whatever depth their codes have.
TEST(LzhHuffman, CodesDeeperThanSixteenBitsAreSentWhole)
{
    auto enc = std::make_unique<qs::lzh::Huffman>();
    auto dec = std::make_unique<qs::lzh::Huffman>();
    enc->start();
    dec->start();
    // Most symbols heavy, a few light ones with counts growing like the Fibonacci numbers up
    // to the heavy count: the light ones then hang in a chain below the heavy block.
    std::vector<int> symbols;
    constexpr int kLight = 12;
    for (int round = 0; round < 100; ++round)
        for (int s = kLight; s < qs::lzh::kSymbols; ++s)
            symbols.push_back(s);
    unsigned a = 1, b = 2;
    // Counting k from 1 sends a symbol a - 1 times: symbol 11 not at all, 10 once, 9 twice, 8 four
    // times, and so on up to 143 times for symbol 1.
    for (int s = kLight - 1; s >= 1; --s) {
        for (unsigned k = 1; k < a; ++k)
            symbols.push_back(s);
        const unsigned c = a + b;
        a = b;
        b = c;
    }
    // Symbol 0 comes last, when the other counts are in place, so its code is taken from the tree
    // at its full depth.
    symbols.push_back(0);
    std::vector<int> bits;
    int deepest = 0;
    for (int s : symbols) {
        std::uint64_t code = 0;
        const int len = enc->code(s, &code);
        ASSERT_GT(len, 0);
        ASSERT_EQ(len, enc->codeLength(s));
        deepest = std::max(deepest, len);
        std::uint8_t single[qs::lzh::kNodes];
        ASSERT_EQ(enc->codeBits(s, single), len);
        for (int i = 0; i < len; ++i) {
            // The first bit sent is the highest of the len bits in code: with len 3 and code 110
            // in binary, i = 0 reads bit 2, then bits 1 and 0 follow.
            ASSERT_EQ(single[i], (code >> (len - 1 - i)) & 1);
            bits.push_back(single[i]);
        }
        // The update must come after the code is taken. The decoder can count a symbol only once
        // it has decoded it, so updating earlier here would leave the two trees out of step.
        enc->update(s);
    }
    // This shows that the counts above really led to deep codes; otherwise the test could pass
    // without touching the case it is for.
    EXPECT_GT(deepest, 16);
    std::size_t at = 0;
    for (int s : symbols) {
        // at() throws when the decoder asks for more bits than were sent, and the check after the
        // loop catches bits left unread.
        const int got = dec->decode([&] { return bits.at(at++); });
        ASSERT_EQ(got, s);
        dec->update(got);
    }
    EXPECT_EQ(at, bits.size());
}

}  // namespace
