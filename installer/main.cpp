// The installer: copies the system from its distribution directory into a chosen directory and
// creates the desktop menu group with its program items.
#include "installer/install_window.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    qsinstall::TForm1 form1;
    QObject::connect(form1.form2, &qsinstall::Tform2::finished_ok, &app, &QApplication::quit);
    QObject::connect(&form1, &QDialog::rejected, &app, &QApplication::quit);
    form1.show();
    return app.exec();
}
