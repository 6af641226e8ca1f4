#include "dialogs/client_pull.h"

#include "components/meter.h"
#include "dialogs/client_pull_html.h"
#include "dialogs/tag_dialog_parts.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace quillst {

TForm19 *Form19 = nullptr;

TForm19::TForm19(QWidget *parent) : QDialog(parent)
{
    setUpDialogFrame(this, "Form19", QStringLiteral("Client pull options"));

    auto *information = new QGroupBox(QStringLiteral("Information"), this);
    auto *lines = new QVBoxLayout(information);
    for (const char *line : {"Client pull must be handled with care, leaving the refresh -",
                             "control to zero can lead to strange things on the browserside.",
                             "The URL box can hold anything, from standard html pages to",
                             "Sounds you want loaded automaticly every X seconds."})
        lines->addWidget(new QLabel(QLatin1String(line), information));

    ScrollBar1 = positionBar(this, "ScrollBar1", Qt::Horizontal);
    setHint(ScrollBar1, QStringLiteral("Leaving this value to zero can lead to strange things, the server will load "
                                       "the page cont."));
    NeatoMeter1 = named(new qs::TNeatoMeter(this), "NeatoMeter1");
    NeatoMeter1->setBackColor(qs::RGB(192, 192, 192));
    NeatoMeter1->setMinimumSize(100, 20);
    connect(ScrollBar1, &QScrollBar::valueChanged, NeatoMeter1, &qs::TNeatoMeter::setCompleted);
    NeatoMeter1->setCompleted(ScrollBar1->value());  // the meter's own default is 50
    Edit1 = named(new QLineEdit(QStringLiteral("http://"), this), "Edit1");

    BitBtn1 = formButton(this, "BitBtn1", QStringLiteral("OK"), &TForm19::BitBtn1Click);
    BitBtn2 = formButton(this, "BitBtn2", QStringLiteral("Cancel"), &TForm19::BitBtn2Click);

    QHBoxLayout *buttons = okCancelRow(BitBtn1, BitBtn2);
    auto *top = new QVBoxLayout(this);
    top->addWidget(information);
    top->addWidget(new QLabel(QStringLiteral("Refresh control"), this));
    top->addWidget(ScrollBar1);
    top->addWidget(NeatoMeter1);
    top->addWidget(new QLabel(QStringLiteral("URL"), this));
    top->addWidget(Edit1);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);
}

void TForm19::BitBtn1Click()
{
    handOverAndClose(this, PendingClientPull, {buildClientPullLine(ScrollBar1->value(), Edit1->text())});
}

void TForm19::BitBtn2Click() { close(); }

}  // namespace quillst
