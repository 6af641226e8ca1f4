/*
 * Runs the whole install from one dialog: the user picks a drive, directory and group name, and
 * Button1Click checks them, copies the files step by step, creates the menu entries and shows the
 * closing dialog. The copying runs on the window's own thread and handles pending events after
 * each block, so other handlers can run in the middle of it. The flags copying_ and
 * cancelRequested_ tie the two together: while copying, reject() just records the wish, and the
 * copy loop acts on it between files. Menu entries are made after every step has gone through
 * without an error or a cancel.
 */
#include "installer/install_window.h"

#include "components/balloon.h"
#include "components/meter.h"
#include "installer/install_plan.h"
#include "platform/app_paths.h"
#include "platform/widgets/file_system_controls.h"
#include "platform/widgets/gauge.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace qsinstall {

namespace {

const char kCaption[] = "Installing quillstead vs 1.0 Copyright (c) 2026 the Quillstead developers";

// The overall meter's tile: a small bevelled square in two blues, at the screen's density.
QImage meterTile(qreal ratio)
{
    // The image has 8 x 8 logical pixels whatever the screen: at ratio 2 it holds 16 x 16 device
    // pixels, and the painter still draws from 0 to 7.
    QImage tile(QSize(8, 8) * ratio, QImage::Format_RGB32);
    tile.setDevicePixelRatio(ratio);
    tile.fill(QColor(0, 0, 160));
    QPainter p(&tile);
    p.setPen(QColor(80, 120, 255));
    p.drawLine(0, 0, 7, 0);
    p.drawLine(0, 0, 0, 7);
    return tile;
}

QLabel *label(const QString &text, QWidget *parent)
{
    auto *l = new QLabel(text, parent);
    // Plain text keeps a directory or group name with markup characters in it from being rendered
    // as rich text.
    l->setTextFormat(Qt::PlainText);
    return l;
}

}  // namespace

Tform2::Tform2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("form2"));
    setWindowTitle(QStringLiteral("Verification"));
    resize(321, 110);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(label(QStringLiteral("QUILLSTEAD is now installed on your system"), this));
    layout->addWidget(label(QStringLiteral("Click on OK to close installation program"), this));
    FailureLabel = label(QString(), this);
    FailureLabel->setWordWrap(true);
    FailureLabel->hide();
    layout->addWidget(FailureLabel);
    OkButton = new QPushButton(QStringLiteral("&Ok"), this);
    OkButton->setObjectName(QStringLiteral("Button1"));
    OkButton->setDefault(true);
    layout->addWidget(OkButton, 0, Qt::AlignHCenter);
    // The dialog is closed before the signal goes out, so receivers of finished_ok find it already
    // hidden.
    connect(OkButton, &QPushButton::clicked, this, [this] {
        accept();
        emit finished_ok();
    });
}

// An empty list hides the label again; with names in it the dialog grows from 110 to 140 pixels in
// height to make room for the text.
void Tform2::setFailedEntries(const QStringList &names)
{
    FailureLabel->setText(QStringLiteral("These menu entries could not be created: ") + names.join(QStringLiteral(", ")));
    FailureLabel->setVisible(!names.isEmpty());
    if (!names.isEmpty())
        resize(321, 140);
}

TForm1::TForm1(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromLatin1(kCaption));
    resize(468, 290);
    QPalette silver = palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(silver);
    setAutoFillBackground(true);

    BalloonHint1 = qs::mainWindowBalloonHint(this);

    SourceDir = qs::AppPaths::programDir();
    // Questions and messages of the install go through these three functions. Any answer but Yes
    // counts as no, which for copyfile means that the existing file is kept.
    AskYesNo = [this](const QString &question) {
        return QMessageBox::information(this, QStringLiteral("Information"), question,
                                        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
    };
    ShowError = [this](const QString &message) { QMessageBox::critical(this, QStringLiteral("Error"), message); };
    ShowNotice = [this](const QString &message) { QMessageBox::information(this, QStringLiteral("Install"), message); };

    auto *grid = new QGridLayout(this);
    grid->addWidget(label(QStringLiteral("State groupname"), this), 0, 0);
    Edit1 = new QLineEdit(QStringLiteral("Quorvex products"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setToolTip(QStringLiteral("Name of windows group to be created"));
    grid->addWidget(Edit1, 0, 1);
    DriveComboBox1 = new qs::TDriveComboBox(this);
    DriveComboBox1->setObjectName(QStringLiteral("DriveComboBox1"));
    DriveComboBox1->setToolTip(QStringLiteral("Select a drive to install quillstead on"));
    grid->addWidget(DriveComboBox1, 1, 1);
    grid->addWidget(label(QStringLiteral("State directory name"), this), 2, 0);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    grid->addWidget(Edit2, 2, 1);

    Gauge1 = new qs::TGauge(this);
    Gauge1->setObjectName(QStringLiteral("Gauge1"));
    Gauge1->setForeColor(Qt::yellow);
    Gauge1->setBackColor(QColor(192, 192, 192));
    Gauge1->setMinimumHeight(18);
    grid->addWidget(Gauge1, 3, 0, 1, 2);
    NeatoMeter1 = new qs::TNeatoMeter(this);
    NeatoMeter1->setObjectName(QStringLiteral("NeatoMeter1"));
    NeatoMeter1->setBitmap(meterTile(NeatoMeter1->devicePixelRatioF()));
    NeatoMeter1->setBitmapDrawStyle(qs::TNeatoMeter::dsTile);
    NeatoMeter1->setBackColor(qs::RGB(192, 192, 192));
    // One unit for each copy step, matching the single unit that Button1Click adds per step, so
    // the meter is full at the last file.
    NeatoMeter1->setTotal(static_cast<std::int32_t>(copySequence().size()));
    // Nothing is copied yet: the meter's own start value would show it half or wholly full.
    NeatoMeter1->setCompleted(0);
    NeatoMeter1->setMinimumHeight(20);
    grid->addWidget(NeatoMeter1, 4, 0, 1, 2);

    grid->addWidget(label(QStringLiteral("Quillstead wil be installed  in a directory called "), this), 5, 0);
    DirLabel = label(QString(), this);
    DirLabel->setObjectName(QStringLiteral("Label4"));
    grid->addWidget(DirLabel, 5, 1);
    grid->addWidget(label(QStringLiteral("The installer will create a program group, in this group all files rela-"), this),
                    6, 0, 1, 2);
    grid->addWidget(label(QStringLiteral("ted to quillstead can be found. Press start to install files..............."), this),
                    7, 0, 1, 2);
    Button1 = new QPushButton(QStringLiteral("&Start install"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("&Cancel"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    grid->addWidget(Button1, 8, 0);
    grid->addWidget(Button2, 8, 1);

    form2 = new Tform2(this);
    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    // The slot is virtual, so although QDialog::reject is named here the click runs
    // TForm1::reject, which holds the window open during a copy.
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(DriveComboBox1, &qs::TDriveComboBox::Change, this, [this] { applyDirectoryRule(true); });
    // Shows the state for the drive selected at the start. Edit2 is still empty, so this leaves
    // installDir_ and the label empty too; typing in Edit2 is not followed, its text is read on a
    // drive change or on start.
    applyDirectoryRule(true);
}

void TForm1::applyDirectoryRule(bool showInLabel)
{
    // The qualifier is needed: inside the class the plain name means this method, which hides the
    // free function.
    const DirectoryChoice choice = qsinstall::applyDirectoryRule(DriveComboBox1->Drive(), Edit2->text());
    // The rule may have cut a drive prefix, so "C:\QUILL" becomes "\QUILL" in the field. An
    // unchanged text is not set again, as that would move the cursor.
    if (choice.field != Edit2->text())
        Edit2->setText(choice.field);
    installDir_ = choice.installDir;
    if (showInLabel)
        DirLabel->setText(installDir_);
}

// Returns false just for an error, which ends the install. A file the user chose to keep returns
// true, so the sequence goes on, but it is not added to copied_, which lists what was really
// written.
bool TForm1::copyfile(const QString &fileName, char kind, bool program)
{
    const QString targetDir = kind == 'w' ? qs::AppPaths::systemDir() : installDir_;
    if (!QDir().mkpath(targetDir)) {
        ShowError(QStringLiteral("Cannot create the directory %1").arg(targetDir));
        return false;
    }
    const QString target = targetDir + QLatin1Char('/') + fileName;
    if (QFileInfo::exists(target)
        && !AskYesNo(QStringLiteral("file called ") + fileName + QStringLiteral(" allready exists, overwrite?")))
        return true;
    NeatoMeter1->setCaption(QStringLiteral("Copying ") + fileName);
    const QString source = SourceDir + QLatin1Char('/') + fileName;
    // Progress goes back to zero before the range changes, so the end position of the previous
    // file is not measured against the size of this one.
    Gauge1->setProgress(0);
    Gauge1->setMaxValue(static_cast<long>(QFileInfo(source).size()));
    if (kind == 'w')
        QApplication::beep();
    // Events after every block keep the window painted and let Cancel and close be seen.
    const QString error = copyFileWhole(source, target, program, [this](qint64 position, qint64) {
        Gauge1->setProgress(static_cast<long>(position));
        QCoreApplication::processEvents();
    });
    if (!error.isEmpty()) {
        ShowError(error);
        return false;
    }
    copied_ << fileName;
    return true;
}

void TForm1::Button1Click()
{
    // Edit2 may have changed since the last drive change, so the directory is worked out afresh
    // before it is checked.
    applyDirectoryRule(false);
    if (installDir_.isEmpty()) {
        ShowError(QStringLiteral("State a directory name to install quillstead in"));
        return;
    }
    // A group without a name makes no menu at all, so nothing is installed without one.
    if (Edit1->text().trimmed().isEmpty()) {
        ShowError(QStringLiteral("State a groupname for the program group to be created"));
        return;
    }
    if (const QString refused = refusedInstallDir(installDir_); !refused.isEmpty()) {
        ShowError(refused);
        return;
    }
    // mkdir makes a single level: for "A/B" the directory A must already exist below the base,
    // else the install ends here with nothing copied.
    if (!QFileInfo(installDir_).isDir() && !QDir().mkdir(installDir_)) {
        ShowError(QStringLiteral("Cannot create the directory %1").arg(installDir_));
        return;
    }
    NeatoMeter1->setCompleted(0);
    // While copying, only Cancel and close are live: a second start or a changed field would
    // copy into another directory halfway.
    const QList<QWidget *> fields = {Button1, Edit1, Edit2, DriveComboBox1};
    for (QWidget *field : fields)
        field->setEnabled(false);
    // From here until copying_ is cleared, reject() leaves the window open. The cancel flag and
    // the list are reset because an earlier attempt that stopped on an error may have left values
    // in them.
    copying_ = true;
    cancelRequested_ = false;
    copied_.clear();
    bool stopped = false;
    for (const CopyStep &step : copySequence()) {
        // Counted before the copy, so the meter includes the file in progress.
        NeatoMeter1->setCompleted(NeatoMeter1->Completed() + 1);
        if (!copyfile(step.file, step.kind, step.program)) {
            stopped = true;
            break;
        }
        // Looked at after each file, so the file in progress when Cancel is pressed is finished
        // first. A cancel during the last file still counts, and no menu entries are made.
        if (cancelRequested_)
            break;
    }
    copying_ = false;
    for (QWidget *field : fields)
        field->setEnabled(true);
    // copyfile has already shown the error. The window stays open with its fields live, so the
    // user can correct something and start again; files copied so far stay in place.
    if (stopped)
        return;
    if (cancelRequested_) {
        NeatoMeter1->setCaption(QStringLiteral("Install cancelled"));
        ShowNotice(QStringLiteral("The install was cancelled; no menu entries were made. Copied to %1: %2")
                       .arg(installDir_, copied_.isEmpty() ? QStringLiteral("nothing") : copied_.join(QStringLiteral(", "))));
        QDialog::reject();
        return;
    }
    NeatoMeter1->setCaption(QStringLiteral("All files copied"));

    QStringList failed;
    // Both handlers refer to local variables of this method, so they are cleared again below
    // before it returns. currentItem is set ahead of each AddItem call so that a failure is listed
    // under the right name.
    ProgMan1.OnGroupError = [&](TProgMan *) { failed << Edit1->text(); };
    QString currentItem;
    ProgMan1.OnItemError = [&](TProgMan *) { failed << currentItem; };
    ProgMan1.OpenConversation();
    ProgMan1.CreateGroup(Edit1->text());
    for (const ProgramItem &item : programItems(installDir_)) {
        currentItem = item.name;
        ProgMan1.AddItem(item.commandLine, item.name, item.icon);
    }
    ProgMan1.CloseConversation();
    ProgMan1.OnGroupError = nullptr;
    ProgMan1.OnItemError = nullptr;

    // The install is complete, so neither a second start nor a cancel is offered while the closing
    // dialog is up.
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    form2->setFailedEntries(failed);
    form2->show();
    form2->raise();
}

// Cancel, Escape and closing the window all arrive here. During a copy this runs from
// processEvents inside copyfile, so it sets the flag and leaves the closing to Button1Click, which
// calls QDialog::reject itself.
void TForm1::reject()
{
    if (copying_) {
        cancelRequested_ = true;
        return;
    }
    QDialog::reject();
}

}  // namespace qsinstall
