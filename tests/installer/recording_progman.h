#pragma once
// A stand-in Program Manager that records the commands it is sent.

#include "platform/dde_client.h"

#include <QStringList>

class RecordingProgman : public qs::DdeService {
public:
    QStringList commands;
    bool accept = true;
    bool acceptsTopic(const QString &topic) const override { return topic.isEmpty(); }
    std::optional<QString> request(const QString &, const QString &, int) override { return std::nullopt; }
    bool execute(const QString &, const QString &command) override
    {
        commands << command;
        return accept;
    }
};
