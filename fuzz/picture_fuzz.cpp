// Any bytes as a picture file of each extension the readers take: decoded or refused, never
// read out of bounds; a decoded picture is whole. The first byte chooses the extension.
#include "platform/picture_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static const char *const formats[] = {"bmp", "gif", "jpg"};
    const char *format = formats[data[0] % 3];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QImage image = qs::decodePicture(bytes, format);
    if (image.isNull())
        return 0;
    if (format == formats[0] && !qs::bitmapPixelsComplete(bytes))
        std::abort();   // a bitmap cut short must have been refused
    (void)image.pixel(0, 0);
    (void)image.pixel(image.width() - 1, image.height() - 1);
    return 0;
}
