/*
 * Builds the image source dialog in code and turns its controls into one IMG line. The constructor
 * makes the controls and connects the slots; on OK, values() takes a snapshot of them,
 * buildImageLine() makes the line and the hand-off carries it under PendingImage. Cancel closes
 * without handing anything over. The GIF preview helper stands outside the class so that other
 * dialogs can call it.
 */
#include "dialogs/image_dialog.h"

#include "components/message_dialog.h"
#include "dialogs/handoff.h"
#include "dialogs/tag_dialog_parts.h"
#include "platform/widgets/file_system_controls.h"
#include "platform/widgets/gauge.h"
#include "platform/widgets/gif_box.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace quillst {

TForm3 *Form3 = nullptr;

// An empty error text means there is nothing to report. The message belongs to box->window(), so
// it appears over whichever dialog holds the preview box.
void previewGifEntry(const qs::TFileListBox *list, qs::TGifBox *box)
{
    const QString error = qs::showListedGif(list, box);
    if (!error.isEmpty())
        qs::MessageDlg(box->window(), error, qs::mtError, qs::mbOK);
}

TForm3::TForm3(QWidget *parent) : QDialog(parent)
{
    setUpDialogFrame(this, "Form3", QStringLiteral("Create image source "));

    // This supplies the drive, directory, filter and file controls, so it must come before the
    // tool tip and the connection below, which use FileListBox1.
    takeFileChooser(this, makeFileChooser(this, 1, QStringLiteral("*.GIF;*.JPG"),
                                          QStringLiteral("GIF files|*.GIF|JPG files|*.JPG")));
    FileListBox1->setToolTip(QStringLiteral("Double click here to preview gif files"));
    connect(FileListBox1, &qs::TFileListBox::DblClick, this, &TForm3::FileListBox1DblClick);

    alignment_ = new QButtonGroup(this);
    // values() casts the checked id to ImageTagValues::Alignment, so the captions must stay in the
    // order of that enum: Centered is 2, the third caption.
    RadioGroup1 = radioGroup("RadioGroup1", QStringLiteral("Alignment of image"),
                             {QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Centered")},
                             alignment_, this);
    alignment_->button(ImageTagValues::Centered)->setChecked(true);
    border_ = new QButtonGroup(this);
    // No border button is checked here, unlike the alignment above; while none is, values()
    // reports NoChoice.
    RadioGroup2 = radioGroup("RadioGroup2", QStringLiteral("Border"),
                             {QStringLiteral("Border "), QStringLiteral("No border")}, border_, this);

    Edit1 = named(new QLineEdit(QStringLiteral("Graphic should be here"), this), "Edit1");

    // Rows top to bottom: Height, Width, Hspace, Vspace; the gauges blue on silver.
    auto *sizes = new QGridLayout;
    // The numbers do not follow the rows: bar 2 is the height and bar 1 the width, and values()
    // relies on the same pairing. The call fills the members through their addresses, so the
    // gauges can be coloured only after it.
    addGaugedBars(sizes, this,
                  {{&ScrollBar2, &Gauge2, "ScrollBar2", "Gauge2", "Height"},
                   {&ScrollBar1, &Gauge1, "ScrollBar1", "Gauge1", "Width"},
                   {&ScrollBar3, &Gauge3, "ScrollBar3", "Gauge3", "Hspace"},
                   {&ScrollBar4, &Gauge4, "ScrollBar4", "Gauge4", "Vspace"}});
    for (qs::TGauge *gauge : {Gauge2, Gauge1, Gauge3, Gauge4}) {
        gauge->setForeColor(Qt::blue);
        gauge->setBackColor(QColor(192, 192, 192));
    }

    Panel1 = named(new QWidget(this), "Panel1");
    GifBox1 = named(new qs::TGifBox(Panel1), "GifBox1");
    GifBox1->setToolTip(QStringLiteral("Gif previewbox"));
    GifBox1->setStretch(true);
    GifBox1->setMinimumSize(120, 120);
    (new QVBoxLayout(Panel1))->addWidget(GifBox1);

    BitBtn1 = formButton(this, "BitBtn1", QStringLiteral("OK"), &TForm3::BitBtn1Click);
    BitBtn1->setDefault(true);
    BitBtn2 = formButton(this, "BitBtn2", QStringLiteral("Cancel"), &TForm3::BitBtn2Click);

    auto *files = new QVBoxLayout;
    files->addWidget(DriveComboBox1);
    files->addWidget(DirectoryListBox1);
    files->addWidget(FileListBox1);
    files->addWidget(FilterComboBox1);
    auto *attributes = new QVBoxLayout;
    attributes->addWidget(RadioGroup1);
    attributes->addWidget(RadioGroup2);
    attributes->addWidget(new QLabel(QStringLiteral("Alternate text"), this));
    attributes->addWidget(Edit1);
    attributes->addLayout(sizes);
    auto *preview = new QVBoxLayout;
    preview->addWidget(Panel1);
    preview->addStretch();
    preview->addWidget(BitBtn1);
    preview->addWidget(BitBtn2);
    // The three columns were made without a parent; adding them to this layout gives them one, and
    // the dialog then owns them all.
    auto *top = new QHBoxLayout(this);
    top->addLayout(files);
    top->addLayout(attributes);
    top->addLayout(preview);
    // The dialog keeps the size its contents ask for and cannot be resized by hand.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

ImageTagValues TForm3::values() const
{
    ImageTagValues v;
    v.fileName = chosenFileName(FileListBox1);
    // checkedId() is -1 when no button is checked; qMax turns that into 0, Left. A value of -1
    // would make buildImageLine() read before the start of its word table.
    v.alignment = ImageTagValues::Alignment(qMax(0, alignment_->checkedId()));
    v.altText = Edit1->text();
    // The ids cannot be cast as the alignment is: NoChoice is 0 in the enum, so id 0 has to become
    // 1 and id 1 has to become 2, while -1 falls to the default.
    switch (border_->checkedId()) {
    case 0: v.border = ImageTagValues::WithBorder; break;
    case 1: v.border = ImageTagValues::NoBorder; break;
    default: v.border = ImageTagValues::NoChoice; break;
    }
    v.height = ScrollBar2->value();
    v.width = ScrollBar1->value();
    v.hspace = ScrollBar3->value();
    v.vspace = ScrollBar4->value();
    return v;
}

void TForm3::BitBtn1Click()
{
    handOverAndClose(this, PendingImage, {buildImageLine(values())});  // on an error it stays open, no flag set
}

void TForm3::BitBtn2Click() { close(); }

void TForm3::FileListBox1DblClick() { previewGifEntry(FileListBox1, GifBox1); }

}  // namespace quillst
