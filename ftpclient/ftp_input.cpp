/*
 * Builds a small fixed-size modal prompt with one input line, whose two buttons end it as accepted
 * or rejected. The child widgets belong to the dialog, which deletes them.
 */
#include "ftpclient/ftp_input.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qvftp {

TInputForm::TInputForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("InputForm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(169, 79);
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    setFont(font);

    Prompt = new QLabel(this);
    Prompt->setObjectName(QStringLiteral("Prompt"));
    // Plain text keeps a prompt that contains markup characters from being rendered as rich text.
    Prompt->setTextFormat(Qt::PlainText);
    Prompt->move(6, 3);
    Input = new QLineEdit(this);
    Input->setObjectName(QStringLiteral("Input"));
    Input->setGeometry(6, 20, 151, 22);
    Button1 = new QPushButton(QStringLiteral("&Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(6, 48, 72, 25);
    // As the default button, Ok is also triggered by Enter in the input line.
    Button1->setDefault(true);
    Button2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(85, 48, 72, 25);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
}

}  // namespace qvftp
