#pragma once
// A window standing in for the editor's main window where a test drives commands without it:
// the eleven top-level menus, the context and heading menus, two tool bars, three memos in a
// notebook, three plain page buffers apart from the memos, and error boxes recorded instead
// of shown. Tests link qs_editor_core and qs_status_bar.

#include "components/status_bar.h"
#include "editor/editor_shell.h"
#include "editor/page_buffer.h"
#include "editor/pages.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <map>

namespace qs::test {

class FakeEditorShell : public QMainWindow, public quillst::EditorShell {
public:
    FakeEditorShell()
    {
        setObjectName(QStringLiteral("Form1"));
        for (const char *title : {"&File", "Edit", "Html tags ", "Ssi", "Scripts", "Misc. tags", "Special",
                                  "Document ", "&Wizards", "&Options", "&Help"})
            menuBar()->addMenu(QString::fromLatin1(title));
        contextMenu = new QMenu(this);
        headingMenu = new QMenu(this);
        auto *client = new QWidget(this);
        auto *column = new QVBoxLayout(client);
        topBar = new QWidget(client);
        leftBar = new QWidget(client);
        notebook = new QTabWidget(client);
        utilStatusBar = new qs::TpbUtilStatusBar(client);
        column->addWidget(topBar);
        column->addWidget(leftBar);
        column->addWidget(notebook, 1);
        column->addWidget(utilStatusBar);
        for (int page = 0; page < quillst::kPageCount; ++page) {
            memos[page] = new QPlainTextEdit(notebook);
            notebook->addTab(memos[page], QString::number(page + 1));
        }
        setCentralWidget(client);
    }

    QWidget *shellWindow() override { return this; }
    quillst::Pages &pages() override { return pages_; }
    int activePage() const override { return notebook->currentIndex(); }
    void setActivePage(int page) override { notebook->setCurrentIndex(page); }
    QPlainTextEdit *pageMemo(int page) const override { return memos[page]; }
    quillst::PageBuffer &pageBuffer(int page) const override { return buffers[page]; }
    bool SavePage(int page) override { return reported(pages_.SavePage(page)); }
    bool LoadPage(int page, const QString &fileName) override { return reported(pages_.LoadPage(page, fileName)); }
    void showCurrentFileName() override
    {
        utilStatusBar->setLeftMessage(quillst::statusMessage(pages_.PageFileName(activePage())));
    }
    // A command may always replace a page here: no file is named to keep.
    bool mayReplacePage(int) override { return true; }
    void pageReplaced(int) override {}
    qs::TpbUtilStatusBar *shellStatusBar() override { return utilStatusBar; }
    void showError(const QString &text) override { errors.append(text); }
    QString value(Value which) const override
    {
        const auto it = values.find(which);
        return it == values.end() ? QString() : it->second;
    }
    bool &switchOn(Switch which) override { return switches[which]; }
    QString WriteUsageStamp() override { return usageStampError; }
    QMenuBar *mainMenu() override { return menuBar(); }
    QMenu *menu(Menu which) override
    {
        const int index[] = {0, 1, 7, 9, 10};
        if (which == Menu::Context)
            return contextMenu;
        if (which == Menu::Heading)
            return headingMenu;
        return menuBar()->actions().at(index[int(which)])->menu();
    }
    QToolButton *addButton(Bar bar, const QString &name, const QString &hint, const QString &caption) override
    {
        auto *button = new QToolButton(bar == Bar::Top ? topBar : leftBar);
        button->setObjectName(name);
        button->setToolTip(hint);
        button->setText(caption);
        return button;
    }

    QMenu *contextMenu = nullptr;
    QMenu *headingMenu = nullptr;
    QWidget *topBar = nullptr;
    QWidget *leftBar = nullptr;
    QTabWidget *notebook = nullptr;
    qs::TpbUtilStatusBar *utilStatusBar = nullptr;
    QPlainTextEdit *memos[quillst::kPageCount] = {};
    mutable quillst::PlainPageBuffer buffers[quillst::kPageCount];
    std::map<Value, QString> values;
    std::map<Switch, bool> switches;
    QStringList errors;  // the error boxes' texts, in order
    QString usageStampError;  // what writing the usage stamp reports

private:
    // As the main window: an error in its box, else the page's name in the status bar.
    bool reported(const QString &error)
    {
        if (!error.isEmpty())
            showError(error);
        else
            showCurrentFileName();
        return error.isEmpty();
    }

    quillst::Pages pages_{{&buffers[0], &buffers[1], &buffers[2]}};
};

}  // namespace qs::test
