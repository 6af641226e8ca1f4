#include "editor/intake.h"

#include "editor/page_lines.h"

namespace quillst {

namespace {

// The flags whose result goes to the first page whatever page is active.
constexpr int kDocument1 = 0;

// Restores a flag when the scope ends (the re-entry guard survives an exception).
struct RunningGuard {
    explicit RunningGuard(bool &flag) : flag_(flag) { flag_ = true; }
    ~RunningGuard() { flag_ = false; }
    bool &flag_;
};

}  // namespace

Intake::Intake(IntakeTargets targets) : targets_(std::move(targets)) {}

void Intake::FormActivate()
{
    if (running_)
        return;
    RunningGuard guard(running_);
    if (targets_.settingsFileExists && !targets_.settingsFileExists() && targets_.warnMissingSettings)
        targets_.warnMissingSettings();
    for (int f = 0; f < PendingFlagCount; ++f)
        if (Handoff::isPending(PendingFlag(f)) && !take(PendingFlag(f)))
            break;
}

void Intake::appendLines(int page, const QStringList &lines)
{
    for (const QString &line : lines)
        appendToDocument(targets_.page(page), line + u'\r');
}

void Intake::replaceBodyLine(const QString &line)
{
    PageBuffer &page = targets_.page(targets_.activePage());
    const QLatin1String body("<BODY");
    // A page without the tag gets the line at its end. Seeing that in one pass over the text
    // spares the walk below, which finds each displayed line from the top on a wrapping memo.
    if (!page.text().contains(body)) {
        appendToDocument(page, line + u'\r');
        return;
    }
    const int count = lineCount(page);
    for (int i = 0; i < count; ++i) {
        if (lineText(page, i).contains(body)) {
            deleteLine(page, i);
            insertLine(page, i, line);
            return;
        }
    }
    appendToDocument(page, line + u'\r');
}

bool Intake::take(PendingFlag flag)
{
    const PendingResult taken = Handoff::result(flag);
    Handoff::clear(flag);
    const int active = targets_.activePage();
    const QString first = taken.lines.value(0);
    switch (flag) {
    case PendingImage:
    case PendingVideo:
    case PendingRuler:
    case PendingLink:
    case PendingClientPull:
        appendLines(active, {first});
        Handoff::deleteFile();
        break;
    case PendingMarquee:
        appendLines(active, taken.lines);
        Handoff::deleteFile();
        break;
    case PendingList: {
        PageBuffer &page = targets_.page(kDocument1);
        for (const QString &line : taken.lines)
            insertLine(page, lineCount(page), line);
        Handoff::deleteFile();
        break;
    }
    case PendingBody:
        replaceBodyLine(first);  // the hand-off file stays
        break;
    case PendingFrames:
    case PendingTextImport:
        appendLines(active, taken.lines);
        break;
    case PendingUndo:
        targets_.pasteAtCaret(kDocument1, taken.text);
        break;
    case PendingFontColor:
    case PendingUrl:
    case PendingThumbnails:
        targets_.pasteAtCaret(active, taken.text);
        break;
    case PendingPaste:
        targets_.pasteAtCaret(active, taken.text);
        return false;
    case PendingTable:
        targets_.pasteAtCaret(active, taken.text);
        if (targets_.closeTableDesigner)
            targets_.closeTableDesigner();
        return false;
    case PendingFlagCount:
        break;
    }
    return true;
}

}  // namespace quillst
