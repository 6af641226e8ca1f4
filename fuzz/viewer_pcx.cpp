// Any bytes as a PCX file: decoded or refused, never read out of bounds, never more memory
// than the picture the data can really hold.
#include "viewer/imlib221/pcx_decoder.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QImage image = quillst::decodePcx(bytes);
    if (!image.isNull())
        (void)image.pixel(image.width() - 1, image.height() - 1);
    return 0;
}
