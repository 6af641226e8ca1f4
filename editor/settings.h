#pragma once
// What the editor takes from its settings file at start, and the usage stamp it writes at
// exit. Values here are plain numbers and texts; the main window applies them to its controls.

#include "platform/ini_file.h"

#include <QString>
#include <optional>

namespace quillst {

// Colour values are the class library's numbers: RGB with red in the low byte, or a negative
// system-colour code.
using ColorValue = long long;

inline constexpr ColorValue kBlue = 16711680;
inline constexpr ColorValue kSilver = 12632256;
inline constexpr int kDefaultAutoSaveInterval = 7500;

struct EditorSettings {
    bool fileFound = false;          // nothing below but the defaults applies without a file

    bool AutoSaveOn = false;
    std::optional<int> AutoSaveInterval;     // read only when autosave is on; 0 means stopped
    QString autoSaveHint;                    // hint of the autosave button
    bool MacroCheckOn = false;

    ColorValue tabsForeground = 0;
    ColorValue tabsBackground = kSilver;
    ColorValue editForeground = kBlue;
    ColorValue editBackground = kSilver;
    ColorValue panelForeground = kBlue;
    ColorValue panelBackground = kSilver;
    ColorValue MainForeground = kBlue;
    ColorValue MainBackground = kSilver;

    QString UserName;
    QString UserEmail;
    QString BrowserPath;
    QString StampFileName;
    // [autoload] ltemplate=ON: "STARTUP.TPL" of the current directory is opened at start.
    bool loadStartupTemplate = false;

    // Font names; unset where the file says "<>" or nothing (keep the design font).
    std::optional<QString> editFont;
    std::optional<QString> panelFont;
    std::optional<QString> mainFont;
};

// Reads the keys the editor uses, with their defaults for what is missing or unreadable.
EditorSettings readEditorSettings(const qs::IniFile &ini);

// Adds [last time used qls] time= and [last date used qls] date= to the settings file at path
// and rewrites it, every other byte kept. Returns "" or "Unable to write to <path>".
QString WriteUsageStamp(const QString &path, const QString &longTimeText, const QString &shortDateText);

}  // namespace quillst
