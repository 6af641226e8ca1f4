/*
 * Puts one handler behind a menu action and a speed button, so either control shows the BMP
 * warning and then asks for the mapper form. The command is a child of the window, and
 * window->tagCommands must be set before it is constructed, since both controls are looked up
 * there.
 */
#include "editor/image_mapper_command.h"

#include "components/message_dialog.h"
#include "editor/main_window.h"
#include "editor/tag_commands_ui.h"

#include <QAbstractButton>
#include <QAction>

namespace quillst {

ImageMapperCommand::ImageMapperCommand(TForm1 *window) : QObject(window)
{
    setObjectName(QStringLiteral("ImageMapperCommand"));
    MessageDialog2 = new qs::TMessageDialog(window);
    MessageDialog2->setObjectName(QStringLiteral("MessageDialog2"));
    MessageDialog2->MsgType = qs::mtWarning;
    MessageDialog2->Buttons = qs::mbOK;
    // The separator is the two characters backslash and n, not a line break, and must match the
    // pairs written in Text.
    MessageDialog2->LineSeparator = QStringLiteral("\\n");
    MessageDialog2->Text = QStringLiteral(
        "This feature currently only supports BMP files\\nconvert gif/jpg to bmp create mapfile\\n"
        "then reconvert to gif/jpg\\nwe are working hard on a more detailed imagemapper with gif/jpg support");
    // A null lookup leaves that control unconnected and the other one still works.
    if (QAction *a = window->tagCommands->action(QStringLiteral("Imagemapper1")))
        connect(a, &QAction::triggered, this, &ImageMapperCommand::Imagemapper1Click);
    if (QAbstractButton *b = window->tagCommands->button(QStringLiteral("SpeedButton10")))
        connect(b, &QAbstractButton::clicked, this, &ImageMapperCommand::Imagemapper1Click);
}

void ImageMapperCommand::Imagemapper1Click()
{
    MessageDialog2->Execute();
    showForm(QStringLiteral("Timagemap"));
}

ImageMapperCommand *installImageMapperCommand(TForm1 *window) { return new ImageMapperCommand(window); }

}  // namespace quillst
