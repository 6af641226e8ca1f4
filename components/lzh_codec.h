#pragma once
// The ".CMP" codec: LZSS over a 4096-byte window with matches of 3 to 60 bytes, adaptive
// Huffman coding of literals and match lengths, and a fixed prefix code for the upper six
// bits of each match position. The stream has no header, length or checksum; it ends with
// one 1 bit and zero bits up to the byte boundary. Pure C++: bytes come and go in blocks
// through an LzhStream.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace qs {

// A compressed stream that cannot be decoded: it ends before its closing marker.
class ECompress : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The two ends of a run. Either may throw; the exception leaves the run unchanged.
class LzhStream {
public:
    virtual ~LzhStream() = default;
    // Places up to `size` bytes at `data` and returns how many; 0 means the input is exhausted.
    virtual std::size_t getBytes(std::uint8_t *data, std::size_t size) = 0;
    // Takes all `size` bytes at `data`.
    virtual void putBytes(const std::uint8_t *data, std::size_t size) = 0;
};

class LzhCodec {
public:
    LzhCodec();  // allocates the coder tables once
    ~LzhCodec();
    LzhCodec(const LzhCodec &) = delete;
    LzhCodec &operator=(const LzhCodec &) = delete;

    // Input is asked for in blocks of readBufSize bytes; output goes out in full blocks of
    // writeBufSize bytes during the run and the rest in one last call (also when it is empty).
    void compress(LzhStream &io, std::size_t readBufSize, std::size_t writeBufSize);
    // The same for expanding. A damaged stream hands out what was decoded before the damage
    // and then throws ECompress.
    void decompress(LzhStream &io, std::size_t readBufSize, std::size_t writeBufSize);

    struct Tables;

private:
    std::unique_ptr<Tables> tables_;
};

// Whole-buffer forms.
std::vector<std::uint8_t> lzhCompress(const std::uint8_t *data, std::size_t size);
std::vector<std::uint8_t> lzhDecompress(const std::uint8_t *data, std::size_t size);  // throws ECompress

// The message a damaged stream is reported with.
extern const char *const kLzhDamagedMessage;

}  // namespace qs
