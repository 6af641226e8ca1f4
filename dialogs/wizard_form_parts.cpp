/*
 * Saves the lines of a page under a name the user picks, and converts memos to and from line
 * lists.
 */
#include "dialogs/wizard_form_parts.h"

#include "components/message_dialog.h"
#include "dialogs/common_dialogs.h"
#include "dialogs/wizard_page_file.h"

#include <QPlainTextEdit>

namespace quillst {

PageSaveResult savePageThroughDialog(QWidget *form, PageSaveDialog &dialog, const QStringList &lines)
{
    const auto answer = runCommonDialog(fileDialogRequest(CommonDialogRequest::SaveFile, form, dialog.title,
                                                          dialog.filter, dialog.defaultExtension, dialog.fileName));
    if (!answer)
        return PageSaveResult::Cancelled;
    // Stored before the write, so the chosen name is offered again even when writing fails.
    dialog.fileName = answer->fileName;
    const QString error = writePageFile(answer->fileName, lines);
    if (!error.isEmpty()) {
        qs::MessageDlg(form, error, qs::mtError, qs::mbOK);
        return PageSaveResult::Failed;
    }
    return PageSaveResult::Saved;
}

QStringList memoLines(const QPlainTextEdit *memo)
{
    // Splitting an empty text would give a list of one empty line, so the empty memo is handled
    // first.
    if (memo->document()->isEmpty())
        return {};
    return memo->toPlainText().split(QLatin1Char('\n'));
}

void appendMemoLines(QPlainTextEdit *memo, const QStringList &lines)
{
    for (const QString &line : lines)
        memo->appendPlainText(line);
}

}  // namespace quillst
