#pragma once
// The find and replace commands on the main window: FindInMemo over a page's memo, the
// handlers of FindDialog1 and ReplaceDialog1 with their questions and messages, one page or
// all three.

#include "editor/editor_shell.h"
#include "editor/find_replace_dialog.h"
#include "editor/page_buffer.h"

#include <QObject>

class QPlainTextEdit;

namespace quillst {

// Searches the page's text from the memo's selection; a hit becomes the selection. `page` is
// the memo's page buffer.
bool FindInMemo(QPlainTextEdit *memo, const PageBuffer &page, const QString &text, const FindOptions &options);

class FindReplaceCommands : public QObject {
    Q_OBJECT
public:
    FindReplaceCommands(EditorShell &shell, QObject *parent);

    TFindReplaceDialog *FindDialog1 = nullptr;  // the find dialog
    TFindReplaceDialog *ReplaceDialog1 = nullptr;  // the replace dialog

public slots:
    void Search1Click();            // shows FindDialog1
    void Searchandreplace1Click();  // shows ReplaceDialog1
    void FindDialog1Find();
    void ReplaceDialog1Find();
    void ReplaceDialog1Replace(bool all);
    void ReplaceInAllDocuments(bool all);

private:
    // Replace (one or all) on a page from its selection; true when a next hit is selected.
    // With `changed`, the edit joins the memo's last undo step and *changed tells whether
    // there was one.
    bool replaceOnPage(int page, bool all, bool *changed = nullptr);
    bool ask(const QString &question) const;
    void tell(const QString &text) const;

    EditorShell &shell_;
};

}  // namespace quillst
