/*
 * Turns the settings file into one plain struct and, at exit, writes the usage stamp back to such
 * a file. The reader fetches values through small lambdas that carry a default for a missing key,
 * and switches count as on only when their text is exactly ON. It keeps no state between calls.
 */
#include "editor/settings.h"

#include "dialogs/settings_dialog_unset.h"

#include <algorithm>
#include <limits>

namespace quillst {

namespace {

const QString kOn = QStringLiteral("ON");
// Doubles as the default for a missing key, so an absent font and a stored "<>" look alike to the
// reader.
const QString kNoFont = QStringLiteral("<>");

std::optional<QString> fontName(const qs::IniFile &ini, const char *key)
{
    const QString name = ini.readString(QStringLiteral("Fonts"), QString::fromLatin1(key), kNoFont);
    // The settings dialog writes an empty name for a font the user never chose.
    if (name == kNoFont || name.isEmpty())
        return std::nullopt;
    return name;
}

}  // namespace

EditorSettings readEditorSettings(const qs::IniFile &ini)
{
    EditorSettings s;
    // Without a file the struct's own initialisers stand: the user name is empty then, not "not
    // filled in", and the autosave hint is empty too.
    if (!ini.exists())
        return s;
    s.fileFound = true;

    const auto text = [&ini](const char *section, const char *key, const char *def) {
        return ini.readString(QString::fromLatin1(section), QString::fromLatin1(key), QString::fromLatin1(def));
    };
    const auto integer = [&ini](const char *section, const char *key, long long def) {
        return ini.readInteger(QString::fromLatin1(section), QString::fromLatin1(key), def);
    };

    // "error" is just a default that differs from ON, so a missing key reads as off.
    if (text("autosave", "saver", "error") == kOn) {
        s.AutoSaveOn = true;
        // A negative period is as good as none; 0 stops the timer.
        const long long period = integer("autosave", "save_After", 100);
        // Clamping comes before the narrowing to int: -5 becomes 0, and 3000000000 becomes
        // 2147483647 instead of wrapping round.
        s.AutoSaveInterval = int(std::clamp<long long>(period, 0, std::numeric_limits<int>::max()));
        s.autoSaveHint = QStringLiteral("Disable autosave feature");
    } else {
        s.autoSaveHint = QStringLiteral("Enable autosave feature");
    }

    // A value other than ON or OFF leaves the struct's initial value in place.
    const QString macro = text("extra options", "macrocheck", "error");
    if (macro == kOn)
        s.MacroCheckOn = true;
    else if (macro == QStringLiteral("OFF"))
        s.MacroCheckOn = false;

    s.tabsForeground = integer("Colors", "tabsforeground", 0);
    s.tabsBackground = integer("Colors", "tabsbackground", kSilver);
    // kBlue is 0xFF0000, which is blue because red sits in the low byte.
    s.editForeground = integer("Colors", "editforeground", kBlue);
    s.editBackground = integer("Colors", "editbackground", kSilver);
    s.panelForeground = integer("Colors", "panelforeground", kBlue);
    s.panelBackground = integer("Colors", "panelbackground", kSilver);
    s.MainForeground = integer("Colors", "mainforeground", kBlue);
    s.MainBackground = integer("Colors", "mainbackground", kSilver);

    s.UserName = text("Userinfo", "name", "not filled in");
    s.UserEmail = text("Userinfo", "email", "not filled in");
    // The settings dialog writes "not defined" for a field left empty: no browser to start, and
    // the stamp file used while none is named.
    s.BrowserPath = settingOrUnset(text("extra options", "browserpath", "error"));
    s.StampFileName = settingOrUnset(text("Userinfo", "Stampfile", "default.stp"));
    // An unset name arrives here as an empty text, while a missing key has already received this
    // default above.
    if (s.StampFileName.isEmpty())
        s.StampFileName = QStringLiteral("default.stp");

    s.loadStartupTemplate = text("autoload", "ltemplate", "error") == kOn;

    s.editFont = fontName(ini, "Editfont");
    s.panelFont = fontName(ini, "Panelfont");
    s.mainFont = fontName(ini, "mainfont");
    return s;
}

QString WriteUsageStamp(const QString &path, const QString &longTimeText, const QString &shortDateText)
{
    qs::IniFile ini(path);
    // The && skips the second entry when the first fails, and save() is then not called.
    const bool written = ini.writeString(QStringLiteral("last time used qls"), QStringLiteral("time"), longTimeText)
        && ini.writeString(QStringLiteral("last date used qls"), QStringLiteral("date"), shortDateText);
    if (!written || !ini.save().isEmpty())
        return QStringLiteral("Unable to write to %1").arg(path);
    return QString();
}

}  // namespace quillst
