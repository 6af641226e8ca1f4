/*
 * Checks how the viewer turns a picture's source name into a local path, reads the file and
 * reserves a box for it in the text. The helpers build small picture files in memory, so a test
 * knows the bytes and what they must decode to. Those bytes go straight to decodePcx, or by way of
 * files in a temporary directory to TImagingLibrary, or through MeasureAll into the sections. The
 * ImagingLibrary fixture needs QS_DIST_DIR in the environment to name a directory holding
 * libimlib221.so; the plain tests do not ask for it. Several tests walk a table of cases and name
 * the failing one in the message.
 */
#include "tests/support/temp_home.h"
#include "tests/support/test_files.h"
#include "tests/viewer/viewer_test_support.h"
#include "viewer/images.h"
#include "viewer/imlib221/pcx_decoder.h"
#include "viewer/text_metrics.h"

#include "platform/app_paths.h"
#include "platform/picture_file.h"
#include "tests/dialogs/large_pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <climits>

using namespace quillst;
using namespace quillst::test;
using qs::test::writeFile;

namespace {

// A 1 x 1 red GIF.
const QByteArray kGif = QByteArray::fromHex("474946383961010001008000" "00ff0000000000"
                                            "2c00000000010001000002024401003b");

// A picture of one colour in an image format Qt writes ("BMP", "JPG").
QByteArray encoded(int w, int h, Qt::GlobalColor colour, const char *format)
{
    // JPG is lossy, so a colour written through it need not come back exactly; the tests that use
    // jpegBytes compare sizes, not pixels.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    // The buffer writes into `bytes` through the pointer, so the image is complete there as soon
    // as save returns.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

QByteArray bmpBytes(int w, int h) { return encoded(w, h, Qt::green, "BMP"); }
QByteArray jpegBytes(int w, int h) { return encoded(w, h, Qt::blue, "JPG"); }

// A PCX file; each scan line is `lineBytes` per plane, given whole, run-length encoded
// byte by byte (with one long run where a line repeats a byte).
QByteArray pcx(int w, int h, int bits, int planes, int bytesPerLine, const QByteArray &lines,
               const QByteArray &tail = {})
{
    // The header is 128 zero bytes with the needed fields filled in. The encoded data therefore
    // starts at index 128, which tests rely on when they cut a file at 129 bytes or overwrite its
    // first count byte.
    QByteArray d(128, '\0');
    d[0] = 0x0A;
    d[1] = 5;
    d[2] = 1;
    d[3] = char(bits);
    // The header holds the last column and row, not the size, low byte first; the first column and
    // row stay 0. A width of 60000 is stored as 59999 = 0xEA5F, that is 0x5F and then 0xEA.
    d[8] = char((w - 1) & 0xFF);
    d[9] = char((w - 1) >> 8);
    d[10] = char((h - 1) & 0xFF);
    d[11] = char((h - 1) >> 8);
    // Entry i is the grey i * 17, so the 16 entries run from 0 to 255 and a test can work out its
    // colour: index 13 is 221.
    for (int i = 0; i < 16; ++i) {   // header palette: grey steps
        d[16 + 3 * i] = d[17 + 3 * i] = d[18 + 3 * i] = char(i * 17);
    }
    d[65] = char(planes);
    d[66] = char(bytesPerLine & 0xFF);
    d[67] = char(bytesPerLine >> 8);
    // Runs are formed over all the lines together and may cross from one scan line to the next.
    // With 400 equal bytes in lines of 200, three runs of 63 cover 189 bytes and the fourth spans
    // the line end, so the decoder has to carry a run over.
    for (qsizetype i = 0; i < lines.size();) {
        qsizetype run = 1;
        // A count has six bits, hence the limit of 63; a longer repeat goes out as several runs.
        while (i + run < lines.size() && lines[i + run] == lines[i] && run < 63)
            ++run;
        // A byte with both top bits set would be read as a count, so it gets a count of its own
        // even when it stands alone: 0xF1 is written as 0xC1 0xF1. Smaller single bytes are
        // written as they are.
        if (run > 1 || quint8(lines[i]) >= 0xC0)
            d += char(0xC0 | run);
        d += lines[i];
        i += run;
    }
    return d + tail;
}

QByteArray palette256(QRgb at1)
{
    // One lead byte and 256 entries of three bytes make 769. Entry 1 starts at 1 + 3 = 4; the
    // other entries stay black, so a wrong index shows up as a wrong colour.
    QByteArray p(769, '\0');
    p[0] = 0x0C;
    p[4] = char(qRed(at1));
    p[5] = char(qGreen(at1));
    p[6] = char(qBlue(at1));
    return p;
}

} // namespace

TEST(Pictures, PlaceholdersAndCursor)
{
    EXPECT_EQ(imagesOffPlaceholder().size(), QSize(32, 32));
    EXPECT_EQ(missingPicturePlaceholder().size(), QSize(27, 30));
    const QImage &cursor = linkCursorImage();
    EXPECT_EQ(cursor.size(), QSize(32, 32));
    // qRgb has full alpha, so this asks for an opaque black pixel. The one just above must be
    // transparent, which puts the hot spot on the upper edge of the drawing in that column.
    EXPECT_EQ(cursor.pixel(kLinkCursorHotSpot), qRgb(0, 0, 0)) << "the fingertip is the hot spot";
    EXPECT_EQ(qAlpha(cursor.pixel(kLinkCursorHotSpot.x(), kLinkCursorHotSpot.y() - 1)), 0);
    EXPECT_EQ(qAlpha(cursor.pixel(0, 0)), 0);
    EXPECT_EQ(missingPicturePlaceholder().pixel(13, 10), qRgb(0, 0, 0));
    EXPECT_EQ(missingPicturePlaceholder().pixel(5, 5), qRgb(255, 255, 0));
}

TEST(Pictures, SourceNamesBecomeLocalPaths)
{
    QTemporaryDir tmp;
    const QString dir = tmp.path();
    ASSERT_TRUE(QDir(dir).mkdir(QStringLiteral("Pics")));
    // A fatal failure inside writeFile ends just that function; the wrapper also ends this test,
    // which would otherwise compare names against a file that is not there.
    ASSERT_NO_FATAL_FAILURE(writeFile(dir + QStringLiteral("/Pics/Photo.GIF"), kGif));
    const QString photo = dir + QStringLiteral("/Pics/Photo.GIF");
    struct Case {
        QString src;
        QString base;
        QString expected;
    };
    // An empty expected string means that the source names no local file. The base may be a
    // directory with or without a slash, a document whose directory counts, or a file URL.
    // page.htm is never created here, so a base document need not exist, and an absolute source
    // leaves the base unused.
    const Case cases[] = {
        {"Pics/Photo.GIF", dir + "/", photo},
        {"pics/photo.gif", dir + "/", photo},                 // found without regard to case
        {"pics\\PHOTO.gif", dir, photo},                      // backslashes; base without a slash
        {"Photo.GIF", dir + "/Pics/page.htm", photo},         // base naming a document
        {"Photo.GIF", "file://" + dir + "/Pics/", photo},     // BASE as a file URL
        {"file://" + dir + "/Pics/Photo.GIF", "/elsewhere/", photo},
        {"file://" + dir + "/pics/photo.gif", "", photo},
        {"/abs/x.gif", dir + "/", "/abs/x.gif"},
        {"New.gif", dir + "/", dir + "/New.gif"},             // case kept when nothing matches
        {"", dir + "/", dir + "/"},
        {"http://example.com/a.gif", dir + "/", ""},          // never fetched
        {"a.gif", "http://example.com/dir/", ""},
        {"ftp://host/a.gif", "", ""},
        {"C:\\pics\\a.gif", dir + "/", ""},                   // a drive names no place here
    };
    for (const Case &c : cases)
        EXPECT_EQ(pictureFileName(c.src, c.base), c.expected) << c.src.toStdString() << " in " << c.base.toStdString();
}

TEST(Pictures, BoxSizes)
{
    struct Case {
        const char *name;
        QString html;
        bool viewImages;
        bool supply;     // the bitmap request supplies a 40 x 20 picture
        QSize box;
    };
    // Widths add up as picture + ALT text + a margin of 4, the latter two present when there is an
    // ALT attribute and the picture is not shown. "four" takes 4 * 6 = 24 pixels, which gives 32 +
    // 24 + 4 = 60 beside the globe. Heights are the picture's plus 2: 32 gives 34, 30 gives 32, 20
    // gives 22. In the heading a character is 13 wide instead of 6.
    const Case cases[] = {
        {"off: the globe", "<img src=a.gif>", false, true, {32, 34}},
        {"off: ALT beside the globe", "<img src=a.gif alt=four>", false, true, {32 + 24 + 4, 34}},
        {"off: an empty ALT still adds its margin", "<img alt=\"\">", false, true, {36, 34}},
        {"on: the picture", "<img src=a.gif alt=four>", true, true, {40, 22}},
        {"on: refused request gives the missing picture and its ALT", "<img src=a.gif alt=four>", true, false,
         {27 + 24 + 4, 32}},
        {"on: no SRC is missing", "<img alt=x>", true, true, {27 + 6 + 4, 32}},
        {"ALT measured in the run's font", "<h1><img src=a alt=x></h1>", true, false, {27 + 13 + 4, 32}},
    };
    for (const Case &c : cases) {
        auto doc = build(c.html);
        doc->sections.ViewImages = c.viewImages;
        FakeTextMetrics metrics;
        // The return value says whether a picture was supplied; on false the bitmap is left
        // untouched and the box must fall back to the missing picture.
        doc->sections.MeasureAll(metrics, 300, [&](const QString &, QImage &bitmap) {
            if (c.supply)
                bitmap = QImage(40, 20, QImage::Format_RGB32);
            return c.supply;
        });
        // The section with the picture is not at a fixed index, since a heading puts other
        // sections before it. The loop stops at the first TSection that holds an image.
        const TSection *s = nullptr;
        for (int i = 0; i < doc->sections.count() && !s; ++i)
            if (auto *t = dynamic_cast<const TSection *>(doc->sections.at(i)); t && !t->images.empty())
                s = t;
        ASSERT_TRUE(s) << c.name;
        EXPECT_EQ(QSize(s->images[0].boxWidth, s->images[0].boxHeight), c.box) << c.name;
    }
}

TEST(Pictures, LoadedOnceAndKeptWhilePicturesAreOff)
{
    auto doc = build(QStringLiteral("<img src=a.gif>"));
    FakeTextMetrics metrics;
    // Counts calls of the bitmap request, which always succeeds here, so a second call could not
    // be a retry after a failure.
    int requests = 0;
    const TGetBitmapEvent request = [&](const QString &, QImage &bitmap) {
        ++requests;
        bitmap = QImage(10, 10, QImage::Format_RGB32);
        return true;
    };
    doc->sections.MeasureAll(metrics, 300, request);
    EXPECT_EQ(requests, 0) << "pictures off: nothing is read";
    // Going on, off and on again must leave the count at 1: switching pictures off may hide the
    // bitmap but not drop it, or the last pass would ask again.
    for (bool on : {true, false, true}) {
        doc->sections.ViewImages = on;
        doc->sections.MeasureAll(metrics, 300, request);
    }
    EXPECT_EQ(requests, 1);
}

TEST(Pictures, FilesWithoutTheLibraryAreBmpOnly)
{
    QTemporaryDir tmp;
    writeFile(tmp.filePath(QStringLiteral("a.bmp")), bmpBytes(5, 4));
    writeFile(tmp.filePath(QStringLiteral("b.gif")), kGif);
    // At three or more bytes a pixel a row of 400 takes at least 1200 bytes, so 2000 bytes hold a
    // whole header but less than two of the 300 rows.
    writeFile(tmp.filePath(QStringLiteral("cut.bmp")), bmpBytes(400, 300).left(2000));
    TImagingLibrary library;
    // The directory exists but has no library in it, so bind fails and the object stays unbound;
    // it is still passed to MeasureAll below.
    EXPECT_FALSE(library.bind({tmp.path()}));
    EXPECT_FALSE(library.isBound());
    // The name is asked for as A.BMP while the file is a.bmp, so the lookup without regard to case
    // is covered as well.
    auto doc = build(QStringLiteral("<img src=A.BMP><img src=b.gif><img src=none.bmp><img src=cut.bmp>"));
    doc->sections.ViewImages = true;
    doc->sections.BasePath = tmp.path() + QLatin1Char('/');
    FakeTextMetrics metrics;
    // The request is empty, so the pictures have to come from the files under BasePath.
    doc->sections.MeasureAll(metrics, 300, {}, &library);
    const auto *s = static_cast<const TSection *>(doc->sections.at(0));
    // An assertion, not an expectation, since the lines below index the four images.
    ASSERT_EQ(s->images.size(), 4u);
    EXPECT_EQ(s->images[0].bitmap.size(), QSize(5, 4));
    EXPECT_FALSE(s->images[0].missing);
    EXPECT_TRUE(s->images[1].missing);
    EXPECT_TRUE(s->images[2].missing);
    EXPECT_TRUE(s->images[3].missing) << "a bitmap cut short";
}

// Gives a test its own temporary directory and home, and the directory of the built library from
// the environment. The order of the members matters: `home` takes its path from `tmp`, so `tmp`
// must be declared first, and it is also destroyed last.
class ImagingLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        dist = qEnvironmentVariable("QS_DIST_DIR");
        // With QS_DIST_DIR unset `dist` is empty and the test normally stops here, before it can
        // report a failed bind that has nothing to do with the code under test.
        ASSERT_TRUE(QFileInfo::exists(dist + QStringLiteral("/libimlib221.so"))) << dist.toStdString();
    }
    // The program directory is shared by the whole process, and a test may have pointed it into
    // `tmp`, which is about to be removed. TearDown also runs after a failed assertion.
    void TearDown() override { qs::AppPaths::setProgramDir(QString()); }

    QTemporaryDir tmp;
    qs::test::ScopedHome home{tmp.filePath(QStringLiteral("home"))};
    QString dist;
};

TEST_F(ImagingLibrary, ReadsEveryFormatByExtension)
{
    TImagingLibrary library;
    // The first directory does not exist, so bind must pass on to the next one in the list.
    ASSERT_TRUE(library.bind({tmp.filePath(QStringLiteral("nothing")), dist}));
    EXPECT_EQ(library.boundPath(), dist + QStringLiteral("/libimlib221.so"));
    QByteArray line8(4, '\x01');
    struct Case {
        const char *file;
        QByteArray bytes;
        QSize size;   // empty: not read
    };
    // The reader follows the extension, not the content: good BMP bytes named .png and a good GIF
    // named .bmp are both refused. In j.pcx the eight equal bytes are encoded as 0xC8 0x01, and
    // the cut at 129 leaves the count without its value.
    const Case cases[] = {
        {"a.bmp", bmpBytes(3, 2), {3, 2}},
        {"b.GIF", kGif, {1, 1}},
        {"c.jpg", jpegBytes(8, 6), {8, 6}},
        {"d.pcx", pcx(4, 2, 8, 1, 4, line8 + line8, palette256(qRgb(1, 2, 3))), {4, 2}},
        {"e.png", bmpBytes(3, 2), {}},      // not one of the four
        {"f.jpeg", jpegBytes(8, 6), {}},
        {"g.gif", "GIF89a broken", {}},
        {"h.bmp", kGif, {}},                // the extension chooses the reader
        {"i.bmp", bmpBytes(400, 300).left(2000), {}},   // cut short: no noise in its missing rows
        {"j.pcx", pcx(4, 2, 8, 1, 4, line8 + line8).left(129), {}},
    };
    for (const Case &c : cases) {
        const QString path = tmp.filePath(QString::fromLatin1(c.file));
        writeFile(path, c.bytes);
        const auto image = library.loadPicture(path);
        // No image is compared as QSize(), the same invalid size that {} gives in the table.
        EXPECT_EQ(image ? image->size() : QSize(), c.size) << c.file;
    }
    // Reads the file left by the loop above. Its pixels are all index 1, the palette entry set to
    // 1, 2, 3.
    EXPECT_EQ(library.loadPicture(tmp.filePath(QStringLiteral("d.pcx")))->pixel(0, 0), qRgb(1, 2, 3));
    EXPECT_FALSE(library.loadPicture(tmp.filePath(QStringLiteral("missing.gif"))));
    EXPECT_FALSE(library.loadPicture(tmp.path() + QStringLiteral("/")));
}

// Pictures of a camera's size are read whole, in their colour, with the limit the editor sets at
// start-up; one whose header asks for more than that limit is not read.
TEST_F(ImagingLibrary, ReadsCameraSizedPicturesOfEveryKind)
{
    // The limit belongs to the whole process, so the old value is kept before allowLargePictures
    // changes it and is set again at the end.
    const int previousLimit = QImageReader::allocationLimit();
    qs::allowLargePictures();
    TImagingLibrary library;
    ASSERT_TRUE(library.bind({dist}));
    ASSERT_TRUE(quillst::test::writeLargeBmp(tmp.filePath(QStringLiteral("camera.bmp"))));
    ASSERT_TRUE(quillst::test::writeLargeGif(tmp.filePath(QStringLiteral("camera.gif"))));
    ASSERT_TRUE(quillst::test::writeLargeJpeg(tmp.filePath(QStringLiteral("camera.jpg"))));
    for (const char *name : {"camera.bmp", "camera.gif", "camera.jpg"}) {
        const auto image = library.loadPicture(tmp.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->size(), quillst::test::kCameraSize) << name;
        // A pixel this far to the right and down shows that the rows were really decoded; the size
        // alone could come from the header.
        EXPECT_TRUE(quillst::test::isLargeColour(image->pixelColor(7999, 5999))) << name;
    }
    writeFile(tmp.filePath(QStringLiteral("huge.gif")), quillst::test::tooLargeGif());
    EXPECT_FALSE(library.loadPicture(tmp.filePath(QStringLiteral("huge.gif"))));
    QImageReader::setAllocationLimit(previousLimit);
}

// The memory bound by the sizes a header gives, up to sides that would overflow a count in bytes.
TEST(Pictures, TooLargeByTheHeadersSize)
{
    struct Case {
        QSize size;
        bool refused;
    };
    // At four bytes a pixel 16384 x 16384 is 2^30 bytes, which is still accepted; one more row
    // adds 65536 bytes and is refused. INT_MAX squared times four is close to 2^64 and does not
    // fit a signed 64-bit count, so a plain product could wrap round and let the size through.
    const Case cases[] = {
        {{8000, 6000}, false},
        {{16384, 16384}, false},   // exactly 1024 MB at 32 bits a pixel
        {{16384, 16385}, true},
        {{0, 0}, false},
        {{-1, -1}, false},        // no size known: the reader decides
        {{INT_MAX, INT_MAX}, true},
        {{INT_MAX, 1}, true},
    };
    for (const Case &c : cases) {
        // An empty message means that the size is accepted.
        const QString message = qs::pictureTooLarge(c.size);
        EXPECT_EQ(!message.isEmpty(), c.refused) << c.size.width() << "x" << c.size.height();
        if (c.refused) {
            EXPECT_TRUE(message.startsWith(QStringLiteral("Picture too large: %1 x %2 pixels")
                                               .arg(c.size.width())
                                               .arg(c.size.height())));
        }
    }
}

TEST_F(ImagingLibrary, FoundInTheSystemDirectoryNeverTheCurrentOne)
{
    const QString programDir = tmp.filePath(QStringLiteral("program"));
    QDir().mkpath(programDir);
    qs::AppPaths::setProgramDir(programDir);
    {
        // The library does lie in the current directory during this block, so a search there would
        // find it and both binds would succeed. The block's end restores the directory before the
        // next part.
        const qs::test::ScopedCurrentDir inDist(dist);
        TImagingLibrary library;
        EXPECT_FALSE(library.bind(TImagingLibrary::defaultDirectories()));
        EXPECT_FALSE(library.bind({QStringLiteral("."), QString()})) << "relative directories are not searched";
    }
    const QString installed = qs::AppPaths::systemDir() + QStringLiteral("/libimlib221.so");
    // QFile::copy neither makes directories nor overwrites, so the system directory must exist by
    // now and hold no such file.
    ASSERT_TRUE(QFile::copy(dist + QStringLiteral("/libimlib221.so"), installed));
    TImagingLibrary library;
    ASSERT_TRUE(library.bind(TImagingLibrary::defaultDirectories()));
    EXPECT_EQ(library.boundPath(), installed);
}

TEST(PcxDecoder, Formats)
{
    struct Case {
        const char *name;
        QByteArray file;
        QSize size;              // empty: refused
        QRgb firstPixel = 0;
    };
    const QByteArray mono = QByteArray::fromHex("a000");              // 1 0 1 0 0 ... over 2 bytes
    // With three planes a line holds one run of bytes per plane: width 1 with 2 bytes per plane
    // gives 10 00, 20 00, 30 00, where the second bytes are padding. With four planes of one bit,
    // 80 00 80 80 sets bits 0, 2 and 3, so the index is 1 + 4 + 8 = 13 and the grey 13 * 17 = 221.
    // Explicit lengths keep the zero bytes that would end a C string.
    const Case cases[] = {
        {"8 bits with palette", pcx(2, 1, 8, 1, 2, QByteArray("\x01\x00", 2), palette256(qRgb(9, 8, 7))), {2, 1},
         qRgb(9, 8, 7)},
        {"8 bits without palette is grey", pcx(2, 1, 8, 1, 2, QByteArray("\x40\x40", 2)), {2, 1}, qRgb(64, 64, 64)},
        {"24 bits in 3 planes", pcx(1, 1, 8, 3, 2, QByteArray("\x10\x00\x20\x00\x30\x00", 6)), {1, 1},
         qRgb(0x10, 0x20, 0x30)},
        {"1 bit mono", pcx(10, 1, 1, 1, 2, mono), {10, 1}, qRgb(255, 255, 255)},
        {"1 bit 4 planes", pcx(8, 1, 1, 4, 1, QByteArray::fromHex("80008080")), {8, 1}, qRgb(13 * 17, 13 * 17, 13 * 17)},
        {"4 bits packed", pcx(2, 1, 4, 1, 1, QByteArray::fromHex("f1")), {2, 1}, qRgb(255, 255, 255)},
        {"long runs", pcx(200, 2, 8, 1, 200, QByteArray(400, '\x05')), {200, 2}, qRgb(5, 5, 5)},
        {"truncated", pcx(4, 4, 8, 1, 4, QByteArray(8, '\x01')), {}},
        {"line too short for the width", pcx(40, 1, 8, 1, 4, QByteArray(4, '\x01')), {}},
        {"huge picture in a tiny file", pcx(60000, 60000, 8, 1, 60000, QByteArray(100, '\x01')), {}},
        {"unknown layout", pcx(1, 1, 8, 2, 1, QByteArray(2, '\x01')), {}},
        {"not a PCX file", QByteArray(200, 'x'), {}},
        {"header only", QByteArray("\x0a\x05\x01\x08", 4), {}},
    };
    for (const Case &c : cases) {
        const QImage image = decodePcx(c.file);
        EXPECT_EQ(image.isNull() ? QSize() : image.size(), c.size) << c.name;
        if (!image.isNull()) {
            EXPECT_EQ(image.pixel(0, 0), c.firstPixel) << c.name;
        }
    }
    // Four equal bytes are encoded as 0xC4 0x01 right after the header. Changing the count to 0xC0
    // makes the run empty, which must be refused.
    QByteArray zeroRun = pcx(4, 1, 8, 1, 4, QByteArray(4, '\x01'));
    zeroRun[128] = char(0xC0);
    EXPECT_TRUE(decodePcx(zeroRun).isNull()) << "a run of length 0";
    // The callback returns true for the first row and false for the second. The read of three rows
    // must end there with a null image, and rows == 2 shows that it was not called again.
    int rows = 0;
    EXPECT_TRUE(decodePcx(pcx(2, 3, 8, 1, 2, QByteArray(6, '\x01')), [&](int) { return ++rows < 2; }).isNull())
        << "a stop from the progress callback ends the read";
    EXPECT_EQ(rows, 2);
}

TEST(Pictures, DisplayDepth)
{
    struct Case {
        int bits;
        int depth;
        int dither;
    };
    // 16 and 32 bits give depth 24 without dithering, 5 and 8 give 8, and 1 and 4 give 4. The
    // value 5 shows that an in-between depth goes up to 8, not down to 4.
    const Case cases[] = {{32, 24, 0}, {16, 24, 0}, {8, 8, 2}, {5, 8, 2}, {4, 4, 2}, {1, 4, 2}};
    for (const Case &c : cases) {
        const TDisplayDepth d = displayDepthFor(c.bits);
        EXPECT_EQ(d.depth, c.depth) << c.bits;
        EXPECT_EQ(d.dither, c.dither) << c.bits;
    }
}
