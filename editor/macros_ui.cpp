/*
 * Runs the macro pass on the active page's memo, from the menu actions, a button or a timer tick,
 * all through one guarded handler. That handler gathers user values and file paths from the shell,
 * lets runMacros edit the page, and shows the error text if there is one. A second button switches
 * the timer on and off.
 */
#include "editor/macros_ui.h"

#include "components/status_bar.h"
#include "dialogs/macro_file.h"
#include "editor/tag_commands_ui.h"
#include "platform/app_paths.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>

namespace quillst {

namespace {

class StatusBarMacroStatus : public MacroRunStatus {
public:
    explicit StatusBarMacroStatus(qs::TpbUtilStatusBar *bar) : bar_(bar) {}
    QString centerMessage() const override { return bar_->CenterMessage(); }
    void setCenterMessage(const QString &text) override { bar_->setCenterMessage(text); }
    void setGaugeMax(int value) override { bar_->setGaugeMax(value); }
    void setGaugeProgress(int value) override { bar_->setGaugeProgress(value); }

private:
    qs::TpbUtilStatusBar *bar_;
};

}  // namespace

// The page buffer must edit this memo's own document, because the edit block and the caret
// positions below refer to it.
QString runMacrosOnMemo(QPlainTextEdit *memo, PageBuffer &page, const MacroSources &sources, MacroRunStatus &status)
{
    // The caret and the selection's other end are followed by hand and put back on a new
    // cursor: the page's own cursor must come out of a run as a plain one, so typing goes on
    // as before.
    const QTextCursor before = memo->textCursor();
    // Each reported edit shifts both ends. With a 6-character token at 10 replaced by 8
    // characters, a caret at 16 moves to 18, and one at 12, inside the token, also lands on 18.
    qsizetype anchor = before.anchor();
    qsizetype position = before.position();
    bool changed = false;
    const int scroll = memo->verticalScrollBar()->value();
    QTextCursor block(memo->document());
    // Groups the replacements into one undo step. It has to be closed on the error path too, which
    // is why the error is returned only after endEditBlock.
    block.beginEditBlock();
    const QString error = runMacros(page, sources, status, [&](const MacroEdit &edit) {
        anchor = positionAfterEdit(anchor, edit);
        position = positionAfterEdit(position, edit);
        changed = true;
    });
    block.endEditBlock();
    // A run that replaced nothing, as many timer ticks do, leaves the user's cursor and scroll
    // position untouched.
    if (!changed)
        return error;
    QTextCursor caret(memo->document());
    // The first call moves both ends and the second moves only the caret, so a selection made
    // backwards keeps its direction.
    caret.setPosition(int(anchor));
    caret.setPosition(int(position), QTextCursor::KeepAnchor);
    memo->setTextCursor(caret);
    // Comes after setTextCursor, which may scroll the memo to show the caret.
    memo->verticalScrollBar()->setValue(scroll);
    return error;
}

MacroCommands::MacroCommands(EditorShell &shell, QTimer *macrotimer, const TagCommands &tags, QObject *parent)
    : QObject(parent), shell_(shell), macrotimer_(macrotimer), tags_(tags)
{
    for (const char *id : {"Processmacrosindocument1", "Processmacros1"})
        if (QAction *a = tags_.action(QString::fromLatin1(id)))
            connect(a, &QAction::triggered, this, &MacroCommands::Processmacrosindocument1Click);
    if (QAbstractButton *b = tags_.button(QStringLiteral("SpeedButton13")))
        connect(b, &QAbstractButton::clicked, this, &MacroCommands::Processmacrosindocument1Click);
    if (QAbstractButton *b = tags_.button(QStringLiteral("SpeedButton12")))
        connect(b, &QAbstractButton::clicked, this, &MacroCommands::SpeedButton12Click);
}

MacroSources MacroCommands::sources() const
{
    MacroSources s;
    s.userName = shell_.value(EditorShell::Value::UserName);
    s.userEmail = shell_.value(EditorShell::Value::UserEmail);
    QString stamp = shell_.value(EditorShell::Value::StampFileName);
    if (stamp.isEmpty())
        stamp = QStringLiteral("default.stp");
    // The fallback below applies only to a bare name: default.stp can come from the program's
    // directory, but a name with a folder in it cannot. If neither file exists, the resolved path
    // stays.
    s.stampFile = qs::AppPaths::resolve(stamp);
    // The shipped stamp file lies beside the program, not in whatever directory is current.
    if (!QFileInfo::exists(s.stampFile) && QFileInfo(stamp).fileName() == stamp &&
        QFileInfo::exists(qs::AppPaths::programFile(stamp)))
        s.stampFile = qs::AppPaths::programFile(stamp);
    s.macroFile = macroListFile();
    return s;
}

void MacroCommands::Processmacrosindocument1Click()
{
    // A tick that comes while a run's error box is open must not start a second box on top.
    if (running_)
        return;
    running_ = true;
    // Read once, so that the memo and the buffer belong to the same page.
    const int page = shell_.activePage();
    StatusBarMacroStatus status(shell_.shellStatusBar());
    const QString error = runMacrosOnMemo(shell_.pageMemo(page), shell_.pageBuffer(page), sources(), status);
    if (!error.isEmpty())
        shell_.showError(error);
    running_ = false;
}

void MacroCommands::macrotimerTimer()
{
    Processmacrosindocument1Click();
}

void MacroCommands::SpeedButton12Click()
{
    QAbstractButton *button = tags_.button(QStringLiteral("SpeedButton12"));
    // switchOn gives a reference, so the assignments below change the shell's own flag. The flag,
    // the timer and the tooltip change together, and the tooltip names what the next click will
    // do.
    if (shell_.switchOn(EditorShell::Switch::MacroCheck)) {
        macrotimer_->stop();
        shell_.switchOn(EditorShell::Switch::MacroCheck) = false;
        button->setToolTip(QStringLiteral("Turn on auto macro-checking"));
    } else {
        macrotimer_->start();
        shell_.switchOn(EditorShell::Switch::MacroCheck) = true;
        button->setToolTip(QStringLiteral("Turn off auto macro-checking"));
    }
}

}  // namespace quillst
