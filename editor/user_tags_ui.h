#pragma once
// "Show userdefined tags" (the list ListBox1 over the documents, filled from "\usertag.dat";
// a click appends the entry to the active page, a typed key hides the list) and "Insert
// stamp information" (a stamp file chosen in OpenDialog5, appended as a comment).

#include "editor/editor_shell.h"
#include "editor/file_commands_dialog.h"

#include <QObject>

class QListWidget;
class QListWidgetItem;

namespace quillst {

class TagCommands;

class UserTagCommands : public QObject {
    Q_OBJECT
public:
    // The list goes over the documents on `canvas`; the items are tag commands' rows.
    UserTagCommands(EditorShell &shell, QListWidget *listBox, QWidget *canvas, const TagCommands &tags,
                    QObject *parent = nullptr);

    // Patterns match either case ("*.STP" and "*.stp").
    TFileDialog OpenDialog5{false, QStringLiteral("STP"), QStringLiteral("Quillstead stampfile|*.STP"),
                            QStringLiteral("Load stampfile")};

    void Showuserdefinedtags1Click();
    void ListBox1Click(QListWidgetItem *item);
    void Insertstampinformation1Click();

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    EditorShell &shell_;
    QListWidget *listBox_;
    QWidget *canvas_;
    const TagCommands &tags_;
};

}  // namespace quillst
