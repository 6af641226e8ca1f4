#pragma once
// Macro processing over one page: the built-in tokens ({TIME}, {DATE}, {AUTHOR}, {(C)},
// {EMAIL}, {STAMP}) and then the user's macro list replaced in place, line by line. QtCore
// only; the window passes the status bar in through MacroRunStatus.

#include "editor/page_buffer.h"

#include <QString>
#include <QStringView>
#include <functional>

namespace quillst {

// The built-in tokens in the order a run replaces them.
inline constexpr const char16_t *kBuiltInMacros[] = {u"{TIME}", u"{DATE}", u"{AUTHOR}", u"{(C)}", u"{EMAIL}",
                                                     u"{STAMP}"};

// The status bar as a run uses it.
class MacroRunStatus {
public:
    virtual ~MacroRunStatus() = default;
    virtual QString centerMessage() const = 0;
    virtual void setCenterMessage(const QString &text) = 0;
    virtual void setGaugeMax(int value) = 0;
    virtual void setGaugeProgress(int value) = 0;
};

// What the tokens stand for and where the files are. {TIME} and {DATE} take the moment of
// each replacement from qs::Clock.
struct MacroSources {
    QString userName;    // {AUTHOR} and {(C)}
    QString userEmail;   // {EMAIL}
    QString stampFile;   // {STAMP}: the stamp file's path
    QString macroFile;   // the user's macro list
};

// The scan rule for one token in one line: positions from the first to the line's length as
// it was before the scan; at each position where the token starts it is replaced by value(),
// and scanning goes on one character further, so a value is scanned too and a token pushed
// past that length stays. replaced(position, tokenLength, value) runs after each replacement
// and may stop the scan by returning false. Returns false when stopped.
bool scanLine(QString &line, QStringView token, const std::function<QString()> &value,
              const std::function<bool(qsizetype, qsizetype, const QString &)> &replaced);

// One change a run makes to the page: `removed` characters at `position` (a token) replaced
// by `inserted` characters (its value, or the lines of a stamp file put in with none removed).
struct MacroEdit {
    qsizetype position;
    qsizetype removed;
    qsizetype inserted;
};

// Where a position of the page (the caret, a selection's end) is after the edit: before the
// edited characters it stays; after them, or inside a replaced token, it follows the text
// there, so a caret right after a token ends up right after its value. Lines inserted at the
// position go after it.
qsizetype positionAfterEdit(qsizetype position, const MacroEdit &edit);

// One run over the page: lines are the page's lines as ended by line breaks (a soft wrap does
// not split one), and the count is taken once at the start. Each replacement changes only the
// token's characters in the page, and is reported to `edited` when given. Returns "" or the
// error text of the stamp file or macro list that could not be read; the run then stops there
// and leaves the status bar as it is.
QString runMacros(PageBuffer &page, const MacroSources &sources, MacroRunStatus &status,
                  const std::function<void(const MacroEdit &)> &edited = {});

}  // namespace quillst
