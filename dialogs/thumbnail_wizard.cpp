/*
 * Builds the thumbnail wizard's form and turns the state of its controls into a page of picture
 * tags. OK takes one snapshot through values(), passes it to thumbnailPageLines() and sends the
 * lines either to the clipboard or through the save dialog. A double click on the body image field
 * reaches the browse dialog by way of the event filter and raises the flag that lets the page name
 * a background. Each activation lowers that flag again, while the result lines stay until the next
 * OK.
 */
#include "dialogs/thumbnail_wizard.h"

#include "components/meter.h"
#include "components/rotary_knob.h"
#include "components/tab_moves_on.h"
#include "components/toggler.h"
#include "dialogs/handoff_clipboard.h"
#include "dialogs/common_dialogs.h"
#include "dialogs/wizard_page_file.h"
#include "dialogs/dialog_kit.h"
#include "platform/activation.h"
#include "platform/widgets/file_system_controls.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace quillst {

TForm43 *Form43 = nullptr;

namespace {

// One entry is one line of Memo1: the constructor joins them with line feeds, so a sentence may
// run on from one entry to the next.
const QStringList kInstructions = {
    QStringLiteral("Select images in the filebox, for multiple images "),
    QStringLiteral("press shift and tag images withleft mousebutton."),
    QStringLiteral("For image width & height use the rotaryknobs in "),
    QStringLiteral("topbox of the wizard.Press ok. to process images "),
    QStringLiteral("and htmlpage creation, select a filename and "),
    QStringLiteral("quillstead  will save the htmlpage, when placing "),
    QStringLiteral("this page on the internet make shure that you"),
    QStringLiteral("upload the imagefile(s) to!."),
};

qs::TRotaryKnob *knob(QWidget *parent, const char *name, int max, QWidget *linked)
{
    auto *k = named(new qs::TRotaryKnob(parent), name);
    k->setMin(0);
    k->setMax(max);
    k->setPosition(0);
    k->setControl(linked);
    k->setFixedSize(60, 60);
    return k;
}

// The caption starts at "0" to agree with the start position that knob() sets.
qs::TPieMeter *pieMeter(QWidget *parent, const char *name)
{
    auto *m = named(new qs::TPieMeter(parent), name);
    m->setCompleted(100);
    m->setForeColor(qs::clLime);
    m->setDirection(qs::TPieMeter::pdCounterClockwise);
    m->setCaption(QStringLiteral("0"));
    m->setFixedSize(50, 50);
    return m;
}

QCheckBox *checkBox(QWidget *parent, const char *name, const QString &caption)
{
    return named(new QCheckBox(caption, parent), name);
}

}  // namespace

TForm43::TForm43(QWidget *parent) : QDialog(parent)
{
    setUpDialogFrame(this, "Form43", QStringLiteral("Thumbnail wizard"));

    // Has to run before FileListBox1 is used below, since nothing else in this constructor sets
    // that pointer.
    takeFileChooser(this, makeFileChooser(this, 1, QStringLiteral("*.GIF;*.JPG"),
                                          QStringLiteral("Gif files|*.GIF|Jpeg files|*.JPG")));
    // Lets several pictures be selected at once; values() collects every selected row.
    FileListBox1->setSelectionMode(QAbstractItemView::ExtendedSelection);

    // The meters and Label3 are created before the knobs because knob() takes their pointers; in
    // the other order it would be given members not yet set.
    PieMeter1 = pieMeter(this, "PieMeter1");
    PieMeter2 = pieMeter(this, "PieMeter2");
    Label3 = named(new QLabel(this), "Label3");
    RotaryKnob1 = knob(this, "RotaryKnob1", 100, PieMeter1);
    RotaryKnob1->setToolTip(QStringLiteral("Image height"));
    RotaryKnob1->setIndicatorColor(qs::RGB(128, 0, 128));
    RotaryKnob2 = knob(this, "RotaryKnob2", 100, PieMeter2);
    RotaryKnob2->setToolTip(QStringLiteral("Image width"));
    RotaryKnob3 = knob(this, "RotaryKnob3", 33, Label3);
    RotaryKnob3->setColor(qs::RGB(192, 192, 192));
    // Replaces the 0 set by knob(), so the wizard starts with five pictures per row, the same
    // default as ThumbnailValues::perRow.
    RotaryKnob3->setPosition(5);

    Edit1 = named(new QLineEdit(this), "Edit1");
    Edit2 = named(new QLineEdit(this), "Edit2");
    setHint(Edit2, QStringLiteral("Click here twice to open browse dialog|"));
    // QLineEdit has no double-click signal, so the dialog watches the edit's events itself.
    Edit2->installEventFilter(this);

    Download = checkBox(this, "Download", QStringLiteral("Make images downloadable"));
    borders = checkBox(this, "borders", QStringLiteral("Borders"));
    centerimg = checkBox(this, "centerimg", QStringLiteral("Center images"));
    copytopage = named(new qs::TChiselCheckBox(this), "copytopage");
    copytopage->setCaption(QStringLiteral("Copy to active page"));
    copytopage->setToolTip(
        QStringLiteral("Check here if you want to move the thumbnails to your active document"));
    copytopage->setMinimumSize(160, 20);

    Memo1 = named(new QPlainTextEdit(this), "Memo1");
    Memo1->setReadOnly(true);
    Memo1->setPlainText(kInstructions.join(QLatin1Char('\n')));

    SaveDialog1 = {QStringLiteral("Save thumbnail page"), QStringLiteral("HTML files|*.HTM"), QStringLiteral("HTM"), {}};

    BitBtn1 = formButton(this, "BitBtn1", QStringLiteral("OK"), &TForm43::BitBtn1Click);
    setHint(BitBtn1, QStringLiteral("Create a thumbnailed htmlpage with selected images in listbox|"));
    BitBtn1->setDefault(true);
    BitBtn2 = formButton(this, "BitBtn2", QStringLiteral("Cancel"), &TForm43::BitBtn2Click);

    auto *knobs = new QGridLayout;
    knobs->addWidget(RotaryKnob1, 0, 0);
    knobs->addWidget(PieMeter1, 0, 1);
    knobs->addWidget(RotaryKnob2, 0, 2);
    knobs->addWidget(PieMeter2, 0, 3);
    knobs->addWidget(RotaryKnob3, 0, 4);
    knobs->addWidget(Label3, 0, 5);
    knobs->addWidget(new QLabel(QStringLiteral("Images per row"), this), 1, 4, 1, 2);

    auto *files = new QVBoxLayout;
    files->addWidget(DriveComboBox1);
    files->addWidget(DirectoryListBox1);
    files->addWidget(FileListBox1);
    files->addWidget(FilterComboBox1);

    auto *options = new QVBoxLayout;
    options->addLayout(knobs);
    options->addLayout(fieldRows({{QStringLiteral("Page title"), Edit1}, {QStringLiteral("Body image"), Edit2}}));
    options->addWidget(Download);
    options->addWidget(borders);
    options->addWidget(centerimg);
    options->addWidget(copytopage);
    options->addWidget(Memo1);
    options->addLayout(buttonRow({BitBtn1, BitBtn2}));

    auto *top = new QHBoxLayout(this);
    top->addLayout(files);
    top->addLayout(options);
    // layout() is valid here because the QHBoxLayout above was constructed on the dialog. The
    // constraint holds the window at its size hint, so it cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    qs::FormActivation::watch(this, [this] { FormActivate(); });
    qs::tabMovesOn(this);
}

// Copies every control into a plain struct, so the page builder needs no widgets. With no picture
// selected, pictures stays empty and the page consists of its frame alone.
ThumbnailValues TForm43::values() const
{
    ThumbnailValues v;
    v.title = Edit1->text();
    v.bodyImage = Edit2->text();
    v.bodyImagePicked = bodyImagePicked_;
    v.height = RotaryKnob1->Position();
    v.width = RotaryKnob2->Position();
    v.perRow = RotaryKnob3->Position();
    v.downloadable = Download->isChecked();
    v.borders = borders->isChecked();
    v.center = centerimg->isChecked();
    v.copyToPage = copytopage->Checked();
    // Walks the rows from the top, so the pictures follow the list's order and not the order of
    // the clicks. Only the file name is kept, which makes the page refer to each picture relative
    // to its own place.
    for (int i = 0; i < FileListBox1->count(); ++i)
        if (FileListBox1->item(i)->isSelected())
            v.pictures << QFileInfo(FileListBox1->item(i)->text()).fileName();
    return v;
}

void TForm43::BitBtn1Click()
{
    // The border text is taken from the check box at every OK, so unchecking "Borders" takes
    // the borders off again.
    const ThumbnailValues v = values();
    // Stored before anything is sent, so resultLines() returns these lines even when saving fails.
    resultLines_ = thumbnailPageLines(v);
    // The same flag made thumbnailPageLines() leave out the page frame; the early return keeps the
    // save dialog from opening as well.
    if (v.copyToPage) {
        handOverByClipboard(PendingThumbnails, pageText(resultLines_));
        close();
        return;
    }
    // Only a failed save keeps the wizard open, with its settings intact for another OK.
    if (savePageThroughDialog(this, SaveDialog1, resultLines_) != PageSaveResult::Failed)
        close();
}

void TForm43::BitBtn2Click() { close(); }

// Shows just the name of the browsed file, so "C:/art/back.gif" becomes "back.gif" in the edit and
// later in the page.
void TForm43::Edit2DblClick()
{
    openRememberedFile(this, QStringLiteral("Browse for body image"), QStringLiteral("GIFfiles|*.GIF|JPeGfiles|*.JPG"),
                       QStringLiteral("GIF"), openDialogFile_);
    // Whichever button closed the dialog, the edit gets its current file.
    Edit2->setText(openDialogFile_.isEmpty() ? QString() : QFileInfo(openDialogFile_).fileName());
    // Typing into Edit2 does not set this flag; without it thumbnailPageLines() ignores the text
    // and writes a plain body element.
    bodyImagePicked_ = true;
}

// Leaves the text of Edit2 alone, so a name can still be shown there while the flag is down.
void TForm43::FormActivate() { bodyImagePicked_ = false; }

bool TForm43::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit2 && event->type() == QEvent::MouseButtonDblClick) {
        Edit2DblClick();
        // Returning true ends the event here, so the line edit does not also select the word under
        // the pointer.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace quillst
