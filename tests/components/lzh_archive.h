#pragma once
// Wraps a ".CMP" stream as the "-lh1-" member of a level-0 LHA archive, so Debian's lha
// (lhasa) can check the stream with a decoder of its own.

#include <cstdint>
#include <string>
#include <vector>

namespace lzharchive {

// CRC-16 as LHA uses it (polynomial 0x8005, reflected, initial value 0).
inline std::uint16_t crc16(const std::vector<std::uint8_t> &data)
{
    std::uint16_t crc = 0;
    for (std::uint8_t b : data) {
        crc ^= b;
        for (int i = 0; i < 8; ++i)
            crc = (crc & 1) ? static_cast<std::uint16_t>((crc >> 1) ^ 0xA001) : static_cast<std::uint16_t>(crc >> 1);
    }
    return crc;
}

inline std::vector<std::uint8_t> lh1Archive(const std::string &name, const std::vector<std::uint8_t> &original,
                                            const std::vector<std::uint8_t> &stream)
{
    std::vector<std::uint8_t> h;
    auto le32 = [&h](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            h.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    for (char c : std::string("-lh1-"))
        h.push_back(static_cast<std::uint8_t>(c));
    le32(static_cast<std::uint32_t>(stream.size()));
    le32(static_cast<std::uint32_t>(original.size()));
    le32(0x5C210000u);  // 1 Jan 2026, 00:00, as an MS-DOS date and time
    h.push_back(0x20);  // archive attribute
    h.push_back(0);     // header level
    h.push_back(static_cast<std::uint8_t>(name.size()));
    for (char c : name)
        h.push_back(static_cast<std::uint8_t>(c));
    const std::uint16_t crc = crc16(original);
    h.push_back(static_cast<std::uint8_t>(crc));
    h.push_back(static_cast<std::uint8_t>(crc >> 8));
    std::uint8_t sum = 0;
    for (std::uint8_t b : h)
        sum = static_cast<std::uint8_t>(sum + b);
    std::vector<std::uint8_t> out;
    out.reserve(h.size() + stream.size() + 3);
    out.push_back(static_cast<std::uint8_t>(h.size()));
    out.push_back(sum);
    out.insert(out.end(), h.begin(), h.end());
    out.insert(out.end(), stream.begin(), stream.end());
    out.push_back(0);  // end of archive
    return out;
}

}  // namespace lzharchive
