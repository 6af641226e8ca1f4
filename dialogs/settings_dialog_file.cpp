#include "dialogs/settings_dialog_file.h"

#include "dialogs/program_version.h"
#include "dialogs/settings_dialog_unset.h"
#include "platform/clock.h"
#include "platform/secret_store.h"
#include "platform/sys_info.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace quillst {

namespace {

const QString kOn = QStringLiteral("ON");
const QString kOff = QStringLiteral("OFF");

struct Switch {
    const char *section;
    const char *key;
    bool SettingsDialogValues::*value;
};
// Rows 4 to 9 of the file, in their order.
const Switch kSwitches[] = {
    {"autosave", "saver", &SettingsDialogValues::autosave},
    {"backup", "bckfiles", &SettingsDialogValues::backupFiles},
    {"Last modified", "lastmf", &SettingsDialogValues::lastModified},
    {"autoload", "ltemplate", &SettingsDialogValues::loadTemplate},
    {"extra options", "diduknow", &SettingsDialogValues::didYouKnow},
    {"extra options", "macrocheck", &SettingsDialogValues::macroCheck},
};

const char *const kColourKeys[ColourSlots] = {
    "editforeground", "editbackground", "panelforeground", "panelbackground",
    "mainforeground", "mainbackground", "tabsforeground", "tabsbackground",
};

QString latin(const char *text) { return QString::fromLatin1(text); }

}  // namespace

QString colourKey(int slot) { return latin(kColourKeys[slot]); }

bool isForegroundSlot(int slot) { return slot % 2 == 0; }

void readSettingsDialog(const qs::IniFile &ini, const qs::SysInfo &sys, const qs::SecretStore &store,
                        SettingsDialogValues &values)
{
    const auto text = [&ini](const char *section, const char *key, const QString &def) {
        return ini.readString(latin(section), latin(key), def);
    };
    for (const Switch &s : kSwitches) {
        const QString state = text(s.section, s.key, QString());
        if (state == kOn)
            values.*s.value = true;
        else if (state == kOff)
            values.*s.value = false;
    }

    values.browserPath = text("extra options", "Browserpath", kNotDefined);
    values.name = text("Userinfo", "name", kNotDefined);
    if (values.name == kNotDefined)
        values.name = sys.userName();
    values.email = text("Userinfo", "email", kNotDefined);
    values.stampFile = text("Userinfo", "Stampfile", kNotDefined);
    values.editFont = text("Fonts", "Editfont", QString());
    values.panelFont = text("Fonts", "panelfont", QString());
    values.mainFont = text("Fonts", "mainfont", QString());
    values.webServer = text("Ftp_Client", "webserver", QString());
    values.webDirectory = text("Ftp_Client", "webdirectory", QString());
    const QString storedPassword = text("Ftp_Client", "Webpassword", QString());
    const std::optional<QString> password = store.open(storedPassword);
    values.webPassword = password.value_or(QString());
    values.unopenedPassword = password ? QString() : storedPassword;

    // Only a hand edit can put a period outside the scroll bar's range there.
    values.saveAfter = int(std::clamp<long long>(ini.readInteger(latin("autosave"), latin("save_After"), 0),
                                                 0, kMaxSaveAfter));
    for (int slot = 0; slot < ColourSlots; ++slot)
        values.colours[slot] = ini.readInteger(latin("Colors"), colourKey(slot),
                                               isForegroundSlot(slot) ? 0 : kSilverColor);
}

QString writeSettingsDialog(qs::IniFile &ini, const SettingsDialogValues &values, const qs::SysInfo &sys,
                            const qs::SecretStore &store, const QDateTime &now)
{
    QString sealedPassword = values.unopenedPassword;
    if (!values.webPassword.isEmpty()) {
        sealedPassword = store.protect(values.webPassword);
        if (sealedPassword.isEmpty())
            return QStringLiteral("Cannot protect the login password: the key file cannot be had");
    }

    std::vector<std::pair<QString, std::pair<QString, QString>>> rows;
    const auto row = [&rows](const char *section, const QString &key, const QString &value) {
        rows.push_back({latin(section), {key, value}});
    };
    const auto number = [](long long n) { return QString::number(n); };
    const auto onOff = [](bool on) { return on ? kOn : kOff; };

    row("Copy Right", QStringLiteral("Quillstead HTML editor, Copyright (C) the Quillstead developers"),
        QStringLiteral("All rights reserved"));
    row("Windows_owner", QStringLiteral("Name"), sys.userName());
    row("Windows_owner", QStringLiteral("Company"), sys.company());
    for (const Switch &s : kSwitches)
        row(s.section, latin(s.key), onOff(values.*s.value));
    row("extra options", QStringLiteral("Browserpath"), values.browserPath);
    row("Userinfo", QStringLiteral("name"), values.name);
    row("Userinfo", QStringLiteral("email"), values.email);
    row("userinfo", QStringLiteral("Stampfile"), values.stampFile);
    row("Ftp_Client", QStringLiteral("webserver"), values.webServer);
    row("Ftp_Client", QStringLiteral("webdirectory"), values.webDirectory);
    row("Ftp_Client", QStringLiteral("Webpassword"), sealedPassword);
    row("autosave", QStringLiteral("save_After"), number(values.saveAfter));
    row("Last time of ini update", QStringLiteral("date"), qs::Clock::shortDateText(now));
    row("Last time of ini update", QStringLiteral("time"), qs::Clock::longTimeText(now));
    for (int slot = 0; slot < ColourSlots; ++slot)
        row("Colors", colourKey(slot), number(values.colours[slot]));
    row("Fonts", QStringLiteral("Editfont"), values.editFont);
    row("Fonts", QStringLiteral("panelfont"), values.panelFont);
    row("Fonts", QStringLiteral("mainfont"), values.mainFont);
    row("Windows_debug", QStringLiteral("Debug information "), QStringLiteral(" !!!DO NOT ALTER THIS!!!"));
    row("Windows_debug", QStringLiteral("QLS_Version"), ProgramVersion);
    row("Windows_debug", QStringLiteral("dos_ver"), sys.dosVersion());
    row("Windows_debug", QStringLiteral("win_ver"), sys.windowsVersion());
    row("Windows_debug", QStringLiteral("win_sysres"), qs::SysInfo::percentText(sys.freeSystemResources()));
    row("Windows_debug", QStringLiteral("win_usrres"), qs::SysInfo::percentText(sys.freeUserResources()));
    row("Windows_debug", QStringLiteral("win_gdires"), qs::SysInfo::percentText(sys.freeGdiResources()));
    row("Windows_debug", QStringLiteral("win_mem"), number(sys.freeMemory()));
    row("Windows_debug", QStringLiteral("win_path"), sys.windowsDir() + QLatin1Char('/'));
    row("Windows_debug", QStringLiteral("win_path_system"), sys.systemDir() + QLatin1Char('/'));

    // All entries or none: a refused entry leaves the file as it was.
    qs::IniFile updated = ini;
    for (const auto &[section, entry] : rows) {
        if (!updated.writeString(section, entry.first, entry.second))
            return QStringLiteral("Unable to write [%1] %2 to %3: the value holds a line break")
                .arg(section, entry.first.trimmed(), ini.path());
    }
    ini = updated;
    return QString();
}

QString unopenedPasswordsText(bool loginPassword, int sites, const QString &keyFile)
{
    QStringList what;
    if (loginPassword)
        what << QStringLiteral("the login password");
    if (sites == 1)
        what << QStringLiteral("the password of 1 FTP site");
    else if (sites > 1)
        what << QStringLiteral("the passwords of %1 FTP sites").arg(sites);
    if (what.isEmpty())
        return QString();
    return QStringLiteral("Cannot read %1: the key file %2 is missing or was changed. "
                          "Please enter the password again; until then the stored one is kept.")
        .arg(what.join(QStringLiteral(" and ")), keyFile);
}

QString saveSettingsDialog(const QString &path, const SettingsDialogValues &values, const qs::SysInfo &sys,
                           const qs::SecretStore &store, const QDateTime &now)
{
    qs::IniFile ini(path);
    const QString error = writeSettingsDialog(ini, values, sys, store, now);
    return error.isEmpty() ? ini.save() : error;
}

}  // namespace quillst
