#include "editor/user_tags_ui.h"

#include "dialogs/user_tag_file.h"
#include "editor/page_lines.h"
#include "editor/stamp_insert.h"

#include <QAction>
#include <QKeyEvent>
#include <QListWidget>

namespace quillst {

UserTagCommands::UserTagCommands(MacroHost host, QObject *parent) : QObject(parent), host_(std::move(host))
{
    QListWidget *list = host_.listBox;
    // The list lies over the documents, at its place in the design.
    if (host_.canvas && list->parentWidget() != host_.canvas)
        list->setParent(host_.canvas);
    list->setGeometry(264, 48, 193, 353);
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, QColor(192, 192, 192));
    list->setPalette(pal);
    list->setSortingEnabled(true);
    list->hide();
    list->installEventFilter(this);
    connect(list, &QListWidget::itemClicked, this, &UserTagCommands::ListBox1Click);
    if (QAction *a = host_.action(QStringLiteral("Showuserdefinedtags1")))
        connect(a, &QAction::triggered, this, &UserTagCommands::Showuserdefinedtags1Click);
    if (QAction *a = host_.action(QStringLiteral("Insertstampinformation1")))
        connect(a, &QAction::triggered, this, &UserTagCommands::Insertstampinformation1Click);
}

void UserTagCommands::Showuserdefinedtags1Click()
{
    QListWidget *list = host_.listBox;
    list->show();
    list->raise();
    list->setFocus();
    QStringList names;
    const QString error = readUserTagNames(userTagFile(), &names);
    if (!error.isEmpty()) {
        // The list stays with what it held; its old entries still insert.
        host_.showError(error);
        return;
    }
    list->clear();
    list->addItems(names);
}

void UserTagCommands::ListBox1Click(QListWidgetItem *item)
{
    host_.listBox->hide();
    if (item)
        appendToDocument(host_.pageBuffer(host_.activePage()), item->text());
}

bool UserTagCommands::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == host_.listBox && event->type() == QEvent::KeyPress &&
        !static_cast<QKeyEvent *>(event)->text().isEmpty()) {
        host_.listBox->hide();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void UserTagCommands::Insertstampinformation1Click()
{
    if (!OpenDialog5.Execute(host_.window))
        return;
    const QString error = insertStampComment(host_.pageBuffer(host_.activePage()), OpenDialog5.FileName);
    if (!error.isEmpty())
        host_.showError(error);
}

}  // namespace quillst
