#include "dialogs/avi_viewer_player.h"

#include "dialogs/settings_dialog_form.h"

#include <QAudioOutput>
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

    connect(player_, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString &text) {
        emit OnError(text.isEmpty() ? QStringLiteral("The clip %1 cannot be played").arg(FileName) : text);
    });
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
    player_->setSource(QUrl::fromLocalFile(FileName));
}

void TMediaPlayer::Play() { player_->play(); }
void TMediaPlayer::Pause() { player_->pause(); }
void TMediaPlayer::Stop() { player_->stop(); }

}  // namespace quillst
