#pragma once
// The intake on the main window: the memos it pastes into, the table designer it closes and
// the missing-settings warning MessageDialog1.

#include "editor/intake.h"

#include <QObject>
#include <functional>
#include <memory>

class QPlainTextEdit;
class QWidget;

namespace qs {
class TMessageDialog;
}

namespace quillst {

struct IntakeHost {
    QWidget *window = nullptr;
    std::function<PageBuffer &(int page)> pageBuffer;
    std::function<QPlainTextEdit *(int page)> pageMemo;
    std::function<int()> activePage;
};

// The text of MessageDialog1, with its line separator "\n".
extern const QString kMissingSettingsText;

class IntakeUi : public QObject {
    Q_OBJECT
public:
    // Uses the window's MessageDialog1 when it has one, else makes it.
    IntakeUi(IntakeHost host, QObject *parent);
    ~IntakeUi() override;

    // The main window's activation handler calls this.
    void FormActivate();
    qs::TMessageDialog *MessageDialog1 = nullptr;  // the "could not find a ini file" warning

private:
    std::unique_ptr<Intake> intake_;
};

}  // namespace quillst
