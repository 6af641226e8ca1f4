#pragma once
// The macro commands on the main window: "Process macro's in document", the context item,
// the tool buttons SpeedButton13 (a run) and SpeedButton12 (automatic checking on or off), and
// the run at each tick of macrotimer. A run keeps the caret and the view where they were.

#include "editor/editor_shell.h"
#include "editor/macros.h"

#include <QObject>

class QPlainTextEdit;
class QTimer;

namespace quillst {

class TagCommands;

// One run over the page shown in memo, as one edit of its document (laid out once, one undo
// step). The caret and selection move only with the text replaced before them
// (positionAfterEdit), the view stays, and the memo keeps a plain cursor that types as before.
QString runMacrosOnMemo(QPlainTextEdit *memo, PageBuffer &page, const MacroSources &sources, MacroRunStatus &status);

class MacroCommands : public QObject {
    Q_OBJECT
public:
    // The context item and the buttons are the tag commands' rows of the Code kind.
    MacroCommands(EditorShell &shell, QTimer *macrotimer, const TagCommands &tags, QObject *parent = nullptr);

    // One run over the active page, its error in the error box. A run asked for while a run or
    // its error box is still open does nothing.
    void Processmacrosindocument1Click();
    void macrotimerTimer();
    void SpeedButton12Click();

    // Where a run finds its files: the stamp file named in the settings ("default.stp" when
    // none), from the current directory, and the user's macro list.
    MacroSources sources() const;

private:
    EditorShell &shell_;
    QTimer *macrotimer_;
    const TagCommands &tags_;
    bool running_ = false;
};

}  // namespace quillst
