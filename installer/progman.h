#pragma once
// TProgMan: the installer's conversation with the Program Manager, creating a group and its
// program items through the "progman" DDE service.

#include "platform/dde_client.h"

#include <functional>

namespace qsinstall {

class TProgMan : public qs::TDdeClientConv {
public:
    using TNotifyEvent = std::function<void(TProgMan *sender)>;

    TProgMan() = default;
    ~TProgMan() { CloseConversation(); }

    bool ShowGroup = true;
    TNotifyEvent OnGroupError;
    TNotifyEvent OnItemError;

    void OpenConversation();
    void CreateGroup(const QString &groupName);
    void AddItem(const QString &commandLine, const QString &itemName, const QString &iconPath);
    void CloseConversation();

    // The command strings, exactly as they are sent.
    static QString createGroupCommand(const QString &groupName);
    static QString showGroupCommand(const QString &groupName);
    static QString addItemCommand(const QString &commandLine, const QString &itemName, const QString &iconPath);
};

}  // namespace qsinstall
