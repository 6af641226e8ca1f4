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
    QFrame *Panel1;  // the local side's frame
    qs::TDirectoryListBox *DirectoryListBox1;  // the local directories
    qs::TDriveComboBox *DriveComboBox1;  // the local drive
    qs::TFileListBox *FileListBox1;  // the local files
    QPushButton *Button2;  // "MkDir" (local)
    QPushButton *Button3;  // "RmDir" (local)
    QPushButton *Button6;  // "View"
    QPushButton *Button7;  // "Exec"
    QPushButton *Button8;  // "Rename" (local)
    QPushButton *Button9;  // "Delete" (local)
    QPushButton *Button14;  // "Refresh" (local)
    // Remote panel.
    QFrame *Panel2;  // the server side's frame
    QListWidget *ListBox1;   // directories
    QListWidget *ListBox2;   // files
    QPushButton *Button4;  // "MkDir" (server)
    QPushButton *Button5;  // "RmDir" (server)
    QPushButton *Button12;  // "Rename" (server)
    QPushButton *Button13;  // "Delete" (server)
    QPushButton *Button15;  // "Refresh" (server)
    // Transfers, counter, trace and session buttons.
    QPushButton *SpeedButton1;  // "Transfer file(s) to server"
    QPushButton *SpeedButton2;  // "Transfer file(s) to local disc"
    qs::TLEDLabel *bytecounter;
    QLabel *Label1;  // "Connected to "
    QLabel *Label2;  // the server's name, "[OFFLINE]" without one
    QPlainTextEdit *Log;
    QPushButton *Button11;  // "&Disconnect from server"
    QPushButton *Button1;  // "&Connect to server"
    QPushButton *Button16;  // "C&reate logfile"
    QPushButton *Button10;  // "E&xit"

    TFtp *Ftp1;  // the FTP engine
    qs::TBalloonHint *BalloonHint1;  // the balloon tool tips
    TInputForm *InputForm;
    TForm2 *Form2;  // the site picker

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
    void buildLocalPanel();
    void buildRemotePanel();
    void buildTransferRow();
    void buildTraceAndSession();
    void connectCommands();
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
    bool selectedRemoteName(const QListWidget *list, QByteArray &name);
    // Removes the entry selected in `list` on the server once the user confirms it.
    void removeSelected(FtpCommand command, const QListWidget *list, const QString &caption,
                        void (TFtp::*remove)(const QByteArray &));
    void showRemoteLists(const QStringList &directories, const QList<QByteArray> &directoryNames,
                         const QStringList &files, const QList<QByteArray> &fileNames);

    bool closing_ = false;
    bool refresh_ = false;
    bool ended_ = false;
    qsizetype logCapacity_ = 1 << 20;
    // The server's bytes of each row of the remote lists, so each entry names its own file.
    QList<QByteArray> remoteDirectoryNames_, remoteFileNames_;
};

}  // namespace qvftp
