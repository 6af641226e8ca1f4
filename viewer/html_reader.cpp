#include "viewer/html_reader.h"

#include <array>

namespace quillst {
namespace {

using namespace Qt::StringLiterals;

struct TagEntry {
    QLatin1StringView name;
    Symbol start;
    Symbol end;   // SymUnknownTag: the tag has no end symbol
};

// Search order matters only for the empty name, which matches nothing.
constexpr std::array<TagEntry, 34> kTags{{
    {"HTML"_L1, SymHtml, SymEndHtml}, {"TITLE"_L1, SymTitle, SymEndTitle}, {"BODY"_L1, SymBody, SymEndBody},
    {"HEAD"_L1, SymHead, SymEndHead}, {"B"_L1, SymB, SymEndB}, {"I"_L1, SymI, SymEndI}, {"H"_L1, SymH, SymEndH},
    {"EM"_L1, SymEm, SymEndEm}, {"STRONG"_L1, SymStrong, SymEndStrong}, {"U"_L1, SymU, SymEndU},
    {"CITE"_L1, SymCite, SymEndCite}, {"VAR"_L1, SymVar, SymEndVar}, {"TT"_L1, SymTt, SymEndTt},
    {"CODE"_L1, SymCode, SymEndCode}, {"KBD"_L1, SymKbd, SymEndKbd}, {"SAMP"_L1, SymSamp, SymEndSamp},
    {"OL"_L1, SymOl, SymEndOl}, {"UL"_L1, SymUl, SymEndUl}, {"DIR"_L1, SymDir, SymEndDir},
    {"MENU"_L1, SymMenu, SymEndMenu}, {"DL"_L1, SymDl, SymEndDl}, {"A"_L1, SymA, SymEndA},
    {"ADDRESS"_L1, SymAddress, SymEndAddress}, {"BLOCKQUOTE"_L1, SymBlockquote, SymEndBlockquote},
    {"PRE"_L1, SymPre, SymEndPre}, {"CENTER"_L1, SymCenter, SymEndCenter},
    {"LI"_L1, SymLi, SymUnknownTag}, {"P"_L1, SymP, SymUnknownTag}, {"BR"_L1, SymBr, SymUnknownTag},
    {"HR"_L1, SymHr, SymUnknownTag}, {"DD"_L1, SymDd, SymUnknownTag}, {"DT"_L1, SymDt, SymUnknownTag},
    {"IMG"_L1, SymImg, SymUnknownTag}, {"BASE"_L1, SymBase, SymUnknownTag},
}};

struct AttributeEntry {
    QLatin1StringView name;
    Symbol symbol;
};
constexpr std::array<AttributeEntry, 5> kAttributes{{
    {"HREF"_L1, SymHref}, {"NAME"_L1, SymName}, {"SRC"_L1, SymSrc}, {"ALT"_L1, SymAlt}, {"ALIGN"_L1, SymAlign},
}};

// Entry n (from 1) is "&", "<", ">", the double quote, then the Latin-1 letters from 192 on;
// the two empty entries (215 and 247) never match.
constexpr std::array<QLatin1StringView, 68> kEntities{{
    "amp"_L1, "lt"_L1, "gt"_L1, "quot"_L1, "Agrave"_L1, "Aacute"_L1, "Acirc"_L1, "Atilde"_L1, "Auml"_L1,
    "Aring"_L1, "AElig"_L1, "Ccedil"_L1, "Egrave"_L1, "Eacute"_L1, "Ecirc"_L1, "Euml"_L1, "Igrave"_L1,
    "Iacute"_L1, "Icirc"_L1, "Iuml"_L1, "ETH"_L1, "Ntilde"_L1, "Ograve"_L1, "Oacute"_L1, "Ocirc"_L1,
    "Otilde"_L1, "Ouml"_L1, ""_L1, "Oslash"_L1, "Ugrave"_L1, "Uacute"_L1, "Ucirc"_L1, "Uuml"_L1, "Yacute"_L1,
    "THORN"_L1, "szlig"_L1, "agrave"_L1, "aacute"_L1, "acirc"_L1, "atilde"_L1, "auml"_L1, "aring"_L1,
    "aelig"_L1, "ccedil"_L1, "egrave"_L1, "eacute"_L1, "ecirc"_L1, "euml"_L1, "igrave"_L1, "iacute"_L1,
    "icirc"_L1, "iuml"_L1, "eth"_L1, "ntilde"_L1, "ograve"_L1, "oacute"_L1, "ocirc"_L1, "otilde"_L1,
    "ouml"_L1, ""_L1, "oslash"_L1, "ugrave"_L1, "uacute"_L1, "ucirc"_L1, "uuml"_L1, "yacute"_L1, "thorn"_L1,
    "yuml"_L1,
}};

// Windows-1252 characters 128 to 159; 0 where the code page leaves the byte undefined.
constexpr std::array<char16_t, 32> kAnsiHigh{{
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
    0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
    0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
}};

bool isDigit(char16_t c) { return c >= '0' && c <= '9'; }
bool isLetter(char16_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Characters that make up a text run. Unlike the 8-bit original, every printable character
// beyond ASCII is text too, so documents in other languages are shown.
bool isTextChar(char16_t c)
{
    if (c == '\r' || c == ' ')
        return true;
    if (c == '&' || c == '<' || c == '>')
        return false;
    return (c >= '!' && c <= 0x7F) || c >= 0xA0;
}

} // namespace

QChar entityCharacter(int code)
{
    if (code >= 128 && code < 160 && kAnsiHigh[code - 128])
        return QChar(kAnsiHigh[code - 128]);
    if ((code >= 32 && code <= 255) || code == 9 || code == 10)
        return QChar(char16_t(code));
    return QChar(char16_t(1));
}

THtmlReader::THtmlReader(QString text) : text_(std::move(text))
{
    ReadChar();
}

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
    if (c == kEofChar && inComment)
        throw EParseError("Open Comment at End of HTML File");
}

void THtmlReader::ReadChar()
{
    for (;;) {
        readOne(false);
        if (ch_ != '<')
            return;
        const char16_t raw = nextFileChar();
        if (raw != '!') {
            pushed_ = raw;
            return;
        }
        do
            readOne(true);
        while (ch_ != '>');
    }
}

void THtmlReader::SkipBlanks()
{
    while (ch_ == ' ' || ch_ == '\r')
        ReadChar();
}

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
    attribute.textValue.clear();
    attribute.numericValue = 0;
    if (upper_ != '=')
        return true;
    ReadChar();
    SkipBlanks();
    if (ch_ == '"' || ch_ == '\'') {
        const char16_t quote = ch_;
        ReadChar();
        while (ch_ != quote && ch_ != '>' && ch_ != kEofChar) {
            attribute.textValue += QChar(ch_);
            ReadChar();
        }
        if (ch_ == quote)
            ReadChar();
    } else if (ch_ == '-' || isDigit(ch_)) {
        QString digits;
        if (ch_ == '-') {
            digits += QLatin1Char('-');
            ReadChar();
        }
        while (isDigit(ch_)) {
            if (digits.size() < 15)
                digits += QChar(ch_);
            ReadChar();
        }
        bool ok = false;
        const qlonglong value = digits.toLongLong(&ok);
        attribute.numericValue = (ok && value >= INT32_MIN && value <= INT32_MAX) ? qint32(value) : 0;
    } else {
        while (ch_ != ' ' && ch_ != '\r' && ch_ != '>' && ch_ != kEofChar) {
            attribute.textValue += QChar(ch_);
            ReadChar();
        }
    }
    return true;
}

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
    if ((symbol_ == SymH || symbol_ == SymEndH) && ch_ >= '1' && ch_ <= '6') {
        tokenValue_ = ch_ - '0';
        ReadChar();
    } else {
        const bool keep = symbol_ == SymImg || symbol_ == SymBase;
        if (keep)
            attributes_.clear();
        TAttribute attribute;
        while (readAttribute(attribute)) {
            if (keep) {
                attributes_.push_back(attribute);
            } else if (symbol_ == SymA
                       && (attribute.symbol == SymHref || attribute.symbol == SymName)) {
                symbol_ = attribute.symbol;
                tokenText_ = attribute.textValue;
                tokenValue_ = attribute.numericValue;
            }
        }
    }
    while (upper_ != '>' && ch_ != kEofChar)
        ReadChar();
    ReadChar();
}

void THtmlReader::readEntity()
{
    symbol_ = SymText;
    ReadChar();
    if (ch_ == '#') {
        ReadChar();
        QString digits;
        while (digits.size() < 4 && isDigit(ch_)) {
            digits += QChar(ch_);
            ReadChar();
        }
        if (ch_ == ';' && !digits.isEmpty() && digits.size() <= 3) {
            ReadChar();
            tokenText_ = entityCharacter(digits.toInt());
        } else {
            // Also "&#;" with no digits: shown as written instead of ending the load.
            tokenText_ = QStringLiteral("&#") + digits;
        }
        return;
    }
    QString letters;
    while (letters.size() < 7 && isLetter(ch_)) {
        letters += QChar(ch_);
        ReadChar();
    }
    if (ch_ == ';' && letters.size() < 7) {
        ReadChar();
        for (std::size_t i = 0; i < kEntities.size(); ++i) {
            if (!kEntities[i].isEmpty() && letters == kEntities[i]) {
                static constexpr char16_t kFirst[4] = {'&', '<', '>', '"'};
                tokenText_ = QChar(i < 4 ? kFirst[i] : char16_t(i + 1 + 187));
                return;
            }
        }
        tokenText_ = QLatin1Char('&') + letters + QLatin1Char(';');
        return;
    }
    tokenText_ = QLatin1Char('&') + letters;
}

void THtmlReader::readTextRun()
{
    while (tokenText_.size() < 100 && isTextChar(ch_)) {
        if (ch_ == ' ' || ch_ == '\r') {
            tokenText_ += QLatin1Char(' ');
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
    if (ch_ == kEofChar) {
        symbol_ = SymEof;
    } else if (ch_ == '<') {
        readTag();
    } else if (upper_ == '&') {
        readEntity();
    } else {
        readTextRun();
        if (!tokenText_.isEmpty()) {
            symbol_ = SymText;
            return;
        }
        symbol_ = SymOtherChar;
        tokenText_ = QChar(ch_);
        ReadChar();
    }
}

} // namespace quillst
