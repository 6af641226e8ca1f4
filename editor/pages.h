#pragma once
// The three document pages: each page's buffer, file name and file format, its tab caption
// and the status message; loading and saving a page through the document codec.

#include "editor/page_buffer.h"
#include "platform/text_codec.h"

#include <array>
#include <functional>

namespace quillst {

inline constexpr int kPageCount = 3;
using qs::TextFormat;

// "Untitled [k+1]" for an unnamed page, else the file's name without its directory.
QString tabCaption(int page, const QString &fileName);
// The status bar's left message for a page file name.
QString statusMessage(const QString &fileName);
// The name of a file without its directory ("/" or "\" separated).
QString fileNameOnly(const QString &path);
// Page text in the file format it was read with; the page holds its final line break itself,
// so none is added. Text the format cannot hold makes the format UTF-8.
QByteArray encodePageText(const QString &text, TextFormat *format);
// The longest line a page takes, in characters: the text widget lays a line of this length out
// in a few seconds, and far longer ones overflow its layout.
inline constexpr qsizetype kLongestPageLine = 16'000'000;
// "" when every line of the page text fits kLongestPageLine, else the error that refuses
// fileName (named in it).
QString pageLinesError(const QString &fileName, const QString &text);
// The file's bytes as they would be opened: pageLinesError of their text.
QString pageBytesError(const QString &fileName, const QByteArray &bytes);
// A file's bytes as page text (its final line break included) and its format; "" or an error.
// *digest, when given, identifies the bytes read (to see later whether the file changed).
QString readPageFile(const QString &fileName, qs::DecodedText *decoded, QByteArray *digest = nullptr);

class Pages {
public:
    // The buffers belong to the caller and outlive the pages.
    explicit Pages(std::array<PageBuffer *, kPageCount> buffers);

    PageBuffer &buffer(int page) const { return *buffers_.at(page); }

    // The page whose file name the status message shows (the notebook's page index).
    int activePage() const { return active_; }
    void setActivePage(int page);

    // The page file's absolute path; empty for an unnamed page.
    QString PageFileName(int page) const { return names_.at(page); }
    // Names a page (or clears its name with ""); a relative name is taken from the current
    // directory now. The tab keeps its caption until the page is saved or loaded, or until
    // showCaption.
    void setPageFileName(int page, const QString &fileName);
    // Shows the caption of the page's current name ("Untitled [k]" once the name is cleared).
    void showCaption(int page);
    QString caption(int page) const { return tabCaption(page, names_.at(page)); }
    QString status() const { return statusMessage(names_.at(active_)); }
    // The encoding and line-break style the page's file was read in; new pages use CR LF UTF-8.
    TextFormat format(int page) const { return formats_.at(page); }

    // Writes the page's text to its file (created or replaced whole, through a symbolic link
    // to its target) and shows its caption.
    // Returns "" or an error text; on error the file, text and caption stay as they were.
    QString SavePage(int page);
    // SavePage without the caption (autosave).
    QString writePageFile(int page);
    // Whether another program changed the page's file since the page last read or wrote it
    // (or was named after it). A file that is gone has nothing to lose.
    bool fileChangedOnDisk(int page) const;
    // Takes the file as it is on disc now as the one the page last wrote.
    void rememberDiskFile(int page);
    // Reads the page's file into the page and shows its caption.
    QString LoadPage(int page);
    // Reads fileName into the page; only when that succeeds does the page take the name.
    // On error the page keeps its text and its name.
    QString LoadPage(int page, const QString &fileName);

    // Called with (page, caption) whenever a caption may have changed.
    std::function<void(int, const QString &)> onCaption;

private:
    std::array<PageBuffer *, kPageCount> buffers_;
    std::array<QString, kPageCount> names_;
    std::array<TextFormat, kPageCount> formats_;
    std::array<QByteArray, kPageCount> diskDigests_;  // of the bytes last read or written; "" for none
    int active_ = 0;
};

}  // namespace quillst
