#pragma once
// A main window of a new user (temporary HOME and XDG directories) with every message box
// answered by the test, and a closer that records and shuts each modal box as it comes up.

#include "components/message_dialog.h"
#include "editor/main_window.h"
#include "editor/tip_dialog.h"
#include "editor/window_options_ui.h"
#include "tests/editor/modal_cancel.h"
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
// runs once inside the first box, from a timer of its own, before that box is closed.
class ModalCloser {
public:
    explicit ModalCloser(std::function<void()> whileOpen = {}) : whileOpen_(std::move(whileOpen))
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
    }
    std::vector<ModalSeen> seen;

private:
    void tick()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        ModalSeen now{modal->objectName(), {}};
        if (auto *tip = qobject_cast<quillst::TTipDialog *>(modal))
            now.tip = tip->currentTipText();
        if (seen.empty() || !(seen.back() == now))
            seen.push_back(now);
        if (whileOpen_) {
            // From another timer, so this one stays free to close what the hook may open.
            QTimer::singleShot(0, std::exchange(whileOpen_, {}));
            return;
        }
        cancelModal(modal);
    }

    QTimer timer_;
    std::function<void()> whileOpen_;
};

}  // namespace quillst_test
