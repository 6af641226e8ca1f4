#include "dialogs/splash_form.h"

#include "components/status_bar.h"
#include "dialogs/program_version.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPixmap>
#include <QScreen>

namespace quillst {

TForm14 *Form14 = nullptr;

namespace {

const QSize kClientSize(313, 259);

// The splash picture, drawn rather than shipped: a blue wash with the product name.
QPixmap splashPicture(const QSize &size)
{
    QPixmap picture(size);
    QPainter painter(&picture);
    QLinearGradient wash(0, 0, 0, size.height());
    wash.setColorAt(0, QColor(0x00, 0x00, 0x80));
    wash.setColorAt(1, QColor(0x40, 0x80, 0xC0));
    painter.fillRect(picture.rect(), wash);
    painter.setPen(Qt::white);
    QFont title(QStringLiteral("Times New Roman"));
    title.setPixelSize(40);
    title.setBold(true);
    title.setItalic(true);
    painter.setFont(title);
    painter.drawText(picture.rect().adjusted(0, 0, 0, -60), Qt::AlignCenter, QStringLiteral("Quillstead"));
    QFont sub(QStringLiteral("Arial"));
    sub.setPixelSize(13);
    painter.setFont(sub);
    painter.drawText(picture.rect().adjusted(0, 40, 0, -40), Qt::AlignCenter, QStringLiteral("HTML authoring"));
    return picture;
}

}  // namespace

TForm14::TForm14(QWidget *parent) : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("Form14"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(pal);
    setAutoFillBackground(true);
    setFixedSize(kClientSize);

    Panel1 = new qs::TPanel(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setBevelInner(qs::bvLowered);
    Panel1->setBorderWidth(3);
    Panel1->setGeometry(rect());

    // Inside the raised outer bevel, the border and the lowered inner bevel.
    const int inset = 1 + 3 + 1;
    const QRect inside = rect().adjusted(inset, inset, -inset, -inset);
    Image1 = new QLabel(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(inside);
    Image1->setPixmap(splashPicture(inside.size()));

    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(inside.left(), inside.bottom() - 30, inside.width(), 20);
    Label1->setAlignment(Qt::AlignCenter);
    QPalette labelPal = Label1->palette();
    labelPal.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(labelPal);

    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    FormCreate();
}

void TForm14::FormCreate()
{
    Label1->setText(QStringLiteral("Version ") + ProgramVersion);
}

}  // namespace quillst
