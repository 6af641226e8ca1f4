/*
 * Supplies the pictures a document shows and the box sizes its layout needs. MeasurePicture ties
 * the parts together: it asks the host's callback for a bitmap or, when no callback is set, turns
 * the SRC into a path and passes that to the picture loader, with a placeholder when nothing
 * arrives. TImagingLibrary is one such loader: it decodes bitmaps itself until bind succeeds and
 * calls the shared library's entry points from then on. The placeholders and the cursor are drawn
 * in code at first use and then kept.
 */
#include "viewer/images.h"
#include "viewer/imlib221/imlib221.h"
#include "viewer/text_metrics.h"

#include "platform/app_paths.h"
#include "platform/picture_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <cmath>

namespace quillst {
namespace {

// A row may be shorter than the width: its closing NUL ends the inner loop and the rest stays
// transparent, as does a character with no entry in `colours`. `rows` must hold at least `height`
// pointers.
QImage fromArt(const char *const *rows, int width, int height, const QHash<char, QRgb> &colours)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width && rows[y][x]; ++x)
            if (colours.contains(rows[y][x]))
                image.setPixel(x, y, colours.value(rows[y][x]));
    return image;
}

QImage makeImagesOff()
{
    // A blue globe with green land and white meridians on a grey and white checked field.
    QImage image(32, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const bool light = ((x / 4) + (y / 4)) % 2 == 0;
            QRgb c = light ? qRgb(255, 255, 255) : qRgb(192, 192, 192);
            // The centre lies between pixels 15 and 16, which keeps the globe symmetric: columns 0
            // and 31 are both 15.5 away from it.
            const double dx = x - 15.5, dy = y - 15.5;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r <= 12.5) {
                c = qRgb(0, 0, 255);
                const bool land = (dx < -2 && dy > -8 && dy < 6) || (dx > 3 && dy < -3) || (dx > 1 && dy > 6);
                if (land)
                    c = qRgb(0, 128, 0);
                const double ring = std::abs(std::abs(dx) - 6.0);
                if (std::abs(dy) < 0.6 || std::abs(dx) < 0.6 || (ring < 0.6 && r < 12))
                    c = qRgb(255, 255, 255);
            } else if (r <= 13.5) {
                c = qRgb(0, 0, 128);
            }
            image.setPixel(x, y, c);
        }
    }
    return image;
}

QImage makeMissing()
{
    static const char *const rows[30] = {
        "WWWWWWWWWWWWWWWWWWWWWWWWWWD", "WHHHHHHHHHHHHHHHHHHHHHHHHGD", "WHYYYYYYYYYYYYYYYYYYYYYYYGD",
        "WHYYYYYYYYYYYYYYYYYYYYYYYGD", "WHYYYYYYYYYYKKKYYYYYYYYYYGD", "WHYYYYYYYYYKKKKKYYYYYYYYYGD",
        "WHYYYYYYYYYKKKKKYYYYYYYYYGD", "WHYYYYYYYYYKKKKKYYYYYYYYYGD", "WHYYYYYYYYYKKKKKYYYYYYYYYGD",
        "WHYYYYYYYYYKKKKKYYYYYYYYYGD", "WHYYYYYYYYYKKKKKYYYYYYYYYGD", "WHYYYYYYYYYYKKKYYYYYYYYYYGD",
        "WHYYYYYYYYYYKKKYYYYYYYYYYGD", "WHYYYYYYYYYYKKKYYYYYYYYYYGD", "WHYYYYYYYYYYKKKYYYYYYYYYYGD",
        "WHYYYYYYYYYYKKKYYYYYYYYYYGD", "WHYYYYYYYYYYYKYYYYYYYYYYYGD", "WHYYYYYYYYYYYKYYYYYYYYYYYGD",
        "WHYYYYYYYYYYYKYYYYYYYYYYYGD", "WHYYYYYYYYYYYYYYYYYYYYYYYGD", "WHYYYYYYYYYYYYYYYYYYYYYYYGD",
        "WHYYYYYYYYYYYKYYYYYYYYYYYGD", "WHYYYYYYYYYYKKKYYYYYYYYYYGD", "WHYYYYYYYYYKKKKKYYYYYYYYYGD",
        "WHYYYYYYYYYYKKKYYYYYYYYYYGD", "WHYYYYYYYYYYYKYYYYYYYYYYYGD", "WHYYYYYYYYYYYYYYYYYYYYYYYGD",
        "WHYYYYYYYYYYYYYYYYYYYYYYYGD", "WHGGGGGGGGGGGGGGGGGGGGGGGGD", "DDDDDDDDDDDDDDDDDDDDDDDDDDD",
    };
    return fromArt(rows, 27, 30,
                   {{'W', qRgb(255, 255, 255)}, {'H', qRgb(224, 224, 224)}, {'G', qRgb(128, 128, 128)},
                    {'D', qRgb(64, 64, 64)}, {'Y', qRgb(255, 255, 0)}, {'K', qRgb(0, 0, 0)}});
}

QImage makeLinkCursor()
{
    // The fingertip is at (13, 9).
    static const char *const rows[32] = {
        "", "", "", "", "", "", "", "", "",
        "            .XX.",
        "            .XX.",
        "            .XX.",
        "            .XX.",
        "            .XX...",
        "            .XX.XX...",
        "            .XX.XX.XX..",
        "         ...XX.XX.XX.XX.",
        "         .XXXX.XX.XX.XX.",
        "         .XXXXXXXXXXXXX.",
        "          .XXXXXXXXXXXX.",
        "          .XXXXXXXXXXXX.",
        "           .XXXXXXXXXXX.",
        "           .XXXXXXXXXX.",
        "            .XXXXXXXXX.",
        "            .XXXXXXXXX.",
        "            ...........",
        "", "", "", "", "", "",
    };
    // The first drawn row is row 9 and its first X is in column 13. kLinkCursorHotSpot repeats
    // that point, so the two must change together.
    return fromArt(rows, 32, 32, {{'X', qRgb(0, 0, 0)}, {'.', qRgb(255, 255, 255)}});
}

// Writes `*scheme` only on success. One letter is enough, so "C:/a.bmp" gives "c", which localPath
// then refuses. A character before the colon that no scheme may hold makes it a plain name:
// "img/a:b.bmp" fails at the slash.
bool hasScheme(const QString &s, QString *scheme)
{
    const qsizetype colon = s.indexOf(QLatin1Char(':'));
    if (colon <= 0)
        return false;
    for (qsizetype i = 0; i < colon; ++i) {
        const QChar c = s[i];
        if (!(c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.'))
            || c.unicode() > 127)
            return false;
    }
    *scheme = s.left(colon).toLower();
    return true;
}

// The local path of a file URL or plain path; empty for anything else (other schemes, and
// drive letters, which name no place here).
QString localPath(const QString &name)
{
    QString scheme;
    if (!hasScheme(name, &scheme))
        return name;
    if (scheme != QLatin1String("file"))
        return {};
    const QUrl url(name);
    if (!url.isValid() || !url.isLocalFile())
        return {};
    return url.toLocalFile();
}

int16_t keepReading(int16_t)
{
    // Pictures are read to the end without running the event loop in between; only a
    // program on its way out stops a read.
    return QCoreApplication::closingDown() ? 0 : 1;
}

} // namespace

const QImage &imagesOffPlaceholder()
{
    // A local static is built once, at the first call, even when threads race for it, and the
    // reference stays valid until the program exits. The two functions below work the same way.
    static const QImage image = makeImagesOff();
    return image;
}

const QImage &missingPicturePlaceholder()
{
    static const QImage image = makeMissing();
    return image;
}

const QImage &linkCursorImage()
{
    static const QImage image = makeLinkCursor();
    return image;
}

TImagingLibrary::~TImagingLibrary()
{
    // Destroying a QLibrary does not unload what it loaded, so the unload has to be asked for
    // here.
    if (library_)
        library_->unload();
}

bool TImagingLibrary::bind(const QStringList &directories)
{
    for (const QString &dir : directories) {
        if (dir.isEmpty() || QDir::isRelativePath(dir))
            continue;   // a relative directory would search the current one
        const QString path = QDir(dir).absoluteFilePath(QStringLiteral("libimlib221.so"));
        if (!QFileInfo(path).isFile())
            continue;
        auto library = std::make_unique<QLibrary>(path);
        // A file that exists but does not load does not end the search; the next directory gets
        // its turn.
        if (!library->load())
            continue;
        // resolve gives null for an entry point the library lacks. Binding still succeeds, and
        // loadPicture then returns nothing for that one format.
        readBmp_ = reinterpret_cast<void *>(library->resolve("READBMPFILE"));
        readGif_ = reinterpret_cast<void *>(library->resolve("READGIFFILE"));
        readPcx_ = reinterpret_cast<void *>(library->resolve("READPCXFILE"));
        readJpg_ = reinterpret_cast<void *>(library->resolve("READJPGFILE"));
        library_ = std::move(library);
        bound_ = true;
        return true;
    }
    return false;
}

QStringList TImagingLibrary::defaultDirectories()
{
    return {qs::AppPaths::programDir(), qs::AppPaths::systemDir()};
}

QString TImagingLibrary::boundPath() const
{
    return library_ ? library_->fileName() : QString();
}

std::optional<QImage> TImagingLibrary::loadPicture(const QString &fileName)
{
    if (fileName.isEmpty())
        return std::nullopt;
    // Unbound, the bytes are decoded as a bitmap whatever the file's extension says; the choice by
    // extension further down applies only once a library is bound.
    if (!bound_) {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return std::nullopt;
        // A bitmap cut short would come back with noise where its missing rows are.
        QImage image = qs::decodePicture(bytes, "bmp");
        return image.isNull() ? std::nullopt : std::optional<QImage>(std::move(image));
    }
    // suffix takes what follows the last dot, so "a.b.JPG" gives "jpg". With an extension outside
    // the four below, ".jpeg" included, no reader is called, `result` stays 0 and nothing is
    // returned.
    const QString extension = QFileInfo(fileName).suffix().toLower();
    const QByteArray name = QFile::encodeName(fileName);
    void *bitmap = nullptr;
    void *palette = nullptr;
    int16_t result = 0;
    // This reader gets no progress callback, so a closing program does not interrupt it; the other
    // three get keepReading.
    if (extension == QLatin1String("bmp") && readBmp_)
        result = reinterpret_cast<Imlib221ReadFile>(readBmp_)(name.constData(), 0, &bitmap, &palette, nullptr, 0);
    else if (extension == QLatin1String("gif") && readGif_)
        result = reinterpret_cast<Imlib221ReadFile>(readGif_)(name.constData(), 0, &bitmap, &palette, keepReading, 0);
    else if (extension == QLatin1String("pcx") && readPcx_)
        result = reinterpret_cast<Imlib221ReadFile>(readPcx_)(name.constData(), 0, &bitmap, &palette, keepReading, 0);
    else if (extension == QLatin1String("jpg") && readJpg_)
        result = reinterpret_cast<Imlib221ReadJpeg>(readJpg_)(name.constData(), int16_t(depth_.depth), 1,
                                                              int16_t(depth_.dither), 0, &bitmap, &palette,
                                                              keepReading, 0);
    // Takes ownership before the result is checked, so the bitmap is freed on each way out. The
    // cast relies on the library storing a QImage made with new, or null, in that place.
    std::unique_ptr<QImage> image(static_cast<QImage *>(bitmap));
    if (result <= 0 || !image || image->isNull())
        return std::nullopt;
    return std::move(*image);
}

QString pictureFileName(const QString &src, const QString &basePath)
{
    QString name = src;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString path;
    QString scheme;
    if (hasScheme(name, &scheme)) {
        path = localPath(name);
    } else if (name.startsWith(QLatin1Char('/'))) {
        path = name;
    } else {
        QString base = basePath;
        base.replace(QLatin1Char('\\'), QLatin1Char('/'));
        if (!base.isEmpty()) {
            base = localPath(base);
            // An empty base is accepted and leaves the name relative. A base that only became
            // empty in localPath named something other than a local file, so the picture is
            // refused instead of being looked up elsewhere.
            if (base.isEmpty())
                return {};
            // A directory just gains its slash; otherwise the last part counts as a file name and
            // is cut off. "/docs/index.htm" becomes "/docs/", and "index.htm" becomes empty
            // because lastIndexOf returns -1.
            if (!base.endsWith(QLatin1Char('/')))
                base = QFileInfo(base).isDir() ? base + QLatin1Char('/') : base.left(base.lastIndexOf(QLatin1Char('/')) + 1);
        }
        path = base + name;
    }
    return qs::AppPaths::resolve(path);
}

void MeasurePicture(TLayoutContext &context, const TFont &runFont, TImageObj &picture)
{
    // A bitmap that is already set is not fetched again, so a new layout costs no second read. The
    // placeholder is stored in the same field, so a failed picture is not retried either.
    if (context.viewImages && picture.bitmap.isNull()) {
        picture.missing = true;
        QImage image;
        if (!picture.src) {
        } else if (context.bitmapRequest) {
            // The callback gets the SRC as written, not a resolved path. Once one is set, the
            // loader is not asked, even when the callback declines or hands back a null image.
            if (context.bitmapRequest(*picture.src, image) && !image.isNull())
                picture.missing = false;
        } else if (context.pictures) {
            const QString file = pictureFileName(*picture.src, context.basePath);
            if (auto loaded = context.pictures->loadPicture(file)) {
                image = std::move(*loaded);
                picture.missing = false;
            }
        }
        picture.bitmap = picture.missing ? missingPicturePlaceholder() : image;
    }
    const QImage &shown = context.viewImages ? picture.bitmap : imagesOffPlaceholder();
    picture.boxHeight = shown.height() + 2;
    picture.boxWidth = shown.width();
    // The alternative text takes up room only when a placeholder stands in for the picture.
    const bool altShown = !context.viewImages || picture.missing;
    if (picture.alt && altShown) {
        // With pictures off and a text 40 pixels wide, the box is 32 + 40 + 4 = 76 wide. Its
        // height stays 32 + 2 = 34 unless the font is taller.
        const TFontMetrics m = context.metrics.metrics(runFont);
        picture.boxWidth += context.metrics.textWidth(runFont, *picture.alt) + 4;
        picture.boxHeight = std::max(picture.boxHeight, m.height);
    }
}

// 16 bits per pixel gives depth 24 without dither, 8 gives depth 8, and 4 or less, zero included,
// gives depth 4. loadPicture passes the stored pair to the JPEG reader alone.
TDisplayDepth displayDepthFor(int bitsPerPixel)
{
    if (bitsPerPixel > 8)
        return {24, 0};
    if (bitsPerPixel >= 5)
        return {8, 2};
    return {4, 2};
}

} // namespace quillst
