/*
 * Connects two menu commands and a pop-up list to the active page. Showing the list rereads the
 * tag file each time; a click on an entry hides the list and appends the entry's text. The stamp
 * command asks for a file and appends its content. The page is looked up when the text is
 * inserted, so the text goes to the page active at that moment.
 */
#include "editor/user_tags_ui.h"

#include "dialogs/user_tag_file.h"
#include "editor/page_lines.h"
#include "editor/stamp_insert.h"
#include "editor/tag_commands_ui.h"

#include <QAction>
#include <QKeyEvent>
#include <QListWidget>

namespace quillst {

UserTagCommands::UserTagCommands(EditorShell &shell, QListWidget *listBox, QWidget *canvas, const TagCommands &tags,
                                 QObject *parent)
    : QObject(parent), shell_(shell), listBox_(listBox), canvas_(canvas), tags_(tags)
{
    QListWidget *list = listBox_;
    // The list lies over the documents, at its place in the design.
    if (canvas_ && list->parentWidget() != canvas_)
        list->setParent(canvas_);
    // Comes after setParent(), which moves a widget to the new parent's origin and hides it; set
    // earlier, the place would be lost.
    list->setGeometry(264, 48, 193, 353);
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, QColor(192, 192, 192));
    list->setPalette(pal);
    // Entries appear in alphabetical order, not in the order of the file.
    list->setSortingEnabled(true);
    list->hide();
    list->installEventFilter(this);
    connect(list, &QListWidget::itemClicked, this, &UserTagCommands::ListBox1Click);
    if (QAction *a = tags_.action(QStringLiteral("Showuserdefinedtags1")))
        connect(a, &QAction::triggered, this, &UserTagCommands::Showuserdefinedtags1Click);
    if (QAction *a = tags_.action(QStringLiteral("Insertstampinformation1")))
        connect(a, &QAction::triggered, this, &UserTagCommands::Insertstampinformation1Click);
}

void UserTagCommands::Showuserdefinedtags1Click()
{
    QListWidget *list = listBox_;
    list->show();
    list->raise();
    // The key filter sees just the events sent to the list, so typing hides it only while it has
    // the focus.
    list->setFocus();
    QStringList names;
    const QString error = readUserTagNames(userTagFile(), &names);
    if (!error.isEmpty()) {
        // The list stays with what it held; its old entries still insert.
        shell_.showError(error);
        return;
    }
    list->clear();
    list->addItems(names);
}

void UserTagCommands::ListBox1Click(QListWidgetItem *item)
{
    listBox_->hide();
    if (item)
        appendToDocument(shell_.pageBuffer(shell_.activePage()), item->text());
}

// Keys that produce text hide the list and go no further, Escape and Enter included, as Qt gives
// them a control character as text. Arrow keys have empty text and still reach the list to move
// the selection.
bool UserTagCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == listBox_ && event->type() == QEvent::KeyPress &&
        !static_cast<QKeyEvent *>(event)->text().isEmpty()) {
        listBox_->hide();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void UserTagCommands::Insertstampinformation1Click()
{
    if (!OpenDialog5.Execute(shell_.shellWindow()))
        return;
    const QString error = insertStampComment(shell_.pageBuffer(shell_.activePage()), OpenDialog5.FileName);
    if (!error.isEmpty())
        shell_.showError(error);
}

}  // namespace quillst
