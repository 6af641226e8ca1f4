#pragma once
// A main window of a new user (temporary HOME and XDG directories) with every message box
// answered by the test, and a closer that records and shuts each modal box as it comes up.

#include "components/message_dialog.h"
#include "editor/main_window.h"
#include "editor/tip_dialog.h"
#include "editor/window_options_ui.h"
#include "tests/editor/modal_cancel.h"
#include "tests/support/modal_script.h"
#include "tests/support/temp_home.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include <optional>

namespace quillst_test {

class OptionsWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        scopedHome.emplace(home.path());
        saved = qs::setMessageBoxRunner([this](const qs::MessageBoxRequest &r) {
            boxes.push_back(r);
            return answer;
        });
        window = std::make_unique<quillst::TForm1>();
        window->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        window.reset();
        qs::setMessageBoxRunner(saved);
    }
    quillst::WindowOptions &options() { return *window->windowOptions; }

    QTemporaryDir home;
    std::optional<qs::test::ScopedHome> scopedHome;
    std::unique_ptr<quillst::TForm1> window;
    std::vector<qs::MessageBoxRequest> boxes;
    int answer = qs::mrYes;
    qs::MessageBoxRunner saved;
};

// What came up modally, in order: the box's objectName and, for the tip dialog, its tip.
struct ModalSeen {
    QString name;
    QString tip;
    bool operator==(const ModalSeen &) const = default;
};

// Closes every modal box a few milliseconds after it comes up and records it. `whileOpen`
// runs once inside the first box, before that box is closed.
class ModalCloser {
public:
    explicit ModalCloser(std::function<void()> whileOpen = {})
    {
        script_.onShown([this](QWidget *modal) {
            ModalSeen now{modal->objectName(), {}};
            if (auto *tip = qobject_cast<quillst::TTipDialog *>(modal))
                now.tip = tip->currentTipText();
            seen.push_back(now);
        });
        if (whileOpen)
            script_.then([whileOpen = std::move(whileOpen)](QWidget *modal) {
                whileOpen();
                cancelModal(modal);
            });
    }
    std::vector<ModalSeen> seen;

private:
    qs::test::ModalScript script_;
};

}  // namespace quillst_test
