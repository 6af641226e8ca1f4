/*
 * Plays the clip that is double-clicked in the file list, inside a panel beside it. The
 * constructor adds the player, the button and the panel to the layouts returned by setUpViewer, so
 * that call comes first.
 */
#include "dialogs/avi_viewer.h"

#include "components/message_dialog.h"
#include "dialogs/avi_viewer_player.h"
#include "dialogs/bitmap_viewer_parts.h"
#include "platform/widgets/file_system_lists.h"

#include <QFrame>

namespace quillst {

TForm45 *Form45 = nullptr;

TForm45::TForm45(QWidget *parent) : QDialog(parent)
{
    const ViewerLayout frame = setUpViewer(this, "Form45", QStringLiteral("View avi files"), QStringLiteral("*.AVI"),
                                           &TForm45::FileListBox1DblClick);

    MediaPlayer1 = named(new TMediaPlayer(this), "MediaPlayer1");
    frame.column->addWidget(MediaPlayer1);
    BitBtn1 = formButton(this, "BitBtn1", QStringLiteral("Cancel"), &TForm45::BitBtn1Click);
    frame.column->addWidget(BitBtn1);

    Panel1 = named(new QFrame(this), "Panel1");
    Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Panel1->setFixedSize(321, 241);
    // The panel must exist by now, which is why it is created before the player is given its
    // display.
    MediaPlayer1->setDisplay(Panel1);
    frame.top->addWidget(Panel1);
    // With the form as context object, the connection ends when the form is destroyed, so the
    // lambda cannot run on a dead form.
    connect(MediaPlayer1, &TMediaPlayer::OnError, this,
            [this](const QString &text) { qs::MessageDlg(this, text, qs::mtError, qs::mbOK); });
}

void TForm45::FileListBox1DblClick()
{
    const QByteArray native = FileListBox1->NativeFileName();
    // An empty name means there is no file to open, and the current clip is left alone.
    if (native.isEmpty())
        return;
    const QString path = FileListBox1->FileName();
    MediaPlayer1->DeviceType = TMediaPlayer::dtAutoSelect;
    // A name that is not valid UTF-8 has no text path: the clip is opened by its bytes.
    MediaPlayer1->FileName = path.isEmpty() ? qs::shownFilePath(native) : path;
    // Cleared for ordinary names, or the bytes of an earlier clip would remain set beside the new
    // name.
    MediaPlayer1->NativeFileName = path.isEmpty() ? native : QByteArray();
    MediaPlayer1->Open();
}

// Closing leaves the clip open and playing.
void TForm45::BitBtn1Click() { close(); }

}  // namespace quillst
