#pragma once
// Pictures of a common camera size (8000 x 6000, 48 megapixels: over Qt's default reader limit
// of 128 MB once decoded) in one colour, and headers of pictures too large for any limit the
// programs set. Written straight to a file, so a test never holds the picture twice.

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QSize>
#include <QString>

#include <array>
#include <vector>

namespace quillst::test {

inline constexpr QSize kCameraSize{8000, 6000};
inline constexpr QSize kTooLargeSize{20000, 15000};  // 1.2 GB decoded
inline const QColor kLargeColour{10, 120, 200};

namespace large_detail {
inline QByteArray le(quint32 value, int bytes)
{
    QByteArray b;
    for (int i = 0; i < bytes; ++i)
        b += char((value >> (8 * i)) & 0xFF);
    return b;
}

// A 24-bit bitmap's file and info headers.
inline QByteArray bmpHeader(QSize size)
{
    const quint32 row = quint32(size.width() * 3 + 3) & ~3u;
    const quint32 pixels = row * quint32(size.height());
    return "BM" + le(54 + pixels, 4) + le(0, 4) + le(54, 4) + le(40, 4) + le(size.width(), 4) +
           le(size.height(), 4) + le(1, 2) + le(24, 2) + le(0, 4) + le(pixels, 4) + le(2835, 4) + le(2835, 4) +
           le(0, 4) + le(0, 4);
}

// A GIF's header with a table of two colours (black, then `colour`) and its image descriptor.
inline QByteArray gifHeader(QSize size, QColor colour)
{
    return "GIF89a" + le(size.width(), 2) + le(size.height(), 2) + QByteArray::fromHex("800000") +
           QByteArray(3, '\0') + char(colour.red()) + char(colour.green()) + char(colour.blue()) + "," + le(0, 4) +
           le(size.width(), 2) + le(size.height(), 2) + char(0);
}

// The LZW data of `count` pixels of colour 1, in a GIF's sub-blocks, as GIF encoders write it
// (minimum code size 2: clear 4, end 5; the table restarts when it is full).
inline QByteArray gifPixels(qint64 count)
{
    QByteArray out(1, char(2));
    QByteArray block;
    quint32 bits = 0;
    int held = 0, size = 3, next = 6;
    std::vector<std::array<int, 4>> table(4096);
    const auto put = [&](int code) {
        bits |= quint32(code) << held;
        held += size;
        while (held >= 8) {
            block += char(bits & 0xFF);
            bits >>= 8;
            held -= 8;
            if (block.size() == 255) {
                out += char(255) + block;
                block.clear();
            }
        }
    };
    const auto reset = [&] {
        for (auto &entry : table)
            entry.fill(-1);
        size = 3;
        next = 6;
    };
    reset();
    put(4);
    int prefix = 1;
    for (qint64 i = 1; i < count; ++i) {
        if (table[prefix][1] >= 0) {
            prefix = table[prefix][1];
            continue;
        }
        put(prefix);
        if (next >= (1 << size) && size < 12)
            ++size;
        if (next >= 4095) {
            put(4);
            reset();
        } else {
            table[prefix][1] = next++;
        }
        prefix = 1;
    }
    put(prefix);
    put(5);
    if (held > 0)
        block += char(bits & 0xFF);
    if (!block.isEmpty())
        out += char(block.size()) + block;
    return out + char(0) + ";";
}
}  // namespace large_detail

// A whole 24-bit bitmap of kCameraSize in kLargeColour. False when it cannot be written.
[[nodiscard]] inline bool writeLargeBmp(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const int row = (kCameraSize.width() * 3 + 3) & ~3;
    QByteArray line(row, '\0');
    for (int x = 0; x < kCameraSize.width(); ++x) {
        line[3 * x] = char(kLargeColour.blue());
        line[3 * x + 1] = char(kLargeColour.green());
        line[3 * x + 2] = char(kLargeColour.red());
    }
    bool ok = file.write(large_detail::bmpHeader(kCameraSize)) == 54;
    for (int y = 0; ok && y < kCameraSize.height(); ++y)
        ok = file.write(line) == row;
    return ok && file.flush();
}

// A whole GIF of `size` in kLargeColour.
[[nodiscard]] inline bool writeLargeGif(const QString &path, QSize size = kCameraSize)
{
    QFile file(path);
    const QByteArray bytes = large_detail::gifHeader(size, kLargeColour) +
                             large_detail::gifPixels(qint64(size.width()) * size.height());
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// A JPEG of kCameraSize in kLargeColour.
[[nodiscard]] inline bool writeLargeJpeg(const QString &path)
{
    QImage image(kCameraSize, QImage::Format_RGB32);
    image.fill(kLargeColour);
    return image.save(path, "JPG");
}

// The start of a bitmap and a GIF of kTooLargeSize: their headers say the size.
inline QByteArray tooLargeBmp() { return large_detail::bmpHeader(kTooLargeSize) + QByteArray(4096, '\x7f'); }
inline QByteArray tooLargeGif()
{
    return large_detail::gifHeader(kTooLargeSize, kLargeColour) + large_detail::gifPixels(4096);
}

// Whether `colour` is kLargeColour, give or take what a JPEG's compression changes.
inline bool isLargeColour(QColor colour)
{
    return qAbs(colour.red() - kLargeColour.red()) <= 3 && qAbs(colour.green() - kLargeColour.green()) <= 3 &&
           qAbs(colour.blue() - kLargeColour.blue()) <= 3;
}

}  // namespace quillst::test
