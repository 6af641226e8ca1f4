/*
 * Builds the bitmap viewer window and shows the picked file in a label inside a panel. A
 * double-click takes the path from FileListBox1 to loadPictureFile, which yields either an error
 * text for a message box or a new image, kept in picture_ and drawn through Image1. The check box
 * changes only how Image1 scales, so loading and stretching do not depend on each other.
 */
#include "dialogs/bitmap_viewer.h"

#include "components/message_dialog.h"
#include "components/toggler.h"
#include "dialogs/bitmap_viewer_parts.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>

namespace quillst {

TForm40 *Form40 = nullptr;

TForm40::TForm40(QWidget *parent) : QDialog(parent)
{
    // Has to come first: it sets FileListBox1, used just below, and returns the layouts that
    // receive the remaining controls.
    const ViewerLayout frame = setUpViewer(this, "Form40", QStringLiteral("View bitmaps"), QStringLiteral("*.BMP"),
                                           &TForm40::FileListBox1DblClick);
    FileListBox1->setToolTip(QStringLiteral("Doubleclick image to view"));

    LEDCheckBox1 = named(new qs::TLEDCheckBox(this), "LEDCheckBox1");
    LEDCheckBox1->setCaption(QStringLiteral("Stretch image"));
    LEDCheckBox1->setMinimumSize(121, 17);
    connect(LEDCheckBox1, &qs::TLEDCheckBox::OnClick, this, &TForm40::LEDCheckBox1Click);
    BitBtn1 = formButton(this, "BitBtn1", QStringLiteral("Back to QLS"), &TForm40::BitBtn1Click);
    frame.column->addWidget(LEDCheckBox1);
    frame.column->addWidget(BitBtn1);

    Panel1 = named(new QFrame(this), "Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setLineWidth(2);
    Panel1->setFixedSize(329, 297);
    auto *inside = new QVBoxLayout(Panel1);
    inside->setContentsMargins(0, 0, 0, 0);
    Image1 = named(new QLabel(Panel1), "Image1");
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    inside->addWidget(Image1);
    frame.top->addWidget(Panel1);
}

void TForm40::FileListBox1DblClick()
{
    // The list's own directory: another window's directory list may have moved the current one.
    const QString path = FileListBox1->FileName();
    if (path.isEmpty())
        return;
    PictureFile file = loadPictureFile(path);
    if (!file.error.isEmpty()) {
        qs::MessageDlg(this, file.error, qs::mtError, qs::mbOK);
        return;  // the previous picture stays
    }
    // Reached only with a decoded image, so picture_ and Image1 change together or not at all.
    picture_ = std::move(file.image);
    Image1->setPixmap(QPixmap::fromImage(picture_));
}

// The setting belongs to the label, so it also holds for pictures loaded later.
void TForm40::LEDCheckBox1Click() { Image1->setScaledContents(LEDCheckBox1->Checked()); }

void TForm40::BitBtn1Click() { close(); }

}  // namespace quillst
