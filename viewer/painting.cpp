// Painting the laid-out sections through the canvas; painting never changes the layout.
#include "viewer/canvas.h"
#include "viewer/images.h"
#include "viewer/section_pieces.h"
#include "viewer/text_metrics.h"

namespace quillst {
namespace {

// A band that ends exactly at the clip's top still counts, one that starts at its bottom does not:
// with the top at 100, y 80 and height 20 pass.
bool visible(const QRect &clip, qint64 y, int h)
{
    return y + h >= clip.top() && y < qint64(clip.top()) + clip.height();
}

// Bullet colours by list level; deeper levels keep the canvas's colours.
std::optional<TColor> bulletColour(int level)
{
    switch (level) {
    case 0: case 3: return clRed;
    case 1: case 4: return clNavy;
    case 2: case 5: return clMaroon;
    default: return std::nullopt;
    }
}

} // namespace

// Leaves the canvas brush at the background colour.
void TSectionBase::fillBand(TPaintContext &context, int width, qint64 y, int h) const
{
    context.canvas.setBrush(context.background);
    context.canvas.fillRect(edgeRect(0, int(y), width, int(y + h)));
}

// Returns the section's bottom whether or not anything was drawn, because PaintAll passes it to
// the next section as its y.
qint64 TSectionBase::PaintBackground(TPaintContext &context, const QRect &clip, int width, qint64 y)
{
    if (visible(clip, y, height))
        fillBand(context, width, y, height);
    return y + height;
}

qint64 TSectionBase::Paint(TPaintContext &, const QRect &, int, qint64 y)
{
    return y + height;
}

qint64 THorzLine::Paint(TPaintContext &context, const QRect &clip, int width, qint64 y)
{
    if (!visible(clip, y, height))
        return y + height;
    TCanvas &canvas = context.canvas;
    const int m = int(y) + height / 2;
    const int r = width - 10;
    // On a button face the rule is a sunken groove: the shadow pen draws the left and top edges,
    // the highlight pen the right and bottom ones. For y 0 and height 8, the edges lie at 4 and 6.
    if (context.background == clBtnFace) {
        canvas.setPen(clBtnShadow);
        canvas.moveTo(10, m + 2);
        canvas.lineTo(10, m);
        canvas.lineTo(r, m);
        canvas.setPen(clBtnHighlight);
        canvas.lineTo(r, m + 2);
        canvas.lineTo(10, m + 2);
    } else {
        canvas.setPen(context.foreground);
        canvas.moveTo(10, m);
        canvas.lineTo(r, m);
    }
    return y + height;
}

// Each run moves x on by whole columns of the first font, whatever its own font, so the characters
// stay where Measure and LinkAt count them.
qint64 TPreFormated::Paint(TPaintContext &context, const QRect &clip, int, qint64 y)
{
    if (!visible(clip, y, height))
        return y + height;
    const TFontObj &first = fonts.front();
    const int column = context.metrics.textWidth(first.font, u"A");
    const int baseline = int(y) + height - first.descent;
    int x = 10;
    int p = 0;
    // The test on p leaves out a last run that has not received any text.
    for (std::size_t r = 0; r < fonts.size() && p < text.size(); ++r) {
        const int n = charsToNextRun(p);
        context.canvas.textOut(x, baseline, QStringView(text).mid(p, n), fonts[r].font);
        x += n * column;
        p += n;
    }
    return y + height;
}

// Draws a picture's box at x. The run it stands in gives the link, the font of the alternative
// text and the measures that place the box.
void TSection::paintPicture(TPaintContext &context, const TImageObj &picture, int x, int textTop,
                            int baseline, const TFontObj &run) const
{
    TCanvas &canvas = context.canvas;
    const QImage &shown = context.viewImages ? picture.bitmap : imagesOffPlaceholder();
    const int h = picture.boxHeight;
    const int fh = run.fontHeight;
    const int fd = run.descent;
    int boxTop;
    // With baseline 100, descent 4, font height 16 and a box of 40, Middle gives 100 + 4 - 8 - 20
    // = 76. Bottom gives 61, so the box's last row, 100, is the baseline itself.
    switch (picture.align) {
    case TImageObj::Top: boxTop = textTop; break;
    case TImageObj::Middle: boxTop = baseline + fd - fh / 2 - h / 2; break;
    default: boxTop = baseline - h + 1; break;
    }
    if (!shown.isNull())
        canvas.drawImage(x, boxTop + 1, shown);
    const QRect box = edgeRect(x, boxTop, x + picture.boxWidth, boxTop + h);
    // The alternative text stands in only while the picture itself is not shown.
    const bool altShown = picture.alt && (!context.viewImages || picture.missing);
    if (altShown) {
        canvas.setPen(run.link ? clBlue : context.foreground);
        // Centres the text on the box; bottom-aligned boxes measure from the baseline.
        const int off = h / 2 - fh / 2 + fd;
        // For the same numbers off is 20 - 8 + 4 = 16, so a Bottom box puts the text's baseline at
        // 84.
        const int altBaseline = picture.align == TImageObj::Bottom ? baseline - off : boxTop + h - off;
        canvas.textOut(x + shown.width() + 2, altBaseline, *picture.alt, run.font);
        canvas.frameRect(box);
    } else if (run.link) {
        canvas.setPen(clBlue);
        canvas.frameRect(box);
    }
}

// Draws the list marker, on the section's first line only, and then the pieces from left to right.
// They share one baseline, taken from the descent that finishLine chose.
void TSection::paintLine(TPaintContext &context, const LineRec &line, qint64 lineTop, bool first) const
{
    TCanvas &canvas = context.canvas;
    const int textBottom = int(lineTop) + line.spaceAbove + line.lineHeight;
    const int baseline = textBottom - line.descent;
    int x = line.x;
    if (first && listKind == Numbered) {
        // The label is cut to seven characters, dot included, and ends 5 pixels left of the text,
        // so longer numbers grow to the left.
        const QString label = (QString::number(listNumber) + QLatin1Char('.')).left(7);
        canvas.textOut(x - 5 - context.metrics.textWidth(sectionFont, label), baseline, label, sectionFont);
    } else if (first && listKind == Bullet) {
        // From level 6 on there is no colour of its own, and the dot takes the pen and brush
        // already set.
        if (const auto colour = bulletColour(level)) {
            canvas.setBrush(*colour);
            canvas.setPen(*colour);
        }
        const int mid = textBottom - line.lineHeight / 2;
        // A dot 5 pixels wide and high, ending 5 pixels before the text and centred on the line
        // height.
        canvas.ellipse(edgeRect(x - 10, mid - 2, x - 5, mid + 3));
        // Put back so that the next bullet without a colour does not inherit this one's.
        canvas.setBrush(context.background);
        canvas.setPen(context.foreground);
    }
    forEachPiece(line.start, line.length, [&](int p, int n, const TFontObj &run, const TImageObj *picture) {
        if (picture) {
            paintPicture(context, *picture, x, textBottom - line.lineHeight, baseline, run);
            x += picture->boxWidth;
            return;
        }
        const QStringView piece = QStringView(text).mid(p, n);
        canvas.textOut(x - run.overhang / 2, baseline, piece, run.font);
        // The same sum as in lineTextWidth; if the two differed, centring and hit tests would no
        // longer match the drawing.
        x += context.metrics.textWidth(run.font, piece) - run.overhang;
    });
}

// Calls act with each line that meets the clip, its top, its full height and whether it is the
// section's first. Both passes use it, so the bands they fill and the lines they draw cannot drift
// apart. Lines above the clip are not drawn but still move the top on.
template <typename Act>
void TSection::forEachVisibleLine(const QRect &clip, qint64 y, Act act) const
{
    // A long paragraph is one section: only the lines that meet the clip are drawn, and the
    // walk ends at the clip's bottom.
    const qint64 clipBottom = qint64(clip.top()) + clip.height();
    qint64 lineTop = y;
    for (std::size_t i = 0; i < lines.size() && lineTop < clipBottom; ++i) {
        const LineRec &line = lines[i];
        const int band = line.lineHeight + line.spaceAbove + line.spaceBelow;
        if (visible(clip, lineTop, band))
            act(line, lineTop, band, i == 0);
        lineTop += band;
    }
}

// Fills line by line instead of the whole section, so a long paragraph costs only what the clip
// shows.
qint64 TSection::PaintBackground(TPaintContext &context, const QRect &clip, int width, qint64 y)
{
    if (visible(clip, y, height))
        forEachVisibleLine(clip, y, [&](const LineRec &, qint64 lineTop, int band, bool) {
            fillBand(context, width, lineTop, band);
        });
    return y + height;
}

qint64 TSection::Paint(TPaintContext &context, const QRect &clip, int, qint64 y)
{
    if (visible(clip, y, height))
        forEachVisibleLine(clip, y, [&](const LineRec &line, qint64 lineTop, int, bool first) {
            paintLine(context, line, lineTop, first);
        });
    return y + height;
}

// Paints the sections that meet the clip in two passes over the same range. It works from the
// heights and lines of the last layout, so MeasureAll must have run for the current contents and
// width.
void TSectionList::PaintAll(TCanvas &canvas, TTextMetrics &metrics, const QRect &clip, int width)
{
    TPaintContext context(canvas, metrics);
    context.viewImages = ViewImages;
    context.background = Background;
    context.foreground = Background == clBtnFace ? clBtnText : clWindowText;
    // Sections above the clip only pass their height on, so start at the first one that can
    // show; the tops are those of the last layout.
    std::size_t first = 0;
    // The tops are used only if they hold one entry per section and the total. The search finds
    // the first top at or below the clip's top edge, and the section before it may reach in: for
    // tops 0, 50, 120 and a clip at 60 it stops at index 2 and painting starts with section 1.
    if (tops_.size() == sections_.size() + 1 && !sections_.empty()) {
        const auto it = std::lower_bound(tops_.begin(), tops_.end() - 1, qint64(clip.top()));
        first = std::size_t(std::max<qsizetype>(0, (it - tops_.begin()) - 1));
    }
    // All backgrounds first, then what stands on them: a line may draw below its band (the
    // underline of a run whose font reaches deeper than the line's), and the next band's fill
    // must not cover that.
    const qint64 start = first < tops_.size() ? tops_[first] : 0;
    const qint64 clipBottom = qint64(clip.top()) + clip.height();
    qint64 y = start;
    for (std::size_t i = first; i < sections_.size() && y < clipBottom; ++i)
        y = sections_[i]->PaintBackground(context, clip, width, y);
    // The second pass starts again from the same top.
    y = start;
    for (std::size_t i = first; i < sections_.size() && y < clipBottom; ++i)
        y = sections_[i]->Paint(context, clip, width, y);
}

} // namespace quillst
