#pragma once
// The settings file QUILLST.INI as the settings dialog reads and writes it: the values the
// dialog's controls hold, read from a settings file at each activation and written back by
// "&Save configuration" in a fixed order. No widgets here.

#include "platform/ini_file.h"

#include <QDateTime>
#include <QString>

#include <array>

namespace qs {
class SecretStore;
class SysInfo;
}  // namespace qs

namespace quillst {

inline constexpr long long kSilverColor = 12632256;
inline constexpr int kMaxSaveAfter = 32767;

// The colour dialogs 1 to 8 in the order their keys are written.
enum ColourSlot {
    EditForeground, EditBackground, PanelForeground, PanelBackground,
    MainForeground, MainBackground, TabsForeground, TabsBackground, ColourSlots
};
// "editforeground", ... "tabsbackground".
QString colourKey(int slot);
bool isForegroundSlot(int slot);

struct SettingsDialogValues {
    // The six switches, in the order written.
    bool autosave = false;      // "Use autosave feature"
    bool backupFiles = false;   // "Create backupfiles"
    bool lastModified = false;  // "Create last modified on pages"
    bool loadTemplate = false;  // "Load template at startup"
    bool didYouKnow = false;    // "Enable did you know feature"
    bool macroCheck = false;    // "Autocheck for macro's"

    QString browserPath;   // Edit3
    QString name;          // Edit1
    QString email;         // Edit2
    QString stampFile;     // Edit4
    QString webServer;     // Edit8
    QString webDirectory;  // Edit9
    QString webPassword;   // edit10, plain in memory, protected on disc
    // The stored login password when it could not be opened (webPassword is then empty): saved
    // back as it was until the user types a new one.
    QString unopenedPassword;
    int saveAfter = 0;     // the autosave scroll bar, 0 to 32767
    std::array<long long, ColourSlots> colours = {0, kSilverColor, 0, kSilverColor, 0, kSilverColor, 0, kSilverColor};
    QString editFont;      // Edit5
    QString panelFont;     // Edit6
    QString mainFont;      // Edit7

    bool operator==(const SettingsDialogValues &) const = default;
};

// What an activation loads into the controls. Switches change only for an exact "ON" or
// "OFF" and otherwise keep the state they have in `values`; everything else is replaced,
// with the dialog's defaults for what is missing. A protected password that does not open
// reads as empty and is kept in unopenedPassword; a plain one from an older file is taken as
// it stands.
void readSettingsDialog(const qs::IniFile &ini, const qs::SysInfo &sys, const qs::SecretStore &store,
                        SettingsDialogValues &values);

// Writes every entry of the dialog into ini, in order, at the moment `now`. Nothing is
// written and an error text is returned when a value cannot be stored as given (a line
// break in a field) or the password cannot be protected. With no password typed, a stored one
// that could not be opened is written back unchanged.
QString writeSettingsDialog(qs::IniFile &ini, const SettingsDialogValues &values, const qs::SysInfo &sys,
                            const qs::SecretStore &store, const QDateTime &now);

// What the user is told when stored passwords cannot be opened: the login password and/or
// `sites` site-list passwords; "" when there are none.
QString unopenedPasswordsText(bool loginPassword, int sites, const QString &keyFile);

// Reads the file at path, writes the entries and replaces the file whole. "" or an error text;
// on an error the file is as it was.
QString saveSettingsDialog(const QString &path, const SettingsDialogValues &values, const qs::SysInfo &sys,
                           const qs::SecretStore &store, const QDateTime &now);

}  // namespace quillst
