/*
 * Puts a dialog's text on the clipboard and keeps the same text under its flag.
 */
#include "dialogs/handoff_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace quillst {

void handOverByClipboard(PendingFlag flag, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    Handoff::handOverClipboardText(flag, text);
}

}  // namespace quillst
