// TLZHCompressor: buffer-size rules, the run frame (Finished, re-entry, the closing notice),
// and how handler failures, short writes and damaged streams reach the caller.
#include "components/lzh_compressor.h"

#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Wires a compressor to memory and records what the handlers saw.
struct Harness {
    qs::TLZHCompressor c;
    Bytes input;
    std::size_t pos = 0;
    Bytes output;
    std::vector<int> askedSizes;
    std::vector<int> putSizes;
    // reset() leaves this count and the flag below alone, so both cover the whole life of the
    // harness: a second run brings the count to 2.
    int finishedCalls = 0;
    // Starts true and turns false for good at the first read that sees Finished() as False. If no
    // read takes place it stays true, so a test that expects false also proves that the read
    // handler ran.
    bool finishedDuringRun = true;

    // The handlers capture this, so a harness has to stay at the address where it was built.
    Harness()
    {
        c.OnGetBytes = [this](QObject *sender, void *dta, quint16 n, quint16 &got) {
            EXPECT_EQ(sender, &c);
            finishedDuringRun = finishedDuringRun && c.Finished();
            askedSizes.push_back(n);
            // Near the end of the input got is smaller than n, and it is 0 once nothing is left,
            // which is how the run learns that the input has ended.
            got = static_cast<quint16>(std::min<std::size_t>(n, input.size() - pos));
            std::memcpy(dta, input.data() + pos, got);
            pos += got;
        };
        // The count in the last argument is left as it came in, and the run must take that as a
        // full write. Only a handler that lowers it reports a short write.
        c.OnPutBytes = [this](QObject *, void *dta, quint16 n, quint16 &) {
            putSizes.push_back(n);
            output.insert(output.end(), static_cast<std::uint8_t *>(dta), static_cast<std::uint8_t *>(dta) + n);
        };
        c.OnPressFinished = [this](QObject *sender) {
            EXPECT_EQ(sender, &c);
            EXPECT_TRUE(c.Finished());
            ++finishedCalls;
        };
    }
    void reset(Bytes in)
    {
        input = std::move(in);
        pos = 0;
        output.clear();
        askedSizes.clear();
        putSizes.clear();
    }
};

Bytes text(std::size_t n)
{
    Bytes out;
    const std::string line = "<P>Quillstead compresses pages, line after line.</P>\r\n";
    while (out.size() < n)
        out.insert(out.end(), line.begin(), line.end());
    out.resize(n);
    return out;
}

// Sizes are kept between 16 and 32768: 5 is raised to 16 and 40000 lowered to 32768. The checks
// before the loop cover a new object, with 1024 for both sizes and Finished True.
TEST(TLZHCompressor, BufferSizesAreClamped)
{
    struct Case {
        quint16 set;
        quint16 stored;
    };
    const Case cases[] = {{5, 16}, {0, 16}, {16, 16}, {1024, 1024}, {32768, 32768}, {40000, 32768}, {65535, 32768}};
    qs::TLZHCompressor c;
    EXPECT_EQ(c.ReadBufSize(), 1024);
    EXPECT_EQ(c.WriteBufSize(), 1024);
    EXPECT_TRUE(c.Finished());
    for (const Case &k : cases) {
        c.setReadBufSize(k.set);
        c.setWriteBufSize(k.set);
        EXPECT_EQ(c.ReadBufSize(), k.stored) << k.set;
        EXPECT_EQ(c.WriteBufSize(), k.stored) << k.set;
    }
}

TEST(TLZHCompressor, RoundTripThroughTheHandlersInBlocks)
{
    Harness h;
    // The two sizes differ, so a mix-up of the read and write buffers would show in the recorded
    // sizes.
    h.c.setReadBufSize(100);
    h.c.setWriteBufSize(64);
    const Bytes original = text(10'000);
    h.reset(original);
    h.c.Compress();
    EXPECT_FALSE(h.finishedDuringRun);  // the handlers ran with Finished False
    EXPECT_EQ(h.finishedCalls, 1);
    // The run asks for a full buffer each time, even when fewer bytes remain; it is the handler
    // that returns less. On the write side the last block may be shorter, so the loop below leaves
    // it out.
    for (int n : h.askedSizes)
        EXPECT_EQ(n, 100);
    ASSERT_FALSE(h.putSizes.empty());
    for (std::size_t i = 0; i + 1 < h.putSizes.size(); ++i)
        EXPECT_EQ(h.putSizes[i], 64);
    EXPECT_TRUE(h.output == qs::lzhCompress(original.data(), original.size()));

    const Bytes stream = h.output;
    h.reset(stream);
    h.c.Decompress();
    EXPECT_EQ(h.finishedCalls, 2);
    EXPECT_TRUE(h.output == original);
}

TEST(TLZHCompressor, EmptyStreamMakesOneFinalCallOfNoBytes)
{
    Harness h;
    h.reset(Bytes{0x80});
    h.c.Decompress();
    EXPECT_EQ(h.putSizes, std::vector<int>{0});
}

TEST(TLZHCompressor, RunInsideAHandlerAndSizeChangesDuringARunAreIgnored)
{
    Harness h;
    h.reset(text(3000));
    bool nested = false;
    // The harness's own handler is copied before it is replaced, so the new one can pass the call
    // on and the outer run still gets its data.
    auto inner = h.c.OnGetBytes;
    h.c.OnGetBytes = [&](QObject *s, void *dta, quint16 n, quint16 &got) {
        if (!nested) {
            // Set before the inner calls, so that if one of them did start a run, its reads would
            // not start further runs without end.
            nested = true;
            h.c.setReadBufSize(16);
            h.c.setWriteBufSize(16);
            h.c.Compress();  // does nothing: a run is active
            h.c.Decompress();
        }
        inner(s, dta, n, got);
    };
    h.c.Compress();
    EXPECT_EQ(h.c.ReadBufSize(), 1024);
    EXPECT_EQ(h.c.WriteBufSize(), 1024);
    // One notice in all: the ignored calls to Compress and Decompress must not raise
    // OnPressFinished either.
    EXPECT_EQ(h.finishedCalls, 1);
    const Bytes expected = text(3000);
    EXPECT_TRUE(h.output == qs::lzhCompress(expected.data(), expected.size()));
}

TEST(TLZHCompressor, FailuresReachTheCallerAfterTheRunIsClosed)
{
    struct Case {
        const char *name;
        bool compress;
        int failingHandler;  // 0 read, 1 write, 2 short write, 3 no handler, 4 damaged input
    };
    const Case cases[] = {
        {"read error while compressing", true, 0},
        {"write error while compressing", true, 1},
        {"short write while compressing", true, 2},
        {"read error while expanding", false, 0},
        {"write error while expanding", false, 1},
        {"short write while expanding", false, 2},
        {"no handler", true, 3},
        {"damaged stream", false, 4},
    };
    const Bytes original = text(20'000);
    const Bytes stream = qs::lzhCompress(original.data(), original.size());
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        Harness h;
        // With 16 bytes per read, the read handler that fails at position 32 delivers two blocks
        // and throws on the third call, in the middle of a run.
        h.c.setReadBufSize(16);
        h.reset(k.compress ? original : (k.failingHandler == 4 ? Bytes(stream.begin(), stream.end() - 3) : stream));
        auto read = h.c.OnGetBytes;
        auto write = h.c.OnPutBytes;
        switch (k.failingHandler) {
        case 0:
            h.c.OnGetBytes = [&](QObject *s, void *d, quint16 n, quint16 &got) {
                if (h.pos >= 32)
                    throw std::runtime_error("read failed");
                read(s, d, n, got);
            };
            break;
        case 1:
            h.c.OnPutBytes = [&](QObject *, void *, quint16, quint16 &) { throw std::runtime_error("disk full"); };
            break;
        case 2:
            h.c.OnPutBytes = [&](QObject *s, void *d, quint16 n, quint16 &put) {
                write(s, d, n, put);
                // The bytes are stored, but half the count is reported: 512 for a block of 1024.
                // The run has to go by the reported count and raise EInOutError.
                put = static_cast<quint16>(n / 2);
            };
            break;
        case 3:
            h.c.OnPutBytes = nullptr;
            break;
        default:
            break;
        }
        // The catch clauses are tried in order, so the last one gets what is neither ECompress nor
        // EInOutError: the handlers' own exceptions, which must arrive with their type unchanged.
        try {
            k.compress ? h.c.Compress() : h.c.Decompress();
            ADD_FAILURE() << "no error";
        } catch (const qs::ECompress &) {
            EXPECT_EQ(k.failingHandler, 4);
        } catch (const qs::EInOutError &) {
            EXPECT_TRUE(k.failingHandler == 2 || k.failingHandler == 3);
        } catch (const std::runtime_error &e) {
            EXPECT_LE(k.failingHandler, 1) << e.what();
        }
        // A failed run is closed like a good one, with Finished True again and exactly one notice,
        // before the error reaches the caller.
        EXPECT_TRUE(h.c.Finished());
        EXPECT_EQ(h.finishedCalls, 1);
        // The component is usable again.
        h.c.OnGetBytes = read;
        h.c.OnPutBytes = write;
        // The second run expands the whole stream whichever direction failed before, so data left
        // in the buffers by the failed run would spoil the output.
        h.reset(stream);
        h.c.Decompress();
        EXPECT_TRUE(h.output == original);
    }
}

}  // namespace
