// Fuzz target for the ".CMP" codec: any bytes, taken as a compressed stream, must decode to
// output or end with ECompress, within the output bound of the format; taken as plain input
// they must compress and expand back unchanged.
#include "components/lzh_codec.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    try {
        const std::vector<std::uint8_t> out = qs::lzhDecompress(data, size);
        // Every symbol takes at least one bit and yields at most 60 bytes.
        if (out.size() > size * 8 * 60)
            std::abort();
    } catch (const qs::ECompress &) {
    }
    const std::vector<std::uint8_t> stream = qs::lzhCompress(data, size);
    const std::vector<std::uint8_t> back = qs::lzhDecompress(stream.data(), stream.size());
    if (back.size() != size || (size > 0 && !std::equal(back.begin(), back.end(), data)))
        std::abort();
    return 0;
}
