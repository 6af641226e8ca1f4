#pragma once
// Pictures the windows that load bitmaps must refuse: files cut short, as a broken download or
// copy leaves them (the first 2000 bytes of a 400 x 300 picture), and a whole GIF named ".bmp".

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QString>

#include <vector>

namespace quillst::test {

// A 2 x 2 GIF; Qt reads GIF but does not write it.
inline const QByteArray kGif = QByteArray::fromHex(
    "47494638396102000200800000ff000000ff002c00000000020002000002028451003b");

inline QByteArray bmpOf(QImage::Format format)
{
    QImage image(400, 300, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x % 256, y % 256, 128));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.convertToFormat(format).save(&buffer, "BMP");
    return bytes;
}

// A GIF's header, global colour table and image descriptor, then blocks of LZW data.
inline QByteArray gifStart()
{
    QByteArray d("GIF89a");
    d += QByteArray::fromHex("90012c01f70000");   // 400 x 300, a table of 256 colours
    for (int i = 0; i < 256; ++i)
        d += QByteArray(3, char(i));
    d += QByteArray::fromHex("2c000000009001" "2c0100" "08");
    while (d.size() < 4000)
        d += char(0xFF) + QByteArray(255, char(0x55));
    return d;
}

// A PCX header for 400 x 300 in 256 colours, then run-length lines of one byte value.
inline QByteArray pcxStart()
{
    QByteArray d(128, '\0');
    d[0] = 0x0A;
    d[1] = 5;
    d[2] = 1;
    d[3] = 8;
    d[8] = char(399 & 0xFF);
    d[9] = char(399 >> 8);
    d[10] = char(299 & 0xFF);
    d[11] = char(299 >> 8);
    d[65] = 1;
    d[66] = char(400 & 0xFF);
    d[67] = char(400 >> 8);
    while (d.size() < 4000)
        d += QByteArray::fromHex("ff07ff07c907");   // runs of the byte 7
    return d;
}

struct DamagedPicture {
    const char *name;
    QByteArray bytes;
    const char *message;
};

inline std::vector<DamagedPicture> damagedPictures()
{
    const QByteArray gif = gifStart().left(2000);
    const QByteArray pcx = pcxStart().left(2000);
    return {
        {"cut24.bmp", bmpOf(QImage::Format_RGB888).left(2000), "Bitmap image is not valid"},
        {"cut8.bmp", bmpOf(QImage::Format_Indexed8).left(2000), "Bitmap image is not valid"},
        {"cut.gif", gif, "Unknown picture file extension (.gif)"},
        {"gifcut.bmp", gif, "Bitmap image is not valid"},
        {"cut.pcx", pcx, "Unknown picture file extension (.pcx)"},
        {"pcxcut.bmp", pcx, "Bitmap image is not valid"},
        {"gif.bmp", kGif, "Bitmap image is not valid"},
    };
}

}  // namespace quillst::test
