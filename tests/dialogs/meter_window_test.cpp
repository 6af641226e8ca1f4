// The meter window TForm25 of the strip tags command: its meter, and the scope that closes it
// however the work ends.
#include "components/meter.h"
#include "dialogs/meter_window.h"

#include <gtest/gtest.h>
#include <stdexcept>

using namespace quillst;

TEST(MeterWindow, ScopeShowsAtZeroAndClosesOnEveryPath)
{
    TForm25 form;
    EXPECT_EQ(form.windowTitle().toStdString(), "Converting to textfile");
    EXPECT_EQ(form.NeatoMeter1->Caption().toStdString(), "Scanning file");
    form.NeatoMeter1->setCompleted(70);
    {
        MeterWindowScope scope(&form);
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(form.NeatoMeter1->Completed(), 0);
        form.setCompleted(42);
        EXPECT_EQ(form.NeatoMeter1->Completed(), 42);
    }
    EXPECT_FALSE(form.isVisible());

    // An exception thrown in the middle of the work closes the window as well.
    try {
        MeterWindowScope scope(&form);
        throw std::runtime_error("disc full");
    } catch (const std::runtime_error &) {
    }
    EXPECT_FALSE(form.isVisible());
    MeterWindowScope none(nullptr);  // no window: nothing to show or close
}
