#pragma once
// The texts of the Windows status window, from the system information: no widgets, so they
// are tested without a display.

#include <QString>

namespace qs {
class SysInfo;
}

namespace quillst {

struct WinStatusValues {
    QString company;      // "Windows owner ", first line
    QString userName;     // and below it
    QString dosVersion;
    QString winVersion;
    QString freeGdi;      // "83 %"
    QString freeUser;
    QString freeMemory;   // "16384 Kb"
};

WinStatusValues winStatusValues(const qs::SysInfo &info);

}  // namespace quillst
