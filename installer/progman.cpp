#include "installer/progman.h"

#include <algorithm>

namespace qsinstall {

namespace {

// A field holding a comma, a parenthesis or a quote goes between double quotes, its quotes
// doubled, so a folder such as "/home/ann/a,b" stays one field. Plain fields go as they are.
QString field(const QString &text)
{
    static const QString special = QStringLiteral(",()\"");
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return special.contains(c); }))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

QString TProgMan::createGroupCommand(const QString &groupName)
{
    return QStringLiteral("[CreateGroup(%1)]\r\n").arg(field(groupName));
}

QString TProgMan::showGroupCommand(const QString &groupName)
{
    return QStringLiteral("[ShowGroup(%1,3)]\r\n").arg(field(groupName));
}

QString TProgMan::addItemCommand(const QString &commandLine, const QString &itemName, const QString &iconPath)
{
    QString command = QStringLiteral("[AddItem(") + field(commandLine);
    if (!itemName.isEmpty())
        command += QLatin1Char(',') + field(itemName);
    if (!iconPath.isEmpty())
        command += QLatin1Char(',') + field(iconPath);
    return command + QStringLiteral(")]\r\n");
}

void TProgMan::OpenConversation()
{
    // The topic stays empty: the conversation takes the one the Program Manager offers.
    connectMode = ConnectMode::Automatic;
    SetLink(QStringLiteral("progman"), QString());
}

void TProgMan::CreateGroup(const QString &groupName)
{
    if (!ExecuteMacro(createGroupCommand(groupName))) {
        if (OnGroupError)
            OnGroupError(this);
        return;
    }
    if (ShowGroup)
        ExecuteMacro(showGroupCommand(groupName));
}

void TProgMan::AddItem(const QString &commandLine, const QString &itemName, const QString &iconPath)
{
    if (!ExecuteMacro(addItemCommand(commandLine, itemName, iconPath)) && OnItemError)
        OnItemError(this);
}

void TProgMan::CloseConversation()
{
    CloseLink();
}

}  // namespace qsinstall
