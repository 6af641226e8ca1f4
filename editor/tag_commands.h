#pragma once
// Runs the rows of the tag command table against a page: asks the prompts, builds the texts
// and places them. The bold, italic and underline toggles are shared by all pages for the
// whole run. QtCore only; the menus and buttons that call it are in tag_commands_ui.h.

#include "editor/page_buffer.h"
#include "editor/tag_commands_table.h"

#include <QString>
#include <functional>

namespace quillst {

struct TagEnvironment {
    // The input box: the question is its caption; Cancel yields "" and the command still inserts.
    std::function<QString(const QString &caption)> ask;
    // The open dialog of "Embedded item": the chosen file's full path, "" after Cancel.
    std::function<QString()> chooseEmbeddedFile;
    // The user name read at start.
    std::function<QString()> userName;
    QString programVersion;
    // The font dialog of "Font face": the name of the dialog's font after it closes, whatever
    // button closed it (after Cancel the face chosen before, at first "System").
    std::function<QString()> chooseFontFace = {};
    // A Yes/No question; true for Yes.
    std::function<bool(const QString &question)> confirm = {};
};

// "Font face" takes at most this many faces.
inline constexpr int kMaxFontFaces = 4;

// The embedded item's path: every backslash becomes "/" and every colon "|" (a drive "C:"
// becomes "C|"); the leading "/" of an absolute path is dropped, since "file:///" holds it.
QString embeddedItemPath(const QString &fullPath);

class TagCommandRunner {
public:
    explicit TagCommandRunner(TagEnvironment environment);

    // Puts the command's text into the page. Rows that show a menu or a dialog change nothing
    // here (their callers handle them); returns whether the row was a text command.
    bool run(const TagCommand &command, PageBuffer &page);

    bool BoldOpen = false;
    bool ItalicOpen = false;
    bool UnderlineOpen = false;

private:
    void place(const TagCommand &command, const QStringList &texts, PageBuffer &page);
    static void toggle(bool &open, const char *start, const char *end, PageBuffer &page);
    void appendFontFace(PageBuffer &page);

    TagEnvironment env_;
};

}  // namespace quillst
