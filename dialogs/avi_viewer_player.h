#pragma once
// TMediaPlayer: the class library's media player control as the AVI viewer uses it, over Qt
// Multimedia: a row of buttons (Play, Pause, Stop), a file name opened on request and a
// display widget that shows the picture. Opening is asynchronous: the clip is ready when
// mediaStatus() reaches LoadedMedia, and a clip that cannot be opened raises OnError.

#include <QMediaPlayer>
#include <QString>
#include <QWidget>

class QAudioOutput;
class QPushButton;
class QVideoWidget;

class QFile;

namespace quillst {

class TMediaPlayer : public QWidget {
    Q_OBJECT
public:
    enum TMPDeviceTypes { dtAutoSelect, dtAVIVideo };

    explicit TMediaPlayer(QWidget *parent = nullptr);

    TMPDeviceTypes DeviceType = dtAutoSelect;
    QString FileName;
    // The bytes of the clip's path when its name is not valid UTF-8, so that FileName, which
    // only shows it, cannot open it; empty: FileName is opened.
    QByteArray NativeFileName;

    // The panel the picture is shown in; the video surface fills it.
    void setDisplay(QWidget *display);

    // Opens FileName, replacing the clip open before.
    void Open();
    void Play();
    void Pause();
    void Stop();

    // The media framework's player, made on first use: making one connects to the sound
    // server, which a program that never plays a clip has no business doing.
    QMediaPlayer *player();
    QVideoWidget *videoSurface() const { return video_; }

    QPushButton *btPlay;
    QPushButton *btPause;
    QPushButton *btStop;

signals:
    // The interface's error text for a clip that cannot be opened or played: once per Open,
    // however many errors the media framework reports for the clip.
    void OnError(const QString &text);

private:
    void reportError();

    QMediaPlayer *player_ = nullptr;
    QAudioOutput *audio_ = nullptr;
    QVideoWidget *video_;
    QFile *clip_ = nullptr;  // the file a clip named by its bytes is read from
    bool errorReported_ = false;
};

// The media control interface's texts for a clip it cannot open: the file is gone, or it is no
// clip the interface can play.
QString mediaErrorText(bool fileExists);

}  // namespace quillst
