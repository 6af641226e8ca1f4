// Building the sections: their creation, text, font runs and pictures, and the list itself.
#include "viewer/sections.h"

#include <algorithm>
#include <climits>

namespace quillst {
namespace {

// The mask only adds styles to those of the font, it never takes any away.
TFont runFont(const TFont &font, const QString &link, quint8 styleMask)
{
    TFont f = font;
    f.style |= styleMask;
    if (!link.isEmpty())
        f.color = clBlue;
    return f;
}

} // namespace

int TSectionBase::Measure(TLayoutContext &, int)
{
    return height;
}

std::optional<QString> TSectionBase::LinkAt(TLayoutContext &, int, int) const
{
    return std::nullopt;
}

// Levels not named in the switch, 4 among them, keep the height of 8 set here.
THeadingSpace::THeadingSpace(int level) : TSectionBase(8)
{
    switch (level) {
    case 1: height = 16; break;
    case 2: height = 12; break;
    case 3: height = 10; break;
    case 5: height = 6; break;
    case 6: height = 4; break;
    default: break;
    }
}

// Creates the first run at once, so that fonts is never empty; front() and back() are used without
// a check throughout layout and painting.
TPreFormated::TPreFormated(const TFont &font, const QString &link, quint8 styleMask)
    : TSectionBase(0)
{
    TFontObj run;
    run.font = runFont(font, link, styleMask);
    if (!link.isEmpty())
        run.link = link;
    fonts.push_back(run);
}

// Turns each carriage return into a blank, or drops it after a blank, so "a\r\rb" becomes "a b".
// Real blanks are kept, several in a row too.
void TPreFormated::AppendText(QStringView s)
{
    if (s.isEmpty())
        return;
    const bool afterBlank = text.isEmpty() || text.back() == QLatin1Char(' ');
    if (afterBlank && s.front() == QLatin1Char('\r'))
        s = s.mid(1);
    for (QChar c : s) {
        if (c == QLatin1Char('\r')) {
            if (!text.isEmpty() && text.back() == QLatin1Char(' '))
                continue;
            c = QLatin1Char(' ');
        }
        text += c;
    }
}

void TPreFormated::StartFontRun(const TFont &font, quint8 styleMask)
{
    TFontObj &last = fonts.back();
    // A run without text is overwritten, so no two runs share a start and their order stays
    // strictly rising, as the searches below need.
    if (last.start == text.size()) {
        last.font = font;
    } else {
        TFontObj run;
        run.start = int(text.size());
        run.font = font;
        // A change of font inside a link keeps the link.
        run.link = last.link;
        fonts.push_back(run);
    }
    fonts.back().font.style |= styleMask;
}

// SymHref opens a link and any other symbol ends it. The run is started first, so the text before
// it keeps its own link.
void TPreFormated::StartLinkRun(Symbol symbol, const QString &target, const TFont &font,
                                quint8 styleMask)
{
    StartFontRun(font, styleMask);
    if (symbol == SymHref)
        fonts.back().link = target;
    else
        fonts.back().link.reset();
}

// Finds the first run that starts after p and steps back one: for runs at 0, 5 and 9, p 4 gives 0
// and p 5 gives 1.
int TPreFormated::runIndexAt(int p) const
{
    const auto it = std::upper_bound(fonts.begin(), fonts.end(), p,
                                     [](int pos, const TFontObj &run) { return pos < run.start; });
    return std::max(0, int(it - fonts.begin()) - 1);
}

// For runs at 0, 5 and 9, p 6 gives 3; in the last run it is the distance to the end of the text.
int TPreFormated::charsToNextRun(int p) const
{
    const auto it = std::upper_bound(fonts.begin(), fonts.end(), p,
                                     [](int pos, const TFontObj &run) { return pos < run.start; });
    return it == fonts.end() ? int(text.size()) - p : it->start - p;
}

// The base constructor has already made the first run, so its font can be copied here. List
// numbers use that copy, and later font changes do not touch it.
TSection::TSection(int level_, const TFont &font, const QString &link, bool centred_,
                   quint8 styleMask)
    : TPreFormated(font, link, styleMask), level(level_), indent(35 * level_),
      sectionFont(fonts.front().font), centred(centred_)
{
}

void TSection::AppendText(QStringView s)
{
    // No cap on the length of a block: long paragraphs are shown whole.
    if (s.isEmpty())
        return;
    // Pieces that meet with a blank on both sides keep only one: "one " and " two" give "one two".
    // Blanks further inside s stay.
    const bool afterBlank = text.isEmpty() || text.back() == QLatin1Char(' ');
    if (afterBlank && s.front() == QLatin1Char(' '))
        s = s.mid(1);
    text.append(s);
}

// A picture takes up one character of the text, so wrapping, font runs and hit tests count it like
// any other.
void TSection::AddPicture(const TAttributeList &attributes)
{
    TImageObj picture;
    // Must be taken before the character is added below. As the text only grows, images stays
    // sorted by position, which the binary searches rely on.
    picture.position = int(text.size());
    for (const TAttribute &a : attributes) {
        if (a.symbol == SymSrc) {
            picture.src = a.textValue;
        } else if (a.symbol == SymAlt) {
            picture.alt = a.textValue;
        } else if (a.symbol == SymAlign) {
            const QString align = a.textValue.toUpper();
            // Case does not matter, and any word other than these two means Bottom.
            picture.align = align == QLatin1String("TOP")      ? TImageObj::Top
                            : align == QLatin1String("MIDDLE") ? TImageObj::Middle
                                                               : TImageObj::Bottom;
        }
    }
    images.push_back(picture);
    text += QChar(kPictureChar);
}

const TImageObj *TSection::pictureAt(int p) const
{
    const auto it = std::lower_bound(images.begin(), images.end(), p,
                                     [](const TImageObj &img, int pos) { return img.position < pos; });
    return (it != images.end() && it->position == p) ? &*it : nullptr;
}

// 0 means that p is itself a picture, which countThatFits tests for. INT_MAX when none follows
// lets the other limits decide in a std::min.
int TSection::charsToNextPicture(int p) const
{
    const auto it = std::lower_bound(images.begin(), images.end(), p,
                                     [](const TImageObj &img, int pos) { return img.position < pos; });
    return it == images.end() ? INT_MAX : it->position - p;
}

TUListItem::TUListItem(int level, const TFont &font, const QString &link, quint8 styleMask)
    : TSection(level, font, link, false, styleMask)
{
    listKind = Bullet;
}

TOListItem::TOListItem(int level, int number, const TFont &font, const QString &link,
                       quint8 styleMask)
    : TUListItem(level, font, link, styleMask)
{
    // Replaces the Bullet that the base constructor has just set.
    listKind = Numbered;
    listNumber = number;
}

TDListItem::TDListItem(int level, const TFont &font, const QString &link, quint8 styleMask)
    : TUListItem(level, font, link, styleMask)
{
    // Neither Bullet nor Numbered, so paintLine draws no marker.
    listKind = Definition;
}

// Takes ownership and extends the tops, which hold a leading 0 and then the bottom of each
// section. The heights are those before layout; MeasureAll replaces the whole list.
void TSectionList::add(std::unique_ptr<TSectionBase> section)
{
    if (tops_.empty())
        tops_.push_back(0);
    section->owner = this;
    tops_.push_back(tops_.back() + section->height);
    sections_.push_back(std::move(section));
}

// Gives -1 for a section that is not in the list.
int TSectionList::indexOf(const TSectionBase *section) const
{
    for (std::size_t i = 0; i < sections_.size(); ++i)
        if (sections_[i].get() == section)
            return int(i);
    return -1;
}

// Destroys the sections, so pointers from earlier hits must not be used after this.
void TSectionList::Clear()
{
    sections_.clear();
    tops_.clear();
    BasePath.clear();
}

// Heights 16, 0 and 20 give 0, 16, 16 and 36; the last entry is the total height.
void TSectionList::computeTops()
{
    tops_.assign(1, 0);
    for (const auto &section : sections_)
        tops_.push_back(tops_.back() + section->height);
}

TSectionHit TSectionList::SectionAtY(qint64 y) const
{
    // Refusing y at or past the total keeps the search below from running off the end.
    if (sections_.empty() || y < 0 || y >= tops_.back())
        return {};
    // The last top at or below y; zero-height sections share their top with the next one.
    const auto it = std::upper_bound(tops_.begin(), tops_.end(), y);
    // For tops 0, 16, 16 and 36, y 16 gives index 2, the section with a height and not the empty
    // one.
    const int index = int(it - tops_.begin()) - 1;
    return {sections_[std::size_t(index)].get(), tops_[std::size_t(index)], index};
}

qint64 TSectionList::SectionTop(int index) const
{
    if (sections_.empty())
        return 0;
    // An index outside the list gives the top of the first or last section.
    index = std::clamp(index, 0, count() - 1);
    return tops_[std::size_t(index)];
}

// A section with an offset into it still names the same place after a new layout has moved the
// tops; YOfPosition turns it back into a y.
TDocumentPosition TSectionList::PositionAt(qint64 y) const
{
    const TSectionHit hit = SectionAtY(y);
    return hit.section ? TDocumentPosition{hit.index, y - hit.top} : TDocumentPosition{};
}

std::optional<qint64> TSectionList::YOfPosition(const TDocumentPosition &position) const
{
    if (position.section < 0 || position.section >= count())
        return std::nullopt;
    // The offset is added as it is, so it can pass the section's end if that has become shorter.
    return SectionTop(position.section) + position.offset;
}

std::optional<QString> TSectionList::LinkAt(TTextMetrics &metrics, int x, qint64 y) const
{
    const TSectionHit hit = SectionAtY(y);
    if (!hit.section)
        return std::nullopt;
    TLayoutContext context(metrics);
    context.viewImages = ViewImages;
    context.basePath = BasePath;
    // The sections expect y counted from their own top.
    return hit.section->LinkAt(context, x, int(y - hit.top));
}

} // namespace quillst
