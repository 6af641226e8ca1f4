#pragma once
// TForm20, "Setup QUILLSTEAD": the editor's settings file and the FTP site list. Every
// activation loads the settings file into the controls; "&Save configuration" writes it back
// (the editor reads it at its next start). The site list is kept in memory and written by
// "&Update/save ftp list " only.

#include "dialogs/settings_dialog_file.h"
#include "dialogs/settings_dialog_sites.h"

#include <QDialog>
#include <QFont>
#include <QSet>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QTabWidget;

namespace qs {
class TChiselCheckBox;
class TDirectoryListBox;
class TDriveComboBox;
class TFileListBox;
class TNeatoMeter;
}  // namespace qs

namespace quillst {

class TForm20 : public QDialog {
    Q_OBJECT
public:
    explicit TForm20(QWidget *parent = nullptr);

    // The values the controls and the colour dialogs hold, and the way back.
    SettingsDialogValues values() const;
    void setValues(const SettingsDialogValues &values);

    QTabWidget *TabbedNotebook1;  // the eight pages
    // "User information"
    QLineEdit *Edit1;  // "Your name"
    QLineEdit *Edit2;  // "Email adress"
    // "Stamp information"
    QLineEdit *Edit4;  // "Use info from file"; a double click opens a file
    QPushButton *CreateStampFile;
    // "External browserpath"
    QLineEdit *Edit3;  // "Path & name"
    qs::TDriveComboBox *DriveComboBox1;  // the browser's drive
    qs::TDirectoryListBox *DirectoryListBox1;  // the browser's directory
    qs::TFileListBox *FileListBox1;  // the programs (*.EXE)
    // "Colors": buttons 1 to 8 open colour dialogs 1 to 8; one test label per group
    std::array<QPushButton *, ColourSlots> ColorButtons{};
    std::array<QLabel *, ColourSlots / 2> ColorTests{};
    // "Fonts"
    QLineEdit *Edit5;  // "Edit window"
    QLineEdit *Edit6;  // "Status panel"
    QLineEdit *Edit7;  // "Global font"
    std::array<QComboBox *, 3> FontStyles{};
    // "General options": the six saved switches, then the three that are not saved
    std::array<qs::TChiselCheckBox *, 9> CheckBoxes{};
    QScrollBar *ScrollBar1;  // the autosave interval
    qs::TNeatoMeter *NeatoMeter1;  // "Autosave after"
    // "FTP  Setup"
    QLineEdit *Edit8;  // "Name of webserver"
    QLineEdit *Edit9;  // "Web directory"
    QLineEdit *edit10;  // "Login password"
    // "Ftp site list"
    QListWidget *ListBox1;  // servers
    QListWidget *ListBox2;  // user names, hidden
    QListWidget *ListBox3;  // passwords, hidden
    QLineEdit *ftp_site;
    QLineEdit *ftp_user;
    QLineEdit *ftp_passw;
    QPushButton *AddSite;
    QPushButton *DeleteSite;
    QPushButton *EditSite;
    QPushButton *AnonymousLogin;
    QPushButton *SaveSiteList;

    QPushButton *SaveConfiguration;
    QPushButton *CancelButton;

public slots:
    void FormActivate();
    void SaveConfigurationClick();
    void CancelButtonClick();
    void Edit4Click();
    void FileListBox1Click();
    void ColorButtonClick(int slot);
    void FontEditDblClick(int field);
    void ScrollBar1Change(int position);
    void AddSiteClick();
    void DeleteSiteClick();
    void ListBox1Click();
    void ListBox1DblClick();
    void EditSiteClick();
    void AnonymousLoginClick();
    void SaveSiteListClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadSiteList();
    // False, with a box naming the field, when a site field holds a line break.
    bool siteFieldsFitOneLine();
    void showSites();
    void setSiteFields(const qs::SiteRecord &site);
    qs::SiteRecord siteFields() const;
    QWidget *page(const QString &caption);
    void buildUserPage();
    void buildStampPage();
    void buildBrowserPage();
    void buildColoursPage();
    void buildFontsPage();
    void buildGeneralPage();
    void buildFtpPage();
    void buildSiteListPage();

    std::array<long long, ColourSlots> colourDialogs_{};
    std::array<QFont, 3> fontDialogs_;
    QString stampDialogFile_;  // the open dialog keeps its last choice
    SiteListEditor sites_;
    QString unopenedPassword_;  // see SettingsDialogValues
    QSet<QString> toldUnopened_;  // stored values the user was told about, each told once
};

extern TForm20 *Form20;

}  // namespace quillst
