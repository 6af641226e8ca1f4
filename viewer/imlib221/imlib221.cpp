// The imaging library: BMP, GIF and JPEG through Qt's image readers, PCX by our own decoder.
#include "viewer/imlib221/imlib221.h"
#include "viewer/imlib221/pcx_decoder.h"

#include "platform/picture_file.h"

#include <QFile>

#define IMLIB221_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

int16_t readPicture(const char *fileName, const char *format, void **bitmap, void **palette,
                    Imlib221Progress progress)
{
    if (!fileName || !bitmap || !palette)
        return 0;
    *bitmap = nullptr;
    *palette = nullptr;
    if (progress && progress(0) == 0)
        return 0;
    QFile file(QFile::decodeName(fileName));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return 0;
    QImage image;
    if (qstrcmp(format, "pcx") == 0) {
        image = quillst::decodePcx(bytes, [progress](int percent) {
            return !progress || progress(int16_t(percent)) != 0;
        });
    } else {
        // The extension decides, never the content; a bitmap cut short would come back with
        // noise where its missing rows are.
        image = qs::decodePicture(bytes, format);
        if (!image.isNull() && progress && progress(100) == 0)
            return 0;
    }
    if (image.isNull())
        return 0;
    *bitmap = new QImage(std::move(image));
    return 1;
}

} // namespace

IMLIB221_EXPORT int16_t READBMPFILE(const char *fileName, int16_t, void **bitmap, void **palette,
                                    Imlib221Progress progress, int16_t)
{
    return readPicture(fileName, "bmp", bitmap, palette, progress);
}

IMLIB221_EXPORT int16_t READGIFFILE(const char *fileName, int16_t, void **bitmap, void **palette,
                                    Imlib221Progress progress, int16_t)
{
    return readPicture(fileName, "gif", bitmap, palette, progress);
}

IMLIB221_EXPORT int16_t READPCXFILE(const char *fileName, int16_t, void **bitmap, void **palette,
                                    Imlib221Progress progress, int16_t)
{
    return readPicture(fileName, "pcx", bitmap, palette, progress);
}

// Pictures come back in true colour whatever the depth asked for: every display Qt drives
// here takes true colour, so neither depth nor dither changes the result.
IMLIB221_EXPORT int16_t READJPGFILE(const char *fileName, int16_t, int16_t, int16_t, int16_t,
                                    void **bitmap, void **palette, Imlib221Progress progress, int16_t)
{
    return readPicture(fileName, "jpeg", bitmap, palette, progress);
}
