/*
 * Builds the window and turns each button press into a checked engine command or a local file
 * operation. A remote handler asks the guards, gathers its names and answers, raises the hourglass
 * and then calls Ftp1; the outcome comes back later through the engine callbacks, which write the
 * trace, fill the lists and lower the hourglass. Two flags carry intent across that gap: refresh_
 * asks for a listing once a connect or directory change is done, and closing_ asks for the program
 * to end once the session is gone. The rows of the remote lists and the stored server names share
 * one order, and commands depend on it.
 */
#include "ftpclient/ftp_main.h"

#include "components/balloon.h"
#include "components/exec.h"
#include "components/message_dialog.h"
#include "components/tab_moves_on.h"
#include "ftpclient/ftp_input.h"
#include "ftpclient/ftp_listing.h"
#include "ftpclient/ftp_main_boxes.h"
#include "components/led_display.h"
#include "ftpclient/site_picker.h"
#include "platform/widgets/file_system_controls.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace qvftp {

namespace {

// The same silver in two colour types: this one for Qt palettes, the next for the LED label.
// Change both together, or the counter's background stands apart from the lists.
const QColor kSilver(192, 192, 192);
constexpr qs::TColor kSilverColour = qs::RGB(192, 192, 192);

QFont arial(int pixels, bool bold)
{
    // The size is in pixels, not points, so that text keeps its proportion to the fixed pixel
    // rectangles whatever the screen's resolution.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void silver(QWidget *widget)
{
    // Starts from the widget's present palette and replaces just the Base role, the background of
    // lists and text fields; the other colours stay as they were.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Base, kSilver);
    widget->setPalette(palette);
}

// Hands back the pointer in its own type, so a widget can be created, named, positioned and
// assigned in one expression. The rectangle is relative to the widget's parent.
template <typename W>
W *place(W *widget, const char *name, const QRect &rect)
{
    widget->setObjectName(QLatin1String(name));
    widget->setGeometry(rect);
    return widget;
}

QFrame *panel(QWidget *parent, const char *name, const QRect &rect)
{
    auto *frame = place(new QFrame(parent), name, rect);
    frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
    frame->setLineWidth(2);
    return frame;
}

// The launcher splits its program text at blanks and groups by quotes.
QString programText(const QStringList &command)
{
    if (command.size() == 1)
        return command.first();
    // Each word gets its own quotes so that a blank inside it does not split it: the words edit,
    // -r and my file become "edit" "-r" "my file". A command of one word has already gone back as
    // it stands.
    QStringList quoted;
    for (const QString &word : command)
        quoted << QLatin1Char('"') + word + QLatin1Char('"');
    return quoted.join(QLatin1Char(' '));
}

}  // namespace

TForm1::TForm1(QWidget *parent, std::unique_ptr<FtpTransport> transport) : QWidget(parent)
{
    // The engine is created with this window as its parent and takes over the transport. Its
    // callbacks capture this and touch labels, lists and trace, which exist only after build();
    // that order works because no command is started before the constructor ends.
    Ftp1 = new TFtp(this, std::move(transport));
    // 21 is the standard FTP control port. Binary mode moves a file's bytes unchanged, where a
    // text mode could convert line ends.
    Ftp1->FtpPort = 21;
    Ftp1->TransferMode = BinaryTransfer;
    Ftp1->OnFtpNeedInfo = [this](TFtp *, TFtpInfoNeeded need, QString &value) { Ftp1FtpNeedInfo(need, value); };
    Ftp1->OnFtpInfo = [this](TFtp *, FtpInfo info, const QByteArray &addinfo) { Ftp1FtpInfo(info, addinfo); };
    Ftp1->OnFtpError = [this](TFtp *, FtpInfo info, const QByteArray &detail) { Ftp1FtpError(info, detail); };
    Ftp1->OnFtpReady = [this](TFtp *) { Ftp1FtpReady(); };

    BalloonHint1 = qs::mainWindowBalloonHint(this);

    SaveDialog1.Title = QStringLiteral("Save logfile to disc");
    SaveDialog1.Filter = QStringLiteral("Logfile|*.LOG");

    build();
    // Both forms are made once and kept: each question reuses InputForm, and each connect reuses
    // Form2.
    InputForm = new TInputForm(this);
    Form2 = new TForm2(this);
}

TForm1::~TForm1()
{
    // The hourglass belongs to this window's commands; it must not outlive them.
    if (busy())
        qs::ScreenCursor::set(qs::crDefault);
}

QPushButton *TForm1::button(QWidget *parent, const char *name, const QString &text, const QRect &rect,
                            const QString &hint, bool small)
{
    // The parent given here owns the button and sets the origin of its rectangle.
    auto *b = place(new QPushButton(text, parent), name, rect);
    // A large button keeps the window's font, 12 pixels and bold, by inheritance; a small one gets
    // 11 pixels, not bold, to fit its 45 pixel width.
    if (small)
        b->setFont(arial(11, false));
    if (!hint.isEmpty())
        b->setToolTip(hint);
    return b;
}

void TForm1::build()
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("QUILLSTEAD FTP CLIENT VS 1.0/B"));
    // Asking for a title bar alone leaves out the system menu and close button, so Exit is the
    // visible way out. A close request from the window system still arrives in closeEvent.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(562, 449);
    // Set on the window before any child exists; children inherit the font unless they set one of
    // their own.
    setFont(arial(12, true));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Text, Qt::black);
    setPalette(palette);

    buildLocalPanel();
    buildRemotePanel();
    buildTransferRow();
    buildTraceAndSession();
    // Must come last: it reads the widget pointers that the four functions above assign.
    connectCommands();
}

// The local disc: directories, drives and files, with the local file commands beside them.
void TForm1::buildLocalPanel()
{
    Panel1 = panel(this, "Panel1", {4, 2, 221, 269});
    DirectoryListBox1 = place(new qs::TDirectoryListBox(Panel1), "DirectoryListBox1", {8, 8, 145, 97});
    DriveComboBox1 = place(new qs::TDriveComboBox(Panel1), "DriveComboBox1", {8, 108, 145, 21});
    FileListBox1 = place(new qs::TFileListBox(Panel1), "FileListBox1", {8, 132, 145, 129});
    // Chains the three controls: the drive box is given the directory list, and that one the file
    // list. All of them must exist before this point.
    DriveComboBox1->setDirList(DirectoryListBox1);
    DirectoryListBox1->setFileList(FileListBox1);
    for (QWidget *w : {static_cast<QWidget *>(DirectoryListBox1), static_cast<QWidget *>(DriveComboBox1),
                       static_cast<QWidget *>(FileListBox1)})
        silver(w);
    Button2 = button(Panel1, "Button2", QStringLiteral("MkDir"), {164, 54, 45, 25}, QStringLiteral("Make Directory"), true);
    Button3 = button(Panel1, "Button3", QStringLiteral("RmDir"), {164, 78, 45, 25}, QStringLiteral("Remove Directory"), true);
    // From here the buttons are children of the window, not of Panel1, so their coordinates are
    // the window's. The panel starts at x = 4, so 168 here lines up with 164 for the two buttons
    // above. They are created after the panel, which stacks them over it; created earlier, they
    // would lie hidden beneath.
    Button6 = button(this, "Button6", QStringLiteral("View"), {168, 142, 45, 25}, QStringLiteral("View selected file"), true);
    Button7 = button(this, "Button7", QStringLiteral("Exec"), {168, 166, 45, 25}, QStringLiteral("execute selected file"), true);
    Button8 = button(this, "Button8", QStringLiteral("Rename"), {168, 190, 45, 25}, QStringLiteral("Rename selected file"), true);
    Button9 = button(this, "Button9", QStringLiteral("Delete"), {168, 214, 45, 25}, QStringLiteral("Delete selected file"), true);
    Button14 = button(this, "Button14", QStringLiteral("Refresh"), {168, 238, 45, 25}, QStringLiteral("Refresh display"), true);
}

// The server: its directories above its files, with the remote commands beside them.
void TForm1::buildRemotePanel()
{
    Panel2 = panel(this, "Panel2", {232, 2, 321, 269});
    ListBox1 = place(new QListWidget(Panel2), "ListBox1", {56, 10, 257, 101});
    ListBox2 = place(new QListWidget(Panel2), "ListBox2", {56, 112, 257, 145});
    silver(ListBox1);
    silver(ListBox2);
    Button4 = button(Panel2, "Button4", QStringLiteral("MkDir"), {6, 54, 45, 25}, QStringLiteral("Make Directory"), true);
    Button5 = button(Panel2, "Button5", QStringLiteral("RmDir"), {6, 78, 45, 25}, QStringLiteral("Remove Directory"), true);
    Button12 = button(Panel2, "Button12", QStringLiteral("Rename"), {6, 188, 45, 25},
                      QStringLiteral("Rename selected file on server"), true);
    Button13 = button(Panel2, "Button13", QStringLiteral("Delete"), {6, 212, 45, 25},
                      QStringLiteral("Delete selected file from server"), true);
    Button15 = button(Panel2, "Button15", QStringLiteral("Refresh"), {6, 236, 45, 25}, QStringLiteral("Refresh display"), true);
    qs::tabChain({Button15, ListBox1, ListBox2});  // the server side's buttons stand left of its lists
}

// The two transfer buttons and the byte counter.
void TForm1::buildTransferRow()
{
    SpeedButton1 = button(this, "SpeedButton1", QStringLiteral("Transfer file(s) to server"), {4, 272, 221, 25},
                          QStringLiteral("Transfer selected file(s) to server"), false);
    SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_ArrowRight));
    SpeedButton2 = button(this, "SpeedButton2", QStringLiteral("Transfer file(s) to local disc"), {232, 272, 225, 25},
                          QStringLiteral("Transfer selected file(s) to local disc"), false);
    SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_ArrowLeft));

    bytecounter = new qs::TLEDLabel(this);
    bytecounter->setObjectName(QStringLiteral("bytecounter"));
    bytecounter->move(472, 281);
    // Background and unlit segments share one colour, so the unlit parts of a digit vanish and
    // just the red ones show.
    bytecounter->setBackColor(kSilverColour);
    bytecounter->setUnlitColor(kSilverColour);
    bytecounter->setLitColor(qs::clRed);
    bytecounter->setSegmentSize(1);
    bytecounter->setColumns(12);
    bytecounter->setRows(1);
    bytecounter->setDrawOnScreen(true);
    bytecounter->setCaption(QStringLiteral("0000000"));
}

// The server's name, the trace and the session buttons along the bottom.
void TForm1::buildTraceAndSession()
{
    Label1 = place(new QLabel(QStringLiteral("Connected to "), this), "Label1", {8, 304, 88, 16});
    // The width of 88 is provisional; adjustSize fits the label to its text. If the text needs 100
    // pixels, the right edge is 8 + 100 - 1 = 107, so the name starts at 108 and gets 556 - 108 =
    // 448 pixels. A narrower caption leaves the start at 96.
    Label1->adjustSize();
    // The server name follows the caption, however wide the font sets it.
    const int nameLeft = std::max(96, Label1->geometry().right() + 1);
    Label2 = place(new QLabel(QStringLiteral("[OFFLINE]"), this), "Label2", {nameLeft, 304, 556 - nameLeft, 16});
    // A site's name is shown as it stands, never read as markup.
    Label1->setTextFormat(Qt::PlainText);
    Label2->setTextFormat(Qt::PlainText);

    Log = place(new QPlainTextEdit(this), "Log", {4, 328, 549, 89});
    Log->setReadOnly(true);
    Log->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    silver(Log);

    Button11 = button(this, "Button11", QStringLiteral("&Disconnect from server"), {6, 422, 155, 21}, QString(), false);
    Button1 = button(this, "Button1", QStringLiteral("&Connect to server"), {164, 422, 157, 21}, QString(), false);
    Button16 = button(this, "Button16", QStringLiteral("C&reate logfile"), {328, 422, 137, 21}, QString(), false);
    Button10 = button(this, "Button10", QStringLiteral("E&xit"), {472, 422, 81, 21}, QStringLiteral("Exit back to quillstead"),
                      false);
    Button10->setFont(arial(15, true));
}

void TForm1::connectCommands()
{
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button11, &QPushButton::clicked, this, &TForm1::Button11Click);
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TForm1::ListBox1DblClick);
    connect(Button15, &QPushButton::clicked, this, &TForm1::Button15Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button12, &QPushButton::clicked, this, &TForm1::Button12Click);
    connect(Button13, &QPushButton::clicked, this, &TForm1::Button13Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TForm1::SpeedButton2Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TForm1::SpeedButton1Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
    connect(Button9, &QPushButton::clicked, this, &TForm1::Button9Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button14, &QPushButton::clicked, this, &TForm1::Button14Click);
    connect(Button16, &QPushButton::clicked, this, &TForm1::Button16Click);
    connect(Button10, &QPushButton::clicked, this, &TForm1::Button10Click);
}

// ----- state and small helpers

bool TForm1::busy() const
{
    // The hourglass marks a command the window started; the engine's own state also covers a
    // listing started by Refresh, which shows no hourglass but would refuse a second command.
    return qs::ScreenCursor::get() == qs::crHourGlass || Ftp1->Status() == ftpBusy;
}

WindowState TForm1::state() const
{
    // A fresh snapshot for each question, with nothing cached, so a guard sees the selection and
    // the engine as they are at that moment. The local directory counts by its current row, the
    // remote entries by a real selection.
    WindowState s;
    s.connected = Ftp1->Connected();
    s.busy = busy();
    s.remoteDirectory = !ListBox1->selectedItems().isEmpty();
    s.remoteFile = !ListBox2->selectedItems().isEmpty();
    s.localFile = !FileListBox1->FileName().isEmpty();
    s.localDirectory = DirectoryListBox1->currentRow() >= 0;
    return s;
}

// The cursor is itself the flag that busy() reads. Handlers raise it after their dialogs, so a
// cancelled one leaves nothing to undo, and before the engine call: if the engine reported back
// within that call, raising it afterwards would leave it up with nothing to lower it.
void TForm1::setBusy() { qs::ScreenCursor::set(qs::crHourGlass); }

// The text as displayed, for use in questions. It may differ from the server's name, so commands
// take selectedRemoteName instead.
QString TForm1::selectedText(const QListWidget *list) const
{
    const QList<QListWidgetItem *> items = list->selectedItems();
    return items.isEmpty() ? QString() : items.first()->text();
}

// The server's bytes of the entry selected in a remote list. A name holding a line break is
// refused with a message: no command line can carry it.
bool TForm1::selectedRemoteName(const QListWidget *list, QByteArray &name)
{
    const QList<QListWidgetItem *> items = list->selectedItems();
    // The row number is the key into the stored names. Any list other than ListBox1 is taken to be
    // the file list.
    const QList<QByteArray> &names = list == ListBox1 ? remoteDirectoryNames_ : remoteFileNames_;
    const int row = items.isEmpty() ? -1 : list->row(items.first());
    // With no selection, or a row that has no stored name, the caller gets false without a message
    // and name stays untouched.
    if (row < 0 || row >= names.size())
        return false;
    name = names[row];
    if (!holdsLineBreak(name))
        return true;
    showMessage(items.first()->text() + QStringLiteral(" holds a line break: no command can name it on the server"));
    return false;
}

// Each list of names must run parallel to its list of texts: if the directories show ".." and
// "pub", row 1 must hold the bytes of "pub". Sorting or filtering the widgets alone would make
// commands act on the wrong entry.
void TForm1::showRemoteLists(const QStringList &directories, const QList<QByteArray> &directoryNames,
                             const QStringList &files, const QList<QByteArray> &fileNames)
{
    auto fill = [](QListWidget *list, const QStringList &names) {
        // Clearing also drops the selection, so the guards see no remote entry selected until the
        // user picks one again.
        list->clear();
        QStringList shown;
        shown.reserve(names.size());
        for (const QString &name : names)
            shown << shownName(name);
        list->addItems(shown);
    };
    fill(ListBox1, directories);
    remoteDirectoryNames_ = directoryNames;
    fill(ListBox2, files);
    remoteFileNames_ = fileNames;
}

QStringList TForm1::logLines() const
{
    const QString text = Log->toPlainText();
    // Splitting an empty text would give one empty line, so an empty trace is answered with an
    // empty list.
    return text.isEmpty() ? QStringList() : text.split(u'\n');
}

void TForm1::addLogLine(const QString &line)
{
    // The memo holds a bounded trace: when the next line would not fit it starts afresh.
    if (Log->document()->characterCount() + line.size() > logCapacity_)
        Log->clear();
    // A line longer than the whole capacity is still added in full, to an empty memo. With the
    // default of 1 << 20 = 1048576, a trace counting 1048570 characters is emptied before a line
    // of 10, as the sum is 1048580.
    Log->appendPlainText(line);
}

// Once the engine has no session the label no longer names a server it is connected to.
void TForm1::showOffline() { Label2->setText(QStringLiteral("[OFFLINE]")); }

bool TForm1::confirm(const QString &text, const QString &caption)
{
    // The last argument tells the two boxes apart: true for a question whose answer counts, false
    // for the plain notice of showMessage.
    return ftpBoxes().message(this, text, caption, true);
}

void TForm1::showMessage(const QString &text) { ftpBoxes().message(this, text, applicationTitle(), false); }

bool TForm1::ask(const QString &caption, const QString &prompt, QString &text)
{
    // text is overwritten even when the user cancels, so callers use it only after a true result.
    // The false in the request marks ordinary text; the password question passes true there.
    const InputAnswer answer = ftpBoxes().input(*InputForm, {caption, prompt, false});
    text = answer.text;
    return answer.ok;
}

// ----- engine events

void TForm1::Ftp1FtpNeedInfo(TFtpInfoNeeded need, QString &value)
{
    // value is the engine's own reference, so the answer has to be in it when this returns; the
    // box therefore runs inside the callback.
    value = ftpBoxes().input(*InputForm, {needInfoCaption(need), needInfoPrompt(need), need == needPassword}).text;
}

void TForm1::Ftp1FtpInfo(FtpInfo info, const QByteArray &addinfo)
{
    switch (info) {
    case ftpServerDisconnected: showOffline(); break;
    case ftpAvailable:
        // Reached after any end of session, including Disconnect. The program ends only if
        // closeEvent has set closing_; otherwise the window stays open for another connection.
        showOffline();
        if (closing_) {
            // Set before close(), because closeEvent then accepts at once whatever the engine
            // still says about the connection. Without it a second QUIT could be sent instead.
            ended_ = true;
            close();
            QCoreApplication::exit(0);
        }
        break;
    case ftpTraceIn:
    case ftpTraceOut: addLogLine(decodeServerText(addinfo)); break;
    case ftpDataTrace: bytecounter->setCaption(byteCounterText(Ftp1->BytesTransferred())); break;
    case ftpTransferDone: {
        // An empty line means there is nothing to report about this transfer, and the trace is
        // left alone.
        const QString line = transferLine(Ftp1->BytesTransferred(), Ftp1->TransferTime());
        if (!line.isEmpty())
            addLogLine(line);
        bytecounter->setCaption(QString());
        // A downloaded file shows up in the local list now that it is complete. Uploads pass here
        // too, where this merely rereads the list.
        FileListBox1->Update();
        break;
    }
    case ftpDirectoryRefresh:
        // The engine's texts and raw names go over together, which keeps the rows of both
        // parallel.
        showRemoteLists(Ftp1->Directories, Ftp1->DirectoryNames, Ftp1->Files, Ftp1->FileNames);
        break;
    default: break;
    }
}

void TForm1::Ftp1FtpError(FtpInfo info, const QByteArray &detail)
{
    // Every failure leaves its line in the trace; three of them also get a box.
    addLogLine(errorLine(info, decodeServerText(detail)));
    // Button1Click shows the server's name before the connection stands, so a failed connect has
    // to take it back here.
    if (!Ftp1->Connected())
        showOffline();
    switch (info) {
    case ftpInvalidServer: showMessage(QStringLiteral("Invalid Server")); break;
    case ftpPermissionDenied: showMessage(QStringLiteral("Permission Denied")); break;
    case ftpAccessDenied: showMessage(QStringLiteral("Access Denied")); break;
    // A local file that cannot be opened, written or read is the user's to know about; the
    // trace shows only what the server said.
    case ftpFileOpen: showMessage(QStringLiteral("Cannot open the local file ") + Ftp1->LocalFile); break;
    case ftpFileWrite: showMessage(QStringLiteral("Cannot write the local file ") + Ftp1->LocalFile); break;
    case ftpFileRead: showMessage(QStringLiteral("Cannot read the local file ") + Ftp1->LocalFile); break;
    default: break;
    }
    // Comes after the box, so the window counts as busy until the user has dismissed the message.
    qs::ScreenCursor::set(qs::crDefault);
}

void TForm1::Ftp1FtpReady()
{
    // A connection that failed (or a session that ended) has nothing to list.
    if (refresh_ && !Ftp1->Connected())
        refresh_ = false;
    // A connect or directory change ends in two steps. The first ready finds refresh_ set, starts
    // the listing and returns with the hourglass still up; the ready after the listing finds it
    // false and lowers the hourglass.
    if (refresh_) {
        // Cleared before Refresh: left set, the ready that follows the listing would start another
        // one, without end.
        refresh_ = false;
        // The old rows name entries of the directory just left, so they go before the new listing
        // comes. The ".." row lets the user go up even if that listing brings nothing.
        showRemoteLists({QStringLiteral("..")}, {QByteArrayLiteral("..")}, {}, {});
        Ftp1->Refresh();
        return;
    }
    qs::ScreenCursor::set(qs::crDefault);
}

// ----- remote commands

void TForm1::Button1Click()
{
    if (!allowed(FtpCommand::Connect))
        return;
    if (ftpBoxes().pickSite(*Form2)) {
        const int i = Form2->ListBox1->currentRow();
        // The picker was accepted but no site is selected: nothing is changed and no connection is
        // tried.
        if (i < 0 || !Form2->ListBox1->item(i)->isSelected())
            return;
        const QString server = Form2->ListBox1->item(i)->text();
        Ftp1->SetFtpServer(server);
        Label2->setText(server);
        // The picker's three lists are parallel: row i holds the site, its user and its password.
        // A missing row gives an empty text.
        Ftp1->UserName = Form2->ListBox2->item(i) ? Form2->ListBox2->item(i)->text() : QString();
        Ftp1->UserPassword = Form2->ListBox3->item(i) ? Form2->ListBox3->item(i)->text() : QString();
    } else {
        // A dismissed picker still leads to a connect, with server, user and password emptied so
        // that none carries over from an earlier session. Whatever the engine then asks for is
        // typed in through Ftp1FtpNeedInfo.
        Ftp1->SetFtpServer(QString());
        Ftp1->UserName.clear();
        Ftp1->UserPassword.clear();
    }
    Ftp1->UserAccount.clear();
    setBusy();
    // Set before Connect so that the first ready, however soon it comes, starts the listing.
    refresh_ = true;
    Ftp1->Connect();
}

void TForm1::Button11Click()
{
    if (!allowed(FtpCommand::Disconnect))
        return;
    setBusy();
    Ftp1->Quit();
    // The label changes at once, without waiting for the server's answer to the QUIT.
    Label2->setText(QStringLiteral("[OFFLINE]"));
}

void TForm1::ListBox1DblClick()
{
    QByteArray name;
    // The guard is asked first, so a closed command stays silent instead of complaining about a
    // line break in the name. The same order holds in the other handlers that take a remote name.
    if (!allowed(FtpCommand::ChangeDir) || !selectedRemoteName(ListBox1, name))
        return;
    setBusy();
    // The lists still show the old directory; this has the new one listed when the change is done.
    refresh_ = true;
    Ftp1->ChangeDir(name);
}

void TForm1::Button15Click()
{
    if (allowed(FtpCommand::RemoteRefresh))
        Ftp1->Refresh();
}

void TForm1::Button4Click()
{
    if (!allowed(FtpCommand::RemoteMakeDir))
        return;
    QString name;
    if (!ask(QStringLiteral("Create Directory"), QStringLiteral("Enter new directory name:"), name))
        return;
    setBusy();
    // refresh_ is not set here, nor for a remote rename or removal: these handlers do not ask for
    // a new listing themselves.
    Ftp1->MakeDir(name);
}

// Shared by directory and file removal, which differ in guard, list, caption and engine method.
// The four must match, as the name sent comes from the list given here. The question shows the
// displayed text, while the engine gets the server's bytes.
void TForm1::removeSelected(FtpCommand command, const QListWidget *list, const QString &caption,
                            void (TFtp::*remove)(const QByteArray &))
{
    QByteArray name;
    if (!allowed(command) || !selectedRemoteName(list, name))
        return;
    if (!confirm(QStringLiteral("Are you sure you want to remove ") + selectedText(list) + QStringLiteral(" ?"), caption))
        return;
    setBusy();
    (Ftp1->*remove)(name);
}

void TForm1::Button5Click()
{
    removeSelected(FtpCommand::RemoteRemoveDir, ListBox1, QStringLiteral("Remove Directory"), &TFtp::RemoveDir);
}

void TForm1::Button12Click()
{
    QByteArray name;
    if (!allowed(FtpCommand::RemoteRename) || !selectedRemoteName(ListBox2, name))
        return;
    QString target;
    if (!ask(QStringLiteral("Rename File"), QStringLiteral("Enter new File name:"), target))
        return;
    setBusy();
    // The old name goes back in the server's own bytes, the new one as UTF-8. An old name listed
    // with the single byte E9 for é is sent as E9, while an é typed for the new name is sent as C3
    // A9.
    Ftp1->RenameRemoteFile(name, target.toUtf8());
}

void TForm1::Button13Click()
{
    removeSelected(FtpCommand::RemoteDelete, ListBox2, QStringLiteral("Delete File"), &TFtp::DeleteRemoteFile);
}

void TForm1::SpeedButton2Click()
{
    QByteArray name;
    if (!allowed(FtpCommand::Download) || !selectedRemoteName(ListBox2, name))
        return;
    // The server's name only proposes the local one, and only when it is a plain file name;
    // where the file lands is the user's choice in the dialog.
    const QString path = chooseSaveFile(
        this, {QStringLiteral("Save As"), QString(), QDir::currentPath(), downloadFileName(decodeServerText(name))});
    if (path.isEmpty())
        return;
    // Download takes just the remote name and finds its destination in this field, so it must be
    // set first. The error boxes read the same field.
    Ftp1->LocalFile = path;
    setBusy();
    Ftp1->Download(name);
    // The transfer may still be running at this point; ftpTransferDone updates the list again at
    // its end.
    FileListBox1->Update();
}

void TForm1::SpeedButton1Click()
{
    if (!allowed(FtpCommand::Upload))
        return;
    Ftp1->LocalFile = FileListBox1->FileName();
    // Just the last part of the path, so /home/me/a.txt is offered to the server as a.txt and none
    // of the local directories are sent along.
    Ftp1->RemoteFile = QFileInfo(Ftp1->LocalFile).fileName();
    setBusy();
    Ftp1->Upload();
}

// ----- local commands

void TForm1::Button6Click()
{
    if (!allowed(FtpCommand::View))
        return;
    const QString path = FileListBox1->FileName();
    const QStringList command = textEditorCommand(ftpBoxes().editorLookup());
    // Checked before anything is launched: an empty command would leave the launcher without a
    // program.
    if (command.isEmpty()) {
        showMessage(QStringLiteral("No text editor found to view ") + QFileInfo(path).fileName());
        return;
    }
    qs::TExec exec;
    exec.ProgName = programText(command);
    exec.ProgParams = path;   // one argument, whatever the name holds
    exec.Execute();
    if (exec.Returncode() != 0)
        showMessage(exec.Message());
}

void TForm1::Button7Click()
{
    if (!allowed(FtpCommand::Exec))
        return;
    const QString path = FileListBox1->FileName();
    // The check stands before openDocument, so a refused file never reaches the desktop's own
    // choice of program.
    if (!openableByAssociation(path)) {
        showMessage(QStringLiteral("Cannot open ") + QFileInfo(path).fileName()
                    + QStringLiteral(": programs and launchers are not run"));
        return;
    }
    if (!ftpBoxes().openDocument(path))
        showMessage(QStringLiteral("Cannot open ") + QFileInfo(path).fileName());
}

void TForm1::Button8Click()
{
    if (!allowed(FtpCommand::LocalRename))
        return;
    const QString path = FileListBox1->FileName();
    QString typed;
    if (!ask(QStringLiteral("Rename"), QStringLiteral("Enter new name:"), typed))
        return;
    const QString error = renameLocalFile(path, typed);
    if (!error.isEmpty())
        showMessage(error);
    // Updated after a failure as well, since the list may be out of step with the disc, for
    // instance when the file has gone meanwhile. Button9Click does the same.
    FileListBox1->Update();
}

void TForm1::Button9Click()
{
    if (!allowed(FtpCommand::LocalDelete))
        return;
    const QString path = FileListBox1->FileName();
    if (!confirm(QStringLiteral("Are you sure you want to delete ") + QFileInfo(path).fileName() + QStringLiteral(" ?"),
                 QStringLiteral("Delete File")))
        return;
    const QString error = deleteLocalFile(path);
    if (!error.isEmpty())
        showMessage(error);
    FileListBox1->Update();
}

void TForm1::Button2Click()
{
    if (!allowed(FtpCommand::LocalMakeDir))
        return;
    QString typed;
    if (!ask(QStringLiteral("Create Directory"), QStringLiteral("Enter new directory name:"), typed))
        return;
    QString created;
    const QString error = makeLocalDirectory(DirectoryListBox1->Directory(), typed, &created);
    if (!error.isEmpty()) {
        showMessage(error);
        return;
    }
    // created is read only once the error is known to be empty. The list moves into the new
    // directory, which makes it the target of the next local command.
    DirectoryListBox1->setDirectory(created);
}

void TForm1::Button3Click()
{
    if (!allowed(FtpCommand::LocalRemoveDir))
        return;
    const QString directory = DirectoryListBox1->Directory();
    if (!confirm(QStringLiteral("Are you sure you want to remove ") + directory + QStringLiteral(" ?"),
                 QStringLiteral("Remove Directory")))
        return;
    // The directory cannot be removed while it is the current one.
    const QString parent = parentDirectory(directory);
    // For /home/me/old the process first steps up to /home/me, then removes old. On success the
    // list follows to the parent; on failure the process steps back, so that current directory and
    // list agree again.
    QDir::setCurrent(parent);
    const QString error = removeLocalDirectory(directory);
    if (!error.isEmpty()) {
        QDir::setCurrent(directory);   // the lists still show it
        showMessage(error);
        return;
    }
    DirectoryListBox1->setDirectory(parent);
}

void TForm1::Button14Click() { FileListBox1->Update(); }

void TForm1::Button16Click()
{
    // No guard here: the trace can be saved while a command runs or without a connection. The
    // first use proposes no name, later ones the last path chosen.
    const QString path = chooseSaveFile(this, {SaveDialog1.Title, SaveDialog1.Filter, QDir::currentPath(),
                                                    SaveDialog1.FileName});
    if (path.isEmpty())
        return;
    SaveDialog1.FileName = path;
    // The lines are read after the dialog has closed, so those added while it was open are saved
    // too.
    const QString error = saveTraceFile(path, logLines());
    if (!error.isEmpty())
        showMessage(error);
}

void TForm1::Button10Click() { close(); }

void TForm1::closeEvent(QCloseEvent *event)
{
    // With no session, or after the engine has reported its end, the window may go. Otherwise
    // closing takes two passes: this one sends the QUIT, and the ftpAvailable report calls close()
    // again.
    if (ended_ || !Ftp1->Connected()) {
        event->accept();
        return;
    }
    event->ignore();
    // While a command runs the engine would refuse the QUIT; the window just stays, and a later
    // Exit sends it.
    if (busy())
        return;
    // Set only after the busy check: a refused Exit must leave no trace, or a later Disconnect
    // would end the program. It stands before Quit so that the report finds it set.
    closing_ = true;
    Ftp1->Quit();
}

}  // namespace qvftp
