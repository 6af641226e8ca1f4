#include "editor/macros.h"

#include "dialogs/macro_file.h"
#include "editor/stamp_insert.h"
#include "platform/clock.h"

#include <array>
#include <vector>

namespace quillst {

bool scanLine(QString &line, QStringView token, const std::function<QString()> &value,
              const std::function<bool(qsizetype, qsizetype, const QString &)> &replaced)
{
    if (token.isEmpty())
        return true;
    const qsizetype limit = line.size();
    for (qsizetype at = 0; at < limit; ++at) {
        at = line.indexOf(token, at);
        if (at < 0 || at >= limit)
            break;
        const QString text = value();
        line.replace(at, token.size(), text);
        if (!replaced(at, token.size(), text))
            return false;
    }
    return true;
}

namespace {

// The page's lines, read once at the start of a run and kept equal to the page as the run
// changes it, so each replacement edits the page at its own characters and nothing else.
class RunLines {
public:
    RunLines(PageBuffer &page, const std::function<void(const MacroEdit &)> &edited) : page_(page), edited_(edited)
    {
        const QString text = page.text();
        const QStringList split = text.split(QLatin1Char('\n'));
        lines_.assign(split.cbegin(), split.cend());
        // The empty line after a final line break is not a line of the page.
        count_ = text.isEmpty() ? 0 : int(text.endsWith(QLatin1Char('\n')) ? lines_.size() - 1 : lines_.size());
    }

    int count() const { return count_; }
    QString &operator[](int index) { return lines_[size_t(index)]; }

    // One replacement at `column` of the line that starts at `start`.
    void replace(qsizetype start, qsizetype column, qsizetype length, const QString &text)
    {
        page_.remove(start + column, length);
        if (!text.isEmpty())
            page_.insert(start + column, text);
        if (edited_)
            edited_({start + column, length, text.size()});
    }

    // New lines right after line `index`, whose text (as it stands) starts at `start`.
    void insertAfter(int index, qsizetype start, const QStringList &lines)
    {
        if (lines.isEmpty())
            return;
        const QString &line = lines_[size_t(index)];
        const QString text = QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
        page_.insert(start + line.size(), text);
        if (edited_)
            edited_({start + line.size(), 0, text.size()});
        lines_.insert(lines_.begin() + index + 1, lines.cbegin(), lines.cend());
    }

private:
    PageBuffer &page_;
    const std::function<void(const MacroEdit &)> &edited_;
    std::vector<QString> lines_;
    int count_ = 0;
};

QString builtInValue(int token, const MacroSources &sources)
{
    switch (token) {
    case 0: return qs::Clock::longTimeNow();
    case 1: return qs::Clock::shortDateNow();
    case 2:
    case 3: return sources.userName;
    case 4: return sources.userEmail;
    default: return QString();
    }
}

constexpr int kStampToken = 5;

// Which pairs of adjacent characters a line holds, hashed into 512 bits: a token with a pair
// the line lacks cannot be in it, which spares most searches of a long page.
class PairFilter {
public:
    static std::vector<quint16> pairsOf(QStringView text)
    {
        std::vector<quint16> pairs;
        for (qsizetype i = 1; i < text.size(); ++i)
            pairs.push_back(hash(text[i - 1], text[i]));
        return pairs;
    }
    void set(QStringView line)
    {
        bits_.fill(0);
        for (qsizetype i = 1; i < line.size(); ++i) {
            const quint16 h = hash(line[i - 1], line[i]);
            bits_[h >> 6] |= quint64(1) << (h & 63);
        }
    }
    // False only when the line cannot hold a token of these pairs (a one-character token has
    // none and is always searched).
    bool mayHold(const std::vector<quint16> &pairs) const
    {
        for (const quint16 h : pairs)
            if (!(bits_[h >> 6] & (quint64(1) << (h & 63))))
                return false;
        return true;
    }

private:
    static quint16 hash(QChar a, QChar b) { return quint16((a.unicode() * 31u + b.unicode()) & 511u); }
    std::array<quint64, 8> bits_{};
};

}  // namespace

qsizetype positionAfterEdit(qsizetype position, const MacroEdit &edit)
{
    if (position <= edit.position)
        return position;
    if (position < edit.position + edit.removed)
        return edit.position + edit.inserted;
    return position - edit.removed + edit.inserted;
}

QString runMacros(PageBuffer &page, const MacroSources &sources, MacroRunStatus &status,
                  const std::function<void(const MacroEdit &)> &edited)
{
    const QString savedMessage = status.centerMessage();
    status.setCenterMessage(QStringLiteral("MACRO-CHECK"));
    RunLines lines(page, edited);
    const int n = lines.count();
    status.setGaugeMax(n);

    std::vector<std::vector<quint16>> builtInPairs;
    for (const char16_t *token : kBuiltInMacros)
        builtInPairs.push_back(PairFilter::pairsOf(QStringView(token)));
    PairFilter filter;

    QString error;
    qsizetype start = 0;
    for (int i = 0; i < n; ++i) {
        status.setGaugeProgress(i + 1);
        // The line is written back to the list as it stands after each token, so a stamp
        // inserted after it sees its current length.
        QString line = lines[i];
        filter.set(line);
        for (int token = 0; token < int(std::size(kBuiltInMacros)); ++token) {
            if (!filter.mayHold(builtInPairs[size_t(token)]))
                continue;
            bool changed = false;
            const bool finished = scanLine(
                line, QStringView(kBuiltInMacros[token]), [&] { return builtInValue(token, sources); },
                [&](qsizetype column, qsizetype length, const QString &text) {
                    lines.replace(start, column, length, text);
                    lines[i] = line;
                    changed = true;
                    if (token != kStampToken)
                        return true;
                    QStringList stamp;
                    error = readStampLines(sources.stampFile, &stamp);
                    if (!error.isEmpty())
                        return false;
                    lines.insertAfter(i, start, stamp);
                    return true;
                });
            if (!finished)
                return error;
            if (changed)
                filter.set(line);
        }
        lines[i] = line;
        start += line.size() + 1;
    }

    QList<Macro> macros = readMacroList(sources.macroFile, &error);
    if (!error.isEmpty())
        return error;
    macros.removeIf([](const Macro &m) { return m.name.isEmpty(); });
    std::vector<std::vector<quint16>> macroPairs;
    for (const Macro &macro : std::as_const(macros))
        macroPairs.push_back(PairFilter::pairsOf(macro.name));
    // Each line's result depends on that line alone, so taking every macro in file order on
    // one line before the next gives the same page as one pass over the lines per macro.
    start = 0;
    for (int i = 0; i < n && !macros.isEmpty(); ++i) {
        QString line = lines[i];
        filter.set(line);
        for (qsizetype m = 0; m < macros.size(); ++m) {
            if (!filter.mayHold(macroPairs[size_t(m)]))
                continue;
            bool changed = false;
            scanLine(line, macros[m].name, [&] { return macros[m].replacement; },
                     [&](qsizetype column, qsizetype length, const QString &text) {
                         lines.replace(start, column, length, text);
                         changed = true;
                         return true;
                     });
            if (changed)
                filter.set(line);
        }
        lines[i] = line;
        start += line.size() + 1;
    }

    status.setGaugeProgress(0);
    status.setCenterMessage(savedMessage);
    return QString();
}

}  // namespace quillst
