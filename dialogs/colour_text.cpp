#include "dialogs/colour_text.h"

#include <cstdint>

namespace quillst {

QString ColorToHtmlHex(qs::TColor colour)
{
    static const char kDigits[] = "0123456789ABCDEF";
    const auto value = static_cast<std::uint32_t>(colour);
    QString text;
    for (int byte = 0; byte < 3; ++byte) {
        const unsigned b = (value >> (8 * byte)) & 0xFF;
        text += QLatin1Char(kDigits[b >> 4]);
        text += QLatin1Char(kDigits[b & 0xF]);
    }
    return text;
}

}  // namespace quillst
