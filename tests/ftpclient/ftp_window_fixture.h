#pragma once
// What the FTP window tests set up around the window: save dialogs answered by the test, and
// the program-wide state the window and the fixture change put back afterwards.
#include "components/common_dialogs.h"
#include "components/message_dialog.h"
#include "ftpclient/ftp_main_boxes.h"

#include <QDir>

#include <functional>
#include <optional>

namespace qvftp::test {

// Answers each save dialog with `answer` when it is set (empty: Cancel), else with the name the
// dialog proposes in the directory it opens in; `seen` gets each request first. Returns the
// runner that was in place.
inline qs::CommonDialogRunner answerSaveDialogs(const std::optional<QString> &answer,
                                                std::function<void(const SaveRequest &)> seen = {})
{
    return qs::setCommonDialogRunner([&answer, seen](const qs::CommonDialogRequest &r) {
        const SaveRequest request{r.title, r.filter, r.directory, r.initialFile};
        if (seen)
            seen(request);
        QString chosen = answer ? *answer : QString();
        if (!answer && !request.fileName.isEmpty())
            chosen = QDir(request.directory).filePath(request.fileName);
        return std::optional(qs::CommonDialogAnswer{chosen, {}, {}});
    });
}

// Puts back the boxes, the dialogs, the cursor and the working directory once the window is gone.
inline void restoreAfterWindow(const qs::CommonDialogRunner &savedDialogs)
{
    resetFtpBoxes();
    qs::setCommonDialogRunner(savedDialogs);
    qs::ScreenCursor::set(qs::crDefault);
    QDir::setCurrent(QDir::tempPath());
}

}  // namespace qvftp::test
