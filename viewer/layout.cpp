// Layout: measuring the sections for a width, breaking flowing text into lines, and finding
// the link under a point.
#include "viewer/images.h"
#include "viewer/section_pieces.h"
#include "viewer/text_metrics.h"

#include <algorithm>
#include <climits>

namespace quillst {
namespace {

bool isBlank(const QString &text, int i)
{
    return text[i] == QLatin1Char(' ');
}

} // namespace

// Both Measure methods call this first, because line heights, wrapping and painting all read the
// measures stored in the runs.
void TPreFormated::measureFonts(TTextMetrics &metrics)
{
    for (TFontObj &run : fonts) {
        const TFontMetrics m = metrics.metrics(run.font);
        run.fontHeight = m.height;
        run.lineHeight = m.height + m.externalLeading;
        run.overhang = m.overhang;
        run.descent = m.descent;
    }
}

// The text stays on one line, so the width offered is ignored. The height comes from the first run
// alone, and Paint sets the other runs on the same baseline.
int TPreFormated::Measure(TLayoutContext &context, int)
{
    measureFonts(context.metrics);
    height = fonts.front().lineHeight;
    // Painted in columns of the first font's width from x 10.
    const int column = context.metrics.textWidth(fonts.front().font, u"A");
    // With a column of 8, 20 characters give 10 + 160 = 170. The product is made in 64 bits and
    // clamped, so a huge line cannot wrap to a negative width.
    contentWidth = int(std::min<qint64>(INT_MAX, 10 + qint64(text.size()) * column));
    return height;
}

std::optional<QString> TPreFormated::LinkAt(TLayoutContext &context, int x, int y) const
{
    // Leaving at x 9 keeps the index below from being negative.
    if (y > height || x <= 9)
        return std::nullopt;
    // A font without width must not stop the hit test: count its columns one pixel wide.
    const int column = std::max(1, context.metrics.textWidth(fonts.front().font, u"A"));
    // Reverses the column layout: with a column of 8, x 27 gives 17 / 8 = 2, the third character.
    const int index = (x - 10) / column;
    if (index >= text.size())
        return std::nullopt;
    return fonts[std::size_t(runIndexAt(index))].link;
}

// Counts the characters from start that fit into avail pixels, at most max. It goes piece by
// piece, a picture being one character wide in the text. The result is 0 when not even the first
// piece or character fits, which Measure has to allow for.
int TSection::countThatFits(TTextMetrics &metrics, int avail, int max, int start) const
{
    int used = 0;
    int count = 0;
    for (;;) {
        const TFontObj &run = fonts[std::size_t(runIndexAt(start))];
        const int toPicture = charsToNextPicture(start);
        int n;
        int limit = 0;
        int width = 0;
        if (toPicture == 0) {
            used += pictureAt(start)->boxWidth;
            if (used > avail)
                break;
            n = 1;
        } else {
            limit = std::min(charsToNextRun(start), toPicture);
            // Extent less overhang within what is left of the line.
            n = metrics.fitCount(run.font, QStringView(text).mid(start, limit), avail - used + run.overhang, width);
        }
        // Ends the walk before start can pass the stretch that was asked about; max must not reach
        // beyond the text.
        if (count + n >= max) {
            count = max;
            break;
        }
        count += n;
        // A run cut short means the line is full. For a picture, used has already grown above.
        if (toPicture != 0) {
            if (n < limit)
                break;
            used += width - run.overhang;
        }
        start += n;
    }
    return count;
}

int TSection::lineTextWidth(TTextMetrics &metrics, int start, int n) const
{
    int textWidth = 0;
    forEachPiece(start, n, [&](int p, int count, const TFontObj &run, const TImageObj *picture) {
        textWidth += picture ? picture->boxWidth
                             : metrics.textWidth(run.font, QStringView(text).mid(p, count)) - run.overhang;
    });
    return textWidth;
}

// Records n characters from start as a line, adds its height to the section's and moves start past
// it. That move is what carries Measure's loop forward.
void TSection::finishLine(TTextMetrics &metrics, int width, int &start, int n, bool overflows)
{
    const int end = start + n;
    LineRec line;
    line.start = start;
    line.length = n;
    int lastDescent = 0;
    // The first run may have begun on an earlier line. The tallest run sets the line's height and
    // descent, and among equals the first one wins.
    for (int r = runIndexAt(start); r < int(fonts.size()) && fonts[std::size_t(r)].start < end; ++r) {
        const TFontObj &run = fonts[std::size_t(r)];
        if (run.lineHeight > line.lineHeight) {
            line.lineHeight = run.lineHeight;
            line.descent = run.descent;
        }
        lastDescent = run.descent;
    }
    for (auto it = std::lower_bound(images.begin(), images.end(), start,
                                    [](const TImageObj &img, int pos) { return img.position < pos; });
         it != images.end() && it->position < end; ++it) {
        const int h = it->boxHeight;
        // With a line height of 16, a picture of 40 asks for 24 below when Top, for 24 / 2 + 1 =
        // 13 on both sides when Middle, and with a last descent of 4 for 40 + 4 - 16 = 28 above
        // when Bottom.
        switch (it->align) {
        case TImageObj::Top:
            line.spaceBelow = std::max(line.spaceBelow, h - line.lineHeight);
            break;
        case TImageObj::Middle: {
            const int e = (h - line.lineHeight) / 2 + 1;
            line.spaceAbove = std::max(line.spaceAbove, e);
            line.spaceBelow = std::max(line.spaceBelow, e);
            break;
        }
        case TImageObj::Bottom:
            line.spaceAbove = std::max(line.spaceAbove, h + lastDescent - line.lineHeight);
            break;
        }
    }
    // Summed wide and clamped: a block of millions of lines must not wrap around.
    height = int(std::min<qint64>(INT_MAX, qint64(height) + line.lineHeight + line.spaceAbove + line.spaceBelow));
    line.x = indent + 10;
    if (centred || overflows) {
        const int textWidth = lineTextWidth(metrics, start, n);
        // In a width of 400, a text of 100 starting from x 10 moves to 290 / 2 + 10 = 155.
        if (centred)
            line.x = (width - textWidth - line.x) / 2 + line.x;
        if (overflows)
            contentWidth = std::max(contentWidth, int(std::min<qint64>(INT_MAX, qint64(line.x) + textWidth)));
    }
    lines.push_back(line);
    start = end;
}

// Fills lines greedily: take what fits, then step back to the last blank. The steps before the
// loop have to come first, since wrapping reads the fonts' measures and the pictures' box sizes,
// and finishLine adds to the height and the list of lines reset here.
int TSection::Measure(TLayoutContext &context, int width)
{
    height = 0;
    contentWidth = 0;
    lines.clear();
    if (text.isEmpty())
        return 0;
    measureFonts(context.metrics);
    for (TImageObj &picture : images)
        MeasurePicture(context, fonts[std::size_t(runIndexAt(picture.position))].font, picture);

    TTextMetrics &metrics = context.metrics;
    const int last = int(text.size()) - 1;
    int start = 0;
    while (start <= last) {
        const int max = last - start + 1;
        const int avail = width - indent - 10;
        const int fits = countThatFits(metrics, avail, max, start);
        // At least one character is taken, or the loop would never end in a width too small for
        // any.
        int n = std::max(1, fits);
        if (n == max) {
            finishLine(metrics, width, start, n, fits < n);
            break;
        }
        // The break already falls after a blank. Further blanks hang on this line, so that the
        // next one starts with a word.
        if (isBlank(text, start + n - 1)) {
            while (n < max && isBlank(text, start + n))
                ++n;
            finishLine(metrics, width, start, n);
            continue;
        }
        // If 9 characters of "one two three" fit, p goes back from the "t" to the blank at 7. The
        // line gets 8 characters and the next starts at "three".
        int p = start + n - 1;
        while (!isBlank(text, p) && p > start)
            --p;
        if (p > start) {
            finishLine(metrics, width, start, p - start + 1);
            continue;
        }
        // A word longer than the line: it goes whole on a line of its own, with its blanks.
        int e = start + n - 1;
        while (e < last && !isBlank(text, e + 1))
            ++e;
        while (e < last && isBlank(text, e + 1))
            ++e;
        // The flag makes finishLine raise contentWidth to the real width of this line.
        finishLine(metrics, width, start, e - start + 1, true);
    }
    return height;
}

// The number of characters that fit left of the point is also the index of the one under it: with
// characters 8 wide and no overhang, 20 pixels in, two fit and the third is hit. Points beside the
// text give no link.
std::optional<QString> TSection::LinkAt(TLayoutContext &context, int x, int y) const
{
    int top = 0;
    for (const LineRec &line : lines) {
        const int bottom = top + line.lineHeight + line.spaceAbove + line.spaceBelow;
        if (y >= top && y < bottom) {
            if (x < line.x)
                return std::nullopt;
            const int k = countThatFits(context.metrics, x - line.x, line.length, line.start);
            if (k >= line.length)
                return std::nullopt;
            return fonts[std::size_t(runIndexAt(line.start + k))].link;
        }
        top = bottom;
    }
    return std::nullopt;
}

// Lays out the sections for a width and returns their total height. The tops are computed last
// because they add up the new heights; hit tests and painting depend on them.
qint64 TSectionList::MeasureAll(TTextMetrics &metrics, int width, const TGetBitmapEvent &bitmapRequest,
                                TPictureLoader *pictures)
{
    TLayoutContext context(metrics);
    context.viewImages = ViewImages;
    context.bitmapRequest = bitmapRequest;
    context.pictures = pictures;
    context.basePath = BasePath;
    qint64 total = 0;
    contentWidth_ = 0;
    for (const auto &section : sections_) {
        total += section->Measure(context, width);
        contentWidth_ = std::max(contentWidth_, section->contentWidth);
    }
    computeTops();
    return total;
}

} // namespace quillst
