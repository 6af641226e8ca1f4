#include "viewer/document_builder.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

#include "platform/text_codec.h"

namespace quillst {
namespace {

constexpr std::size_t kMaxFonts = 25;

bool isListStart(Symbol s)
{
    return s == SymOl || s == SymUl || s == SymDir || s == SymMenu || s == SymDl;
}

bool isListEnd(Symbol s)
{
    return s == SymEndOl || s == SymEndUl || s == SymEndDir || s == SymEndMenu || s == SymEndDl
           || s == SymEndBlockquote;
}

bool isBlockSymbol(Symbol s)
{
    switch (s) {
    case SymP: case SymBr: case SymH: case SymEndH:
    case SymB: case SymEndB: case SymStrong: case SymEndStrong: case SymI: case SymEndI:
    case SymEm: case SymEndEm: case SymCite: case SymEndCite: case SymVar: case SymEndVar:
    case SymU: case SymEndU:
    case SymTt: case SymCode: case SymKbd: case SymSamp:
    case SymEndTt: case SymEndCode: case SymEndKbd: case SymEndSamp:
    case SymAddress: case SymEndAddress: case SymPre: case SymImg: case SymCenter: case SymEndCenter:
    case SymEndA: case SymHref: case SymName: case SymText: case SymWordBreak:
        return true;
    default:
        return false;
    }
}

int headingSize(int level)
{
    static constexpr int kSizes[7] = {12, 24, 18, 15, 12, 10, 8};
    return (level >= 0 && level <= 6) ? kSizes[level] : 12;
}

class Builder {
public:
    Builder(THtmlReader &reader, TSectionList &sections, TNameList &names)
        : r_(reader), sections_(sections), names_(names)
    {
        fonts_.push_back(TFont{});
        current_ = std::make_unique<TSection>(0, fonts_.back(), QString(), false, 0);
    }

    void run();
    void closeCurrent()
    {
        if (current_)
            sections_.add(std::move(current_));
        pendingBlank_ = false;
    }
    // An anchor written after the last words of a block, just before the next heading or
    // paragraph, names what follows: it points at the next section, not at the block it ends.
    // One that ends a heading's own text belongs to the heading. Linear in the anchors and
    // sections: the anchors stand in document order, so one walk down the section list finds
    // each one's section, and each section's text is looked at once, from its end.
    void settleTrailingAnchors()
    {
        int index = 0;   // of `last` in the section list
        const TSectionBase *last = nullptr;
        qsizetype lastWord = -1;   // of `last`: the position of its last character that is no blank
        for (const AnchorAt &anchor : anchorsAt_) {
            const TSectionBase *placed = names_[anchor.entry].second;
            if (anchor.keep || !placed)
                continue;
            if (placed != last) {
                while (index < sections_.count() && sections_.at(index) != placed)
                    ++index;
                if (index == sections_.count())
                    return;   // not in document order: leave the rest where they stand
                last = placed;
                const auto *section = dynamic_cast<const TSection *>(placed);
                lastWord = section ? section->text.size() - 1 : -1;
                while (lastWord >= 0 && section->text.at(lastWord).isSpace())
                    --lastWord;
            }
            if (lastWord < 0 || lastWord >= anchor.at)
                continue;   // a block without words, or words after the anchor
            if (index + 1 < sections_.count())
                names_[anchor.entry].second = sections_.at(index + 1);
        }
    }

    QString title;
    QString base;

private:
    // An open list (or block quotation): its level, kind, current item level and next number.
    struct ListFrame {
        int level;
        Symbol kind;
        int itemLevel;
        int number;
    };

    TFont &top() { return fonts_.back(); }
    bool push()
    {
        if (fonts_.size() >= kMaxFonts)
            return false;
        fonts_.push_back(fonts_.back());
        return true;
    }
    void pop()
    {
        if (fonts_.size() > 1)
            fonts_.pop_back();
    }
    void newSection(int level)
    {
        current_ = std::make_unique<TSection>(level, top(), link_, centre_, mask_);
    }
    void openList(int level, Symbol kind)
    {
        // Lists nest on a stack of frames rather than on the call stack, so any depth of
        // nesting in a document is safe.
        lists_.push_back({level, kind, level, 1});
        pendingBlank_ = true;   // words written in the list before any item stay apart from those before it
        r_.ReadToken();
    }
    bool applyStyle(Symbol s);
    void openLink(const QString &target);
    void closeLink();
    void bodyStep();
    void listStep();
    // One step of flowing text at list level `level`, and the steps it is made of.
    void blockStep(int level);
    void restartFontRun();
    void paragraphGap(int level);
    void lineBreak(int level);
    void centring(bool on, int level);
    void headingStart(int level);
    void headingEnd();
    void typewriterStart();
    void typewriterEnd();
    void addressStart(int level);
    void addressEnd();
    void picture(int level);
    void linkStart();
    void linkEnd();
    void anchor(const QString &name, int level);
    void text(int level);
    // A blank before the next words when a cell or a block end stood between them.
    void separateWords();
    void preformatted();

    THtmlReader &r_;
    TSectionList &sections_;
    TNameList &names_;
    // Each anchor of the flowing text: its name entry, its section's text length when it was
    // read, and whether it stays in that section whatever follows.
    struct AnchorAt {
        std::size_t entry;
        qsizetype at;
        bool keep;
    };
    std::vector<AnchorAt> anchorsAt_;
    std::vector<TFont> fonts_;
    std::vector<ListFrame> lists_;
    std::vector<bool> linkPushed_;
    std::unique_ptr<TPreFormated> current_;
    quint8 mask_ = 0;
    QString link_;
    bool centre_ = false;
    bool pendingBlank_ = false;
};

void Builder::run()
{
    r_.ReadToken();
    for (;;) {
        const Symbol s = r_.symbol();
        if (lists_.empty() && (s == SymEof || s == SymEndBody))
            break;
        // The ID of a tag names what the tag starts: it is placed once the tag has been taken
        // in (a preformatted block places its own).
        const QString id = s == SymPre ? QString() : r_.tagId();
        if (lists_.empty())
            bodyStep();
        else
            listStep();
        if (!id.isEmpty())
            anchor(id, lists_.empty() ? 0 : lists_.back().itemLevel);
    }
    r_.ReadToken();
}

void Builder::bodyStep()
{
    const Symbol s = r_.symbol();
    if (s == SymTitle) {
        r_.ReadToken();
        while (r_.symbol() == SymText) {
            title += r_.tokenText();
            r_.ReadToken();
        }
    } else if (s == SymHr) {
        closeCurrent();
        sections_.add(std::make_unique<THorzLine>());
        r_.ReadToken();
    } else if (s == SymBase) {
        for (const TAttribute &a : r_.attributes())
            if (a.symbol == SymHref) {
                base = a.textValue;
                break;
            }
        r_.ReadToken();
    } else if (isListStart(s)) {
        openList(1, s);
    } else if (s == SymBlockquote) {
        closeCurrent();
        openList(1, s);
    } else if (isBlockSymbol(s)) {
        blockStep(0);
    } else {
        // An item outside any list still parts the words around it, as in browsers.
        if (s == SymLi || s == SymDd || s == SymDt)
            pendingBlank_ = true;
        r_.ReadToken();
    }
}

void Builder::listStep()
{
    const Symbol s = r_.symbol();
    ListFrame &list = lists_.back();
    if (isListEnd(s) || s == SymEof) {
        closeCurrent();
        lists_.pop_back();
        r_.ReadToken();
    } else if (isBlockSymbol(s)) {
        blockStep(list.itemLevel);
    } else if (isListStart(s)) {
        openList(list.level + 1, s);
    } else if (s == SymBlockquote) {
        closeCurrent();
        openList(list.level + 1, s);
    } else if (s == SymLi) {
        closeCurrent();
        if (list.kind == SymOl)
            current_ = std::make_unique<TOListItem>(list.level, list.number++, top(), link_, mask_);
        else
            current_ = std::make_unique<TUListItem>(list.level, top(), link_, mask_);
        list.itemLevel = list.level;
        r_.ReadToken();
    } else if (s == SymDd || s == SymDt) {
        closeCurrent();
        list.itemLevel = s == SymDd ? list.level : list.level - 1;
        current_ = std::make_unique<TDListItem>(list.itemLevel, top(), link_, mask_);
        r_.ReadToken();
    } else {
        r_.ReadToken();
    }
}

bool Builder::applyStyle(Symbol s)
{
    switch (s) {
    case SymB: case SymStrong: mask_ |= fsBold; return true;
    case SymEndB: case SymEndStrong: mask_ &= quint8(~fsBold); return true;
    case SymI: case SymEm: case SymCite: case SymVar: mask_ |= fsItalic; return true;
    case SymEndI: case SymEndEm: case SymEndCite: case SymEndVar: mask_ &= quint8(~fsItalic); return true;
    case SymU: mask_ |= fsUnderline; return true;
    case SymEndU: mask_ &= quint8(~fsUnderline); return true;
    default: return false;
    }
}

void Builder::openLink(const QString &target)
{
    if (target.isEmpty())
        return;
    link_ = target;
    // Only a font pushed for this link is popped at its end; a refused push leaves the
    // stack as it was, so the end of the link must not take another font away.
    linkPushed_.push_back(push());
    if (linkPushed_.back()) {
        top().style |= fsUnderline;
        top().color = clBlue;
    }
}

void Builder::closeLink()
{
    if (link_.isEmpty())
        return;
    link_.clear();
    if (!linkPushed_.empty()) {
        if (linkPushed_.back())
            pop();
        linkPushed_.pop_back();
    }
}

void Builder::blockStep(int level)
{
    const Symbol s = r_.symbol();
    if (applyStyle(s)) {
        restartFontRun();
    } else {
        switch (s) {
        case SymP:
            paragraphGap(level);
            return;   // the symbol after the gap is processed next
        case SymPre:
            preformatted();
            return;
        case SymBr: lineBreak(level); break;
        case SymCenter: case SymEndCenter: centring(s == SymCenter, level); break;
        case SymH: headingStart(level); break;
        case SymEndH: headingEnd(); break;
        case SymTt: case SymCode: case SymKbd: case SymSamp: typewriterStart(); break;
        case SymEndTt: case SymEndCode: case SymEndKbd: case SymEndSamp: typewriterEnd(); break;
        case SymAddress: addressStart(level); break;
        case SymEndAddress: addressEnd(); break;
        case SymImg: picture(level); break;
        case SymHref: linkStart(); break;
        case SymEndA: linkEnd(); break;
        case SymName: anchor(r_.tokenText(), level); break;
        case SymText: text(level); break;
        case SymWordBreak: pendingBlank_ = true; break;
        default: break;
        }
    }
    r_.ReadToken();
}

void Builder::restartFontRun()
{
    if (current_)
        current_->StartFontRun(top(), mask_);
}

void Builder::paragraphGap(int level)
{
    closeCurrent();
    sections_.add(std::make_unique<TParagraphSpace>());
    while (r_.symbol() == SymP) {
        r_.SkipBlanks();
        r_.ReadToken();
    }
    newSection(level);
}

void Builder::lineBreak(int level)
{
    closeCurrent();
    newSection(level);
}

void Builder::centring(bool on, int level)
{
    closeCurrent();
    centre_ = on;
    newSection(level);
}

void Builder::headingStart(int level)
{
    if (fonts_.size() >= kMaxFonts)
        return;
    closeCurrent();
    const int n = r_.tokenValue();
    TFont heading = top();
    heading.size = headingSize(n);
    if (n >= 1 && n <= 6)
        heading.style = fsBold;
    fonts_.push_back(heading);
    sections_.add(std::make_unique<THeadingSpace>(n));
    newSection(level);
}

void Builder::headingEnd()
{
    if (fonts_.size() <= 1)
        return;
    // Anchors that end the heading's own text stay with the heading.
    for (auto it = anchorsAt_.rbegin();
         it != anchorsAt_.rend() && current_ && names_[it->entry].second == current_.get(); ++it)
        it->keep = true;
    closeCurrent();
    sections_.add(std::make_unique<THeadingSpace>(r_.tokenValue()));
    pop();
}

void Builder::typewriterStart()
{
    if (!push())
        return;
    top().name = QStringLiteral("Courier New");
    top().size = 10;
    restartFontRun();
}

void Builder::typewriterEnd()
{
    pop();
    restartFontRun();
}

void Builder::addressStart(int level)
{
    closeCurrent();
    push();
    top().style |= fsItalic;
    newSection(level);
}

void Builder::addressEnd()
{
    closeCurrent();
    pop();
}

void Builder::separateWords()
{
    if (pendingBlank_)
        current_->AppendText(u" ");   // dropped at the start of a block and after a blank
    pendingBlank_ = false;
}

void Builder::picture(int level)
{
    if (!current_)
        newSection(level);
    separateWords();
    static_cast<TSection *>(current_.get())->AddPicture(r_.attributes());
}

void Builder::linkStart()
{
    openLink(r_.tokenText());
    if (current_)
        current_->StartLinkRun(SymHref, r_.tokenText(), top(), mask_);
}

void Builder::linkEnd()
{
    closeLink();
    if (current_)
        current_->StartLinkRun(SymEndA, QString(), top(), mask_);
}

void Builder::anchor(const QString &name, int level)
{
    if (!current_)
        newSection(level);
    anchorsAt_.push_back({names_.size(), current_->text.size(), false});
    names_.emplace_back(anchorKey(name), current_.get());
}

void Builder::text(int level)
{
    if (!current_)
        newSection(level);
    separateWords();
    current_->AppendText(r_.tokenText());
}

void Builder::preformatted()
{
    closeCurrent();
    const TFont outer = top();
    const bool pushed = push();
    top().name = QStringLiteral("Courier New");
    top().size = 10;
    current_ = std::make_unique<TPreFormated>(top(), link_, mask_);
    auto placeId = [&] {
        if (!r_.tagId().isEmpty())
            names_.emplace_back(anchorKey(r_.tagId()), current_.get());
    };
    placeId();
    QString line;
    auto flush = [&] {
        current_->AppendText(line);
        line.clear();
    };
    auto newLine = [&] {
        flush();
        closeCurrent();
        current_ = std::make_unique<TPreFormated>(top(), link_, mask_);
    };
    for (;;) {
        const char16_t c = r_.ch();
        if (c == kEofChar)
            break;
        if (c == '&') {
            r_.ReadToken();
            line += r_.tokenText();
        } else if (r_.atTagStart()) {
            r_.ReadToken();
            const Symbol s = r_.symbol();
            if (s == SymEndPre)
                break;
            placeId();
            if (s == SymP || s == SymBr) {
                newLine();
                if (r_.ch() == '\r')
                    r_.ReadChar();
            } else if (applyStyle(s)) {
                flush();
                current_->StartFontRun(top(), mask_);
            } else if (s == SymEndA) {
                flush();
                closeLink();
                current_->StartLinkRun(SymEndA, QString(), top(), mask_);
            } else if (s == SymHref) {
                flush();
                openLink(r_.tokenText());
                current_->StartLinkRun(SymHref, r_.tokenText(), top(), mask_);
            } else if (s == SymName) {
                names_.emplace_back(anchorKey(r_.tokenText()), current_.get());
            }
        } else if (c == '\r') {
            newLine();
            r_.ReadChar();
        } else {
            line += QChar(c);
            if (line.size() > 200)
                flush();
            r_.ReadChar();
        }
    }
    if (!line.isEmpty())
        flush();
    closeCurrent();
    // With the stack full the block borrowed the top font; give it back as it was rather
    // than pop a font the block did not push.
    if (pushed)
        pop();
    else
        top() = outer;
    r_.ReadToken();
}

} // namespace

QString anchorKey(const QString &name)
{
    QString key = name;
    for (QChar &c : key)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return key;
}

namespace {

// Where a document may declare its character set: browsers look this far for it.
constexpr qsizetype kCharsetScan = 4096;

// The value of attribute `name` in the tag text `tag` (lower-cased, from "<meta" to ">").
QByteArray attributeValue(const QByteArray &tag, const QByteArray &name)
{
    for (qsizetype at = tag.indexOf(name); at >= 0; at = tag.indexOf(name, at + 1)) {
        const char before = tag.at(at - 1);
        qsizetype p = at + name.size();
        if ((before != ' ' && before != '\t' && before != '\n' && before != '\r' && before != '/')
            || p >= tag.size())
            continue;
        while (p < tag.size() && QChar::isSpace(uchar(tag.at(p))))
            ++p;
        if (p >= tag.size() || tag.at(p) != '=')
            continue;
        ++p;
        while (p < tag.size() && QChar::isSpace(uchar(tag.at(p))))
            ++p;
        if (p < tag.size() && (tag.at(p) == '"' || tag.at(p) == '\'')) {
            const qsizetype close = tag.indexOf(tag.at(p), p + 1);
            return tag.mid(p + 1, close < 0 ? -1 : close - p - 1);
        }
        qsizetype end = p;
        while (end < tag.size() && !QChar::isSpace(uchar(tag.at(end))) && !QByteArray("\"'>;/").contains(tag.at(end)))
            ++end;
        return tag.mid(p, end - p);
    }
    return {};
}

// The character set a META tag near the top declares, lower-cased; empty when none does.
QByteArray declaredCharset(const QByteArray &bytes)
{
    const QByteArray head = bytes.left(kCharsetScan).toLower();
    for (qsizetype at = head.indexOf("<meta"); at >= 0; at = head.indexOf("<meta", at + 5)) {
        const qsizetype end = head.indexOf('>', at);
        const QByteArray tag = head.mid(at, end < 0 ? -1 : end - at);
        QByteArray charset = attributeValue(tag, "charset");
        if (charset.isEmpty() && attributeValue(tag, "http-equiv").trimmed() == "content-type") {
            const QByteArray content = attributeValue(tag, "content");
            const qsizetype p = content.indexOf("charset=");
            if (p >= 0) {
                charset = content.mid(p + 8);
                const qsizetype stop = charset.indexOf(';');
                charset = charset.left(stop < 0 ? charset.size() : stop);
            }
        }
        charset = charset.trimmed();
        if (!charset.isEmpty())
            return charset;
    }
    return {};
}

// Browsers read these labels as Windows-1252 (its printable characters at 128 to 159), and a
// UTF-16 label in an 8-bit file as UTF-8.
QByteArray decoderName(const QByteArray &charset)
{
    static const QByteArray kAnsi[] = {"iso-8859-1", "iso8859-1", "iso_8859-1", "latin1", "l1", "us-ascii", "ascii"};
    if (std::find(std::begin(kAnsi), std::end(kAnsi), charset) != std::end(kAnsi))
        return "windows-1252";
    if (charset.startsWith("utf-16") || charset == "utf8")
        return "utf-8";
    return charset;
}

} // namespace

QString decodeDocumentText(const QByteArray &bytes)
{
    // Line ends stay as written: the reader reads every kind of line end itself. A byte-order
    // mark outweighs a declaration; a UTF-16 one ("Unicode" as Windows editors save) reads the
    // page as UTF-16, as browsers do.
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (littleEndian || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder decoder(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE,
                               QStringConverter::Flag::Stateless);
        return decoder.decode(bytes);
    }
    const QByteArray charset = declaredCharset(bytes);
    if (!charset.isEmpty() && !bytes.startsWith("\xEF\xBB\xBF")) {
        // Stateless: a sequence cut off at the end is one U+FFFD too, not lost.
        QStringDecoder decoder(decoderName(charset).constData(), QStringConverter::Flag::Stateless);
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    return qs::decodeText(bytes);
}

TBuildResult BuildDocumentFromText(TSectionList &sections, TNameList &names, const QString &text)
{
    TBuildResult result;
    std::unique_ptr<THtmlReader> reader;
    std::unique_ptr<Builder> builder;
    try {
        reader = std::make_unique<THtmlReader>(text);
        builder = std::make_unique<Builder>(*reader, sections, names);
        builder->run();
    } catch (const EParseError &e) {
        result.warning = QString::fromUtf8(e.what());
    } catch (...) {
        if (builder)
            builder->closeCurrent();
        throw;
    }
    if (builder) {
        builder->closeCurrent();
        builder->settleTrailingAnchors();
        result.title = builder->title;
        result.base = builder->base;
    }
    return result;
}

TBuildResult BuildDocument(TSectionList &sections, TNameList &names, const QString &fileName)
{
    QFile file(fileName);
    if (QFileInfo(fileName).isDir() || !file.open(QIODevice::ReadOnly))
        throw EInOutError(("Cannot read " + fileName + ": " + file.errorString()).toStdString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw EInOutError(("Cannot read " + fileName + ": " + file.errorString()).toStdString());
    return BuildDocumentFromText(sections, names, decodeDocumentText(bytes));
}

} // namespace quillst
