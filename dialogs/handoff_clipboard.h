#pragma once
// The clipboard route of the hand-off, for the dialogs that leave their result there: the
// text goes on the clipboard, as the author expects, and is kept with the dialog's flag, so
// the intake pastes what the dialog copied whatever the clipboard holds by then.

#include "dialogs/handoff.h"

namespace quillst {

void handOverByClipboard(PendingFlag flag, const QString &text);

}  // namespace quillst
