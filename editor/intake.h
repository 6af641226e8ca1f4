#pragma once
// FormActivate's intake of dialog results: the pending flags in their fixed order, each
// result taken from what its dialog handed over under its flag, and inserted by the flag's
// rule; the missing-settings warning first. QtCore only; the main window supplies the pages,
// the paste into a memo and the boxes.

#include "dialogs/handoff.h"
#include "editor/page_buffer.h"

#include <QString>
#include <functional>

namespace quillst {

struct IntakeTargets {
    std::function<PageBuffer &(int page)> page;
    std::function<int()> activePage;
    // Pastes text into a page's memo at its caret, replacing its selection.
    std::function<void(int page, const QString &text)> pasteAtCaret;
    // Closes the table designer TForm24 after its result was pasted.
    std::function<void()> closeTableDesigner;
    std::function<bool()> settingsFileExists;
    // Shows MessageDialog1's missing-settings warning.
    std::function<void()> warnMissingSettings;
};

class Intake {
public:
    explicit Intake(IntakeTargets targets);

    // Warns when the settings file is missing, then takes every pending result in flag order;
    // a pending mail-form or table result ends the intake after its own paste. A call made
    // while the intake runs (a box it opened activating the window) does nothing.
    void FormActivate();

    // Takes one flag's result; returns false when the intake must end after it.
    bool take(PendingFlag flag);

private:
    void appendLines(int page, const QStringList &lines);
    void replaceBodyLine(const QString &line);

    IntakeTargets targets_;
    bool running_ = false;
};

}  // namespace quillst
