/*
 * Builds the About window completely in its constructor: first the widgets, then the credits
 * message, then the layouts that place them. The version text goes in through FormCreate near the
 * end, and centring is only arranged there, since it takes place when the window is first shown.
 * After that the window reacts to its two buttons, one closing it and the other opening the
 * credits message prepared in the constructor.
 */
#include "dialogs/about_form.h"

#include "components/animated.h"
#include "components/message_dialog.h"
#include "dialogs/about_form_parts.h"
#include "dialogs/program_version.h"
#include "dialogs/dialog_kit.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillst {

// Null until a window is stored here; the constructor does not set it.
TForm31 *Form31 = nullptr;

// The doubled backslash puts a backslash and the letter n into the string, not a line break. The
// message component is what reads these marks, so the text is not ready for a plain label.
const QString kCreditsText = QStringLiteral(
    "Thanks to everyone who helped make QUILLSTEAD:\\n"
    "\\n"
    "the beta testers, for their patience and their bug reports,\\n"
    "the users who mailed ideas for new tags and wizards,\\n"
    "the authors of the HTML guides we learned from,\\n"
    "and our families, for the evenings.");

const QString kCopyrightText = QStringLiteral("Copyright (c) The Quillstead developers. All rights reserved.");

TForm31::TForm31(QWidget *parent) : QDialog(parent)
{
    setUpDialog(this, "Form31", QStringLiteral("About quillstead"));
    setSilver(this);

    Animated1 = named(new qs::TAnimated(this), "Animated1");
    // The strip is 5 frames of 32 pixels, 160 by 32 in all, so these two numbers must agree with
    // FrameCount and the fixed size below. It is drawn at the widget's own pixel ratio to stay
    // sharp on dense screens.
    Animated1->setBitMap(quillStrip(5, 32, Animated1->devicePixelRatioF()));
    Animated1->setFixedSize(32, 32);  // one frame
    // White is the ground that quillStrip fills in; another colour here would leave white squares
    // behind the quill.
    Animated1->setTransparentColor(qs::clWhite);
    Animated1->FrameCount = 5;
    Animated1->Reverse = true;
    Animated1->setFrame(3);
    Animated1->setInterval(100);
    Animated1->setPlay(true);

    Label1 = named(new QLabel(QStringLiteral("QUILLSTEAD "), this), "Label1");
    QFont title = Label1->font();
    title.setPointSize(18);
    title.setBold(true);
    Label1->setFont(title);
    Label2 = named(new QLabel(this), "Label2");
    Label3 = named(new QLabel(kCopyrightText, this), "Label3");
    Bevel1 = named(new QFrame(this), "Bevel1");
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Image1 = named(new QLabel(this), "Image1");
    Image1->setPixmap(browserPicture(QColor(0x00, 0x00, 0xFF)));
    Image2 = named(new QLabel(this), "Image2");
    Image2->setPixmap(browserPicture(QColor(0x00, 0x80, 0x80)));
    Label4 = named(new QLabel(QStringLiteral("Supports Microsofts IE extensions"), this), "Label4");
    Label5 = named(new QLabel(QStringLiteral("Supports Netscape 2.0 extensions"), this), "Label5");
    // Pointers to the members let one loop create all five labels. The position in this array is
    // also the index given to featurePicture, so Image3 shows picture 0 and Image7 picture 4;
    // reordering the array changes which label gets which picture.
    QLabel **row[] = {&Image3, &Image4, &Image5, &Image6, &Image7};
    const char *rowNames[] = {"Image3", "Image4", "Image5", "Image6", "Image7"};
    for (int i = 0; i < 5; ++i) {
        QLabel *picture = named(new QLabel(this), rowNames[i]);
        picture->setPixmap(featurePicture(i));
        picture->setScaledContents(true);  // stretched to the label
        picture->setFixedSize(24, 24);
        *row[i] = picture;
    }
    // Credits, on the left, first in the tab order.
    BitBtn2 = formButton(this, "BitBtn2", QStringLiteral("Credits"), &TForm31::BitBtn2Click);
    BitBtn1 = formButton(this, "BitBtn1", QStringLiteral("&Ok"), &TForm31::BitBtn1Click);

    MessageDialog1 = new qs::TMessageDialog(this);
    MessageDialog1->setObjectName(QStringLiteral("MessageDialog1"));
    MessageDialog1->MsgType = qs::mtInformation;
    MessageDialog1->Buttons = qs::mbOK;
    MessageDialog1->Text = kCreditsText;

    auto *heading = new QHBoxLayout;
    heading->addWidget(Animated1, 0, Qt::AlignTop);
    heading->addWidget(Label1);
    heading->addWidget(Label2);
    heading->addStretch();
    auto *extensions = new QGridLayout;
    // Each browser picture spans both rows, so it stands beside the two labels stacked in column
    // 1. That column takes the spare width, which keeps the pictures at the outer edges.
    extensions->addWidget(Image1, 0, 0, 2, 1);
    extensions->addWidget(Label4, 0, 1, Qt::AlignHCenter);
    extensions->addWidget(Label5, 1, 1, Qt::AlignHCenter);
    extensions->addWidget(Image2, 0, 2, 2, 1);
    extensions->setColumnStretch(1, 1);
    auto *pictures = new QHBoxLayout;
    for (QLabel *picture : {Image3, Image4, Image5, Image6, Image7})
        pictures->addWidget(picture);
    pictures->addStretch();
    pictures->addWidget(BitBtn2);
    pictures->addWidget(BitBtn1);

    auto *top = new QVBoxLayout(this);
    top->addLayout(heading);
    top->addWidget(Label3);
    top->addWidget(Bevel1);
    top->addLayout(extensions);
    top->addLayout(pictures);
    // Ties the window to the layout's size hint: it grows with longer text, such as the version,
    // and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FormCreate();
    centreOnScreen(this);
}

void TForm31::FormCreate() { Label2->setText(ProgramVersion); }

// Runs on each showing, so a reopened window starts on the credits button again and not on the
// button last used.
void TForm31::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    BitBtn2->setFocus();
}

void TForm31::BitBtn1Click() { close(); }

void TForm31::BitBtn2Click() { MessageDialog1->Execute(); }

}  // namespace quillst
