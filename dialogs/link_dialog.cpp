/*
 * Collects a link, its description and an optional picture, and hands the finished anchor line
 * over when OK is pressed. Activation fills the two text boxes with the records of the URL list,
 * and OK adds the new link to that same list, so it is offered the next time. values() takes the
 * snapshot that both the record and the anchor line are built from. Recording comes before the
 * hand-over, and a failure there keeps the dialog open.
 */
#include "dialogs/link_dialog.h"

#include "components/message_dialog.h"
#include "components/tab_moves_on.h"
#include "dialogs/image_dialog.h"
#include "dialogs/tag_dialog_parts.h"
#include "dialogs/url_list_file.h"
#include "platform/activation.h"
#include "platform/widgets/file_system_controls.h"
#include "platform/widgets/gif_box.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace quillst {

TForm11 *Form11 = nullptr;

TForm11::TForm11(QWidget *parent) : QDialog(parent)
{
    setUpDialogFrame(this, "Form11", QStringLiteral("Create link "));
    // It closes only through its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    ComboBox2 = named(new QComboBox(this), "ComboBox2");
    ComboBox2->setEditable(true);
    // Enter in the box does not add the typed text to its list; the entries come from
    // FormActivate() alone. ComboBox3 is set up the same way.
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    setHint(ComboBox2, QStringLiteral("Type in your link, or click on the pulldown glyph on the left to open the list "
                                      "of previous used urls|"));
    ComboBox1 = makeResourceTypeBox("ComboBox1", ComboBox2, this);
    setHint(ComboBox1, QStringLiteral("Select a resource type"));
    ComboBox3 = named(new QComboBox(this), "ComboBox3");
    ComboBox3->setEditable(true);
    ComboBox3->setInsertPolicy(QComboBox::NoInsert);
    setHint(ComboBox3, QStringLiteral("Type in the description of this link, or click on the pulldown glyph on the "
                                      "right to open a list of previous used descriptions|"));

    picture_ = new QButtonGroup(this);
    RadioGroup1 = radioGroup("RadioGroup1", QStringLiteral("Image properties"),
                             {QStringLiteral("Image on left side"), QStringLiteral("Image on right side"),
                              QStringLiteral("No image at all")},
                             picture_, this);
    setHint(RadioGroup1, QStringLiteral("Select a image to be displayed before the link|"));
    picture_->button(LinkValues::NoPicture)->setChecked(true);

    // Nothing else in this constructor sets the drive, directory, filter and file boxes, so this
    // call has to stay ahead of every line that uses them.
    takeFileChooser(this, makeFileChooser(this, 1, QStringLiteral("*.GIF"), QStringLiteral("GIF|*.GIF|JPG|*.JPG")));
    // The filter box's first entry sets the same mask.
    FileListBox1->setMask(QStringLiteral("*.GIF"));
    setHint(DriveComboBox1, QStringLiteral("Select a drive |"));
    setHint(DirectoryListBox1, QStringLiteral("Directory list box, choose a directory of your choice|"));
    setHint(FilterComboBox1, QStringLiteral("Select a graphics type|"));
    setHint(FileListBox1, QStringLiteral("Select the graphic of your choice click it twice to append to the link, "
                                         "double click for a preview of gif file"));
    connect(FileListBox1, &qs::TFileListBox::DblClick, this, &TForm11::FileListBox1DblClick);

    Panel1 = named(new QWidget(this), "Panel1");
    GifBox1 = named(new qs::TGifBox(Panel1), "GifBox1");
    GifBox1->setStretch(true);
    GifBox1->setMinimumSize(100, 100);
    (new QVBoxLayout(Panel1))->addWidget(GifBox1);

    BitBtn1 = formButton(this, "BitBtn1", QStringLiteral("OK"), &TForm11::BitBtn1Click);
    setHint(BitBtn1, QStringLiteral("If all went ok, click here to transport the data to the main edit box|"));
    BitBtn2 = formButton(this, "BitBtn2", QStringLiteral("Cancel"), &TForm11::BitBtn2Click);
    setHint(BitBtn2, QStringLiteral("Click here to go back to the editbox, any changes in the link will not be "
                                    "transported|"));

    auto *link = new QGridLayout;
    link->addWidget(ComboBox1, 0, 0);
    link->addWidget(ComboBox2, 0, 1);
    link->addWidget(new QLabel(QStringLiteral("Description of link"), this), 1, 0);
    link->addWidget(ComboBox3, 1, 1);
    auto *files = new QVBoxLayout;
    files->addWidget(DriveComboBox1);
    files->addWidget(DirectoryListBox1);
    files->addWidget(FileListBox1);
    files->addWidget(FilterComboBox1);
    auto *side = new QVBoxLayout;
    side->addWidget(RadioGroup1);
    side->addWidget(Panel1);
    side->addStretch();
    side->addWidget(BitBtn1);
    side->addWidget(BitBtn2);
    auto *lower = new QHBoxLayout;
    lower->addLayout(files);
    lower->addLayout(side);
    auto *top = new QVBoxLayout(this);
    top->addLayout(link);
    top->addLayout(lower);
    // Ties the window to its layout's size hint, so the user cannot resize it.
    top->setSizeConstraint(QLayout::SetFixedSize);

    qs::FormActivation::watch(this, [this] { FormActivate(); });
    // The link row, the file chooser down the left, then the picture's place and the buttons.
    QWidgetList order{ComboBox1, ComboBox2, ComboBox3, DriveComboBox1, DirectoryListBox1, FileListBox1, FilterComboBox1};
    for (QAbstractButton *b : picture_->buttons())
        order << b;
    qs::tabChain(order << BitBtn1 << BitBtn2);
}

LinkValues TForm11::values() const
{
    LinkValues v;
    v.url = ComboBox2->currentText();
    v.description = ComboBox3->currentText();
    // checkedId() is -1 when no button is checked; qMax turns that into 0, PictureLeft, so the
    // cast always gets an id from the enum's range.
    v.picture = LinkValues::Picture(qMax(0, picture_->checkedId()));
    v.pictureName = chosenFileName(FileListBox1);
    return v;
}

void TForm11::FormActivate()
{
    // Clearing first keeps repeated activations from piling up the same records.
    ComboBox2->clear();
    ComboBox2->clearEditText();
    ComboBox3->clear();
    ComboBox3->clearEditText();
    // A missing list offers nothing; an unreadable one offers nothing either, and the next
    // OK reports it when it tries to record the link.
    for (const UrlRecord &r : readUrlList(urlListPath())) {
        // Both boxes get one entry per record, so equal indexes belong to the same link, and a
        // description used twice is listed twice.
        ComboBox2->addItem(r.url);
        ComboBox3->addItem(r.description);
    }
    // Adding the first item to an empty combo box selects it, which would put an old link into the
    // edit field. Index -1 drops the selection and leaves both fields blank.
    ComboBox2->setCurrentIndex(-1);
    ComboBox3->setCurrentIndex(-1);
}

void TForm11::FileListBox1DblClick() { previewGifEntry(FileListBox1, GifBox1); }

void TForm11::BitBtn1Click()
{
    const LinkValues v = values();
    QString error;
    const QString path = urlListPath(&error);
    // Without a usable path nothing is appended, and the first error is the one reported.
    if (error.isEmpty())
        error = appendUrlRecord(path, {v.url, v.description});
    // The link is neither handed over nor lost: the entries stay in the open dialog, and OK can be
    // pressed again.
    if (!error.isEmpty()) {
        qs::MessageDlg(this, error, qs::mtError, qs::mbOK);
        return;
    }
    // Reached only once the record is written. The line is built from the same snapshot v, so list
    // and document get the same URL and description.
    handOverAndClose(this, PendingLink, {buildLinkLine(v)});
}

// Leaves without touching the URL list or PendingLink.
void TForm11::BitBtn2Click() { close(); }

}  // namespace quillst
