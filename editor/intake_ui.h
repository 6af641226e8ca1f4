#pragma once
// The intake on the main window: the memos it pastes into, the table designer it closes and
// the missing-settings warning MessageDialog1.

#include "editor/editor_shell.h"
#include "editor/intake.h"

#include <QObject>
#include <memory>

namespace qs {
class TMessageDialog;
}

namespace quillst {

// The text of MessageDialog1, with its line separator "\n".
extern const QString kMissingSettingsText;

class IntakeUi : public QObject {
    Q_OBJECT
public:
    // Uses the window's MessageDialog1 when it has one, else makes it.
    IntakeUi(EditorShell &shell, QObject *parent);
    ~IntakeUi() override;

    // The main window's activation handler calls this.
    void FormActivate();
    qs::TMessageDialog *MessageDialog1 = nullptr;  // the "could not find a ini file" warning

private:
    std::unique_ptr<Intake> intake_;
};

}  // namespace quillst
