#pragma once
// What the tag dialogs' form tests share: a private home, answered message boxes and common
// dialogs, the hand-off flags cleared, and window activation on the offscreen platform.

#include "components/message_dialog.h"
#include "dialogs/handoff.h"
#include "dialogs/common_dialogs.h"
#include "platform/app_paths.h"
#include "tests/support/activate.h"
#include "tests/support/temp_home.h"
#include "tests/support/test_files.h"
#include "tests/support/qt_print.h"

#include <QApplication>
#include <array>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>
#include <deque>
#include <gtest/gtest.h>
#include <optional>

namespace tagdialogs {

using qs::test::activate;

using qs::test::readAll;
using qs::test::writeFile;

// A 1x1 GIF picture.
inline const QByteArray kTinyGif = QByteArray::fromHex(
    "47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

class TagDialogFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        root = QDir(home.path()).canonicalPath();
        scopedHome.emplace(root);
        ASSERT_TRUE(QDir(root).mkpath("program"));
        ASSERT_TRUE(QDir(root).mkpath("pics"));
        qs::AppPaths::setProgramDir(root + "/program");
        currentDir.emplace();
        quillst::Handoff::clearAll();
        savedBoxes = qs::setMessageBoxRunner([this](const qs::MessageBoxRequest &r) {
            boxes.append(r.text);
            return int(qs::mrOk);
        });
        savedDialogs = quillst::setCommonDialogRunner([this](const quillst::CommonDialogRequest &r) {
            requests.push_back(r);
            if (answers.empty())
                return std::optional<quillst::CommonDialogAnswer>();
            auto answer = answers.front();
            answers.pop_front();
            return answer;
        });
        other.setObjectName("OtherWindow");
        other.show();
    }
    void TearDown() override
    {
        qs::setMessageBoxRunner(savedBoxes);
        quillst::setCommonDialogRunner(savedDialogs);
        qs::AppPaths::setProgramDir(QString());
        quillst::Handoff::clearAll();
        currentDir.reset();
    }

    // The next common dialog closes with OK and this colour or file, or with Cancel.
    void answerColour(const QColor &c) { answers.push_back(quillst::CommonDialogAnswer{{}, c, {}}); }
    void answerFile(const QString &name) { answers.push_back(quillst::CommonDialogAnswer{name, {}, {}}); }
    void answerCancel() { answers.push_back(std::nullopt); }

    // The form is shown and becomes the active window, coming from another window.
    void showAndActivate(QWidget *form)
    {
        activate(&other);
        form->show();
        activate(form);
    }

    using Pending = quillst::PendingFlag;
    bool pending(Pending flag) const { return quillst::Handoff::isPending(flag); }
    QStringList handed(Pending flag) const { return quillst::Handoff::result(flag).lines; }

    QTemporaryDir home;
    std::optional<qs::test::ScopedHome> scopedHome;
    QString root;
    std::optional<qs::test::ScopedCurrentDir> currentDir;
    QStringList boxes;
    std::deque<std::optional<quillst::CommonDialogAnswer>> answers;
    std::vector<quillst::CommonDialogRequest> requests;
    qs::MessageBoxRunner savedBoxes;
    quillst::CommonDialogRunner savedDialogs;
    QWidget other;
};

}  // namespace tagdialogs
