#pragma once
// The installer's windows: the install window TForm1 and the completion notice Tform2.

#include "installer/progman.h"

#include <QDialog>
#include <QStringList>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qs {
class TBalloonHint;
class TDriveComboBox;
class TGauge;
class TNeatoMeter;
}  // namespace qs

namespace qsinstall {

class Tform2 : public QDialog {
    Q_OBJECT
public:
    explicit Tform2(QWidget *parent = nullptr);
    // Names the menu entries that could not be created; none hides the line.
    void setFailedEntries(const QStringList &names);

    QPushButton *OkButton = nullptr;
    QLabel *FailureLabel = nullptr;

signals:
    void finished_ok();
};

class TForm1 : public QDialog {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);

    // Where the files come from: the distribution directory the installer sits in.
    QString SourceDir;
    // Questions and errors, replaceable for tests: a Yes/No question, an error box.
    std::function<bool(const QString &question)> AskYesNo;
    std::function<void(const QString &message)> ShowError;
    // The notice after a cancelled copy, replaceable for tests.
    std::function<void(const QString &message)> ShowNotice;

    QString InstallDir() const { return installDir_; }
    void applyDirectoryRule(bool showInLabel);
    // Copies one file of the sequence; false when the install must stop.
    bool copyfile(const QString &fileName, char kind, bool program = false);
    void Button1Click();
    // Cancel and the window's close: during the copy they stop it after the current file.
    void reject() override;

    QLineEdit *Edit1 = nullptr;  // "State groupname"
    QLineEdit *Edit2 = nullptr;  // "State directory name"
    qs::TDriveComboBox *DriveComboBox1 = nullptr;  // the drive to install on
    qs::TGauge *Gauge1 = nullptr;  // the overall progress
    qs::TNeatoMeter *NeatoMeter1 = nullptr;  // "Copying <file>"
    QLabel *DirLabel = nullptr;
    QPushButton *Button1 = nullptr;  // "&Start install"
    QPushButton *Button2 = nullptr;  // "&Cancel"
    qs::TBalloonHint *BalloonHint1 = nullptr;  // the balloon tool tips
    TProgMan ProgMan1;  // the desktop menu group it creates
    Tform2 *form2 = nullptr;  // "Verification"

private:
    QString installDir_;
    bool copying_ = false;
    bool cancelRequested_ = false;
    QStringList copied_;   // the files this install has copied so far, for the notice after a cancel
};

}  // namespace qsinstall
