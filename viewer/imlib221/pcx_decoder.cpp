/*
 * Turns the bytes of a PCX file into a 32-bit image, or gives a null image as soon as a check
 * fails. decodePcx checks the header fields, then the sizes they ask for against the data, builds
 * the palette, and only then allocates the picture. PcxStream hands it one unpacked line at a
 * time, with the planes of that line one after the other, and the pixel loop turns those bytes
 * into colours. The stream keeps its place between calls, so lines have to be read in order from
 * the top.
 */
#include "viewer/imlib221/pcx_decoder.h"

#include <vector>

namespace quillst {
namespace {

constexpr int kHeaderSize = 128;
constexpr qint64 kMaxPixels = 16 * 1024 * 1024;

// Low byte first: 0x34 0x12 gives 0x1234. The caller must know that at + 1 is inside the data.
int word(const QByteArray &d, int at)
{
    return quint8(d[at]) | (quint8(d[at + 1]) << 8);
}

// Unpacks the run-length stream (or copies it, for unencoded files) one scan line at a time.
class PcxStream {
public:
    PcxStream(const QByteArray &data, bool encoded) : data_(data), pos_(kHeaderSize), encoded_(encoded) {}

    bool readLine(std::vector<quint8> &line)
    {
        for (quint8 &out : line) {
            // The run is kept in members, so one that is longer than the rest of a line goes on in
            // the next.
            if (runLeft_ == 0) {
                if (pos_ >= data_.size())
                    return false;
                const quint8 b = quint8(data_[pos_++]);
                // Two high bits set mark a count: 0xC5 0x20 stands for five bytes of 0x20. A plain
                // value of 0xC0 or more therefore needs a run of its own.
                if (encoded_ && b >= 0xC0) {
                    if (pos_ >= data_.size())
                        return false;
                    runLeft_ = b & 0x3F;
                    runValue_ = quint8(data_[pos_++]);
                    // A count of zero would be taken below zero by the decrement, and no new byte
                    // would be fetched.
                    if (runLeft_ == 0)
                        return false;
                } else {
                    runLeft_ = 1;
                    runValue_ = b;
                }
            }
            out = runValue_;
            --runLeft_;
        }
        return true;
    }

private:
    const QByteArray &data_;
    qsizetype pos_;
    bool encoded_;
    int runLeft_ = 0;
    quint8 runValue_ = 0;
};

} // namespace

QImage decodePcx(const QByteArray &data, const std::function<bool(int)> &progress)
{
    // The size test comes first, so the header bytes read here and below are in range.
    if (data.size() < kHeaderSize || quint8(data[0]) != 0x0A || quint8(data[2]) > 1)
        return {};
    const bool encoded = data[2] == 1;
    const int bits = quint8(data[3]);
    const int xmin = word(data, 4), ymin = word(data, 6), xmax = word(data, 8), ymax = word(data, 10);
    const int planes = quint8(data[65]);
    const int bytesPerLine = word(data, 66);
    if (xmax < xmin || ymax < ymin)
        return {};
    // Both corners belong to the picture: 0 to 319 is 320 pixels.
    const int width = xmax - xmin + 1;
    const int height = ymax - ymin + 1;
    const bool mono = bits == 1 && (planes == 1 || planes == 3 || planes == 4);
    const bool packed = (bits == 2 || bits == 4 || bits == 8) && planes == 1;
    const bool rgb = bits == 8 && planes == 3;
    if (!mono && !packed && !rgb)
        return {};
    // Guarantees that the pixel loop stays inside each plane's part of the line.
    if (qint64(bytesPerLine) * 8 < qint64(width) * bits || qint64(width) * height > kMaxPixels)
        return {};
    const qint64 lineBytes = qint64(bytesPerLine) * planes;
    // Each two bytes of the stream unpack to at most 63: a file far too short is refused
    // before any picture memory is taken.
    if (encoded && (qint64(data.size()) - kHeaderSize) * 32 < lineBytes * height)
        return {};
    if (!encoded && qint64(data.size()) - kHeaderSize < lineBytes * height)
        return {};

    QList<QRgb> palette;
    if (bits == 8 && planes == 1) {
        // 769 is one marker byte and 256 colours of three bytes; without the marker a grey ramp is
        // used.
        const qsizetype at = data.size() - 769;
        const bool hasPalette = at >= kHeaderSize && quint8(data[at]) == 0x0C;
        for (int i = 0; i < 256; ++i)
            palette << (hasPalette ? qRgb(quint8(data[at + 1 + 3 * i]), quint8(data[at + 2 + 3 * i]),
                                          quint8(data[at + 3 + 3 * i]))
                                   : qRgb(i, i, i));
    } else if (bits == 1 && planes == 1) {
        palette << qRgb(0, 0, 0) << qRgb(255, 255, 255);
    } else {
        for (int i = 0; i < 16; ++i)
            palette << qRgb(quint8(data[16 + 3 * i]), quint8(data[17 + 3 * i]), quint8(data[18 + 3 * i]));
    }

    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    PcxStream stream(data, encoded);
    std::vector<quint8> line;
    line.resize(std::size_t(lineBytes));
    for (int y = 0; y < height; ++y) {
        if (!stream.readLine(line))
            return {};
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            if (rgb) {
                out[x] = qRgb(line[std::size_t(x)], line[std::size_t(bytesPerLine + x)],
                              line[std::size_t(2 * bytesPerLine + x)]);
                continue;
            }
            int index = 0;
            if (mono) {
                for (int p = 0; p < planes; ++p) {
                    // The leftmost pixel is the highest bit: x 10 is bit 5 of byte 1. Plane p
                    // supplies bit p of the index.
                    const quint8 b = line[std::size_t(p * bytesPerLine + x / 8)];
                    index |= ((b >> (7 - x % 8)) & 1) << p;
                }
            } else {
                const int bitPos = x * bits;
                const quint8 b = line[std::size_t(bitPos / 8)];
                // With 4 bits, x 3 starts at bit 12: byte 1, shift 0, mask 15, so the low half.
                index = (b >> (8 - bits - bitPos % 8)) & ((1 << bits) - 1);
            }
            out[x] = palette[index % palette.size()];
        }
        if (progress && !progress(int(qint64(y + 1) * 100 / height)))
            return {};
    }
    return image;
}

} // namespace quillst
