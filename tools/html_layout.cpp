// html_layout: reads an HTML file, lays it out at a width and prints the sections and their
// lines. For looking at layout by hand, for fuzzing finds and for timing.
//   html_layout [--width N] [--qt] [--pictures] [--png OUT] FILE
// --qt measures with the installed fonts (offscreen platform) instead of the fixed metrics
// the tests use; --pictures turns pictures on (read from files beside the document);
// --png also paints the page (with the installed fonts) into a PNG file.
#include "viewer/document_builder.h"
#include "viewer/images.h"
#include "viewer/qt_canvas.h"
#include "viewer/qt_text_metrics.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <cstdio>
#include <memory>

using namespace quillst;

namespace {

// Writes UTF-8 whatever the locale, so the output can be compared between machines.
void print(const QString &s)
{
    std::fputs(s.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

int usage()
{
    std::fputs("usage: html_layout [--width N] [--qt] [--pictures] [--png OUT] FILE\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    int width = 600;
    bool qt = false;
    bool pictures = false;
    QString file;
    QString png;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        // A "--width" or "--png" with no value after it matches no branch and ends in usage(), as
        // does a width that is not a whole number, such as "60px".
        if (arg == QLatin1String("--width") && i + 1 < argc) {
            bool ok = false;
            width = QString::fromLocal8Bit(argv[++i]).toInt(&ok);
            if (!ok)
                return usage();
        } else if (arg == QLatin1String("--qt")) {
            qt = true;
        } else if (arg == QLatin1String("--pictures")) {
            pictures = true;
        } else if (arg == QLatin1String("--png") && i + 1 < argc) {
            png = QString::fromLocal8Bit(argv[++i]);
            // Painting text needs the application object and real fonts, so a picture implies
            // --qt.
            qt = true;
        } else if (file.isEmpty() && !arg.startsWith(QLatin1String("--"))) {
            // Only a double dash marks an option: "-x" is taken as the file name. A second name
            // ends in usage().
            file = arg;
        } else {
            return usage();
        }
    }
    if (file.isEmpty())
        return usage();
    // Has to come before the application is constructed, which is when Qt picks its platform. A
    // value already set by the caller is kept.
    if (qt && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared ahead of the sections, metrics and library, so it is destroyed after them.
    std::unique_ptr<QGuiApplication> app;
    if (qt)
        app = std::make_unique<QGuiApplication>(argc, argv);

    TSectionList sections;
    TNameList names;
    TBuildResult result;
    try {
        result = BuildDocument(sections, names, file);
    } catch (const EInOutError &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // absolutePath() ends without a slash, so one is added: "/tmp/docs/a.html" gives "/tmp/docs/".
    // The "base:" line printed below shows only the document's own base and stays empty in this
    // case.
    sections.BasePath = result.base.isEmpty() ? QFileInfo(file).absolutePath() + QLatin1Char('/') : result.base;
    sections.ViewImages = pictures;
    FakeTextMetrics fake;
    QtTextMetrics real;
    // The cast gives both branches a common type; the two classes alone would not convert to each
    // other.
    TTextMetrics &metrics = qt ? static_cast<TTextMetrics &>(real) : fake;
    TImagingLibrary library;
    if (pictures)
        library.bind(TImagingLibrary::defaultDirectories());
    const qint64 total = sections.MeasureAll(metrics, width, {}, &library);

    print(QStringLiteral("title: ") + result.title);
    print(QStringLiteral("base: ") + result.base);
    if (!result.warning.isEmpty())
        print(QStringLiteral("warning: ") + result.warning);
    for (const auto &[name, section] : names)
        print(QStringLiteral("anchor %1 -> section %2").arg(name).arg(sections.indexOf(section)));
    print(QStringLiteral("height: %1 in %2 sections").arg(total).arg(sections.count()));
    for (int i = 0; i < sections.count(); ++i) {
        const TSectionBase *s = sections.at(i);
        QString head = QStringLiteral("%1 %2 y=%3 h=%4").arg(i).arg(QString::fromLatin1(s->className()))
                           .arg(sections.SectionTop(i)).arg(s->height);
        if (auto *section = dynamic_cast<const TSection *>(s)) {
            head += QStringLiteral(" level=%1 kind=%2").arg(section->level).arg(int(section->listKind));
            if (section->listKind == TSection::Numbered)
                head += QStringLiteral(" number=%1").arg(section->listNumber);
            if (section->centred)
                head += QStringLiteral(" centred");
            print(head);
            // A line is a range of the section's text: start 6 and length 5 in "Hello world again"
            // print "world". The text is filled in last, because a "%1" inside it would be taken
            // as a place marker by a later arg().
            for (const LineRec &l : section->lines)
                print(QStringLiteral("  x=%1 h=%2 +%3 -%4 \"%5\"").arg(l.x).arg(l.lineHeight).arg(l.spaceAbove)
                          .arg(l.spaceBelow).arg(section->text.mid(l.start, l.length)));
        } else if (auto *pre = dynamic_cast<const TPreFormated *>(s)) {
            print(head);
            print(QStringLiteral("  \"%1\"").arg(pre->text));
        } else {
            print(head);
        }
    }
    if (!png.isEmpty()) {
        // A QImage of height 0 is null and cannot be painted on, hence at least 1. The upper bound
        // limits memory: at width 600, 30000 rows of 4-byte pixels take 72 MB. A taller page is
        // cut at the bottom.
        QImage image(width, int(std::clamp<qint64>(total, 1, 30000)), QImage::Format_RGB32);
        sections.Background = clBtnFace;
        QPainter painter(&image);
        QtCanvas canvas(painter, QGuiApplication::palette());
        // Uses the same metrics and width as MeasureAll, so the text is drawn with the sizes its
        // lines were broken for.
        sections.PaintAll(canvas, metrics, image.rect(), width);
        // Finishes the painting before the image is saved.
        painter.end();
        if (!image.save(png, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", png.toLocal8Bit().constData());
            return 1;
        }
    }
    return 0;
}
