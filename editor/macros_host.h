#pragma once
// What the macro commands, the user-tag list and stamp insertion need of the main window, so
// they build and test apart from it.

#include "editor/page_buffer.h"

#include <QString>
#include <functional>

class QAbstractButton;
class QAction;
class QListWidget;
class QPlainTextEdit;
class QTimer;
class QWidget;

namespace qs {
class TpbUtilStatusBar;
}

namespace quillst {

struct MacroHost {
    QWidget *window = nullptr;                  // parent of boxes and dialogs
    QWidget *canvas = nullptr;                  // where the documents lie; the tag list goes over them
    qs::TpbUtilStatusBar *statusBar = nullptr;  // pbUtilStatusBar1
    QListWidget *listBox = nullptr;             // ListBox1
    QTimer *macrotimer = nullptr;
    bool *macroCheckOn = nullptr;               // MacroCheckOn
    std::function<int()> activePage;
    std::function<PageBuffer &(int page)> pageBuffer;
    std::function<QPlainTextEdit *(int page)> pageMemo;
    std::function<QString()> userName;
    std::function<QString()> userEmail;
    std::function<QString()> stampFileName;
    // The tag commands' items and buttons by id (rows of the Code kind).
    std::function<QAction *(const QString &id)> action;
    std::function<QAbstractButton *(const QString &id)> button;
    std::function<void(const QString &text)> showError;  // the class library's error box
};

}  // namespace quillst
