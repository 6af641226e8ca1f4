// Pictures of IMG tags: the placeholders and the link cursor, the binding to the imaging
// library, turning an SRC into a local file name, and sizing a picture's box for layout.
#pragma once

#include "viewer/sections.h"

#include <QImage>
#include <QLibrary>
#include <QPoint>
#include <QStringList>
#include <memory>
#include <optional>

namespace quillst {

// Shown for every picture while pictures are off: a globe on a grey and white field, 32 x 32.
const QImage &imagesOffPlaceholder();
// Shown for a picture that could not be had: an exclamation mark on yellow, 27 x 30.
const QImage &missingPicturePlaceholder();
// The pointing hand shown over links, 32 x 32, black and white on transparent.
const QImage &linkCursorImage();
constexpr QPoint kLinkCursorHotSpot{13, 9};

// Reads picture files.
class TPictureLoader {
public:
    virtual ~TPictureLoader() = default;
    virtual std::optional<QImage> loadPicture(const QString &fileName) = 0;
};

// The depth pictures are read for, and their dither mode, from the screen's bits per pixel.
struct TDisplayDepth {
    int depth = 24;
    int dither = 0;
};
TDisplayDepth displayDepthFor(int bitsPerPixel);

// The binding to the imaging library "imlib221" (libimlib221.so). Only the directories given
// are searched, never the current directory. Without the library only BMP files are read.
class TImagingLibrary : public TPictureLoader {
public:
    TImagingLibrary() = default;
    ~TImagingLibrary() override;
    TImagingLibrary(const TImagingLibrary &) = delete;
    TImagingLibrary &operator=(const TImagingLibrary &) = delete;

    // Binds the first libimlib221.so found in `directories`; false when none could be bound.
    bool bind(const QStringList &directories);
    // The program directory, then the Windows system directory.
    static QStringList defaultDirectories();
    bool isBound() const { return bound_; }
    // The screen's depth, handed to the JPEG reader (true colour until set).
    void setDisplayDepth(TDisplayDepth depth) { depth_ = depth; }
    QString boundPath() const;

    // Chooses the reader by extension (.bmp .gif .pcx .jpg, any case).
    std::optional<QImage> loadPicture(const QString &fileName) override;

private:
    std::unique_ptr<QLibrary> library_;
    bool bound_ = false;
    TDisplayDepth depth_;
    void *readBmp_ = nullptr;
    void *readGif_ = nullptr;
    void *readPcx_ = nullptr;
    void *readJpg_ = nullptr;
};

// The local file an SRC names: a file URL, an absolute path, or a path relative to the base
// (the document's directory or its BASE). Backslashes are read as separators. Empty when the
// SRC or the base names anything but a local file: nothing is fetched from the network.
// A name not found as written is looked up without regard to case.
QString pictureFileName(const QString &src, const QString &basePath);

// Fixes a picture's box (and loads its bitmap when pictures are on), in the font of its run.
void MeasurePicture(TLayoutContext &context, const TFont &runFont, TImageObj &picture);


} // namespace quillst
