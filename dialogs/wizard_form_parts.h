#pragma once
// What the wizard forms share: saving a page through the save dialog, and memos used as line
// lists. The save dialog keeps its last name, as the common dialogs do; the page is written
// atomically; a failed write is shown in the class library's error box; Cancel writes nothing.

#include <QString>
#include <QStringList>

class QPlainTextEdit;
class QWidget;

namespace quillst {

struct PageSaveDialog {
    QString title;
    QString filter;            // "description|mask"
    QString defaultExtension;  // without the point
    QString fileName;          // the name last chosen; shown when the dialog opens again
};

enum class PageSaveResult { Saved, Cancelled, Failed };

PageSaveResult savePageThroughDialog(QWidget *form, PageSaveDialog &dialog, const QStringList &lines);

// The memo's lines; an empty memo has none.
QStringList memoLines(const QPlainTextEdit *memo);
// Adds each line at the end of the memo as a line of its own.
void appendMemoLines(QPlainTextEdit *memo, const QStringList &lines);

}  // namespace quillst
