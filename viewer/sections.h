// The viewer's document: a list of vertical blocks (gaps, rules, preformatted lines and
// flowing text that may be a list item), filled by the document builder, laid out for a
// width (layout.cpp) and painted (painting.cpp).
#pragma once

#include "viewer/fonts.h"
#include "viewer/html_reader.h"

#include <QImage>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace quillst {

class TCanvas;
class TTextMetrics;
class TPictureLoader;
class TSectionList;

// Supplies the picture of an IMG before it is read from a file: returns true and sets the
// image to take it, false to let the picture show as missing.
using TGetBitmapEvent = std::function<bool(const QString &src, QImage &bitmap)>;

// What a layout or a hit test needs beyond the sections themselves.
struct TLayoutContext {
    explicit TLayoutContext(TTextMetrics &m) : metrics(m) {}
    TTextMetrics &metrics;
    bool viewImages = false;
    TGetBitmapEvent bitmapRequest;
    TPictureLoader *pictures = nullptr;   // none: every picture file counts as unreadable
    QString basePath;
};

struct TPaintContext {
    TPaintContext(TCanvas &c, TTextMetrics &m) : canvas(c), metrics(m) {}
    TCanvas &canvas;
    TTextMetrics &metrics;
    bool viewImages = false;
    TColor background = clBtnFace;
    TColor foreground = clBtnText;
};

// A font run: the text from `start` to the next run is drawn in `font`.
struct TFontObj {
    int start = 0;
    TFont font;
    int lineHeight = 0;   // font height plus external leading; the metrics are set by layout
    int fontHeight = 0;
    int overhang = 0;
    int descent = 0;
    std::optional<QString> link;   // present inside a link, possibly empty
};

// A picture in a text; it stands on one placeholder character at `position`.
struct TImageObj {
    enum Align : quint8 { Top = 0, Middle = 1, Bottom = 2 };
    int position = 0;
    int boxHeight = 0;
    int boxWidth = 0;
    std::optional<QString> src;
    std::optional<QString> alt;
    Align align = Bottom;
    QImage bitmap;          // null until measured with pictures on
    bool missing = false;   // the bitmap is the missing-picture placeholder
};

struct LineRec {
    int start = 0;        // index of the first character in the section text
    int spaceAbove = 0;
    int spaceBelow = 0;
    int lineHeight = 0;
    int length = 0;       // characters
    int descent = 0;
    int x = 0;            // of the first character
};

// The character that holds a picture's place in a text.
constexpr char16_t kPictureChar = 0xFFFC;

class TSectionBase {
public:
    virtual ~TSectionBase() = default;
    virtual const char *className() const = 0;
    // Lays the block out for `width` and returns its height.
    virtual int Measure(TLayoutContext &context, int width);
    // Fills the background of the block whose top is `y` where it meets `clip`; returns the
    // next block's top. Every block's background is filled before any block is painted.
    virtual qint64 PaintBackground(TPaintContext &context, const QRect &clip, int width, qint64 y);
    // Paints the block over its background where it meets `clip`; returns the next block's top.
    virtual qint64 Paint(TPaintContext &context, const QRect &clip, int width, qint64 y);
    // The link target under (x, y), y relative to the block's top.
    virtual std::optional<QString> LinkAt(TLayoutContext &context, int x, int y) const;

    TSectionList *owner = nullptr;
    int height = 0;
    // The right edge of its widest line as the last Measure laid it out: beyond the width
    // for a line that cannot be broken.
    int contentWidth = 0;

protected:
    explicit TSectionBase(int fixedHeight) : height(fixedHeight) {}
    void fillBand(TPaintContext &context, int width, qint64 y, int h) const;
};

class TParagraphSpace : public TSectionBase {
public:
    TParagraphSpace() : TSectionBase(14) {}
    const char *className() const override { return "TParagraphSpace"; }
};

class THeadingSpace : public TSectionBase {
public:
    explicit THeadingSpace(int level);
    const char *className() const override { return "THeadingSpace"; }
};

class THorzLine : public TSectionBase {
public:
    THorzLine() : TSectionBase(20) {}
    const char *className() const override { return "THorzLine"; }
    qint64 Paint(TPaintContext &context, const QRect &clip, int width, qint64 y) override;
};

// One line of preformatted text.
class TPreFormated : public TSectionBase {
public:
    // `styleMask` is the builder's bold/italic/underline state, added to the first run's font.
    TPreFormated(const TFont &font, const QString &link, quint8 styleMask);
    const char *className() const override { return "TPreFormated"; }
    int Measure(TLayoutContext &context, int width) override;
    qint64 Paint(TPaintContext &context, const QRect &clip, int width, qint64 y) override;
    std::optional<QString> LinkAt(TLayoutContext &context, int x, int y) const override;
    virtual void AppendText(QStringView s);

    // The text that follows is drawn in `font` plus `styleMask`; a link continues.
    void StartFontRun(const TFont &font, quint8 styleMask);
    // As StartFontRun, then SymHref opens a link to `target`, the end of A closes it.
    void StartLinkRun(Symbol symbol, const QString &target, const TFont &font, quint8 styleMask);

    // Index of the run that draws character p.
    int runIndexAt(int p) const;
    // Characters from p to the start of the next run, or to the end of the text.
    int charsToNextRun(int p) const;

    QString text;
    std::vector<TFontObj> fonts;

protected:
    void measureFonts(TTextMetrics &metrics);
};

class TSection : public TPreFormated {
public:
    enum ListKind : quint8 { Plain = 0, Numbered = 1, Bullet = 2, Definition = 3 };

    TSection(int level, const TFont &font, const QString &link, bool centred, quint8 styleMask);
    const char *className() const override { return "TSection"; }
    int Measure(TLayoutContext &context, int width) override;
    qint64 PaintBackground(TPaintContext &context, const QRect &clip, int width, qint64 y) override;
    qint64 Paint(TPaintContext &context, const QRect &clip, int width, qint64 y) override;
    std::optional<QString> LinkAt(TLayoutContext &context, int x, int y) const override;
    void AppendText(QStringView s) override;
    void AddPicture(const TAttributeList &attributes);

    // The picture standing on character p, or none.
    const TImageObj *pictureAt(int p) const;
    // Characters from p to the next picture at or after p (0 when p holds one), or INT_MAX.
    int charsToNextPicture(int p) const;

    int level = 0;
    int indent = 0;
    int listNumber = 0;
    std::vector<LineRec> lines;
    TFont sectionFont;
    ListKind listKind = Plain;
    std::vector<TImageObj> images;
    bool centred = false;

private:
    int countThatFits(TTextMetrics &metrics, int avail, int max, int start) const;
    // `overflows`: the line may be wider than `width`, and contentWidth takes its right edge.
    void finishLine(TTextMetrics &metrics, int width, int &start, int n, bool overflows = false);
    int lineTextWidth(TTextMetrics &metrics, int start, int n) const;
    // Calls piece(p, n, run, picture) for each stretch of one run and no picture (n characters)
    // and each picture (n = 1) in [start, start + length).
    template <typename F> void forEachPiece(int start, int length, F &&piece) const;
    // Draws one line (its band, list marker on the first, text and pictures) whose top is `lineTop`.
    void paintLine(TPaintContext &context, const LineRec &line, qint64 lineTop, bool first) const;
    // Calls `act` with each line that meets `clip`, its top and whether it is the first line.
    template <typename Act>
    void forEachVisibleLine(const QRect &clip, qint64 y, Act act) const;
    void paintPicture(TPaintContext &context, const TImageObj &picture, int x, int textTop,
                      int baseline, const TFontObj &run) const;
};

class TUListItem : public TSection {
public:
    TUListItem(int level, const TFont &font, const QString &link, quint8 styleMask);
    const char *className() const override { return "TUListItem"; }
};

class TOListItem : public TUListItem {
public:
    TOListItem(int level, int number, const TFont &font, const QString &link, quint8 styleMask);
    const char *className() const override { return "TOListItem"; }
};

class TDListItem : public TUListItem {
public:
    TDListItem(int level, const TFont &font, const QString &link, quint8 styleMask);
    const char *className() const override { return "TDListItem"; }
};

// A reading place that survives a new layout: a section and a pixel offset into it. Unlike a
// packed 16-bit pair, it holds any number of sections and any offset.
struct TDocumentPosition {
    int section = 0;
    qint64 offset = 0;
    friend bool operator==(const TDocumentPosition &, const TDocumentPosition &) = default;
};

struct TSectionHit {
    TSectionBase *section = nullptr;
    qint64 top = 0;
    int index = -1;
};

class TSectionList {
public:
    // Takes ownership; the section records this list as its owner.
    void add(std::unique_ptr<TSectionBase> section);
    int count() const { return int(sections_.size()); }
    TSectionBase *at(int i) const { return sections_[std::size_t(i)].get(); }
    int indexOf(const TSectionBase *section) const;
    void Clear();

    // Lays out every section for `width`; returns the document height.
    qint64 MeasureAll(TTextMetrics &metrics, int width, const TGetBitmapEvent &bitmapRequest = {},
                      TPictureLoader *pictures = nullptr);
    // The right edge of the widest section at the last MeasureAll: at most its width unless a
    // line could not be broken.
    int ContentWidth() const { return contentWidth_; }
    // Paints the sections that meet `clip`.
    void PaintAll(TCanvas &canvas, TTextMetrics &metrics, const QRect &clip, int width);
    // The section whose band contains y, with its top and index; none at or below the end.
    TSectionHit SectionAtY(qint64 y) const;
    // The top of section i (beyond the end: the top of the last section).
    qint64 SectionTop(int index) const;
    // The place of document y; section 0, offset 0 when no section holds y.
    TDocumentPosition PositionAt(qint64 y) const;
    // The y of a place; none when its section does not exist.
    std::optional<qint64> YOfPosition(const TDocumentPosition &position) const;
    // The link under a document point, through SectionAtY and the section's LinkAt.
    std::optional<QString> LinkAt(TTextMetrics &metrics, int x, qint64 y) const;

    bool ViewImages = false;
    TColor Background = 0;
    QString BasePath;

private:
    void computeTops();

    std::vector<std::unique_ptr<TSectionBase>> sections_;
    std::vector<qint64> tops_;   // tops_[i]: top of section i; one more entry: the end
    int contentWidth_ = 0;
};

} // namespace quillst
