#include "dialogs/avi_viewer_player.h"

#include "dialogs/dialog_kit.h"
#include "platform/widgets/file_system_lists.h"

#include <QAudioOutput>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QVideoWidget>

#include <utility>

#include <sys/stat.h>

namespace quillst {

TMediaPlayer::TMediaPlayer(QWidget *parent) : QWidget(parent)
{
    video_ = new QVideoWidget;  // parented by setDisplay

    btPlay = formButton(this, "btPlay", QStringLiteral("Play"), &TMediaPlayer::Play);
    btPause = formButton(this, "btPause", QStringLiteral("Pause"), &TMediaPlayer::Pause);
    btStop = formButton(this, "btStop", QStringLiteral("Stop"), &TMediaPlayer::Stop);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (QPushButton *b : {btPlay, btPause, btStop})
        row->addWidget(b);
}

QMediaPlayer *TMediaPlayer::player()
{
    if (!player_) {
        player_ = new QMediaPlayer(this);
        audio_ = new QAudioOutput(this);
        player_->setAudioOutput(audio_);
        player_->setVideoOutput(video_);
        connect(player_, &QMediaPlayer::errorOccurred, this, &TMediaPlayer::reportError);
    }
    return player_;
}

QString mediaErrorText(bool fileExists)
{
    return fileExists ? QStringLiteral("The specified file cannot be played on the specified MCI device. The file "
                                       "may be corrupt, or not in the correct format.")
                      : QStringLiteral("The specified file was not found. Make sure the path and filename are correct.");
}

void TMediaPlayer::reportError()
{
    // The framework reports one fault in several steps (the stream's type, then the stream).
    if (errorReported_)
        return;
    errorReported_ = true;
    struct stat st;
    const bool exists = NativeFileName.isEmpty()
                            ? QFileInfo(FileName).isFile()
                            : ::stat(NativeFileName.constData(), &st) == 0 && S_ISREG(st.st_mode);
    emit OnError(mediaErrorText(exists));
}

void TMediaPlayer::setDisplay(QWidget *display)
{
    auto *fill = new QHBoxLayout(display);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(video_);
}

void TMediaPlayer::Open()
{
    // Automatic selection: the media framework picks the decoder from the file.
    QMediaPlayer *const media = player();
    media->stop();
    errorReported_ = false;
    QFile *clip = nullptr;
    if (NativeFileName.isEmpty()) {
        media->setSource(QUrl::fromLocalFile(FileName));
    } else {
        // The framework takes file names as text, which cannot spell this one: the clip is
        // read from the file opened by its bytes.
        clip = new QFile(this);
        if (qs::openNativeFile(*clip, NativeFileName)) {
            media->setSourceDevice(clip, QUrl::fromLocalFile(FileName));
        } else {
            delete std::exchange(clip, nullptr);
            media->setSource(QUrl());
        }
    }
    delete std::exchange(clip_, clip);  // the clip read before, now replaced
    if (!NativeFileName.isEmpty() && !clip_)
        reportError();
}

void TMediaPlayer::Play() { player()->play(); }
void TMediaPlayer::Pause() { player()->pause(); }
void TMediaPlayer::Stop() { player()->stop(); }

}  // namespace quillst
