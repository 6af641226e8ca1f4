#pragma once
// Line lists as standard strings, so a failing golden comparison prints every line.

#include <QStringList>

#include <string>
#include <vector>

inline std::vector<std::string> stdLines(const QStringList &lines)
{
    std::vector<std::string> out;
    for (const QString &l : lines)
        out.push_back(l.toStdString());
    return out;
}
