// The HTML reader: turns document text into symbols for the document builder, one token at a
// time with one character of look-ahead. Each reader object is independent, so several
// viewers can read at once.
#pragma once

#include <QString>
#include <optional>
#include <stdexcept>
#include <vector>

namespace quillst {

enum Symbol : int {
    SymHtml = 0, SymTitle = 1, SymBody = 2, SymHead = 3, SymP = 4, SymB = 5, SymEndB = 6, SymI = 7,
    SymEndI = 8, SymEndHtml = 9, SymEndTitle = 10, SymEndBody = 11, SymEndHead = 12, SymBr = 13,
    SymH = 14, SymEndH = 15, SymEm = 16, SymEndEm = 17, SymStrong = 18, SymEndStrong = 19, SymU = 20,
    SymEndU = 21, SymHr = 22, SymCite = 23, SymVar = 24, SymEndCite = 25, SymEndVar = 26,
    SymBase = 27, SymTt = 28, SymCode = 29, SymKbd = 30, SymSamp = 31, SymEndTt = 32,
    SymEndCode = 33, SymEndKbd = 34, SymEndSamp = 35, SymOl = 36, SymEndOl = 37, SymLi = 38,
    SymUl = 39, SymEndUl = 40, SymDir = 41, SymEndDir = 42, SymMenu = 43, SymEndMenu = 44,
    SymDl = 45, SymEndDl = 46, SymDd = 47, SymDt = 48, SymAddress = 49, SymEndAddress = 50,
    SymBlockquote = 51, SymEndBlockquote = 52, SymPre = 53, SymEndPre = 54, SymImg = 55,
    SymCenter = 56, SymEndCenter = 57, SymAttrOther = 58, SymA = 59, SymEndA = 60, SymHref = 61,
    SymName = 62, SymSrc = 63, SymAlt = 64, SymAlign = 65, SymOtherChar = 66, SymUnknownTag = 68,
    SymText = 69, SymEof = 70,
    // Beyond the classic set: a table cell or row, or the end of a block that only separates
    // words (the next text starts after a blank); and the ID attribute of any tag.
    SymWordBreak = 71, SymId = 72
};

// The end of the text, and a character 26 inside it, read as this character.
constexpr char16_t kEofChar = 26;

struct TAttribute {
    Symbol symbol = SymAttrOther;
    qint32 numericValue = 0;   // when the value was written as a number
    QString textValue;         // empty when it was a number or missing
};
using TAttributeList = std::vector<TAttribute>;

class EParseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class THtmlReader {
public:
    // Starts reading `text`: the first character is read, no token yet. Like ReadChar, this
    // throws EParseError when the text opens a comment that never closes.
    explicit THtmlReader(QString text);

    void ReadChar();     // next character, comments skipped
    void SkipBlanks();   // past blanks and line ends
    void ReadToken();    // next symbol, with its token text and value

    char16_t ch() const { return ch_; }          // current character (CR for every line end)
    char16_t upper() const { return upper_; }    // the same with a-z upper-cased
    Symbol symbol() const { return symbol_; }
    const QString &tokenText() const { return tokenText_; }
    qint32 tokenValue() const { return tokenValue_; }
    const TAttributeList &attributes() const { return attributes_; }
    // The ID of the last tag, references decoded; empty when it had none.
    const QString &tagId() const { return tagId_; }
    // The current character is a "<" that opens a tag: a letter, "/" or "?" follows it.
    // Any other "<" is text.
    bool atTagStart() const;

private:
    char16_t nextFileChar();
    void readOne(bool inComment);
    void skipDeclaration();
    QString readName(int maxStored);
    bool readAttribute(TAttribute &attribute);
    void readAttributes();
    void readTag();
    void skipRawText(const QString &name);
    void readEntity();
    void readTextRun();

    QString text_;
    qsizetype pos_ = 0;
    bool atEnd_ = false;
    char16_t pushed_ = 0;
    char16_t ch_ = 0;
    char16_t upper_ = 0;
    Symbol symbol_ = SymUnknownTag;
    QString tokenText_;
    qint32 tokenValue_ = 0;
    TAttributeList attributes_;
    QString tagId_;
};

// The text a character reference stands for, given what stands between "&" and ";": a name
// of HTML 4 ("amp", "mdash"), "#" and decimal digits or "#x" and hexadecimal digits. CR, LF
// and TAB give a blank, other controls nothing, a code no character has U+FFFD, and 128 to
// 159 the Windows ANSI character. None when it is no reference.
std::optional<QString> referenceText(QStringView body);

// `text` with every complete reference ("&" body ";") replaced by its text; others stay.
QString decodeReferences(const QString &text);

} // namespace quillst
