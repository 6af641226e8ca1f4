#include "viewer/html_reader.h"

#include <array>
#include <cstring>

namespace quillst {
namespace {

struct TagEntry {
    const char *name;
    Symbol start;
    Symbol end;   // SymUnknownTag: the tag has no end symbol
};

// Search order matters only for the empty name, which matches nothing.
constexpr std::array<TagEntry, 34> kTags{{
    {"HTML", SymHtml, SymEndHtml}, {"TITLE", SymTitle, SymEndTitle}, {"BODY", SymBody, SymEndBody},
    {"HEAD", SymHead, SymEndHead}, {"B", SymB, SymEndB}, {"I", SymI, SymEndI}, {"H", SymH, SymEndH},
    {"EM", SymEm, SymEndEm}, {"STRONG", SymStrong, SymEndStrong}, {"U", SymU, SymEndU},
    {"CITE", SymCite, SymEndCite}, {"VAR", SymVar, SymEndVar}, {"TT", SymTt, SymEndTt},
    {"CODE", SymCode, SymEndCode}, {"KBD", SymKbd, SymEndKbd}, {"SAMP", SymSamp, SymEndSamp},
    {"OL", SymOl, SymEndOl}, {"UL", SymUl, SymEndUl}, {"DIR", SymDir, SymEndDir},
    {"MENU", SymMenu, SymEndMenu}, {"DL", SymDl, SymEndDl}, {"A", SymA, SymEndA},
    {"ADDRESS", SymAddress, SymEndAddress}, {"BLOCKQUOTE", SymBlockquote, SymEndBlockquote},
    {"PRE", SymPre, SymEndPre}, {"CENTER", SymCenter, SymEndCenter},
    {"LI", SymLi, SymUnknownTag}, {"P", SymP, SymUnknownTag}, {"BR", SymBr, SymUnknownTag},
    {"HR", SymHr, SymUnknownTag}, {"DD", SymDd, SymUnknownTag}, {"DT", SymDt, SymUnknownTag},
    {"IMG", SymImg, SymUnknownTag}, {"BASE", SymBase, SymUnknownTag},
}};

struct AttributeEntry {
    const char *name;
    Symbol symbol;
};
constexpr std::array<AttributeEntry, 5> kAttributes{{
    {"HREF", SymHref}, {"NAME", SymName}, {"SRC", SymSrc}, {"ALT", SymAlt}, {"ALIGN", SymAlign},
}};

// Entry n (from 1) is "&", "<", ">", the double quote, then the Latin-1 letters from 192 on;
// the two empty entries (215 and 247) never match.
constexpr std::array<const char *, 68> kEntities{{
    "amp", "lt", "gt", "quot", "Agrave", "Aacute", "Acirc", "Atilde", "Auml", "Aring", "AElig",
    "Ccedil", "Egrave", "Eacute", "Ecirc", "Euml", "Igrave", "Iacute", "Icirc", "Iuml", "ETH",
    "Ntilde", "Ograve", "Oacute", "Ocirc", "Otilde", "Ouml", "", "Oslash", "Ugrave", "Uacute",
    "Ucirc", "Uuml", "Yacute", "THORN", "szlig", "agrave", "aacute", "acirc", "atilde", "auml",
    "aring", "aelig", "ccedil", "egrave", "eacute", "ecirc", "euml", "igrave", "iacute", "icirc",
    "iuml", "eth", "ntilde", "ograve", "oacute", "ocirc", "otilde", "ouml", "", "oslash", "ugrave",
    "uacute", "ucirc", "uuml", "yacute", "thorn", "yuml",
}};

// Windows-1252 characters 128 to 159; 0 where the code page leaves the byte undefined.
constexpr std::array<char16_t, 32> kAnsiHigh{{
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160, 0x2039,
    0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
    0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
}};

bool equalsAscii(const QString &s, const char *ascii)
{
    const auto n = qsizetype(std::strlen(ascii));
    if (s.size() != n)
        return false;
    for (qsizetype i = 0; i < n; ++i)
        if (s[i].unicode() != char16_t(ascii[i]))
            return false;
    return true;
}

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
        if (equalsAscii(name, entry.name)) {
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
        if (equalsAscii(name, entry.name)) {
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
            if (*kEntities[i] && equalsAscii(letters, kEntities[i])) {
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
    tokenText_.clear();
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
