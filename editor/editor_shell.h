#pragma once
// What the commands need of the main window: its pages, menus and tool bars, its status bar and
// error box, and the settings values it read at start. TForm1 is the one implementation; tests
// use a small fake window, so the commands build and test apart from TForm1.

#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace qs {
class TpbUtilStatusBar;
}

namespace quillst {

class PageBuffer;
class Pages;

class EditorShell {
public:
    // TForm1 and the fake look these up by their order.
    enum class Menu { File, Edit, Document, Options, Help, Context, Heading };
    enum class Bar { Top, Left };
    enum class Value { UserName, UserEmail, BrowserPath, StampFileName };
    enum class Switch { AutoSave, MacroCheck };

    // The window itself: the parent of boxes and dialogs.
    virtual QWidget *shellWindow() = 0;

    virtual Pages &pages() = 0;
    virtual int activePage() const = 0;
    virtual void setActivePage(int page) = 0;
    virtual QPlainTextEdit *pageMemo(int page) const = 0;
    virtual PageBuffer &pageBuffer(int page) const = 0;
    // Save and load show their own error box and return false on failure.
    virtual bool SavePage(int page) = 0;
    virtual bool LoadPage(int page, const QString &fileName) = 0;
    // "Current filename : " and the active page's file name, in the status bar.
    virtual void showCurrentFileName() = 0;
    // A command that puts new text in the page's place asks this first (false: keep the page),
    // and tells pageReplaced afterwards, so the page stops naming a file it no longer holds.
    virtual bool mayReplacePage(int page) = 0;
    virtual void pageReplaced(int page) = 0;

    virtual qs::TpbUtilStatusBar *shellStatusBar() = 0;
    // The class library's error box.
    virtual void showError(const QString &text) = 0;

    virtual QString value(Value which) const = 0;
    // The switches commands turn on and off.
    virtual bool &switchOn(Switch which) = 0;
    // The settings file's usage stamp; "" or the error text.
    virtual QString WriteUsageStamp() = 0;

    // The menu bar with its top-level menus in place, and the menus commands add items to.
    virtual QMenuBar *mainMenu() = 0;
    virtual QMenu *menu(Menu which) = 0;
    // Puts a tool button after the bar's last one; `caption` is shown instead of a picture.
    virtual QToolButton *addButton(Bar bar, const QString &name, const QString &hint,
                                   const QString &caption = QString()) = 0;

protected:
    ~EditorShell() = default;
};

}  // namespace quillst
