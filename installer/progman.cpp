#include "installer/progman.h"

namespace qsinstall {

QString TProgMan::createGroupCommand(const QString &groupName)
{
    return QStringLiteral("[CreateGroup(%1)]\r\n").arg(groupName);
}

QString TProgMan::showGroupCommand(const QString &groupName)
{
    return QStringLiteral("[ShowGroup(%1,3)]\r\n").arg(groupName);
}

QString TProgMan::addItemCommand(const QString &commandLine, const QString &itemName, const QString &iconPath)
{
    QString command = QStringLiteral("[AddItem(") + commandLine;
    if (!itemName.isEmpty())
        command += QLatin1Char(',') + itemName;
    if (!iconPath.isEmpty())
        command += QLatin1Char(',') + iconPath;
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
