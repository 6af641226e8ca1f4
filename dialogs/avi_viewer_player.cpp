#include "dialogs/avi_viewer_player.h"

#include "dialogs/settings_dialog_form.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QVideoWidget>

namespace quillst {

TMediaPlayer::TMediaPlayer(QWidget *parent) : QWidget(parent)
{
    player_ = new QMediaPlayer(this);
    audio_ = new QAudioOutput(this);
    player_->setAudioOutput(audio_);
    video_ = new QVideoWidget;  // parented by setDisplay
    player_->setVideoOutput(video_);

    btPlay = named(new QPushButton(QStringLiteral("Play"), this), "btPlay");
    btPause = named(new QPushButton(QStringLiteral("Pause"), this), "btPause");
    btStop = named(new QPushButton(QStringLiteral("Stop"), this), "btStop");
    connect(btPlay, &QPushButton::clicked, this, &TMediaPlayer::Play);
    connect(btPause, &QPushButton::clicked, this, &TMediaPlayer::Pause);
    connect(btStop, &QPushButton::clicked, this, &TMediaPlayer::Stop);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (QPushButton *b : {btPlay, btPause, btStop})
        row->addWidget(b);

    connect(player_, &QMediaPlayer::errorOccurred, this, &TMediaPlayer::reportError);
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
    emit OnError(mediaErrorText(QFileInfo(FileName).isFile()));
}

void TMediaPlayer::setDisplay(QWidget *display)
{
    display_ = display;
    auto *fill = new QHBoxLayout(display);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(video_);
}

void TMediaPlayer::Open()
{
    // Automatic selection: the media framework picks the decoder from the file.
    player_->stop();
    errorReported_ = false;
    player_->setSource(QUrl::fromLocalFile(FileName));
}

void TMediaPlayer::Play() { player_->play(); }
void TMediaPlayer::Pause() { player_->pause(); }
void TMediaPlayer::Stop() { player_->stop(); }

}  // namespace quillst
