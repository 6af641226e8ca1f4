// TForm1, the FTP client's main window: the local file panel on the left, the server's
// directories and files on the right, the transfer buttons, the byte counter and the trace of
// the conversation. All FTP work goes through the engine Ftp1; the window starts operations,
// shows their reports and keeps remote commands closed while one runs (the hourglass).
#pragma once

#include "ftpclient/ftp.h"
#include "ftpclient/ftp_main_logic.h"

#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace qs {
class TBalloonHint;
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
class TLEDLabel;
}

namespace qvftp {

class TForm2;
class TInputForm;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Without a transport the engine talks over real sockets; the site picker reads the
    // user's site list.
    explicit TForm1(QWidget *parent = nullptr, std::unique_ptr<FtpTransport> transport = nullptr);
    ~TForm1() override;

    // Local panel.
    QFrame *Panel1;
    qs::TDirectoryListBox *DirectoryListBox1;
    qs::TDriveComboBox *DriveComboBox1;
    qs::TFileListBox *FileListBox1;
    QPushButton *Button2, *Button3, *Button6, *Button7, *Button8, *Button9, *Button14;
    // Remote panel.
    QFrame *Panel2;
    QListWidget *ListBox1;   // directories
    QListWidget *ListBox2;   // files
    QPushButton *Button4, *Button5, *Button12, *Button13, *Button15;
    // Transfers, counter, trace and session buttons.
    QPushButton *SpeedButton1, *SpeedButton2;
    qs::TLEDLabel *bytecounter;
    QLabel *Label1, *Label2;
    QPlainTextEdit *Log;
    QPushButton *Button11, *Button1, *Button16, *Button10;

    TFtp *Ftp1;
    qs::TBalloonHint *BalloonHint1;
    TInputForm *InputForm;
    TForm2 *Form2;

    // The trace file dialog's settings; its last name is kept between uses.
    struct SaveDialog {
        QString Title;
        QString Filter;
        QString FileName;
    } SaveDialog1;

    // Engine events.
    void Ftp1FtpNeedInfo(TFtpInfoNeeded need, QString &value);
    void Ftp1FtpInfo(FtpInfo info, const QByteArray &addinfo);
    void Ftp1FtpError(FtpInfo info, const QByteArray &detail = QByteArray());
    void Ftp1FtpReady();

    // Commands.
    void Button1Click();        // connect
    void Button11Click();       // disconnect
    void ListBox1DblClick();    // change into the selected remote directory
    void Button15Click();       // remote refresh
    void Button4Click();        // remote make directory
    void Button5Click();        // remote remove directory
    void Button12Click();       // remote rename
    void Button13Click();       // remote delete
    void SpeedButton2Click();   // download
    void SpeedButton1Click();   // upload
    void Button6Click();        // view local file
    void Button7Click();        // open local file by its type
    void Button8Click();        // local rename
    void Button9Click();        // local delete
    void Button2Click();        // local make directory
    void Button3Click();        // local remove directory
    void Button14Click();       // local refresh
    void Button16Click();       // save the trace
    void Button10Click();       // exit

    // The state the command guards look at.
    WindowState state() const;
    bool busy() const;
    bool closing() const { return closing_; }
    // The program has been told to end (the quit that followed an exit while connected).
    bool ended() const { return ended_; }
    // The trace's size in characters at which it is emptied before the next line.
    void setLogCapacity(qsizetype characters) { logCapacity_ = characters; }
    QStringList logLines() const;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    QPushButton *button(QWidget *parent, const char *name, const QString &text, const QRect &place,
                        const QString &hint, bool small);
    bool allowed(FtpCommand command) const { return commandAllowed(command, state()); }
    void setBusy();
    void addLogLine(const QString &line);
    void showOffline();
    bool confirm(const QString &text, const QString &caption);
    void showMessage(const QString &text);
    bool ask(const QString &caption, const QString &prompt, QString &text);
    QString selectedText(const QListWidget *list) const;

    bool closing_ = false;
    bool refresh_ = false;
    bool ended_ = false;
    qsizetype logCapacity_ = 1 << 20;
};

}  // namespace qvftp
