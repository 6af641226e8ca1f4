/*
 * Turns HTML text into a stream of symbols, one for each ReadToken, with the token's text, number,
 * ID and attributes beside it. Characters rise through three layers: nextFileChar takes them raw,
 * readOne folds line ends and tabs, and ReadChar drops comments and declarations. The token
 * methods look only at the current character `ch_`, its upper-case form `upper_` and the
 * look-ahead `pushed_`. The constructor loads the first character, and a token method leaves `ch_`
 * on the first character it did not use, so a caller may mix ReadChar and ReadToken.
 */
#include "viewer/html_reader.h"

#include <algorithm>
#include <array>

namespace quillst {
namespace {

using namespace Qt::StringLiterals;

// Names are stored in upper case because readName delivers them so. A name holds letters only:
// "H2" is looked up as "H", and readTag takes the digit afterwards.
struct TagEntry {
    QLatin1StringView name;
    Symbol start;
    Symbol end;   // SymUnknownTag: the tag has no end symbol
};

// Search order matters only for the empty name, which matches nothing. The classic 34 come
// first; the rest only separate words (cells, rows, the ends of blocks).
constexpr std::array<TagEntry, 51> kTags{{
    {"HTML"_L1, SymHtml, SymEndHtml}, {"TITLE"_L1, SymTitle, SymEndTitle}, {"BODY"_L1, SymBody, SymEndBody},
    {"HEAD"_L1, SymHead, SymEndHead}, {"B"_L1, SymB, SymEndB}, {"I"_L1, SymI, SymEndI}, {"H"_L1, SymH, SymEndH},
    {"EM"_L1, SymEm, SymEndEm}, {"STRONG"_L1, SymStrong, SymEndStrong}, {"U"_L1, SymU, SymEndU},
    {"CITE"_L1, SymCite, SymEndCite}, {"VAR"_L1, SymVar, SymEndVar}, {"TT"_L1, SymTt, SymEndTt},
    {"CODE"_L1, SymCode, SymEndCode}, {"KBD"_L1, SymKbd, SymEndKbd}, {"SAMP"_L1, SymSamp, SymEndSamp},
    {"OL"_L1, SymOl, SymEndOl}, {"UL"_L1, SymUl, SymEndUl}, {"DIR"_L1, SymDir, SymEndDir},
    {"MENU"_L1, SymMenu, SymEndMenu}, {"DL"_L1, SymDl, SymEndDl}, {"A"_L1, SymA, SymEndA},
    {"ADDRESS"_L1, SymAddress, SymEndAddress}, {"BLOCKQUOTE"_L1, SymBlockquote, SymEndBlockquote},
    {"PRE"_L1, SymPre, SymEndPre}, {"CENTER"_L1, SymCenter, SymEndCenter},
    // "</BR>" breaks the line as "<BR>" does in browsers
    {"LI"_L1, SymLi, SymWordBreak}, {"P"_L1, SymP, SymWordBreak}, {"BR"_L1, SymBr, SymBr},
    {"HR"_L1, SymHr, SymUnknownTag}, {"DD"_L1, SymDd, SymWordBreak}, {"DT"_L1, SymDt, SymWordBreak},
    {"IMG"_L1, SymImg, SymUnknownTag}, {"BASE"_L1, SymBase, SymUnknownTag},
    {"TR"_L1, SymWordBreak, SymWordBreak}, {"TD"_L1, SymWordBreak, SymWordBreak},
    {"TH"_L1, SymWordBreak, SymWordBreak}, {"DIV"_L1, SymWordBreak, SymWordBreak},
    {"TABLE"_L1, SymWordBreak, SymWordBreak}, {"CAPTION"_L1, SymWordBreak, SymWordBreak},
    // the blocks of today's pages
    {"SECTION"_L1, SymWordBreak, SymWordBreak}, {"ARTICLE"_L1, SymWordBreak, SymWordBreak},
    {"ASIDE"_L1, SymWordBreak, SymWordBreak}, {"NAV"_L1, SymWordBreak, SymWordBreak},
    {"HEADER"_L1, SymWordBreak, SymWordBreak}, {"FOOTER"_L1, SymWordBreak, SymWordBreak},
    {"MAIN"_L1, SymWordBreak, SymWordBreak}, {"FIGURE"_L1, SymWordBreak, SymWordBreak},
    {"FIGCAPTION"_L1, SymWordBreak, SymWordBreak}, {"DETAILS"_L1, SymWordBreak, SymWordBreak},
    {"SUMMARY"_L1, SymWordBreak, SymWordBreak},
}};

// Elements whose content is program text, never shown: read past up to their end tag.
constexpr std::array<QLatin1StringView, 2> kRawTextTags{{"SCRIPT"_L1, "STYLE"_L1}};

struct AttributeEntry {
    QLatin1StringView name;
    Symbol symbol;
};
// A name not listed here is still read with its value, as SymAttrOther.
constexpr std::array<AttributeEntry, 6> kAttributes{{
    {"HREF"_L1, SymHref}, {"NAME"_L1, SymName}, {"SRC"_L1, SymSrc}, {"ALT"_L1, SymAlt}, {"ALIGN"_L1, SymAlign},
    {"ID"_L1, SymId},
}};

// findEntity searches this table by halves, so a new entry must stand at its place in character
// order, capitals before small letters ("Zeta" before "aacute").
struct EntityEntry {
    QLatin1StringView name;
    char16_t code;
};
// The named character references of HTML 4, sorted by name (case counts).
constexpr std::array<EntityEntry, 252> kEntities{{
    {"AElig"_L1, 0xC6}, {"Aacute"_L1, 0xC1}, {"Acirc"_L1, 0xC2}, {"Agrave"_L1, 0xC0}, {"Alpha"_L1, 0x391},
    {"Aring"_L1, 0xC5}, {"Atilde"_L1, 0xC3}, {"Auml"_L1, 0xC4}, {"Beta"_L1, 0x392}, {"Ccedil"_L1, 0xC7},
    {"Chi"_L1, 0x3A7}, {"Dagger"_L1, 0x2021}, {"Delta"_L1, 0x394}, {"ETH"_L1, 0xD0}, {"Eacute"_L1, 0xC9},
    {"Ecirc"_L1, 0xCA}, {"Egrave"_L1, 0xC8}, {"Epsilon"_L1, 0x395}, {"Eta"_L1, 0x397}, {"Euml"_L1, 0xCB},
    {"Gamma"_L1, 0x393}, {"Iacute"_L1, 0xCD}, {"Icirc"_L1, 0xCE}, {"Igrave"_L1, 0xCC}, {"Iota"_L1, 0x399},
    {"Iuml"_L1, 0xCF}, {"Kappa"_L1, 0x39A}, {"Lambda"_L1, 0x39B}, {"Mu"_L1, 0x39C}, {"Ntilde"_L1, 0xD1},
    {"Nu"_L1, 0x39D}, {"OElig"_L1, 0x152}, {"Oacute"_L1, 0xD3}, {"Ocirc"_L1, 0xD4}, {"Ograve"_L1, 0xD2},
    {"Omega"_L1, 0x3A9}, {"Omicron"_L1, 0x39F}, {"Oslash"_L1, 0xD8}, {"Otilde"_L1, 0xD5}, {"Ouml"_L1, 0xD6},
    {"Phi"_L1, 0x3A6}, {"Pi"_L1, 0x3A0}, {"Prime"_L1, 0x2033}, {"Psi"_L1, 0x3A8}, {"Rho"_L1, 0x3A1},
    {"Scaron"_L1, 0x160}, {"Sigma"_L1, 0x3A3}, {"THORN"_L1, 0xDE}, {"Tau"_L1, 0x3A4}, {"Theta"_L1, 0x398},
    {"Uacute"_L1, 0xDA}, {"Ucirc"_L1, 0xDB}, {"Ugrave"_L1, 0xD9}, {"Upsilon"_L1, 0x3A5}, {"Uuml"_L1, 0xDC},
    {"Xi"_L1, 0x39E}, {"Yacute"_L1, 0xDD}, {"Yuml"_L1, 0x178}, {"Zeta"_L1, 0x396}, {"aacute"_L1, 0xE1},
    {"acirc"_L1, 0xE2}, {"acute"_L1, 0xB4}, {"aelig"_L1, 0xE6}, {"agrave"_L1, 0xE0}, {"alefsym"_L1, 0x2135},
    {"alpha"_L1, 0x3B1}, {"amp"_L1, 0x26}, {"and"_L1, 0x2227}, {"ang"_L1, 0x2220}, {"aring"_L1, 0xE5},
    {"asymp"_L1, 0x2248}, {"atilde"_L1, 0xE3}, {"auml"_L1, 0xE4}, {"bdquo"_L1, 0x201E}, {"beta"_L1, 0x3B2},
    {"brvbar"_L1, 0xA6}, {"bull"_L1, 0x2022}, {"cap"_L1, 0x2229}, {"ccedil"_L1, 0xE7}, {"cedil"_L1, 0xB8},
    {"cent"_L1, 0xA2}, {"chi"_L1, 0x3C7}, {"circ"_L1, 0x2C6}, {"clubs"_L1, 0x2663}, {"cong"_L1, 0x2245},
    {"copy"_L1, 0xA9}, {"crarr"_L1, 0x21B5}, {"cup"_L1, 0x222A}, {"curren"_L1, 0xA4}, {"dArr"_L1, 0x21D3},
    {"dagger"_L1, 0x2020}, {"darr"_L1, 0x2193}, {"deg"_L1, 0xB0}, {"delta"_L1, 0x3B4}, {"diams"_L1, 0x2666},
    {"divide"_L1, 0xF7}, {"eacute"_L1, 0xE9}, {"ecirc"_L1, 0xEA}, {"egrave"_L1, 0xE8}, {"empty"_L1, 0x2205},
    {"emsp"_L1, 0x2003}, {"ensp"_L1, 0x2002}, {"epsilon"_L1, 0x3B5}, {"equiv"_L1, 0x2261}, {"eta"_L1, 0x3B7},
    {"eth"_L1, 0xF0}, {"euml"_L1, 0xEB}, {"euro"_L1, 0x20AC}, {"exist"_L1, 0x2203}, {"fnof"_L1, 0x192},
    {"forall"_L1, 0x2200}, {"frac12"_L1, 0xBD}, {"frac14"_L1, 0xBC}, {"frac34"_L1, 0xBE}, {"frasl"_L1, 0x2044},
    {"gamma"_L1, 0x3B3}, {"ge"_L1, 0x2265}, {"gt"_L1, 0x3E}, {"hArr"_L1, 0x21D4}, {"harr"_L1, 0x2194},
    {"hearts"_L1, 0x2665}, {"hellip"_L1, 0x2026}, {"iacute"_L1, 0xED}, {"icirc"_L1, 0xEE}, {"iexcl"_L1, 0xA1},
    {"igrave"_L1, 0xEC}, {"image"_L1, 0x2111}, {"infin"_L1, 0x221E}, {"int"_L1, 0x222B}, {"iota"_L1, 0x3B9},
    {"iquest"_L1, 0xBF}, {"isin"_L1, 0x2208}, {"iuml"_L1, 0xEF}, {"kappa"_L1, 0x3BA}, {"lArr"_L1, 0x21D0},
    {"lambda"_L1, 0x3BB}, {"lang"_L1, 0x2329}, {"laquo"_L1, 0xAB}, {"larr"_L1, 0x2190}, {"lceil"_L1, 0x2308},
    {"ldquo"_L1, 0x201C}, {"le"_L1, 0x2264}, {"lfloor"_L1, 0x230A}, {"lowast"_L1, 0x2217}, {"loz"_L1, 0x25CA},
    {"lrm"_L1, 0x200E}, {"lsaquo"_L1, 0x2039}, {"lsquo"_L1, 0x2018}, {"lt"_L1, 0x3C}, {"macr"_L1, 0xAF},
    {"mdash"_L1, 0x2014}, {"micro"_L1, 0xB5}, {"middot"_L1, 0xB7}, {"minus"_L1, 0x2212}, {"mu"_L1, 0x3BC},
    {"nabla"_L1, 0x2207}, {"nbsp"_L1, 0xA0}, {"ndash"_L1, 0x2013}, {"ne"_L1, 0x2260}, {"ni"_L1, 0x220B},
    {"not"_L1, 0xAC}, {"notin"_L1, 0x2209}, {"nsub"_L1, 0x2284}, {"ntilde"_L1, 0xF1}, {"nu"_L1, 0x3BD},
    {"oacute"_L1, 0xF3}, {"ocirc"_L1, 0xF4}, {"oelig"_L1, 0x153}, {"ograve"_L1, 0xF2}, {"oline"_L1, 0x203E},
    {"omega"_L1, 0x3C9}, {"omicron"_L1, 0x3BF}, {"oplus"_L1, 0x2295}, {"or"_L1, 0x2228}, {"ordf"_L1, 0xAA},
    {"ordm"_L1, 0xBA}, {"oslash"_L1, 0xF8}, {"otilde"_L1, 0xF5}, {"otimes"_L1, 0x2297}, {"ouml"_L1, 0xF6},
    {"para"_L1, 0xB6}, {"part"_L1, 0x2202}, {"permil"_L1, 0x2030}, {"perp"_L1, 0x22A5}, {"phi"_L1, 0x3C6},
    {"pi"_L1, 0x3C0}, {"piv"_L1, 0x3D6}, {"plusmn"_L1, 0xB1}, {"pound"_L1, 0xA3}, {"prime"_L1, 0x2032},
    {"prod"_L1, 0x220F}, {"prop"_L1, 0x221D}, {"psi"_L1, 0x3C8}, {"quot"_L1, 0x22}, {"rArr"_L1, 0x21D2},
    {"radic"_L1, 0x221A}, {"rang"_L1, 0x232A}, {"raquo"_L1, 0xBB}, {"rarr"_L1, 0x2192}, {"rceil"_L1, 0x2309},
    {"rdquo"_L1, 0x201D}, {"real"_L1, 0x211C}, {"reg"_L1, 0xAE}, {"rfloor"_L1, 0x230B}, {"rho"_L1, 0x3C1},
    {"rlm"_L1, 0x200F}, {"rsaquo"_L1, 0x203A}, {"rsquo"_L1, 0x2019}, {"sbquo"_L1, 0x201A}, {"scaron"_L1, 0x161},
    {"sdot"_L1, 0x22C5}, {"sect"_L1, 0xA7}, {"shy"_L1, 0xAD}, {"sigma"_L1, 0x3C3}, {"sigmaf"_L1, 0x3C2},
    {"sim"_L1, 0x223C}, {"spades"_L1, 0x2660}, {"sub"_L1, 0x2282}, {"sube"_L1, 0x2286}, {"sum"_L1, 0x2211},
    {"sup"_L1, 0x2283}, {"sup1"_L1, 0xB9}, {"sup2"_L1, 0xB2}, {"sup3"_L1, 0xB3}, {"supe"_L1, 0x2287},
    {"szlig"_L1, 0xDF}, {"tau"_L1, 0x3C4}, {"there4"_L1, 0x2234}, {"theta"_L1, 0x3B8}, {"thetasym"_L1, 0x3D1},
    {"thinsp"_L1, 0x2009}, {"thorn"_L1, 0xFE}, {"tilde"_L1, 0x2DC}, {"times"_L1, 0xD7}, {"trade"_L1, 0x2122},
    {"uArr"_L1, 0x21D1}, {"uacute"_L1, 0xFA}, {"uarr"_L1, 0x2191}, {"ucirc"_L1, 0xFB}, {"ugrave"_L1, 0xF9},
    {"uml"_L1, 0xA8}, {"upsih"_L1, 0x3D2}, {"upsilon"_L1, 0x3C5}, {"uuml"_L1, 0xFC}, {"weierp"_L1, 0x2118},
    {"xi"_L1, 0x3BE}, {"yacute"_L1, 0xFD}, {"yen"_L1, 0xA5}, {"yuml"_L1, 0xFF}, {"zeta"_L1, 0x3B6},
    {"zwj"_L1, 0x200D}, {"zwnj"_L1, 0x200C}
}};

// Windows-1252 characters 128 to 159; 0 where the code page leaves the byte undefined.
constexpr std::array<char16_t, 32> kAnsiHigh{{
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
    0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
    0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
}};

// The longest reference body looked at: the longest name has 8 letters, and a number may
// carry leading zeros.
constexpr qsizetype kMaxReferenceBody = 12;

bool isDigit(char16_t c) { return c >= '0' && c <= '9'; }
bool isLetter(char16_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Characters that make up a text run. Unlike the 8-bit original, every printable character
// beyond ASCII is text too, so documents in other languages are shown, and so is a ">" outside
// a tag; whether a "<" is depends on what follows it (atTagStart).
bool isTextChar(char16_t c)
{
    // readOne has already turned line ends into '\r' and tabs into blanks, so no other blank
    // character needs a test.
    if (c == '\r' || c == ' ')
        return true;
    if (c == '&' || c == '<')
        return false;
    // Control characters and 0x80 to 0x9F fall through here; ReadToken hands them out singly as
    // SymOtherChar.
    return (c >= '!' && c <= 0x7F) || c >= 0xA0;
}

// The value of a digit in `base` (10 or 16); -1 for any other character.
int digitValue(char16_t c, int base)
{
    if (isDigit(c))
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A "#" is let through at any place; whether the collected body makes sense is for referenceText
// to decide.
bool isReferenceChar(char16_t c) { return c == '#' || isDigit(c) || isLetter(c); }

// The text a numeric reference stands for. An empty result is a valid reference that shows
// nothing, unlike the nullopt of numericReference, which means there was no number.
QString codeText(char32_t code)
{
    // This must come before the test for control characters below, which would drop these three.
    if (code == 9 || code == 10 || code == 13)
        return QStringLiteral(" ");
    // Numbers in this range mean Windows-1252 bytes: 150 gives index 22, the en dash 0x2013, while
    // 129 gives index 1, which is 0, so nothing is shown.
    if (code >= 128 && code < 160)
        return kAnsiHigh[code - 128] ? QString(QChar(kAnsiHigh[code - 128])) : QString();
    if (code < 32 || code == 127)
        return QString();
    // Halves of surrogate pairs are no characters of their own, and numbers beyond Unicode arrive
    // here as the capped 0x110000.
    if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return QString(QChar(QChar::ReplacementCharacter));
    return QString::fromUcs4(&code, 1);
}

// Takes the body after the "#": "8212" and "x2014" both give the em dash. One character that is no
// digit of the base rejects the whole body; cutting off trailing letters is left to readEntity.
std::optional<QString> numericReference(QStringView digits)
{
    int base = 10;
    if (!digits.isEmpty() && (digits.front() == u'x' || digits.front() == u'X')) {
        base = 16;
        digits = digits.mid(1);
    }
    if (digits.isEmpty())
        return std::nullopt;
    char32_t code = 0;
    for (QChar c : digits) {
        const int digit = digitValue(c.unicode(), base);
        if (digit < 0)
            return std::nullopt;
        // The cap keeps a long row of digits from wrapping round to some valid character. From
        // 0x110000 the next step reaches at most 17825807, well within 32 bits, and is capped
        // again.
        code = std::min<char32_t>(code * base + char32_t(digit), 0x110000);
    }
    return codeText(code);
}

const EntityEntry *findEntity(QStringView name)
{
    // The search gives the first entry not below `name`, which may be a different one or the end,
    // hence the test for equality. Case counts: "dagger" and "Dagger" are two characters.
    const auto it = std::lower_bound(kEntities.begin(), kEntities.end(), name,
                                     [](const EntityEntry &e, QStringView key) { return key.compare(e.name) > 0; });
    return it != kEntities.end() && name == it->name ? &*it : nullptr;
}

// The length of the longest name at the start of `body` that stands for a character up to 255;
// 0 when there is none.
qsizetype legacyNameLength(QStringView body)
{
    // Six letters is the longest name in the table with a code up to 255 ("middot"), two the
    // shortest ("lt"). Going from long to short finds "copy" in "copy2023" after trying "copy20"
    // and "copy2".
    for (qsizetype n = std::min<qsizetype>(body.size(), 6); n >= 2; --n) {
        const EntityEntry *entity = findEntity(body.left(n));
        // Names with higher codes need their ";": "pick" begins with "pi", but that is 0x3C0, so
        // the result is 0 and the text stays as written.
        if (entity && entity->code <= 0xFF)
            return n;
    }
    return 0;
}

// The length of "#" and the digits at the start of `body` ("#x" and hexadecimal digits);
// 0 when no digit follows.
qsizetype numberLength(QStringView body)
{
    // `body` must begin with "#", which is not tested again here.
    const bool hex = body.size() > 1 && (body[1] == u'x' || body[1] == u'X');
    const qsizetype first = hex ? 2 : 1;
    qsizetype n = first;
    while (n < body.size() && digitValue(body[n].unicode(), hex ? 16 : 10) >= 0)
        ++n;
    // "#8212abc" gives 5. For "#x" alone `n` stays at `first`, 2, so the result is 0.
    return n > first ? n : 0;
}

} // namespace

// Takes a reference without its "&" and ";", and gives nullopt when it names no character, so that
// the caller can keep the written text.
std::optional<QString> referenceText(QStringView body)
{
    if (body.startsWith(u'#'))
        return numericReference(body.mid(1));
    const EntityEntry *entity = findEntity(body);
    if (!entity)
        return std::nullopt;
    return QString(QChar(entity->code));
}

// For attribute values, where a reference counts only with its ";". An address such as
// "page?a=1&copy=2" therefore keeps its "&copy", which readEntity would turn into a sign in
// flowing text.
QString decodeReferences(const QString &text)
{
    if (!text.contains(u'&'))
        return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        qsizetype end = i + 1;
        if (text[i] == u'&') {
            while (end < text.size() && end - i - 1 < kMaxReferenceBody && isReferenceChar(text[end].unicode()))
                ++end;
            if (end < text.size() && text[end] == u';') {
                if (const auto decoded = referenceText(QStringView(text).mid(i + 1, end - i - 1))) {
                    out += *decoded;
                    // Continuing behind the ";" means decoded text is not decoded again:
                    // "&amp;lt;" becomes "&lt;".
                    i = end + 1;
                    continue;
                }
            }
        }
        // Copies one ordinary character, or an "&" with the reference characters scanned after it.
        // None of those can be another "&", so no reference is jumped over.
        out += QStringView(text).mid(i, end - i);
        i = end;
    }
    return out;
}

THtmlReader::THtmlReader(QString text) : text_(std::move(text))
{
    // Loads `ch_` before the first ReadToken. It can already throw EParseError, when the text
    // opens with a comment that is not closed.
    ReadChar();
}

// The end is final: once the text runs out, or a kEofChar stands in it, every later call gives
// kEofChar again.
char16_t THtmlReader::nextFileChar()
{
    if (atEnd_ || pos_ >= text_.size()) {
        atEnd_ = true;
        return kEofChar;
    }
    const char16_t c = text_[pos_++].unicode();
    if (c == kEofChar)
        atEnd_ = true;
    return c;
}

// Makes one line end, '\r', of CR, LF, CR LF or LF CR. That takes a look at the following
// character, which waits in `pushed_` when it is not the second half of the pair; 0 there means
// nothing is waiting.
void THtmlReader::readOne(bool inComment)
{
    char16_t c;
    if (pushed_) {
        c = pushed_;
        pushed_ = 0;
    } else {
        c = nextFileChar();
    }
    if (c == '\r') {
        const char16_t next = nextFileChar();
        // Two CRs in a row thus stay two line ends, as the second is kept for the next call.
        if (next != '\n')
            pushed_ = next;
    } else if (c == '\n') {
        const char16_t next = nextFileChar();
        if (next != '\r')
            pushed_ = next;
        c = '\r';
    } else if (c == '\t') {
        c = ' ';
    }
    ch_ = c;
    upper_ = (c >= 'a' && c <= 'z') ? char16_t(c - 32) : c;
    // `ch_` is set before the throw. Since the end of the text throws here, the loops of
    // skipDeclaration need no test for it.
    if (c == kEofChar && inComment)
        throw EParseError("Open Comment at End of HTML File");
}

void THtmlReader::ReadChar()
{
    for (;;) {
        readOne(false);
        if (ch_ != '<')
            return;
        // `pushed_` is empty at this point: readOne has just used it up or found it empty, and it
        // refills it only after a line end. So reading straight from the text skips no character.
        const char16_t raw = nextFileChar();
        if (raw != '!') {
            // After ReadChar, a `ch_` of '<' thus has its next character in `pushed_`, which
            // atTagStart relies on.
            pushed_ = raw;
            return;
        }
        // The loop then reads on, so "a<!--x-->b" reaches the token methods as "ab".
        skipDeclaration();
    }
}

// Past a "<!" that has been read: a comment "<!-- ... -->" runs to its "-->", as a browser reads
// it, so a ">" inside a comment shows nothing; any other declaration (DOCTYPE) ends at its ">".
void THtmlReader::skipDeclaration()
{
    int dashes = 0;
    bool comment = false;
    for (int opened = 0; opened < 2; ++opened) {
        readOne(true);
        if (ch_ != '-')
            break;
        // True only when both characters after "<!" are dashes.
        comment = opened == 1;
    }
    if (!comment) {
        // The loop above has already read one character, so it is tested before another is read:
        // "<!>" ends at once.
        while (ch_ != '>')
            readOne(true);
        return;
    }
    dashes = 2; // "<!-->" and "<!--->" close at once
    bool bang = false; // "--!>" closes a comment too, as in browsers
    for (;;) {
        readOne(true);
        if (ch_ == '>' && (dashes >= 2 || bang))
            return;
        // Set before `dashes` is reset on the next line. In "--!>" the "!" finds two dashes and
        // sets `bang`, and the ">" then closes; any other character after the "!" clears it again.
        bang = ch_ == '!' && dashes >= 2;
        dashes = ch_ == '-' ? dashes + 1 : 0;
    }
}

void THtmlReader::SkipBlanks()
{
    while (ch_ == ' ' || ch_ == '\r')
        ReadChar();
}

// Reads the whole run of letters but stores at most `maxStored` of them, so an endless name takes
// no more storage and still leaves `ch_` behind it. The result is empty when no letter stands
// here.
QString THtmlReader::readName(int maxStored)
{
    QString name;
    while (upper_ >= 'A' && upper_ <= 'Z') {
        if (name.size() < maxStored)
            name += QChar(upper_);
        ReadChar();
    }
    return name;
}

// Reads one attribute with its value, if any. False means no letter follows, usually because the
// tag's ">" is reached; readAttributes then stops.
bool THtmlReader::readAttribute(TAttribute &attribute)
{
    SkipBlanks();
    const QString name = readName(80);
    if (name.isEmpty())
        return false;
    attribute.symbol = SymAttrOther;
    for (const auto &entry : kAttributes)
        if (name == entry.name) {
            attribute.symbol = entry.symbol;
            break;
        }
    SkipBlanks();
    // The caller passes the same object each time, so the values of the previous attribute must
    // go, also when this one has no "=".
    attribute.textValue.clear();
    attribute.numericValue = 0;
    if (upper_ != '=')
        return true;
    ReadChar();
    SkipBlanks();
    if (ch_ == '"' || ch_ == '\'') {
        const char16_t quote = ch_;
        ReadChar();
        while (ch_ != quote && ch_ != kEofChar) {   // a ">" in quotes ends no tag
            attribute.textValue += QChar(ch_);
            ReadChar();
        }
        if (ch_ == quote)
            ReadChar();
        // Decoded only after the closing quote has been found, so a "&quot;" inside the value does
        // not end it.
        attribute.textValue = decodeReferences(attribute.textValue);
    } else if (ch_ == '-' || isDigit(ch_)) {
        // An unquoted number sets only `numericValue`: WIDTH=100 gives 100 and an empty text,
        // while WIDTH="100" gives the text "100" and the number 0.
        QString digits;
        if (ch_ == '-') {
            digits += QLatin1Char('-');
            ReadChar();
        }
        while (isDigit(ch_)) {
            // Further digits are read past but not stored, which keeps the conversion within 64
            // bits.
            if (digits.size() < 15)
                digits += QChar(ch_);
            ReadChar();
        }
        bool ok = false;
        const qlonglong value = digits.toLongLong(&ok);
        // A "-" without digits fails to convert and a value such as 3000000000 does not fit 32
        // bits; both become 0.
        attribute.numericValue = (ok && value >= INT32_MIN && value <= INT32_MAX) ? qint32(value) : 0;
    } else {
        // An unquoted value runs to a blank or ">", so the slashes of a path belong to it.
        while (ch_ != ' ' && ch_ != '\r' && ch_ != '>' && ch_ != kEofChar) {
            attribute.textValue += QChar(ch_);
            ReadChar();
        }
        attribute.textValue = decodeReferences(attribute.textValue);
    }
    return true;
}

// Reads the attributes of the current tag and may change `symbol_`: an A becomes SymHref or
// SymName, with the attribute's value as the token's text. An A with neither stays SymA.
void THtmlReader::readAttributes()
{
    const bool keep = symbol_ == SymImg || symbol_ == SymBase;
    // Other tags leave the list as the last IMG or BASE filled it, so it is meaningful only while
    // one of those two is the current symbol.
    if (keep)
        attributes_.clear();
    TAttribute attribute;
    while (readAttribute(attribute)) {
        // The first ID that is not empty counts; later ones in the same tag are ignored.
        if (attribute.symbol == SymId && tagId_.isEmpty())
            tagId_ = attribute.textValue;
        if (keep) {
            attributes_.push_back(attribute);
        } else if (symbol_ == SymA && (attribute.symbol == SymHref || attribute.symbol == SymName)) {
            // The test for SymA fails from here on, so the first of HREF and NAME decides and the
            // other is passed over.
            symbol_ = attribute.symbol;
            tokenText_ = attribute.textValue;
            tokenValue_ = attribute.numericValue;
        }
    }
}

bool THtmlReader::atTagStart() const
{
    // Relies on the look-ahead that ReadChar leaves in `pushed_`. The "<" of "a < b" or "<3"
    // starts no tag and is shown as text.
    return ch_ == '<' && (isLetter(pushed_) || pushed_ == '/' || pushed_ == '?');
}

// Called with `ch_` on the "<". Takes the tag to its ">" and leaves `ch_` on the character after
// it, or after the end tag for SCRIPT and STYLE.
void THtmlReader::readTag()
{
    ReadChar();
    bool endTag = false;
    if (upper_ == '/') {
        endTag = true;
        ReadChar();
    }
    symbol_ = SymUnknownTag;
    const QString name = readName(150);
    for (const auto &entry : kTags)
        if (name == entry.name) {
            symbol_ = endTag ? entry.end : entry.start;
            break;
        }
    SkipBlanks();
    tokenValue_ = 0;
    // readName stops at the digit, so "<H2>" arrives as "H" with '2' still current. A heading
    // without a digit from 1 to 6 keeps the value 0.
    if ((symbol_ == SymH || symbol_ == SymEndH) && ch_ >= '1' && ch_ <= '6') {
        tokenValue_ = ch_ - '0';
        ReadChar();
    }
    readAttributes();
    // Passes over what readAttributes could not read as a name, such as the "/" of "<BR/>".
    while (upper_ != '>' && ch_ != kEofChar)
        ReadChar();
    // Tested while `ch_` is still the ">" and `pos_` stands just behind it. A ReadChar first would
    // treat a "<!--" at the start of a script as a comment.
    if (!endTag && ch_ != kEofChar
        && std::find(kRawTextTags.begin(), kRawTextTags.end(), name) != kRawTextTags.end()) {
        skipRawText(name);
        return;
    }
    ReadChar();
}

// Past the content of a SCRIPT or STYLE and its end tag. The content is read as it stands,
// without comments, so neither a "<!--" that hides a script nor a ">" inside it ends it early.
// As in a browser, a script hidden in "<!--" may write a whole "<script>...</script>" of its own
// ("document.write" of the 1990s); only the end tag after that inner one, or after "-->", ends it.
void THtmlReader::skipRawText(const QString &name)
{
    const QStringView text(text_);
    // Whether `tag` stands at `at` in any case and ends there: "</script>" matches, "</scripts>"
    // does not.
    const auto nameAt = [&](qsizetype at, QStringView tag) {
        const qsizetype after = at + tag.size();
        return after <= text.size() && text.mid(at, tag.size()).compare(tag, Qt::CaseInsensitive) == 0
            && (after == text.size() || !isLetter(text[after].unicode()));
    };
    // Only SCRIPT knows the hidden inner script; a STYLE ends at its first end tag, even within
    // "<!--".
    const bool script = name == QLatin1StringView("SCRIPT");
    bool hidden = false;       // inside "<!--"
    bool innerScript = false;  // inside a "<script>" written within "<!--"
    while (!atEnd_ && pos_ < text_.size()) {
        const char16_t c = text_[pos_].unicode();
        if (c == kEofChar)
            break;
        if (script && !hidden && text.mid(pos_).startsWith(u"<!--")) {
            hidden = true;
            pos_ += 4;
            continue;
        }
        if (hidden && text.mid(pos_).startsWith(u"-->")) {
            // An inner script left open is forgotten too, so the next end tag closes the element.
            hidden = innerScript = false;
            pos_ += 3;
            continue;
        }
        if (hidden && !innerScript && c == '<' && nameAt(pos_ + 1, name)) {
            innerScript = true;
        } else if (c == '<' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'/' && nameAt(pos_ + 2, name)) {
            if (innerScript) {
                innerScript = false;
            } else {
                // readTag takes an ID from the end tag when the start tag had none. Putting the
                // old value back keeps only the start tag's ID.
                const QString id = tagId_;
                // `pos_` is on the "<", so this loads it with the "/" as look-ahead, just as
                // readTag expects. An end tag does not lead back into this method.
                ReadChar();
                readTag();   // the end tag: unknown, and ignored like the content
                tagId_ = id;
                return;
            }
        }
        ++pos_;
    }
    // Without an end tag the rest of the document counts as content, and the next token is SymEof.
    pos_ = text_.size();
    ReadChar();
}

// Reads a reference in flowing text as one SymText token. The token can be empty, as for "&#1;",
// which shows nothing.
void THtmlReader::readEntity()
{
    symbol_ = SymText;
    ReadChar();
    QString body;
    while (body.size() < kMaxReferenceBody && isReferenceChar(ch_)) {
        body += QChar(ch_);
        ReadChar();
    }
    // The ";" is consumed even when the name turns out unknown, so it is added again below:
    // "&foo;" is shown as "&foo;".
    const bool closed = ch_ == ';';
    if (closed) {
        ReadChar();
        if (const auto decoded = referenceText(body)) {
            tokenText_ = *decoded;
            return;
        }
    }
    // As browsers do in text: a number, a Latin-1 name, or one of amp, lt, gt and quot counts
    // without its ";" too, also when letters follow it ("&#8212 ", "&copy2023", "&amp c").
    // Anything else, "&" before a blank and "&#" before no number included, is shown as written.
    const QString semicolon = closed ? QStringLiteral(";") : QString();
    const qsizetype legacy = body.startsWith(u'#') ? numberLength(body) : legacyNameLength(body);
    // A length above 0 means that this part is a known name or a number with digits, so
    // referenceText always has a value here. "&copy2023" has length 4 and gives the sign followed
    // by "2023"; a lone "&" has an empty body and gives itself.
    tokenText_ = legacy > 0 ? *referenceText(body.left(legacy)) + body.mid(legacy) + semicolon
                            : QLatin1Char('&') + body + semicolon;
}

// Collects text up to a tag, a reference, a character that is not text, or 100 characters. A
// longer passage comes as several SymText tokens, which the caller must join without adding
// blanks.
void THtmlReader::readTextRun()
{
    while (tokenText_.size() < 100 && (isTextChar(ch_) || (ch_ == '<' && !atTagStart()))) {
        if (ch_ == ' ' || ch_ == '\r') {
            tokenText_ += QLatin1Char(' ');
            // A run of blanks and line ends becomes one blank, within this token.
            SkipBlanks();
        } else {
            tokenText_ += QChar(ch_);
            ReadChar();
        }
    }
}

void THtmlReader::ReadToken()
{
    // Emptied but not given back: text runs fill the same storage token after token.
    tokenText_.resize(0);
    // An ID belongs to one token only; without this, the text after a tag would still carry the
    // tag's ID.
    tagId_.clear();
    // Nothing is consumed here, so further calls keep giving SymEof.
    if (ch_ == kEofChar) {
        symbol_ = SymEof;
    } else if (atTagStart()) {
        readTag();
    } else if (upper_ == '&') {
        readEntity();
    } else {
        readTextRun();
        if (!tokenText_.isEmpty()) {
            symbol_ = SymText;
            return;
        }
        // Takes in the one character that neither a tag, a reference nor a text run accepts, so
        // the reader always moves on and cannot stall on it.
        symbol_ = SymOtherChar;
        tokenText_ = QChar(ch_);
        ReadChar();
    }
}

} // namespace quillst
