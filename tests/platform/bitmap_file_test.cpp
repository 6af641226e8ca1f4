// Whether a bitmap file holds the pixel data its header promises, for each header layout.
#include "platform/bitmap_file.h"

#include <gtest/gtest.h>

namespace {

QByteArray le(quint32 v, int bytes)
{
    QByteArray out;
    for (int i = 0; i < bytes; ++i)
        out += char((v >> (8 * i)) & 0xFF);
    return out;
}

// A file header, an info header of `infoSize` (12: the old core header), `palette` bytes and
// `pixels` bytes of pixel data; `offset` 0 gives the real one.
QByteArray bmp(int width, int height, int bits, quint32 compression, quint32 imageSize, qsizetype pixels,
               quint32 infoSize = 40, qsizetype palette = 0, int offset = -1)
{
    QByteArray info = le(infoSize, 4);
    if (infoSize == 12) {
        info += le(quint16(width), 2) + le(quint16(height), 2) + le(1, 2) + le(bits, 2);
    } else {
        info += le(quint32(width), 4) + le(quint32(height), 4) + le(1, 2) + le(bits, 2) + le(compression, 4)
                + le(imageSize, 4) + QByteArray(16, '\0');
        info += QByteArray(qsizetype(infoSize) - info.size(), '\0');
    }
    const quint32 pixelsAt = offset >= 0 ? quint32(offset) : quint32(14 + info.size() + palette);
    const QByteArray body = info + QByteArray(palette, '\0') + QByteArray(pixels, '\x11');
    return "BM" + le(quint32(14 + body.size()), 4) + le(0, 4) + le(pixelsAt, 4) + body;
}

}  // namespace

TEST(BitmapFile, PixelDataAsLongAsTheHeaderPromises)
{
    struct Case { const char *name; QByteArray bytes; bool complete; };
    const Case cases[] = {
        // 400 x 300 in 24 bits: rows of 1200 bytes.
        {"24 bits whole", bmp(400, 300, 24, 0, 0, 1200 * 300), true},
        {"24 bits one byte short", bmp(400, 300, 24, 0, 0, 1200 * 300 - 1), false},
        {"24 bits, its first 2000 bytes", bmp(400, 300, 24, 0, 0, 1200 * 300).left(2000), false},
        {"top-down rows", bmp(400, -300, 24, 0, 0, 1200 * 300), true},
        {"top-down rows short", bmp(400, -300, 24, 0, 0, 1200 * 299), false},
        // Rows padded to 32-bit words: 3 pixels of 8 bits take 4 bytes, 9 pixels of 1 bit take 4.
        {"8 bits padded rows", bmp(3, 2, 8, 0, 0, 8, 40, 1024), true},
        {"8 bits padding missing", bmp(3, 2, 8, 0, 0, 7, 40, 1024), false},
        {"1 bit", bmp(9, 2, 1, 0, 0, 8, 40, 8), true},
        {"32 bits with bit fields", bmp(2, 2, 32, 3, 0, 16, 40, 12), true},
        {"version 5 header", bmp(2, 2, 32, 3, 0, 16, 124), true},
        {"core header", bmp(3, 2, 24, 0, 0, 24, 12), true},
        {"core header short", bmp(3, 2, 24, 0, 0, 23, 12), false},
        {"run-length with its size", bmp(8, 8, 8, 1, 40, 40, 40, 1024), true},
        {"run-length shorter than its size", bmp(8, 8, 8, 1, 40, 39, 40, 1024), false},
        {"run-length without a size", bmp(8, 8, 8, 1, 0, 2, 40, 1024), true},
        {"no pixel offset given", bmp(2, 2, 24, 0, 0, 16, 40, 0, 0), true},
        {"no pixel offset, short", bmp(2, 2, 24, 0, 0, 15, 40, 0, 0), false},
        {"offset past the end", bmp(2, 2, 24, 0, 0, 16, 40, 0, 1000), false},
        {"no width", bmp(0, 2, 24, 0, 0, 16), false},
        {"no height", bmp(2, 0, 24, 0, 0, 16), false},
        {"64 bits a pixel", bmp(2, 2, 64, 0, 0, 64), false},
        // Sizes whose product does not fit in 64 bits: wrapped, they would pass a few bytes as whole.
        {"huge width, height and bits", bmp(0x7FFFFFFF, 0x7FFFFFFF, 32, 0, 0, 16), false},
        {"huge top-down", bmp(0x7FFFFFFF, -0x7FFFFFFF - 1, 32, 0, 0, 16), false},
        {"just past 63 bits", bmp(0x7FFFFFFF, 0x40000001, 32, 0, 0, 16), false},
        {"headers cut", bmp(2, 2, 24, 0, 0, 16).left(30), false},
        {"not a bitmap", QByteArray("GIF89a") + QByteArray(100, '\0'), false},
        {"empty", QByteArray(), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qs::bitmapPixelsComplete(c.bytes), c.complete) << c.name;
}

// The size a header gives, whatever the row order, also at the ends of the field's range.
TEST(BitmapFile, SizeTheHeaderGives)
{
    struct Case { const char *name; QByteArray bytes; QSize size; };
    const Case cases[] = {
        {"bottom-up", bmp(400, 300, 24, 0, 0, 0), QSize(400, 300)},
        {"top-down", bmp(400, -300, 24, 0, 0, 0), QSize(400, 300)},
        {"core header", bmp(7, -5, 24, 0, 0, 0, 12), QSize(7, 5)},
        {"lowest height", bmp(1, INT_MIN, 24, 0, 0, 0), QSize(1, INT_MAX)},
        {"no bitmap", QByteArray("GIF89a").append(30, '\0'), QSize()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(qs::bitmapSize(c.bytes), c.size) << c.name;
}
