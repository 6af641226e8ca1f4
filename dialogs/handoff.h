#pragma once
// How a dialog's result reaches the editor. A dialog leaves its result (in the hand-off file
// "\htmltmp.tmp", on the clipboard, or in its memo), sets its own pending flag and closes;
// the main window takes every pending result when it is activated. The lines or text a
// dialog hands over are kept with its flag, so each result is taken under its own flag: two
// dialogs finished before the main window is activated each insert their own result, and a
// file planted in the private directory inserts nothing. QtCore only.

#include <QString>
#include <QStringList>

namespace quillst {

// The pending flags, in the order the intake tests them.
enum PendingFlag {
    PendingFontColor,
    PendingImage,
    PendingUndo,
    PendingFrames,
    PendingVideo,
    PendingMarquee,
    PendingPaste,
    PendingTable,
    PendingBody,
    PendingRuler,
    PendingList,
    PendingLink,
    PendingClientPull,
    PendingUrl,
    PendingTextImport,
    PendingThumbnails,
    PendingFlagCount
};

// Where the dialog of a flag leaves its result.
enum class ResultPlace { HandoffFile, Clipboard, DialogMemo };
ResultPlace resultPlaceOf(PendingFlag flag);
// The flag's name as the code knows it ("PendingImage"), for messages and tests.
QString pendingFlagName(PendingFlag flag);

// What a dialog handed over under its flag.
struct PendingResult {
    bool pending = false;
    QStringList lines;  // hand-off file and dialog memo routes
    QString text;       // clipboard route: the text the dialog copied
};

namespace Handoff {

// The hand-off file in the private directory ("\htmltmp.tmp" in the root of the drive).
QString filePath();
// The view request "\url.tmp" in the same directory.
QString viewRequestPath();

// Dialog side, hand-off file route: writes the lines (each followed by CR LF) to the hand-off
// file atomically, never through a symbolic link, keeps them with the flag and sets it.
// Returns "" or the error text; on error the flag and what it kept stay as they were.
QString handOverFile(PendingFlag flag, const QStringList &lines);
// Dialog side, clipboard route: the dialog has copied `copiedText` to the clipboard.
void handOverClipboardText(PendingFlag flag, const QString &copiedText);
// Dialog side, memo route: the dialog's memo lines at the moment it finished.
void handOverMemoLines(PendingFlag flag, const QStringList &memoLines);

bool isPending(PendingFlag flag);
const PendingResult &result(PendingFlag flag);
// Clears the flag and forgets what it kept (the intake, once it has taken the result).
void clear(PendingFlag flag);
// Deletes the hand-off file if there is one (a symbolic link is removed, not followed).
// Returns "" or the error text.
QString deleteFile();
// Clears every flag (start of a test).
void clearAll();

// The view request: one line naming the document to preview, then CR LF.
QString writeViewRequest(const QString &documentName);
// Its first line; empty when the file is missing or holds nothing.
QString readViewRequest();

}  // namespace Handoff

}  // namespace quillst
