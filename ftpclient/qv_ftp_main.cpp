// qv_ftp: the Quillstead FTP client. It takes no command line; the editor starts it by path.
#include "ftpclient/ftp_main.h"
#include "ftpclient/ftp_main_boxes.h"
#include "ftpclient/site_picker.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qv_ftp"));
    qvftp::TForm1 form1;
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        form1.move(screen->availableGeometry().center() - form1.rect().center());
    form1.show();
    if (!form1.Form2->readError().isEmpty())
        qvftp::ftpBoxes().message(&form1, form1.Form2->readError(), qvftp::applicationTitle(), false);
    return app.exec();
}
