// The Windows status window's texts from the system information.
#include "dialogs/win_status_text.h"
#include "platform/sys_info.h"

#include <gtest/gtest.h>

namespace quillst {
namespace {

// Turns the fake's values into display strings with no window involved, so units and number format
// are checked apart from the form.
TEST(WinStatusText, ValuesComeFromTheSystemInformationInTheirShownForm)
{
    qs::FakeSysInfo sys;
    // Set before the conversion; six digits also show that no thousands separator is put in.
    sys.memFree = 123456;
    const WinStatusValues v = winStatusValues(sys);
    EXPECT_EQ(v.company, QString("Fake Company"));
    EXPECT_EQ(v.userName, QString("Fake User"));
    EXPECT_EQ(v.dosVersion, QString("6.22"));
    EXPECT_EQ(v.winVersion, QString("3.10"));
    EXPECT_EQ(v.freeGdi, QString("83 %"));
    EXPECT_EQ(v.freeUser, QString("82 %"));
    EXPECT_EQ(v.freeMemory, QString("123456 Kb"));
}

}  // namespace
}  // namespace quillst
