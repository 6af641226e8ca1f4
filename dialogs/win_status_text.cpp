/*
 * Turns the system information into display texts, adding the units to the plain numbers.
 */
#include "dialogs/win_status_text.h"

#include "platform/sys_info.h"

namespace quillst {

WinStatusValues winStatusValues(const qs::SysInfo &info)
{
    // Designated initializers must follow the order of the members in WinStatusValues; reordering
    // the struct means reordering this list.
    return {
        .company = info.company(),
        .userName = info.userName(),
        .dosVersion = info.dosVersion(),
        .winVersion = info.windowsVersion(),
        .freeGdi = qs::SysInfo::percentText(info.freeGdiResources()),
        .freeUser = qs::SysInfo::percentText(info.freeUserResources()),
        .freeMemory = QString::number(info.freeMemory()) + QStringLiteral(" Kb"),
    };
}

}  // namespace quillst
