#include "dialogs/gif_viewer.h"

#include "components/message_dialog.h"
#include "components/toggler.h"
#include "dialogs/bitmap_viewer_parts.h"
#include "platform/widgets/gif_box.h"

#include <QAbstractItemModel>
#include <QFileIconProvider>

namespace quillst {

TForm39 *Form39 = nullptr;

TForm39::TForm39(QWidget *parent) : QDialog(parent)
{
    const ViewerLayout frame = setUpViewer(this, "Form39", QStringLiteral("View giffile(s)"), QStringLiteral("*.GIF"),
                                           &TForm39::FileListBox1DblClick);
    FileListBox1->setToolTip(QStringLiteral("Double click filename to view picture"));
    // The file list shows a file glyph before each name, whenever it is filled.
    const auto addGlyphs = [this](int first, int last) {
        const QIcon glyph = QFileIconProvider().icon(QFileIconProvider::File);
        for (int row = first; row <= last; ++row)
            FileListBox1->item(row)->setIcon(glyph);
    };
    addGlyphs(0, FileListBox1->count() - 1);
    connect(FileListBox1->model(), &QAbstractItemModel::rowsInserted, this,
            [addGlyphs](const QModelIndex &, int first, int last) { addGlyphs(first, last); });

    stretch2 = named(new qs::TLEDCheckBox(this), "stretch2");
    stretch2->setShape(qs::TLEDCheckBox::shCircle);
    stretch2->setUnlitColor(qs::clGreen);
    stretch2->setCaption(QStringLiteral("Stretch"));
    stretch2->setToolTip(QStringLiteral("Enlarge picture "));
    stretch2->setMinimumSize(97, 17);
    connect(stretch2, &qs::TLEDCheckBox::OnClick, this, &TForm39::stretch2Click);
    BitBtn1 = formButton(this, "BitBtn1", QStringLiteral("&Back to QLS"), &TForm39::BitBtn1Click);
    frame.column->addWidget(stretch2);
    frame.column->addWidget(BitBtn1);

    GifBox1 = named(new qs::TGifBox(this), "GifBox1");
    GifBox1->setVbxProperty(qs::TGifBox::PropStretch, true);
    GifBox1->setFixedSize(321, 289);
    frame.top->addWidget(GifBox1);
}

void TForm39::FileListBox1DblClick()
{
    const QString error = qs::showListedGif(FileListBox1, GifBox1);
    if (!error.isEmpty())
        qs::MessageDlg(this, error, qs::mtError, qs::mbOK);
}

void TForm39::stretch2Click()
{
    const bool on = stretch2->Checked();
    GifBox1->setVbxProperty(qs::TGifBox::PropStretch, on);
    stretch2->setCaption(on ? QStringLiteral("Stretch off") : QStringLiteral("Stretch on"));
}

void TForm39::BitBtn1Click() { close(); }

}  // namespace quillst
