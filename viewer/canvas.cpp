/*
 * Writes drawing calls as lines of text into `calls`, in call order, so a painted page can be
 * compared as a list of strings. Colours and the pen position are state kept between calls: fills
 * take the last brush, lines and frames the last pen, and text the colour of its font.
 */
#include "viewer/canvas.h"

namespace quillst {

static QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void RecordingCanvas::fillRect(const QRect &rect)
{
    calls << QStringLiteral("fill %1 %2").arg(rectText(rect)).arg(brush);
}

void RecordingCanvas::moveTo(int x, int y)
{
    // Adds no entry; the point shows up as the start of the next line.
    penX = x;
    penY = y;
}

void RecordingCanvas::lineTo(int x, int y)
{
    calls << QStringLiteral("line %1,%2-%3,%4 %5").arg(penX).arg(penY).arg(x).arg(y).arg(pen);
    penX = x;
    penY = y;
}

void RecordingCanvas::ellipse(const QRect &box)
{
    calls << QStringLiteral("ellipse %1 %2/%3").arg(rectText(box)).arg(brush).arg(pen);
}

void RecordingCanvas::frameRect(const QRect &rect)
{
    calls << QStringLiteral("frame %1 %2").arg(rectText(rect)).arg(pen);
}

void RecordingCanvas::textOut(int x, int baseline, QStringView text, const TFont &font)
{
    calls << QStringLiteral("text %1,%2 \"%3\" %4 %5 %6 %7")
                 .arg(x).arg(baseline).arg(text.toString(), font.name).arg(font.size).arg(font.style)
                 .arg(font.color);
}

void RecordingCanvas::drawImage(int x, int y, const QImage &image)
{
    calls << QStringLiteral("image %1,%2 %3x%4").arg(x).arg(y).arg(image.width()).arg(image.height());
}

} // namespace quillst
