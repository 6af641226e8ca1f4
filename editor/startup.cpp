#include "editor/startup.h"

#include "dialogs/splash_form.h"
#include "editor/form_registry.h"
#include "editor/main_window.h"

#include <QApplication>
#include <QScreen>

namespace quillst {

void startEditor()
{
    initialiseUnits();

    Form14 = new TForm14();
    Form14->show();
    Form14->repaint();
    QApplication::processEvents();

    createForms();

    Form14->repaint();
    Form14->hide();
    delete Form14;
    Form14 = nullptr;

    // Without a window manager (a bare X server) nothing would maximise the window: give it
    // the screen first.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        Form1->setGeometry(screen->availableGeometry());
    Form1->showMaximized();
}

int runEditor(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quillst"));
    // The main window ends the program through its exit command, never by being the last
    // window to close.
    QApplication::setQuitOnLastWindowClosed(false);
    startEditor();
    const int result = QApplication::exec();
    destroyForms();
    return result;
}

}  // namespace quillst
